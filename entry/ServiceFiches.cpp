/*
 * Brings film sheets and the title list into the program folder from zip archives, and reports
 * failures as messages in the result. Downloads pass through Demander, then are written to disk
 * before being unpacked; ChargerArchiveFiche starts from an archive already there. Both sheet
 * routes meet in ExtraireFiche, which reads the sheet in a temporary folder before writing to the
 * program's own. A new title list is examined first, then renamed over the old one.
 * LireParametresService must supply the settings beforehand, and FilmDeFiche turns a sheet's
 * content into the fields of an entry.
 */
#include "ServiceFiches.h"

#include "DezipperArchive.h"
#include "DossierProgramme.h"
#include "FilsProgramme.h"
#include "ImportFilm.h"
#include "JournalEntree.h"
#include "Libelles.h"
#include "ListeTitres.h"
#include "Partage.h"
#include "Reglages.h"
#include "ServicesImport.h"
#include "Vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// A file of one of the program folder's folders.
QString Dans(const DossierProgramme &dossier, const char *sousDossier, const QString &nom)
{
    return dossier.fichier(QLatin1String(sousDossier) + QLatin1Char('/') + nom);
}

QString Texte(int libelle, const QString &valeur)
{
    return DeclarationLibelles::RemplacerValeur(Lib()[libelle], valeur);
}

// The callback is optional: an empty one is skipped, so callers need not test it.
void Afficher(const AffichageEtat &etat, const QString &texte)
{
    if (etat)
        etat(texte);
}

// Characters that may stand in a path segment as they are.
bool Permis(char c)
{
    // Plain ASCII ranges, so the bytes of an accented letter are refused and get escaped: "é" is
    // C3 A9 in UTF-8, and neither byte passes.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    // "/", "?", "#" and "%" are missing on purpose: left as they are, they would split the path,
    // end it or start an escape.
    static const QByteArray autres("-._~!$&'()*+,;=:@");
    return autres.contains(c);
}

// Two lines: the message, then what went wrong when there is something to say.
QString AvecRaison(const QString &message, const QString &raison)
{
    return raison.isEmpty() ? message : message + QLatin1Char('\n') + raison;
}

// QSaveFile writes aside and puts the file in place at commit, so a failure leaves an earlier file
// of that name as it was. A short write counts as a failure. erreur is written without a test and
// must not be null.
bool EcrireOctets(const QString &chemin, const QByteArray &octets, QString *erreur)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit()) {
        *erreur = QStringLiteral("Le fichier %1 n'a pas pu être écrit : vérifiez la place libre et les droits du "
                                 "dossier « %2 ».")
                      .arg(QFileInfo(chemin).fileName(), QFileInfo(chemin).dir().dirName());
        qCWarning(lcEntree).noquote() << chemin << fichier.errorString();
        return false;
    }
    return true;
}

// One answer of the service: the whole answer, or why there is none. A transfer that
// timed out says so and asks to try later; another failure gives the caller's message.
struct Reponse {
    QByteArray octets;
    // ok() rests on this text alone, so a failure must always put something here.
    QString message;
    bool ok() const { return message.isEmpty(); }
};

// Waits for the transfer and sorts its outcome into a Reponse. tailleMax and dureeMs come from the
// caller because a sheet and the title list have different limits; the delay and the proxy are the
// same for both.
Reponse Demander(const QUrl &adresse, const ParametresService &service, int dureeMs, qint64 tailleMax,
                 const QString &echec, const AffichageEtat &etat)
{
    DemandeTelechargement demande;
    demande.adresse = adresse;
    demande.delaiMs = service.delaiMs;
    demande.dureeMaxMs = dureeMs;
    demande.tailleMax = tailleMax;
    demande.proxy = service.proxy;
    // etat is captured by reference, which holds because the result is ready when the call
    // returns. Steps other than these two show nothing.
    const ResultatTelechargement r = Telecharger(demande, [&etat](EtapeTelechargement etape, qint64, qint64) {
        if (etape == EtapeTelechargement::Connexion)
            Afficher(etat, Texte(kLibConnexion));
        else if (etape == EtapeTelechargement::Demande)
            Afficher(etat, Texte(kLibDebutChargement));
    });
    Reponse reponse;
    // The timeout is tested first: the next branch would catch it too and lose the advice to try
    // again. An answer shorter than kTailleMinArchive is refused although the transfer itself
    // succeeded.
    if (r.erreur == ErreurTelechargement::Delai)
        reponse.message = r.description + QLatin1Char('\n') + Texte(kLibRecommencer);
    else if (!r.reussi())
        reponse.message = AvecRaison(echec, r.description);
    else if (r.octets.size() < kTailleMinArchive)
        reponse.message = echec;
    else
        reponse.octets = r.octets;
    return reponse;
}

