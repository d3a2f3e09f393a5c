#include "RapportStatistiques.h"

#include "Base.h"
#include "Comparaison.h"
#include "DossierProgramme.h"
#include "Libelles.h"
#include "Texte1252.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <array>
#include <optional>
#include <vector>

namespace {

// One report: its dictionary, the link table counted by the dictionary's key, the label
// of the count line and the label of the name column (kEnteteListe: LibListes entry 5;
// kEnteteFixe: "Type de Support").
constexpr int kEnteteListe = -1;
constexpr int kEnteteFixe = -2;
struct GenreRapport {
    const char *dictionnaire, *cle, *lien;
    int libelleNombre, libelleNom;
};
constexpr std::array<GenreRapport, kNombreRapports> kGenres{{
    {"Acteur", "NActeur", "ActeurFilms", 262, 211},
    {"Realis", "NReal", "RealisFilms", 318, 213},
    {"Pays", "NPays", "PaysFilms", 319, 123},
    {"Genre", "NGenre", "GenreFilms", 320, 153},
    {"Support", "NSupport", "SupportFilms", 321, 88},
    {"TSonore", "NTSonore", "TSonoreFilms", 322, kEnteteListe},
    {"TSupport", "NTSupport", "TSupportFilms", 323, kEnteteFixe},
}};

constexpr int kLibelleStatistiques = 7;
constexpr int kLibelleNombreFilms = 212;
constexpr int kLibelleFilms = 163;

// Appends a value as the page shows it: "&", "<", ">" and '"' escaped, and every character
// that Windows-1252 lacks written as a character reference, so that no name turns into "?".
void AjouterTexte(QByteArray &sortie, const QString &texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        switch (c) {
        case u'&': sortie += "&amp;"; continue;
        case u'<': sortie += "&lt;"; continue;
        case u'>': sortie += "&gt;"; continue;
        case u'"': sortie += "&quot;"; continue;
        default: break;
        }
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            sortie += char(c);
            continue;
        }
        char32_t point = c;
        if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            point = QChar::surrogateToUcs4(c, texte[++i].unicode());
        else if (QChar::isSurrogate(c))
            point = 0xFFFD;
        else if (const QByteArray octet = VersWindows1252(QString(QChar(c))); octet != "?") {
            sortie += octet;
            continue;
        }
        sortie += "&#" + QByteArray::number(uint(point)) + ';';
    }
}

void Ligne(QByteArray &sortie, const char *texte)
{
    sortie += texte;
    sortie += "\r\n";
}

// " 12": a count written with its leading blank.
QByteArray Nombre(qint64 n) { return (n >= 0 ? " " : "") + QByteArray::number(n); }

// "##0.00" of nombre / total x 100, from whole numbers so that a half is always a half.
QByteArray PourcentageOctets(qint64 nombre, qint64 total, const QByteArray &separateur)
{
    qint64 centiemes = 0;
    if (total > 0 && nombre > 0)
        centiemes = (nombre * 20000 + total) / (2 * total);
    QByteArray texte = QByteArray::number(centiemes / 100) + separateur;
    const qint64 reste = centiemes % 100;
    if (reste < 10)
        texte += '0';
    return texte + QByteArray::number(reste);
}

QByteArray Separateur(const QLocale &locale)
{
    QByteArray octets;
    AjouterTexte(octets, locale.decimalPoint());
    return octets;
}

// The ten lines of one row: background, text colour and the three cells (already bytes).
void RenseignerHTML(QByteArray &sortie, const char *fond, const char *couleur, const QByteArray &nom,
                    const QByteArray &nombre, const QByteArray &pourcentage)
{
    sortie += "<table width='100%' border='0' cellpadding='0' cellspacing='0' bgcolor='";
    sortie += fond;
    sortie += "'><tr> \r\n";
    sortie += "<td width='2%'><div align='left'><b></b></div></td><td width='58%'><b><font color='";
    sortie += couleur;
    sortie += "' size='2' face='Arial, Helvetica, sans-serif'>\r\n";
    sortie += nom;
    sortie += "\r\n</font></b></td>\r\n";
    QByteArray cellule = "<td width='20%'><b><font color='";
    cellule += couleur;
    cellule += "' size='2' face='Arial, Helvetica, sans-serif'>\r\n";
    sortie += cellule;
    sortie += nombre;
    sortie += "\r\n</font></b></td>\r\n";
    sortie += cellule;
    sortie += pourcentage;
    sortie += "\r\n</font></b></td></tr></table>\r\n";
}

