#include "RapportStatistiques.h"

#include "Base.h"
#include "Comparaison.h"
#include "FichierBase.h"
#include "LectureParTranches.h"
#include "Libelles.h"
#include "PageGardee.h"
#include "Texte1252.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <QVarLengthArray>

#include <array>
#include <charconv>
#include <cstring>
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

constexpr qsizetype kMorceau = 1 << 20;

// What the report's writing itself is: a change in how it is written makes every kept report old.
constexpr const char *kFacon = "statistiques 1";

constexpr int kLibelleStatistiques = 7;
constexpr int kLibelleNombreFilms = 212;
constexpr int kLibelleFilms = 163;

// Appends a value as the page shows it: "&", "<", ">" and '"' escaped, and every character
// that Windows-1252 lacks written as a character reference, so that no name turns into "?".
void AjouterTexte(QByteArray &sortie, const QString &texte)
{
    QVarLengthArray<char, 512> octets;
    const auto ajouter = [&](const char *morceau) { octets.append(morceau, qsizetype(std::strlen(morceau))); };
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        switch (c) {
        case u'&': ajouter("&amp;"); continue;
        case u'<': ajouter("&lt;"); continue;
        case u'>': ajouter("&gt;"); continue;
        case u'"': ajouter("&quot;"); continue;
        default: break;
        }
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            octets.append(char(c));
            continue;
        }
        char32_t point = c;
        if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            point = QChar::surrogateToUcs4(c, texte[++i].unicode());
        else if (QChar::isSurrogate(c))
            point = 0xFFFD;
        else if (const QByteArray octet = VersWindows1252(QString(QChar(c))); octet != "?") {
            octets.append(octet.constData(), octet.size());
            continue;
        }
        ajouter(("&#" + QByteArray::number(uint(point)) + ';').constData());
    }
    sortie.append(octets.constData(), octets.size());
}

void Ligne(QByteArray &sortie, const char *texte)
{
    sortie += texte;
    sortie += "\r\n";
}

// Appends a whole number without building a text for it.
void AjouterEntier(QByteArray &sortie, qint64 n)
{
    char chiffres[24];
    const auto fin = std::to_chars(std::begin(chiffres), std::end(chiffres), n).ptr;
    sortie.append(chiffres, fin - chiffres);
}

// " 12": a count written with its leading blank.
void AjouterNombre(QByteArray &sortie, qint64 n)
{
    if (n >= 0)
        sortie += ' ';
    AjouterEntier(sortie, n);
}

// "##0.00" of nombre / total x 100, from whole numbers so that a half is always a half.
void AjouterPourcentage(QByteArray &sortie, qint64 nombre, qint64 total, const QByteArray &separateur)
{
    qint64 centiemes = 0;
    if (total > 0 && nombre > 0)
        centiemes = (nombre * 20000 + total) / (2 * total);
    AjouterEntier(sortie, centiemes / 100);
    sortie += separateur;
    const qint64 reste = centiemes % 100;
    sortie += char('0' + reste / 10);
    sortie += char('0' + reste % 10);
}

QByteArray Separateur(const QLocale &locale)
{
    QByteArray octets;
    AjouterTexte(octets, locale.decimalPoint());
    return octets;
}

// A row is a one-row table of ten lines; its fixed parts depend only on its background
// and its text colour, so they are made once for all the rows that share them.
class ModeleLigne {
public:
    ModeleLigne(const char *fond, const char *couleur)
    {
        m_avantNom = QByteArray("<table width='100%' border='0' cellpadding='0' cellspacing='0' bgcolor='") + fond +
                     "'><tr> \r\n<td width='2%'><div align='left'><b></b></div></td><td width='58%'><b><font color='" +
                     couleur + "' size='2' face='Arial, Helvetica, sans-serif'>\r\n";
        m_avantCellule = QByteArray("\r\n</font></b></td>\r\n<td width='20%'><b><font color='") + couleur +
                         "' size='2' face='Arial, Helvetica, sans-serif'>\r\n";
    }
    const QByteArray &avantNom() const { return m_avantNom; }
    // After the name and after the number: the end of a cell and the start of the next one.
    const QByteArray &avantCellule() const { return m_avantCellule; }
    static constexpr const char *kFin = "\r\n</font></b></td></tr></table>\r\n";

private:
    QByteArray m_avantNom, m_avantCellule;
};

// The ten lines of one row: the fixed parts of its model around the three cells.
template <typename Nom, typename Nombre, typename Part>
void RenseignerHTML(QByteArray &sortie, const ModeleLigne &modele, Nom nom, Nombre nombre, Part part)
{
    sortie += modele.avantNom();
    nom();
    sortie += modele.avantCellule();
    nombre();
    sortie += modele.avantCellule();
    part();
    sortie += ModeleLigne::kFin;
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

// Rows read between two words to the follower.
constexpr int kLignesParSuivi = 4096;

struct Entree {
    std::optional<qint64> cle;
    QString nom;
};

} // namespace

