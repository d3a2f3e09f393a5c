#include "FicheFilm.h"

#include "DossierProgramme.h"
#include "JournalEntree.h"
#include "ServicesImport.h"
#include "Texte1252.h"
#include "Vb.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace {

const QString kDossierFiches = QStringLiteral("movies");
const QString kDossierCouvertures = QStringLiteral("covers");

// A value on one line: outer blanks removed, then every line break dropped (paragraphs run
// together). A lone CR or LF would otherwise split the value and shift every later line.
QString ValeurLigne(const QString &texte)
{
    QString valeur = TrimVb(texte);
    valeur.remove(QStringLiteral("\r\n"));
    valeur.remove(QLatin1Char('\r'));
    valeur.remove(QLatin1Char('\n'));
    return valeur;
}

bool EstImage(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.isFile() && QImageReader(chemin).canRead();
}

// Saves one cover as JPEG in one step; an empty result never replaces anything.
bool EnregistrerCouverture(const QImage &image, const QString &chemin, QString *erreur)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        *erreur = fichier.errorString();
        return false;
    }
    QImageWriter ecrivain(&fichier, "jpeg");
    if (!ecrivain.write(image)) {
        *erreur = ecrivain.errorString();
        fichier.cancelWriting();
        return false;
    }
    if (fichier.size() == 0) {
        *erreur = QStringLiteral("image vide");
        fichier.cancelWriting();
        return false;
    }
    if (!fichier.commit()) {
        *erreur = fichier.errorString();
        return false;
    }
    return true;
}

} // namespace

QString RegleTitreFiche(const QString &titre) { return NettoyerNomFichier(titre, QLatin1Char('_')); }

EcritureFiche EcrireFicheFilm(const DossierProgramme &dossier, const ContenuFiche &contenu,
                              const std::array<QImage, kImagesFiche> &images, const QuestionRemplacerFiche &remplacer)
{
    EcritureFiche ecriture;
    ecriture.titre = contenu.titre;
    ecriture.acteurs = contenu.acteurs;
    if (TrimVb(contenu.titre).isEmpty()) {
        ecriture.etat = EtatFiche::TitreVide;
        return ecriture;
    }
    ecriture.titre = RegleTitreFiche(contenu.titre);
    const QString nom = TrimVb(ecriture.titre);
    if (NettoyerNomFichier(nom).isEmpty()) {
        ecriture.etat = EtatFiche::TitreVide;
        return ecriture;
    }
    QDir().mkpath(dossier.fichier(kDossierFiches));
    QDir().mkpath(dossier.fichier(kDossierCouvertures));

    ecriture.nomFiche = nom + QStringLiteral(".FILM");
    ecriture.chemin = dossier.fichier(kDossierFiches + QLatin1Char('/') + ecriture.nomFiche);
    if (QFileInfo::exists(ecriture.chemin) && !(remplacer && remplacer(ecriture.nomFiche))) {
        ecriture.etat = EtatFiche::Refusee;
        return ecriture;
    }

    ecriture.acteurs.replace(QChar(kPuce), QLatin1Char(','));
    QStringList lignes;
    for (const QString *valeur : std::initializer_list<const QString *>{
             &ecriture.titre, &contenu.realisateurs, &contenu.annee, &contenu.pays, &contenu.genre, &contenu.duree,
             &ecriture.acteurs, &contenu.histoire, &contenu.editeur, &contenu.titreOriginal})
        lignes << ValeurLigne(*valeur);
    for (int k = 0; k < kImagesFiche; ++k) {
        const QImage &image = images[size_t(k)];
        if (image.isNull())
            continue;
        const QString chemin = dossier.fichier(QStringLiteral("%1/%2_%3.JPG").arg(kDossierCouvertures, nom).arg(k));
        QString erreur;
        if (!EnregistrerCouverture(image, chemin, &erreur)) {
            ecriture.avertissements
                << QStringLiteral("L'image %1 n'a pas pu être enregistrée (%2).").arg(chemin, erreur);
            continue;
        }
        ecriture.couvertures << chemin;
        lignes << chemin;
    }
    lignes << ValeurLigne(contenu.standard) << ValeurLigne(contenu.langues) << ValeurLigne(contenu.formatCinema);

    QString erreur;
    if (!EcrireLignes8Bits(ecriture.chemin, lignes, &erreur)) {
        ecriture.etat = EtatFiche::Echec;
        ecriture.erreur = QStringLiteral("Le fichier %1 n'a pas pu être écrit : %2").arg(ecriture.chemin, erreur);
        qCWarning(lcEntree).noquote() << ecriture.erreur;
        return ecriture;
    }
    ecriture.etat = EtatFiche::Ecrite;
    return ecriture;
}