QByteArray EnOctets(const QString &texte)
{
    QByteArray octets;
    AjouterTexte(octets, texte);
    return octets;
}

QString EnteteNom(const GenreRapport &genre, const TableLibelles &libelles)
{
    if (genre.libelleNom == kEnteteListe)
        return libelles.LibListes()[5];
    if (genre.libelleNom == kEnteteFixe)
        return QStringLiteral("Type de Support");
    return libelles[genre.libelleNom];
}

QString EchecLecture(const QString &chemin, const QString &raison)
{
    return QStringLiteral("Les statistiques n'ont pas pu être calculées : le catalogue %1 ne peut pas être lu (%2).")
        .arg(QDir::toNativeSeparators(chemin), raison);
}

// The single number a counting query gives; nothing when it fails.
std::optional<qint64> Compter(Base &base, const QString &sql, QString &erreur)
{
    Requete requete = base.requete(sql);
    if (requete.suivant())
        return requete.valeur(0).toLongLong();
    erreur = requete.erreur().isEmpty() ? base.derniereErreur() : requete.erreur();
    return std::nullopt;
}

struct Entree {
    std::optional<qint64> cle;
    QString nom;
};

} // namespace

QString Pourcentage(qint64 nombre, qint64 total, const QLocale &locale)
{
    return DepuisWindows1252(PourcentageOctets(nombre, total, Separateur(locale)));
}

