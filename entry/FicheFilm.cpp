#include "FicheFilm.h"

#include "DossierProgramme.h"
#include "JournalEntree.h"
#include "ServicesImport.h"
#include "Texte1252.h"
#include "TexteExterieur.h"
#include "Vb.h"

#include <QDir>
#include <QFile>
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
    // One line per frame up to the last picture: an empty frame keeps its empty line, so
    // that the pictures after it keep their frames.
    QStringList cadres;
    for (int k = 0; k < kImagesFiche; ++k) {
        const QImage &image = images[size_t(k)];
        cadres << QString();
        if (image.isNull())
            continue;
        const QString nomImage = QStringLiteral("%1_%2.JPG").arg(nom).arg(k);
        const QString chemin = dossier.fichier(kDossierCouvertures + QLatin1Char('/') + nomImage);
        QString erreur;
        if (!EnregistrerCouverture(image, chemin, &erreur)) {
            qCWarning(lcEntree).noquote() << QStringLiteral("Image %1 : %2").arg(chemin, erreur);
            ecriture.avertissements << QStringLiteral("L'image %1 n'a pas pu être enregistrée.").arg(nomImage);
            continue;
        }
        cadres.last() = chemin;
    }
    while (!cadres.isEmpty() && cadres.last().isEmpty())
        cadres.removeLast();
    ecriture.couvertures = cadres;
    lignes << cadres;
    lignes << ValeurLigne(contenu.standard) << ValeurLigne(contenu.langues) << ValeurLigne(contenu.formatCinema);

    QString erreur;
    if (!EcrireLignes8Bits(ecriture.chemin, lignes, &erreur)) {
        ecriture.etat = EtatFiche::Echec;
        ecriture.erreur = QStringLiteral("La fiche %1 n'a pas pu être écrite dans le dossier « movies » : vérifiez "
                                         "la place libre et les droits du dossier.")
                              .arg(ecriture.nomFiche);
        qCWarning(lcEntree).noquote() << QStringLiteral("Fiche %1 : %2").arg(ecriture.chemin, erreur);
        return ecriture;
    }
    ecriture.etat = EtatFiche::Ecrite;
    return ecriture;
}

std::optional<QStringList> LireLignesFiche(const QString &chemin, QString *erreur)
{
    TexteExterieur texte = LireTexteExterieur(chemin, {kTailleMaxFiche});
    if (texte.ok())
        return std::move(texte.lignes);
    QString raison;
    switch (texte.refus) {
    case RefusTexte::Absent: raison = QStringLiteral("est introuvable"); break;
    case RefusTexte::Illisible: raison = QStringLiteral("ne peut pas être lue (droits du fichier ?)"); break;
    case RefusTexte::TropGrand:
        raison = QStringLiteral("a été refusée : elle dépasse %1 Mo, ce n'est pas une fiche de film")
                     .arg(kTailleMaxFiche / (1024 * 1024));
        break;
    case RefusTexte::Binaire:
        raison = QStringLiteral("a été refusée : elle contient des données binaires, ce n'est pas un texte");
        break;
    default:
        raison = QStringLiteral("a été refusée : ce n'est pas un texte en Windows-1252, en UTF-8 ni en UTF-16 avec "
                                "sa marque");
        break;
    }
    if (erreur)
        *erreur = QStringLiteral("La fiche %1 %2.").arg(QFileInfo(chemin).fileName(), raison);
    qCWarning(lcEntree).noquote() << QStringLiteral("Fiche %1 : %2 %3").arg(chemin, raison, texte.detail).trimmed();
    return std::nullopt;
}

