#include "ExportsListe.h"

#include "ClasseurXlsx.h"
#include "Libelles.h"
#include "Texte1252.h"
#include "Vb.h"

namespace {

// Progress is reported every so many rows.
constexpr int kPasSuivi = 64;

const QString kTable = QStringLiteral("<table width='100%' border='0' cellspacing='0' cellpadding='0'>");
const QString kFinTable = QStringLiteral("</table>");
const QString kPolice = QStringLiteral("<p><font face='verdana,arial,helvetica' size='2'><b>");

QString Espaces(int n) { return QStringLiteral("&nbsp;").repeated(n); }

void Tete(Ecrivain1252 &f)
{
    f.ligne(u"<html><head>");
    f.ligne(u"<meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>");
    f.ligne(u"<title>Liste des films</title>");
    f.ligne(u"</head>");
    f.ligne(u"<body topmargin='0' leftmargin='0' bgcolor='#333399' text='#FFFFFF'>");
}

void BarreTitre(Ecrivain1252 &f)
{
    f.ligne(kTable);
    f.ligne(u"<tr bgcolor='#6666CC' valign='top' align='left'>");
    f.ligne(u"    <td colspan='2' height='25'>");
    f.ligne(QStringLiteral("      ") + kPolice + Espaces(8));
    f.ligne(u"        Titre du film </b></font></p>");
    f.ligne(u"    </td>");
    f.ligne(u"  </tr>");
    f.ligne(kFinTable);
}

void LigneTitre(Ecrivain1252 &f, const QString &titre)
{
    f.ligne(kTable);
    f.ligne(u"  <tr bgcolor='#CCCCCC' valign='top' align='left'>");
    f.ligne(u"    <td colspan='2' height='25'>");
    f.ligne(QStringLiteral("      ") + kPolice + Espaces(8));
    f.ligne(u"        </b><font color='#000000'>");
    f.ligne(TexteHtml1252(titre));
    f.ligne(u"                </font></font></p>");
    f.ligne(u"    </td>");
    f.ligne(u"  </tr>");
    f.ligne(kFinTable);
}

// A bar of the page's colour with a text in yellow: a column's heading, or the closing bar.
void BarreJaune(Ecrivain1252 &f, int espaces, const QString &texte)
{
    f.ligne(kTable);
    f.ligne(u"<tr bgcolor='#6666CC' valign='top' align='left'>");
    f.ligne(u"<td colspan='2' height='25'>");
    f.ligne(kPolice + Espaces(espaces));
    f.ligne(u"</b><font color='#FFCC66'><b>");
    if (espaces == 16)
        f.ligne(TexteHtml1252(texte));
    f.ligne(u"</b></font></font></p>");
    f.ligne(u"</td>");
    f.ligne(u"</tr>");
    f.ligne(kFinTable);
}

void LigneValeur(Ecrivain1252 &f, const QString &valeur)
{
    f.ligne(kTable);
    f.ligne(u"<tr bgcolor='#FFFFFF' valign='top' align='left'>");
    f.ligne(u"<td colspan='2' height='25'>");
    f.ligne(kPolice + Espaces(16) + QLatin1Char('>') + Espaces(8));
    f.ligne(u"</b><font color='#000066'>");
    f.ligne(TexteHtml1252(valeur));
    f.ligne(u"</font></font></p>");
    f.ligne(u"</td>");
    f.ligne(u"</tr>");
    f.ligne(kFinTable);
}

void Separateur(Ecrivain1252 &f)
{
    f.ligne(kTable);
    f.ligne(u"<tr bgcolor='#0' valign='top' align='left'>");
    f.ligne(u"    <td colspan='2' height='25'>");
    f.ligne(u"      <p><font face='verdana,arial,helvetica' size='2'>");
    f.ligne(u"</font></p>");
    f.ligne(u"    </td>");
    f.ligne(u"  </tr>");
    f.ligne(kFinTable);
}

bool Suivre(const SuiviListe &suivi, int rang, int total)
{
    return !suivi || (rang % kPasSuivi != 0 && rang != total) || suivi(rang, total);
}

bool Echec(const QString &raison, QString *erreur)
{
    if (erreur)
        *erreur = raison;
    return false;
}

// Writes the rows through the writer, then replaces the file.
template <typename Corps> bool Ecrire(const QString &chemin, QString *erreur, Corps corps)
{
    Ecrivain1252 f(chemin);
    QString raison;
    if (!f.ouvrir(&raison))
        return Echec(raison, erreur);
    if (!corps(f))
        return Echec({}, erreur);
    if (!f.terminer(&raison))
        return Echec(raison, erreur);
    return true;
}

} // namespace