void CreerDossiers(const DossierProgramme &dossier, std::initializer_list<const char *> noms)
{
    // mkpath also succeeds when the folder is already there, so this can run before each
    // operation.
    for (const char *nom : noms)
        QDir().mkpath(dossier.fichier(QLatin1String(nom)));
}

// Replaces cible by source in one step (both in the program folder).
bool Remplacer(const QString &source, const QString &cible, QString *erreur)
{
    // QFile::rename refuses a target that exists. On POSIX systems std::rename replaces it in one
    // step, provided both paths are on the same file system.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(cible).constData()) != 0) {
        *erreur = QStringLiteral("%1 n'a pas pu remplacer %2 : %3")
                      .arg(source, cible, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

} // namespace

// Reads the service's address, its proxy and the two time limits. An empty address leaves
// service.base at its initial value; the callers test it before any request.
ParametresService LireParametresService(const Reglages &reglages)
{
    ParametresService service;
    QString base = TrimVb(reglages.lire(QLatin1String(kSectionService), QLatin1String(kCleAdresseService)));
    // However many slashes end the setting, one is left in the end: "site///" becomes "site", then
    // "site/". AdresseFiche and AdresseListe append to the base without adding a slash of their
    // own.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.isEmpty())
        service.base = base + QLatin1Char('/');
    service.proxy = LireIdentifiantsProxy(reglages);
    // A setting may give more time than the default, never less, and never without end.
    const auto duree = [&reglages](const char *cle, int defaut) {
        const qint64 secondes =
            reglages.lireEntier(QLatin1String(kSectionService), QLatin1String(cle), 0, 0, kDureeMaxReglableMs / 1000);
        // Computed on 64 bits, then raised to the default if lower. With a default of 30000 ms, a
        // setting of 10 s gives 30000 and one of 60 s gives 60000.
        return int(std::max<qint64>(secondes * 1000, defaut));
    };
    service.dureeFicheMs = duree(kCleDureeFiche, kDureeFicheMs);
    service.dureeListeMs = duree(kCleDureeListe, kDureeListeMs);
    return service;
}

// The section and the key come from the constants LireParametresService reads with, so the message
// names the right setting even if they change.
QString MessageAdresseAbsente()
{
    return QStringLiteral("L'adresse du site de fiches n'est pas réglée : indiquez-la dans les réglages, "
                          "section « %1 », clé « %2 ».")
        .arg(QLatin1String(kSectionService), QLatin1String(kCleAdresseService));
}

// Escapes a title for use as one path segment, working on its UTF-8 bytes. "50% été" becomes
// "50%25%20%C3%A9t%C3%A9", while "A%20B", already escaped, comes out unchanged.
QByteArray EchapperTitre(const QString &titre)
{
    const QByteArray octets = titre.toUtf8();
    QByteArray echappe;
    // In the worst case each byte becomes three: "%" and two digits.
    echappe.reserve(octets.size() * 3);
    for (qsizetype i = 0; i < octets.size(); ++i) {
        // char may be signed, which makes the bytes of accented letters negative; isxdigit is
        // undefined for such values, hence the uchar casts.
        const char c = octets[i];
        // A "%" and two hexadecimal digits is an escape the list's title carries for the
        // service; any other "%" would make the address unreadable (Qt then escapes every
        // "%" of it, the escapes above included), so it is sent as what it is.
        const bool echappement = c == '%' && i + 2 < octets.size() && std::isxdigit(uchar(octets[i + 1])) &&
                                 std::isxdigit(uchar(octets[i + 2]));
        // A "%" too near the end for two digits is a plain one: in "A%2", i + 2 is 3, the size
        // itself, so the result is "A%252".
        if (c == '%' && !echappement)
            echappe += "%25";
        else if (c == '%' || Permis(c))
            echappe += c;
        else
            echappe += '%' + QByteArray(1, c).toHex().toUpper();
    }
    return echappe;
}

QUrl AdresseFiche(const QString &base, const QString &titre)
{
    // Joined as encoded bytes, so the escapes made by EchapperTitre are taken as written and not
    // escaped twice. "Le Mur" gives a path ending in "getzip.html/Le%20Mur.zip".
    return QUrl::fromEncoded(QUrl(base).toEncoded() + "getzip.html/" + EchapperTitre(titre) + ".zip",
                             QUrl::TolerantMode);
}

QUrl AdresseListe(const QString &base) { return QUrl::fromEncoded(QUrl(base).toEncoded() + "DATA/movies.zip"); }

// Gets one sheet from its line in the title list. Checks that need no network come first, then the
// download, the archive on disk and the extraction. resultat.issue is set for a sheet already
// there and for one just installed; the other ways out leave a message.
ResultatFiche TelechargerFiche(const DossierProgramme &dossier, const QString &texteListe,
                               const ParametresService &service, const QuestionEcrasement &question,
                               const AffichageEtat &etat)
{
    ResultatFiche resultat;
    CreerDossiers(dossier, {kDossierMovies, kDossierCovers, kDossierZip});
    // Two forms of the title are used from here on: titre, with its article moved, goes into the
    // address, and TitreLocal's form names the files on disk.
    const QString titre = TrimVb(DeplacerArticle(texteListe));
    resultat.titre = TitreLocal(titre);
    // Without a local name there would be nothing to call the archive or the sheet.
    if (resultat.titre.isEmpty()) {
        resultat.message = Texte(kLibTelechargementEchoue, titre);
        return resultat;
    }
    // Tested before the address, so a sheet already there is reported even when no service is set.
    if (!CheminFiche(dossier, titre).isEmpty()) {
        resultat.issue = IssueFiche::DejaLa;
        return resultat;
    }
    if (service.base.isEmpty()) {
        resultat.message = MessageAdresseAbsente();
        return resultat;
    }

    const QString &local = resultat.titre;
    const QString echec = Texte(kLibTelechargementEchoue, local);
    const Reponse reponse =
        Demander(AdresseFiche(service.base, titre), service, service.dureeFicheMs, kTailleMaxArchiveFiche, echec, etat);
    const QString archive = Dans(dossier, kDossierZip, local + QStringLiteral(".zip"));
    if (!reponse.ok()) {
        // Removes an archive left under this name by an earlier attempt, which could pass for the
        // answer to this one.
        QFile::remove(archive);
        resultat.message = reponse.message;
        Afficher(etat, echec);
        return resultat;
    }
    QString erreur;
    if (!EcrireOctets(archive, reponse.octets, &erreur)) {
        resultat.message = AvecRaison(echec, erreur);
        return resultat;
    }

    Afficher(etat, Texte(kLibChargementTermine));
    Afficher(etat, QLatin1Char(' ') + Texte(kLibChargementDe, local));
    // Clears the shared code, so that one left by an earlier extraction is not taken for this
    // one's.
    Partage::DefinirCodeErreurDezip(0);
    Afficher(etat, Texte(kLibDebutDecompression));
    const QString nomFiche = local + QStringLiteral(".film");
    // The same title is passed twice: the archive's entry is expected under the local name too.
    const ResultatExtraction extraction = ExtraireFiche(dossier, archive, local, local, question);
    // A successful extraction is not enough: ExtraireFiche also returns success when the sheet is
    // absent from the archive, so the file itself is looked for.
    if (!extraction.reussi() || CheminFiche(dossier, titre).isEmpty()) {
        // What could not give its sheet is of no further use: it goes with its refusal.
        QFile::remove(archive);
        // The download worked: the message says it is the extraction that failed.
        const QString raison = extraction.reussi() ? QStringLiteral("L'archive %1 ne contient pas la fiche %2.")
                                                         .arg(QFileInfo(archive).fileName(), nomFiche)
                                                   : extraction.description;
        resultat.message = AvecRaison(Texte(kLibDecompressionEchouee, local), raison);
        Afficher(etat, Texte(kLibDecompressionEchouee, local));
        return resultat;
    }
    Afficher(etat, Texte(kLibDecompressionReussie));
    resultat.issue = IssueFiche::Telechargee;
    return resultat;
}

// Replaces the title list by the service's. The new one is downloaded, unpacked beside the sheets
// and examined; until the final rename the list in use is not touched, so a failure at any earlier
// step leaves it as it was.
ResultatListe MettreAJourListeTitres(const DossierProgramme &dossier, const ParametresService &service,
                                     const AffichageEtat &etat)
{
    ResultatListe resultat;
    if (service.base.isEmpty()) {
        resultat.message = MessageAdresseAbsente();
        return resultat;
    }
    const QString echec = Texte(kLibMiseAJourEchouee);
    Afficher(etat, Texte(kLibDebutChargement));
    const Reponse reponse =
        Demander(AdresseListe(service.base), service, service.dureeListeMs, kTailleMaxArchiveListe, echec, etat);
    const QString archive = dossier.fichier(QStringLiteral("movies.zip"));
    const QString sauvegarde = dossier.fichier(QStringLiteral("movies.tmp"));
    // The list in use sits directly in the program folder and the extracted one in its movies
    // folder. Two different places let the new one be examined while the old one still serves.
    const QString liste = dossier.fichier(QLatin1String(kFichierListeTitres));
    const QString extraite = Dans(dossier, kDossierMovies, QLatin1String(kFichierListeTitres));
    // The scratch files go on every way out; the list itself is only ever replaced whole.
    const auto nettoyer = [&] {
        QFile::remove(sauvegarde);
        QFile::remove(archive);
        QFile::remove(extraite);
    };
    if (!reponse.ok()) {
        nettoyer();
        resultat.message = reponse.message;
        return resultat;
    }
    QString erreur;
    if (!EcrireOctets(archive, reponse.octets, &erreur)) {
        nettoyer();
        resultat.message = AvecRaison(echec, erreur);
        return resultat;
    }

    Partage::DefinirCodeErreurDezip(0);
    Afficher(etat, Texte(kLibDebutDecompression));
    // QFile::copy does not overwrite, so a movies.tmp left behind would make the copy below fail.
    QFile::remove(sauvegarde);
    if (QFileInfo::exists(liste))
        QFile::copy(liste, sauvegarde);
    CreerDossiers(dossier, {kDossierMovies});
    const ResultatExtraction extraction =
        DezipperArchive(archive, {{QLatin1String(kFichierListeTitres), extraite}}, kLimitesArchiveListe, {});
    // Success does not prove that the list was in the archive, so the file must be there too.
    if (!extraction.reussi() || !QFileInfo(extraite).isFile()) {
        nettoyer();
        resultat.message = AvecRaison(
            echec,
            extraction.reussi()
                ? QStringLiteral("L'archive ne contient pas le fichier %1.").arg(QLatin1String(kFichierListeTitres))
                : extraction.description);
        return resultat;
    }
    // Read as the page will read it before it takes the old one's place: a list the page
    // would refuse, or read as nothing, never replaces one it reads. Away from the window,
    // as the page's own read: a list may be a few megabytes.
    QString refus;
    // refus is captured by reference and read on the next line, so this relies on the call
    // returning only once the work is done.
    FilsProgramme::ExecuterEnFond([&refus, &extraite] { refus = ExaminerListeTitres(extraite); });
    if (!refus.isEmpty()) {
        nettoyer();
        // The list in use has not been touched yet, so its presence tells whether an older one is
        // kept or there is none at all.
        const QString suite = QFileInfo::exists(liste) ? QStringLiteral("l'ancienne est gardée")
                                                       : QStringLiteral("aucune liste n'a été installée");
        resultat.message = AvecRaison(echec, QStringLiteral("La liste des titres %1 reçue du site a été refusée, %2 : "
                                                            "%3.")
                                                 .arg(QLatin1String(kFichierListeTitres), suite, refus));
        return resultat;
    }
    // From here the new list is the one in use; a refusal of the rename leaves the old one.
    if (!Remplacer(extraite, QFileInfo(liste).absoluteFilePath(), &erreur)) {
        nettoyer();
        resultat.message = AvecRaison(
            echec, QStringLiteral("Le fichier %1 n'a pas pu être remplacé.").arg(QLatin1String(kFichierListeTitres)));
        // The system's reason and the full paths go to the log; the user gets the short message
        // above.
        qCWarning(lcEntree).noquote() << erreur;
        return resultat;
    }
    // The extracted list has been renamed into place, so its removal finds nothing; the archive
    // and movies.tmp are what is left to delete.
    nettoyer();
    resultat.reussi = true;
    return resultat;
}

// Installs a sheet from an archive on disk, taking the title from the file's name. Unlike
// TelechargerFiche, it does not delete the archive after a failure, since it did not create it.
ResultatArchive ChargerArchiveFiche(const DossierProgramme &dossier, const QString &archive,
                                    const QuestionEcrasement &question)
{
    ResultatArchive resultat;
    const QString nom = QFileInfo(archive).fileName();
    // Drops the last four characters, the length of ".zip": "Le Mur.zip" gives "Le Mur". A name of
    // four characters or fewer gives no title and is refused below.
    resultat.titre = nom.size() > 4 ? nom.chopped(4) : QString();
    const QString local = TitreLocal(resultat.titre);
    if (local.isEmpty()) {
        resultat.message = QStringLiteral("Le nom de l'archive %1 ne donne pas de titre de film.").arg(nom);
        return resultat;
    }
    CreerDossiers(dossier, {kDossierMovies, kDossierCovers});
    Partage::DefinirCodeErreurDezip(0);
    const QString nomFiche = resultat.titre + QStringLiteral(".film");
    // The entry is looked for under the title as the archive bears it, and the files are written
    // under the local form, which may differ.
    const ResultatExtraction extraction = ExtraireFiche(dossier, archive, resultat.titre, local, question);
    if (!extraction.reussi()) {
        resultat.message = extraction.description;
        return resultat;
    }
    // An archive without the sheet still counts as a successful extraction, so the sheet itself is
    // looked for.
    if (CheminFiche(dossier, resultat.titre).isEmpty()) {
        resultat.message = QStringLiteral("L'archive %1 ne contient pas la fiche %2.").arg(nom, nomFiche);
        return resultat;
    }
    resultat.reussi = true;
    return resultat;
}

// Unpacks in two passes: the sheet alone into a temporary folder, then the sheet, its cover and
// the pictures it names into the program folder. The movies and covers folders must exist; both
// callers create them. An archive without the sheet comes back as a success with its name in
// absents, so callers check for the file.
ResultatExtraction ExtraireFiche(const DossierProgramme &dossier, const QString &archive, const QString &titreArchive,
                                 const QString &local, const QuestionEcrasement &question)
{
    const QString nomFiche = titreArchive + QStringLiteral(".film");
    // The sheet alone first, aside, to see that it is one and which pictures it names.
    QTemporaryDir provisoire;
    if (!provisoire.isValid()) {
        ResultatExtraction echec;
        echec.code = kDezipEcriture;
        echec.description = QStringLiteral("L'archive %1 n'a pas pu être extraite : aucun dossier temporaire.")
                                .arg(QFileInfo(archive).fileName());
        // The shared code is set along with the result, so both tell the same story.
        Partage::DefinirCodeErreurDezip(echec.code);
        return echec;
    }
    const QString copie = provisoire.filePath(nomFiche);
    ResultatExtraction apercu = DezipperArchive(archive, {{nomFiche, copie}}, kLimitesArchiveFiche, {});
    // Nothing has reached the program folder yet, so a failure or a missing sheet ends here
    // without a trace in it.
    if (!apercu.reussi() || !apercu.absents.isEmpty())
        return apercu;
    QString refus;
    const std::optional<QStringList> lignes = LireLignesFiche(copie, &refus);
    if (!lignes) {
        // The unpacking worked but the content was refused, so the preview's result is turned into
        // a failure. Its list of extracted files is emptied, since the one file was the temporary
        // copy.
        apercu.code = kDezipEntreeRefusee;
        apercu.description = QStringLiteral("L'archive %1 a été refusée. %2").arg(QFileInfo(archive).fileName(), refus);
        apercu.extraits.clear();
        Partage::DefinirCodeErreurDezip(apercu.code);
        return apercu;
    }

    const QString couverture = titreArchive + QStringLiteral(".JPG");
    // Each pair gives an entry's name in the archive, then where it goes. Here the archive's title
    // becomes the local one.
    QList<FichierAttendu> attendus{
        {nomFiche, Dans(dossier, kDossierMovies, local + QStringLiteral(".film"))},
        {couverture, Dans(dossier, kDossierCovers, local + QStringLiteral(".JPG"))},
    };
    // The pictures the sheet names come from this archive, by their file names.
    const ListeZip liste = ListerArchive(archive);
    for (const QString &image : ImagesNommees(*lignes)) {
        // The cover is already in the list above. A name that cleaning would alter is left out: it
        // is used as it stands to build the destination in the covers folder.
        if (image.compare(couverture, Qt::CaseInsensitive) == 0 || NettoyerNomFichier(image) != image)
            continue;
        for (const EntreeZip &entree : liste.entrees) {
            // Keeps what follows the last slash: "images/Vue.jpg" gives "Vue.jpg". Without a
            // slash, lastIndexOf returns -1 and the whole name is kept.
            const QString nom = entree.nom.mid(entree.nom.lastIndexOf(QLatin1Char('/')) + 1);
            if (!entree.dossier && nom.compare(image, Qt::CaseInsensitive) == 0) {
                // The entry keeps its full path so that it can be found in the archive, but the
                // file takes the sheet's spelling of the name, whatever the case in the archive.
                // The first match wins.
                attendus.append({entree.nom, Dans(dossier, kDossierCovers, image)});
                break;
            }
        }
    }
    // The sheet is unpacked again with its pictures, this time with the question about
    // overwriting; the preview needed none in a fresh folder.
    return DezipperArchive(archive, attendus, kLimitesArchiveFiche, question);
}

// Fills an entry from a sheet's content. Directors are separated by "/" and actors by ";", while
// the other fields are copied as they are, apart from the standard, which has a fallback.
FilmTrouve FilmDeFiche(const ContenuFiche &fiche, const QString &couverture)
{
    // Each name no longer than its column: a sheet's line never puts a megabyte in a list.
    // The blanks around a separator ("A / B") are no part of the names.
    const auto decouper = [](const QString &ligne, QChar separateur) {
        // Splitting an empty string would give one empty name, so an empty line is made an empty
        // list. Two separators in a row still leave an empty name between them.
        QStringList noms = ligne.isEmpty() ? QStringList() : ligne.split(separateur);
        for (QString &nom : noms) {
            // Trimmed before being cut, so that leading blanks do not use up the width allowed.
            nom = TrimVb(nom);
            nom.truncate(kLargeurNom);
        }
        return noms;
    };
    FilmTrouve film;
    film.saisie[kChampTitre] = fiche.titre;
    film.liste[kListeRealisateurs] = decouper(fiche.realisateurs, QLatin1Char('/'));
    film.saisie[kChampAnnee] = fiche.annee;
    film.saisie[kChampPays] = fiche.pays;
    film.saisie[kChampGenre] = fiche.genre;
    film.saisie[kChampDuree] = fiche.duree;
    film.liste[kListeActeurs] = decouper(fiche.acteurs, QLatin1Char(';'));
    film.saisie[kChampHistoire] = fiche.histoire;
    film.saisie[kChampEditeur] = fiche.editeur;
    film.saisie[kChampTitreOriginal] = fiche.titreOriginal;
    // The support and the zone do not come from the sheet: these two values are set for every
    // film.
    film.saisie[kChampTypeSupport] = QStringLiteral("DVD");
    film.saisie[kChampZone] = QStringLiteral("2");
    // A standard made of blanks counts as missing and becomes "PAL"; any other is kept untrimmed.
    film.saisie[kChampStandard] = TrimVb(fiche.standard).isEmpty() ? QStringLiteral("PAL") : fiche.standard;
    film.photo1 = couverture;
    return film;
}

// A title made of blanks is refused like an empty one. message is written on refusal only, so the
// caller's text survives a success.
bool VerifierTitre(const QString &titre, QString &message)
{
    if (!TrimVb(titre).isEmpty())
        return true;
    message = Texte(kLibelleSaisirTitre);
    return false;
}