std::optional<ContenuFiche> LireFicheFilm(const DossierProgramme &dossier, const QString &chemin, QString *erreur)
{
    if (!QFileInfo(chemin).isFile()) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'existe pas.").arg(chemin);
        return std::nullopt;
    }
    const LectureTexte lecture = LireLignes8Bits(chemin);
    if (!lecture.ok) {
        if (erreur)
            *erreur = lecture.erreur;
        return std::nullopt;
    }
    const QStringList &lignes = lecture.lignes;
    const int n = int(lignes.size());
    const auto ligne = [&lignes, n](int numero) { return numero <= n ? lignes[numero - 1] : QString(); };

    ContenuFiche contenu;
    QString *champs[] = {&contenu.titre,   &contenu.realisateurs, &contenu.annee,   &contenu.pays,
                         &contenu.genre,   &contenu.duree,        &contenu.acteurs, &contenu.histoire,
                         &contenu.editeur, &contenu.titreOriginal};
    for (int i = 0; i < 10; ++i)
        *champs[i] = ligne(i + 1);
    int derniereCouverture = n;
    if (n >= 13) {
        contenu.standard = ligne(n - 2);
        contenu.langues = ligne(n - 1);
        contenu.formatCinema = ligne(n);
        derniereCouverture = n - 3;
    }
    for (int numero = 11; numero <= derniereCouverture; ++numero) {
        const QString couverture = CouvertureUtilisable(dossier, ligne(numero));
        if (!couverture.isEmpty())
            contenu.couvertures << couverture;
    }
    return contenu;
}

QString CouvertureUtilisable(const DossierProgramme &dossier, const QString &chemin)
{
    QString normal = TrimVb(chemin);
    if (normal.isEmpty())
        return {};
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(normal) && EstImage(normal))
        return normal;

    // A path of another program folder (or of another system) is looked for in ours.
    if (!normal.startsWith(QLatin1Char('/')))
        normal.prepend(QLatin1Char('/'));
    const QString marque = QLatin1Char('/') + kDossierCouvertures + QLatin1Char('/');
    const qsizetype position = normal.lastIndexOf(marque, -1, Qt::CaseInsensitive);
    if (position < 0)
        return {};
    const QString reste = normal.mid(position + marque.size());
    const QStringList parties = reste.split(QLatin1Char('/'));
    for (const QString &partie : parties)
        if (partie.isEmpty() || partie == QLatin1String(".") || partie == QLatin1String(".."))
            return {};
    const QString dossierCouvertures = QFileInfo(dossier.fichier(kDossierCouvertures)).canonicalFilePath();
    const QString cible = dossier.fichier(kDossierCouvertures + QLatin1Char('/') + reste);
    if (dossierCouvertures.isEmpty() ||
        !QFileInfo(cible).canonicalFilePath().startsWith(dossierCouvertures + QLatin1Char('/')) || !EstImage(cible))
        return {};
    return cible;
}

QString CouvertureDuTitre(const DossierProgramme &dossier, const QString &titre, QChar deuxPoints)
{
    const QString nom = NettoyerNomFichier(TrimVb(titre), deuxPoints);
    if (nom.isEmpty())
        return {};
    const QString chemin = dossier.fichier(QStringLiteral("%1/%2.jpg").arg(kDossierCouvertures, nom));
    return EstImage(chemin) ? chemin : QString();
}
