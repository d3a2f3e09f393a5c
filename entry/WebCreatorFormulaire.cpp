#include "WebCreatorFormulaire.h"

#include "AjustementPhoto.h"
#include "DossierProgramme.h"
#include "FicheFilm.h"
#include "ImportFilm.h"

#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace WebCreatorFormulaire {

bool ChampConserve(int saisie)
{
    if (saisie == kChampInfos)
        return true;
    for (const Champ &c : kChamps)
        if (c.saisie == saisie)
            return true;
    return false;
}

QString CleChamp(int saisie) { return QStringLiteral("S ") + QString::number(saisie); }

QString TexteColle(const QString &texte)
{
    QString t = texte;
    t.replace(QChar(kPuce), QLatin1Char(','));
    // Pages give LF or CR LF: the value stays on one line either way.
    t.remove(QStringLiteral("\r\n"));
    t.remove(QLatin1Char('\n'));
    t.remove(QLatin1Char('\r'));
    return t;
}

bool ChampDeNoms(int saisie)
{
    return saisie == kChampRealisateurs || saisie == kChampActeurs || saisie == kChampPays || saisie == kChampGenre ||
           saisie == kChampLangues;
}

QString TexteColle(const QString &texte, int saisie)
{
    if (!ChampDeNoms(saisie))
        return TexteColle(texte);
    static const QRegularExpression kFinDeLigne(QStringLiteral("\r\n|\n|\r"));
    QStringList noms;
    for (QString ligne : texte.split(kFinDeLigne)) {
        ligne.replace(QChar(kPuce), QLatin1Char(','));
        ligne = ligne.trimmed();
        while (ligne.startsWith(QLatin1Char(',')))
            ligne = ligne.mid(1).trimmed();
        while (ligne.endsWith(QLatin1Char(',')))
            ligne = ligne.chopped(1).trimmed();
        if (!ligne.isEmpty())
            noms << ligne;
    }
    return noms.join(QStringLiteral(", "));
}

QString TexteDepose(const QMimeData &donnees)
{
    if (donnees.hasText())
        return donnees.text();
    if (donnees.hasHtml())
        return donnees.html();
    return {};
}

QString ApresDepot(const QString &avant, const QString &depose, bool remplacer, int saisie)
{
    return (remplacer ? QString() : avant) + TexteColle(depose, saisie);
}

QImage ImageDeposee(const QMimeData &donnees)
{
    if (donnees.hasImage()) {
        const QImage image = qvariant_cast<QImage>(donnees.imageData());
        if (!image.isNull())
            return image;
    }
    for (const QUrl &url : donnees.urls()) {
        if (!url.isLocalFile())
            continue;
        const ImageLue lue = LireImage(url.toLocalFile());
        if (lue.ok())
            return lue.image;
    }
    return {};
}

FilmTrouve FilmDuFormulaire(const DossierProgramme &dossier,
                            const std::array<QString, FilmTrouve::kNombreChamps> &saisie,
                            const std::array<QImage, kNombrePhotos> &images, const QList<FichierVideo> &fichiers)
{
    FilmTrouve film;
    film.saisie = saisie;
    film.images = images;
    film.fichiers = fichiers;
    auto chemin = [&](int k) {
        return images[size_t(k)].isNull() ? QString() : CheminImageCapture(dossier, saisie[kChampTitre], k);
    };
    film.photo1 = chemin(0);
    film.photo2 = chemin(1);
    film.galerie1 = chemin(2);
    film.galerie2 = chemin(3);
    return film;
}

} // namespace WebCreatorFormulaire