RapportStatistiques CalculerStatistiques(int n, const QString &cheminCatalogue, const TableLibelles &libelles,
                                         const QLocale &locale, const SuiviStatistiques &suivi)
{
    RapportStatistiques rapport;
    if (n < 0 || n >= kNombreRapports) {
        rapport.erreur = QStringLiteral("Il n'y a pas de statistique numéro %1.").arg(n);
        return rapport;
    }
    const GenreRapport &genre = kGenres[size_t(n)];
    const QString dictionnaire = Identifiant(QLatin1String(genre.dictionnaire));
    const QString cle = Identifiant(QLatin1String(genre.cle));

    // Four queries, whatever the size of the catalogue; everything is read before the
    // catalogue is closed and the page is written.
    qint64 total = 0, nombreCles = 0;
    QHash<qint64, qint64> filmsParCle;
    std::vector<Entree> entrees;
    {
        Base base = Base::ouvrir(cheminCatalogue);
        if (!base.estOuverte()) {
            rapport.erreur = QStringLiteral("Les statistiques n'ont pas pu être calculées : %1").arg(base.erreur());
            return rapport;
        }
        QString raison;
        const auto films = Compter(base, QStringLiteral("SELECT count(*) FROM Film WHERE NFilm > 0"), raison);
        const auto cles =
            films ? Compter(base, QStringLiteral("SELECT count(*) FROM %1 WHERE %2 > 0").arg(dictionnaire, cle), raison)
                  : std::nullopt;
        if (!films || !cles) {
            rapport.erreur = EchecLecture(cheminCatalogue, raison);
            return rapport;
        }
        total = *films;
        nombreCles = *cles;

        Requete liens = base.requete(QStringLiteral("SELECT %1, count(*) FROM %2 WHERE %1 IS NOT NULL GROUP BY %1")
                                         .arg(cle, Identifiant(QLatin1String(genre.lien))));
        while (liens.suivant())
            filmsParCle.insert(liens.valeur(0).toLongLong(), liens.valeur(1).toLongLong());
        if (!liens.ok()) {
            rapport.erreur = EchecLecture(cheminCatalogue, liens.erreur());
            return rapport;
        }

        Requete lignes = base.requete(QStringLiteral("SELECT %1, Nom FROM %2").arg(cle, dictionnaire));
        while (lignes.suivant()) {
            const QVariant valeur = lignes.valeur(0);
            entrees.push_back(
                {valeur.isNull() ? std::nullopt : std::optional(valeur.toLongLong()), lignes.valeur(1).toString()});
        }
        if (!lignes.ok()) {
            rapport.erreur = EchecLecture(cheminCatalogue, lignes.erreur());
            return rapport;
        }
    }
    rapport.entrees = int(entrees.size());
    const std::vector<int> ordre =
        OrdreFrancais(rapport.entrees, [&](int i) { return QStringView(entrees[size_t(i)].nom); });

    QByteArray &sortie = rapport.octets;
    sortie.reserve(2048 + qsizetype(entrees.size()) * 600);
    Ligne(sortie, "<HTML><HEAD><title>Ludrane, Le gestionnaire de votre RiriVovava</title></HEAD>"
                  "<body bgcolor='#0'   > ");
    sortie += "<table width='100%' border='01' cellpadding='0' cellspacing='0' ><tr bgcolor='#006FCC' ><td><div "
              "align='center'><b><font color='#FFFFFF' size='3' face='Arial, Helvetica, sans-serif'>    <p>";
    AjouterTexte(sortie, libelles[kLibelleStatistiques]);
    Ligne(sortie, " ...</p></font></b></div></td></tr></table>");
    Ligne(sortie, "<table width='100%' border='0' cellpadding='0' cellspacing='0' ><tr bgcolor='#3399CC' "
                  "valign='top' align='center'><td>");
    Ligne(sortie, "<table width='100%' border='0' cellpadding='0' cellspacing='0' ><tr bgcolor='#FFFFCC'><td><div "
                  "align='center'><b><font color='#000000' size='2' face='Arial, Helvetica, sans-serif'>");
    AjouterTexte(sortie, libelles[genre.libelleNombre]);
    sortie += " : " + Nombre(nombreCles) + "\r\n";
    Ligne(sortie, "</font></b></div></td></tr></table>");
    Ligne(sortie, "");

    QByteArray entetePourcentage = "% /" + Nombre(total);
    entetePourcentage += n == 2 ? QByteArray(" film(s)") : ' ' + EnOctets(libelles[kLibelleFilms]);
    RenseignerHTML(sortie, "#66CCFF", "#330099", EnOctets(EnteteNom(genre, libelles)),
                   EnOctets(libelles[kLibelleNombreFilms]), entetePourcentage);

    if (!entrees.empty() && suivi)
        suivi(0, rapport.entrees);
    const QByteArray separateur = Separateur(locale);
    int ecrites = 0;
    QByteArray nom;
    for (int rang = 0; rang < rapport.entrees; ++rang) {
        const Entree &entree = entrees[size_t(ordre[size_t(rang)])];
        if (total != 0) {
            const qint64 films = entree.cle ? filmsParCle.value(*entree.cle) : 0;
            nom.clear();
            AjouterTexte(nom, entree.nom);
            // The colours alternate on the rows written.
            RenseignerHTML(sortie, ecrites % 2 == 0 ? "#FFFFFF" : "#CCCCCC", "0", nom, Nombre(films),
                           PourcentageOctets(films, total, separateur) + " %  ");
            ++ecrites;
        }
        if (suivi)
            suivi(rang + 1, rapport.entrees);
    }
    Ligne(sortie, "</td></tr></table></HTML>");
    rapport.ok = true;
    return rapport;
}

QString CheminStatistiques(const DossierProgramme &dossier)
{
    return dossier.fichier(QStringLiteral("Stats/Statistiques.htm"));
}

bool EcrireStatistiques(const DossierProgramme &dossier, const QByteArray &octets, QString *erreur)
{
    const QString chemin = CheminStatistiques(dossier);
    const auto echec = [&](const QString &raison) {
        if (erreur)
            *erreur = QStringLiteral("Le rapport %1 n'a pas pu être écrit : %2")
                          .arg(QDir::toNativeSeparators(chemin), raison);
        return false;
    };
    const QString dossierStats = QFileInfo(chemin).absolutePath();
    if (!QDir().mkpath(dossierStats))
        return echec(
            QStringLiteral("le dossier %1 ne peut pas être créé.").arg(QDir::toNativeSeparators(dossierStats)));
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return echec(fichier.errorString());
    if (fichier.write(octets) != octets.size())
        return echec(fichier.errorString());
    if (!fichier.commit())
        return echec(fichier.errorString());
    return true;
}