bool EcrireListeHtml(const QString &chemin, const ListeAExporter &liste, const SuiviListe &suivi, QString *erreur)
{
    return Ecrire(chemin, erreur, [&](Ecrivain1252 &f) {
        Tete(f);
        const int n = liste.nombre();
        if (liste.genre == GenreListe::Simple)
            BarreTitre(f);
        for (int rang = 0; rang < n; ++rang) {
            const FilmListe &film = liste.film(rang);
            if (liste.genre == GenreListe::Simple) {
                LigneTitre(f, film.titre);
            } else {
                BarreTitre(f);
                LigneTitre(f, film.titre);
                for (qsizetype c = 0; c < liste.boites.size(); ++c) {
                    BarreJaune(f, 16, liste.entetes.value(c));
                    for (const QString &morceau : MorceauxValeur(film.valeurs[size_t(liste.boites[c])]))
                        LigneValeur(f, morceau);
                }
                Separateur(f);
            }
            if (!Suivre(suivi, rang + 1, n))
                return false;
        }
        BarreJaune(f, 8, {});
        f.ligne(u"</body>");
        return true;
    });
}

bool EcrireListeTexte(const QString &chemin, const ListeAExporter &liste, const TableLibelles &libelles,
                      const SuiviListe &suivi, QString *erreur)
{
    // Headings and their pieces start in column 10.
    const QString retrait(9, QLatin1Char(' '));
    const bool simple = liste.genre == GenreListe::Simple;
    const QString regle(simple ? 39 : 89, QLatin1Char('-'));
    QStringList entetes, traits;
    for (const int boite : liste.boites) {
        entetes << retrait + EnteteTexte(libelles, boite);
        traits << retrait + QString(ColonneDeBoite(boite).trait, QLatin1Char('-'));
    }
    return Ecrire(chemin, erreur, [&](Ecrivain1252 &f) {
        const int n = liste.nombre();
        if (simple) {
            f.ligne(u"");
            f.ligne(libelles[221]);
            f.ligne(regle);
        }
        for (int rang = 0; rang < n; ++rang) {
            const FilmListe &film = liste.film(rang);
            if (!simple) {
                f.ligne(u"");
                f.ligne(libelles[221]);
                f.ligne(regle);
            }
            f.ligne(film.titre);
            if (!simple)
                for (qsizetype c = 0; c < liste.boites.size(); ++c) {
                    f.ligne(retrait);
                    f.ligne(entetes[c]);
                    f.ligne(traits[c]);
                    for (const QString &morceau : MorceauxValeur(film.valeurs[size_t(liste.boites[c])]))
                        f.ligne(retrait + morceau);
                }
            if (!Suivre(suivi, rang + 1, n))
                return false;
        }
        f.ligne(u"");
        f.ligne(u"");
        f.ligne(regle);
        return true;
    });
}

bool EcrireListeTableur(const QString &chemin, const ListeAExporter &liste, const SuiviListe &suivi, QString *erreur)
{
    ClasseurXlsx classeur(chemin);
    QString raison;
    if (!classeur.ouvrir(&raison))
        return Echec(raison, erreur);
    classeur.ecrire(0, 0, liste.enteteTitre);
    const bool simple = liste.genre == GenreListe::Simple;
    if (!simple)
        for (qsizetype c = 0; c < liste.boites.size(); ++c)
            classeur.ecrire(0, int(c + 1), liste.entetes.value(c));
    const int n = liste.nombre();
    for (int rang = 0; rang < n; ++rang) {
        const FilmListe &film = liste.film(rang);
        classeur.ecrire(rang + 2, 0, film.titre);
        if (!simple)
            for (qsizetype c = 0; c < liste.boites.size(); ++c)
                classeur.ecrire(
                    rang + 2, int(c + 1),
                    TrimVb(film.valeurs[size_t(liste.boites[c])]).replace(QLatin1Char(';'), QLatin1Char('-')));
        if (!Suivre(suivi, rang + 1, n))
            return Echec({}, erreur);
    }
    if (!classeur.terminer(&raison))
        return Echec(raison, erreur);
    return true;
}