QByteArray EmpreinteStatistiques(int n, const QString &cheminCatalogue, const TableLibelles &libelles,
                                 const QLocale &locale)
{
    const QByteArray catalogue = EmpreinteFichierBase(cheminCatalogue);
    if (n < 0 || n >= kNombreRapports || catalogue.isEmpty())
        return {};
    const GenreRapport &genre = kGenres[size_t(n)];
    EmpreinteEntrees e;
    e << kFacon << QByteArray::number(n) << catalogue << QFile::encodeName(cheminCatalogue);
    for (const QString &texte : {libelles[kLibelleStatistiques], libelles[genre.libelleNombre],
                                 EnteteNom(genre, libelles), libelles[kLibelleNombreFilms], libelles[kLibelleFilms]})
        e << texte.toUtf8();
    e << Separateur(locale);
    return e.resultat();
}

QString Pourcentage(qint64 nombre, qint64 total, const QLocale &locale)
{
    QByteArray octets;
    AjouterPourcentage(octets, nombre, total, Separateur(locale));
    return DepuisWindows1252(octets);
}

RapportStatistiques CalculerStatistiques(int n, const QString &cheminCatalogue, const TableLibelles &libelles,
                                         const QLocale &locale, const SuiviStatistiques &suivi,
                                         const EcritureStatistiques &ecrire)
{
    RapportStatistiques rapport;
    if (n < 0 || n >= kNombreRapports) {
        rapport.erreur = QStringLiteral("Il n'y a pas de statistique numéro %1.").arg(n);
        return rapport;
    }
    const GenreRapport &genre = kGenres[size_t(n)];
    const QString cle = Identifiant(QLatin1String(genre.cle));

    // The follower may stop the report between any two steps.
    qint64 nombreLignes = 0;
    const auto continuer = [&](qint64 fait) {
        if (!suivi || suivi(fait, 3 * nombreLignes))
            return true;
        rapport.annule = true;
        return false;
    };

    // Four reads, whatever the size of the catalogue, each by slices (LectureParTranches.h):
    // a write of the window waits for one slice at most, never for a whole table. Everything
    // is read before the catalogue is closed and the page is written.
    qint64 total = 0, nombreCles = 0;
    QHash<qint64, qint64> filmsParCle;
    std::vector<Entree> entrees;
    {
        Base base = Base::ouvrirAPart(cheminCatalogue);
        if (!base.estOuverte()) {
            rapport.erreur = QStringLiteral("Les statistiques n'ont pas pu être calculées : %1").arg(base.erreur());
            return rapport;
        }
        QString raison;
        const auto films = CompterParTranches(base, QStringLiteral("Film"), QStringLiteral("NFilm > 0"), &raison);
        // The entries with a key, and all the rows: the follower knows at once whether there are any.
        const auto cles =
            films ? CompterParTranches(base, QLatin1String(genre.dictionnaire), cle + QStringLiteral(" > 0"), &raison)
                  : std::nullopt;
        if (!films || !cles) {
            rapport.erreur = EchecLecture(cheminCatalogue, raison);
            return rapport;
        }
        total = films->vraies;
        nombreCles = cles->vraies;
        nombreLignes = cles->lignes;
        if (!continuer(0))
            return rapport;

        // The films of each key, counted as the link rows come.
        LectureParTranches liens(base, cle, QLatin1String(genre.lien));
        for (qint64 lu = 1; liens.suivant(); ++lu) {
            if (!liens.ligne().estNul(0))
                ++filmsParCle[liens.ligne().entier(0)];
            if (lu % kLignesParSuivi == 0 && !continuer(std::min(lu, nombreLignes)))
                return rapport;
        }
        if (!liens.ok()) {
            rapport.erreur = EchecLecture(cheminCatalogue, liens.erreur());
            return rapport;
        }

        LectureParTranches lignes(base, cle + QStringLiteral(", Nom"), QLatin1String(genre.dictionnaire));
        entrees.reserve(size_t(nombreLignes));
        if (!continuer(nombreLignes))
            return rapport;
        for (qint64 lu = 1; lignes.suivant(); ++lu) {
            const LigneTranche &ligne = lignes.ligne();
            entrees.push_back({ligne.estNul(0) ? std::nullopt : std::optional(ligne.entier(0)), ligne.texte(1)});
            if (lu % kLignesParSuivi == 0 && !continuer(nombreLignes + std::min(lu, nombreLignes)))
                return rapport;
        }
        if (!lignes.ok()) {
            rapport.erreur = EchecLecture(cheminCatalogue, lignes.erreur());
            return rapport;
        }
    }
    rapport.entrees = int(entrees.size());
    nombreLignes = rapport.entrees;
    if (!continuer(2 * nombreLignes))
        return rapport;
    const std::vector<int> ordre =
        OrdreFrancais(rapport.entrees, [&](int i) { return QStringView(entrees[size_t(i)].nom); });
    if (!continuer(2 * nombreLignes))
        return rapport;

    // Given to ecrire in pieces of about a megabyte, the page never has to sit whole in memory.
    QByteArray &sortie = rapport.octets;
    sortie.reserve(ecrire ? kMorceau + 4096 : 2048 + qsizetype(entrees.size()) * 600);
    qint64 envoyes = 0;
    const auto position = [&] { return envoyes + sortie.size(); };
    DecoupeurPage decoupeur;
    const auto envoyer = [&](qsizetype seuil) {
        if (!ecrire || sortie.size() < seuil)
            return true;
        const bool ecrit = ecrire(sortie);
        envoyes += sortie.size();
        sortie.resize(0);
        if (!ecrit)
            rapport.erreur = QStringLiteral("Le rapport n'a pas pu être écrit.");
        return ecrit;
    };
    Ligne(sortie, "<HTML><HEAD><title>Ludrane, Le gestionnaire de votre RiriVovava</title></HEAD>"
                  "<body bgcolor='#0'   > ");
    sortie += "<table width='100%' border='01' cellpadding='0' cellspacing='0' ><tr bgcolor='#006FCC' ><td><div "
              "align='center'><b><font color='#FFFFFF' size='3' face='Arial, Helvetica, sans-serif'>    <p>";
    AjouterTexte(sortie, libelles[kLibelleStatistiques]);
    Ligne(sortie, " ...</p></font></b></div></td></tr></table>");
    // Each part of a page cut for the view has its links under the title.
    decoupeur.navigation(position());
    Ligne(sortie, "<table width='100%' border='0' cellpadding='0' cellspacing='0' ><tr bgcolor='#3399CC' "
                  "valign='top' align='center'><td>");
    Ligne(sortie, "<table width='100%' border='0' cellpadding='0' cellspacing='0' ><tr bgcolor='#FFFFCC'><td><div "
                  "align='center'><b><font color='#000000' size='2' face='Arial, Helvetica, sans-serif'>");
    AjouterTexte(sortie, libelles[genre.libelleNombre]);
    sortie += " : ";
    AjouterNombre(sortie, nombreCles);
    sortie += "\r\n";
    Ligne(sortie, "</font></b></div></td></tr></table>");
    Ligne(sortie, "");

    RenseignerHTML(
        sortie, ModeleLigne("#66CCFF", "#330099"), [&] { AjouterTexte(sortie, EnteteNom(genre, libelles)); },
        [&] { AjouterTexte(sortie, libelles[kLibelleNombreFilms]); },
        [&] {
            sortie += "% /";
            AjouterNombre(sortie, total);
            if (n == 2) {
                sortie += " film(s)";
            } else {
                sortie += ' ';
                AjouterTexte(sortie, libelles[kLibelleFilms]);
            }
        });

    decoupeur.finEntete(position());
    const QByteArray separateur = Separateur(locale);
    // The colours alternate on the rows written.
    const std::array<ModeleLigne, 2> modeles{ModeleLigne("#FFFFFF", "0"), ModeleLigne("#CCCCCC", "0")};
    int ecrites = 0;
    for (int rang = 0; rang < rapport.entrees; ++rang) {
        const Entree &entree = entrees[size_t(ordre[size_t(rang)])];
        if (total != 0) {
            decoupeur.element(position());
            const qint64 films = entree.cle ? filmsParCle.value(*entree.cle) : 0;
            RenseignerHTML(
                sortie, modeles[size_t(ecrites % 2)], [&] { AjouterTexte(sortie, entree.nom); },
                [&] { AjouterNombre(sortie, films); },
                [&] {
                    AjouterPourcentage(sortie, films, total, separateur);
                    sortie += " %  ";
                });
            ++ecrites;
            if (!envoyer(kMorceau))
                return rapport;
        }
        if (!continuer(2 * nombreLignes + rang + 1))
            return rapport;
    }
    const qint64 debutFin = position();
    Ligne(sortie, "</td></tr></table></HTML>");
    decoupeur.fin(debutFin, position());
    rapport.decoupage = decoupeur.decoupage();
    if (!envoyer(0))
        return rapport;
    rapport.ok = true;
    return rapport;
}