std::optional<ContenuFiche> LireFicheFilm(const DossierProgramme &dossier, const QString &chemin, QString *erreur)
{
    const std::optional<QStringList> lues = LireLignesFiche(chemin, erreur);
    if (!lues)
        return std::nullopt;
    const QStringList &lignes = *lues;
    const int n = int(lignes.size());
    const auto ligne = [&lignes, n](int numero) { return numero <= n ? lignes[numero - 1] : QString(); };
    // A line of one value goes no further than its column; the story and the two lists of
    // names (cut name by name where they are split) stay whole.
    const auto valeur = [&ligne](int numero) { return ligne(numero).left(kLargeurNom); };

    ContenuFiche contenu;
    contenu.titre = valeur(1);
    contenu.realisateurs = ligne(2);
    contenu.annee = valeur(3);
    contenu.pays = valeur(4);
    contenu.genre = valeur(5);
    contenu.duree = valeur(6);
    contenu.acteurs = ligne(7);
    contenu.histoire = ligne(8);
    contenu.editeur = valeur(9);
    contenu.titreOriginal = valeur(10);
    int derniereCouverture = n;
    if (n >= 13) {
        contenu.standard = valeur(n - 2);
        contenu.langues = valeur(n - 1);
        contenu.formatCinema = valeur(n);
        derniereCouverture = n - 3;
    }
    // Each cover keeps its line's place, an unusable one leaving its frame empty.
    for (int numero = 11; numero <= derniereCouverture; ++numero)
        contenu.couvertures << CouvertureUtilisable(dossier, ligne(numero));
    while (!contenu.couvertures.isEmpty() && contenu.couvertures.last().isEmpty())
        contenu.couvertures.removeLast();
    return contenu;
}

namespace {

// The file name a cover line ends with, "\" read as "/"; empty when it names no file.
QString NomDeCouverture(const QString &ligne)
{
    QString normal = TrimVb(ligne);
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString nom = normal.mid(normal.lastIndexOf(QLatin1Char('/')) + 1);
    if (nom == QLatin1String(".") || nom == QLatin1String(".."))
        return {};
    return nom;
}

bool NomDImage(const QString &nom)
{
    static const QStringList extensions{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                        QStringLiteral("gif"), QStringLiteral("bmp"),  QStringLiteral("webp"),
                                        QStringLiteral("tif"), QStringLiteral("tiff")};
    return extensions.contains(QFileInfo(nom).suffix(), Qt::CaseInsensitive);
}

} // namespace

QString CouvertureUtilisable(const DossierProgramme &dossier, const QString &chemin)
{
    if (TrimVb(chemin).isEmpty())
        return {};
    const QString nom = NomDeCouverture(chemin);
    const QString dossierCouvertures = QFileInfo(dossier.fichier(kDossierCouvertures)).canonicalFilePath();
    if (!nom.isEmpty() && !dossierCouvertures.isEmpty()) {
        const QString cible = dossier.fichier(kDossierCouvertures + QLatin1Char('/') + nom);
        const QString reelle = QFileInfo(cible).canonicalFilePath();
        if (QFileInfo(reelle).absolutePath() == dossierCouvertures && EstImage(cible))
            return cible;
    }
    qCInfo(lcEntree).noquote()
        << QStringLiteral("Couverture d'une fiche ignorée (pas dans « covers ») : %1").arg(chemin);
    return {};
}

QStringList ImagesNommees(const QStringList &lignes)
{
    QStringList noms;
    for (qsizetype i = 10; i < lignes.size(); ++i) {
        const QString nom = NomDeCouverture(lignes[i]);
        if (!nom.isEmpty() && NomDImage(nom) && !noms.contains(nom, Qt::CaseInsensitive))
            noms << nom;
    }
    return noms;
}

QString CouvertureDuTitre(const DossierProgramme &dossier, const QString &titre, QChar deuxPoints)
{
    const QString nom = NettoyerNomFichier(TrimVb(titre), deuxPoints);
    if (nom.isEmpty())
        return {};
    const QString chemin = dossier.fichier(QStringLiteral("%1/%2.jpg").arg(kDossierCouvertures, nom));
    return EstImage(chemin) ? chemin : QString();
}
