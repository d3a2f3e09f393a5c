/*
 * Writes a film list to disk in three forms: an HTML page, a plain text file and an xlsx workbook.
 * The first two pass a row-writing lambda to one shared helper, which opens the writer, runs the
 * lambda and then finishes the file; the workbook follows the same open, write and finish order by
 * itself. After a row, the progress callback may refuse to go on, and the export then returns
 * before the finishing call. A list of the simple kind carries titles alone, and the other kinds
 * add the chosen boxes under or beside each title.
 */
#include "ExportsListe.h"

#include "ClasseurXlsx.h"
#include "Libelles.h"
#include "RaisonsSysteme.h"
#include "Texte1252.h"
#include "Vb.h"

namespace {

// Progress is reported every so many rows.
constexpr int kPasSuivi = 64;

// The page's fixed lines, made once as the bytes they are in the file.
QByteArray Lignes(const QStringList &lignes)
{
    QByteArray octets;
    // The last line gets its CR LF too, so a block can be followed directly by another block.
    for (const QString &ligne : lignes)
        octets += VersWindows1252(ligne) + "\r\n";
    return octets;
}

QString Espaces(int n) { return QStringLiteral("&nbsp;").repeated(n); }

// The page cut at the places where text is inserted: an "avant" block opens the tags that its
// "apres" block closes, so the two must be written as a pair around one text.
struct BlocsHtml {
    QByteArray tete, barreTitre, avantTitre, apresTitre, avantEntete, apresEntete, avantValeur, apresValeur, separateur,
        fin;
};

const BlocsHtml &Blocs()
{
    // Built on the first call and shared by later ones, so a long list does not encode the same
    // markup again for each film.
    static const BlocsHtml b = [] {
        const QString table = QStringLiteral("<table width='100%' border='0' cellspacing='0' cellpadding='0'>");
        const QString finTable = QStringLiteral("</table>");
        // This opens a paragraph, a font and a bold. Whatever follows has to close that bold
        // before it changes colour, as jaune does, and finJaune then closes the inner bold, both
        // fonts and the paragraph.
        const QString police = QStringLiteral("<p><font face='verdana,arial,helvetica' size='2'><b>");
        const QString barre = QStringLiteral("<tr bgcolor='#6666CC' valign='top' align='left'>");
        const QString cellule = QStringLiteral("<td colspan='2' height='25'>");
        const QString jaune = QStringLiteral("</b><font color='#FFCC66'><b>");
        const QString finJaune = QStringLiteral("</b></font></font></p>");
        BlocsHtml h;
        h.tete = Lignes({"<html><head>", "<meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>",
                         "<title>Liste des films</title>", "</head>",
                         "<body topmargin='0' leftmargin='0' bgcolor='#333399' text='#FFFFFF'>"});
        h.barreTitre = Lignes({table, barre, "    " + cellule, "      " + police + Espaces(8),
                               "        Titre du film </b></font></p>", "    </td>", "  </tr>", finTable});
        h.avantTitre = Lignes({table, "  <tr bgcolor='#CCCCCC' valign='top' align='left'>", "    " + cellule,
                               "      " + police + Espaces(8), "        </b><font color='#000000'>"});
        h.apresTitre = Lignes({"                </font></font></p>", "    </td>", "  </tr>", finTable});
        h.avantEntete = Lignes({table, barre, cellule, police + Espaces(16), jaune});
        h.apresEntete = Lignes({finJaune, "</td>", "</tr>", finTable});
        h.avantValeur = Lignes({table, "<tr bgcolor='#FFFFFF' valign='top' align='left'>", cellule,
                                police + Espaces(16) + '>' + Espaces(8), "</b><font color='#000066'>"});
        h.apresValeur = Lignes({"</font></font></p>", "</td>", "</tr>", finTable});
        h.separateur = Lignes({table, "<tr bgcolor='#0' valign='top' align='left'>", "    " + cellule,
                               "      <p><font face='verdana,arial,helvetica' size='2'>", "</font></p>", "    </td>",
                               "  </tr>", finTable});
        h.fin = Lignes(
            {table, barre, cellule, police + Espaces(8), jaune, finJaune, "</td>", "</tr>", finTable, "</body>"});
        return h;
    }();
    return b;
}

void LigneTitre(Ecrivain1252 &f, const QString &titre)
{
    f.octets(Blocs().avantTitre);
    f.ligneHtml(titre);
    f.octets(Blocs().apresTitre);
}

// True means carry on. The callback runs on multiples of kPasSuivi and on the last row: with 150
// rows it is called at 64, 128 and 150. The rank counts from 1, so that the last row equals the
// total, and without a callback the export cannot be stopped.
bool Suivre(const SuiviListe &suivi, int rang, int total)
{
    return !suivi || (rang % kPasSuivi != 0 && rang != total) || suivi(rang, total);
}

// Writes the rows through the writer, then replaces the file.
template <typename Corps> bool Ecrire(const QString &chemin, QString *erreur, Corps corps)
{
    Ecrivain1252 f(chemin);
    QString raison;
    if (!f.ouvrir(&raison))
        return Echec(erreur, raison);
    // A body returns false only when the progress callback refused, hence the empty reason, which
    // tells a stop from a write failure.
    if (!corps(f))
        return Echec(erreur, {});
    if (!f.terminer(&raison))
        return Echec(erreur, raison);
    return true;
}

} // namespace

bool EcrireListeHtml(const QString &chemin, const ListeAExporter &liste, const SuiviListe &suivi, QString *erreur)
{
    const BlocsHtml &b = Blocs();
    return Ecrire(chemin, erreur, [&](Ecrivain1252 &f) {
        f.octets(b.tete);
        const int n = liste.nombre();
        // A simple list shows the title bar once above all the films; otherwise the bar is
        // repeated in front of each film.
        const bool simple = liste.genre == GenreListe::Simple;
        if (simple)
            f.octets(b.barreTitre);
        for (int rang = 0; rang < n; ++rang) {
            // The row goes through liste.ordre to reach the film, so liste.films must be set as
            // soon as ordre has an entry.
            const FilmListe &film = liste.film(rang);
            if (!simple)
                f.octets(b.barreTitre);
            LigneTitre(f, film.titre);
            if (!simple) {
                for (qsizetype c = 0; c < liste.boites.size(); ++c) {
                    f.octets(b.avantEntete);
                    // value() gives an empty header when entetes is shorter than boites, where an
                    // index would be out of range.
                    f.ligneHtml(liste.entetes.value(c));
                    f.octets(b.apresEntete);
                    // The values are indexed by box number and the headers by column: with boites
                    // {4, 2}, column 0 pairs entetes[0] with valeurs[4].
                    for (const QString &morceau : MorceauxValeur(film.valeurs[size_t(liste.boites[c])])) {
                        f.octets(b.avantValeur);
                        f.ligneHtml(morceau);
                        f.octets(b.apresValeur);
                    }
                }
                f.octets(b.separateur);
            }
            if (!Suivre(suivi, rang + 1, n))
                return false;
        }
        f.octets(b.fin);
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
    // The headings and their underlines are the same for each film, so they are made once. The
    // loop adds one of each per box, which keeps both lists aligned with liste.boites. An
    // underline length of 12 gives 9 spaces and 12 hyphens.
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
                    // This separating line holds the nine spaces of the indent; it is not an empty
                    // line.
                    f.ligne(retrait);
                    f.ligne(entetes[c]);
                    f.ligne(traits[c]);
                    for (const QString &morceau : MorceauxValeur(film.valeurs[size_t(liste.boites[c])]))
                        f.ligne(retrait + morceau);
                }
            if (!Suivre(suivi, rang + 1, n))
                return false;
        }
        // The closing lines are written even when the list has no film.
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
        return Echec(erreur, raison);
    // Rows and columns count from 0 here, so this is the first cell of the sheet.
    classeur.ecrire(0, 0, liste.enteteTitre);
    const bool simple = liste.genre == GenreListe::Simple;
    if (!simple)
        for (qsizetype c = 0; c < liste.boites.size(); ++c)
            classeur.ecrire(0, int(c + 1), liste.entetes.value(c));
    const int n = liste.nombre();
    for (int rang = 0; rang < n; ++rang) {
        const FilmListe &film = liste.film(rang);
        // The first film, rank 0, goes to row index 2, which leaves index 1 blank under the
        // headers.
        classeur.ecrire(rang + 2, 0, film.titre);
        // A value stays whole in its cell, with its semicolons turned into hyphens, so "x;y"
        // becomes "x-y"; the other two exports write one line per piece instead. The columns are
        // shifted by one because column 0 holds the title.
        if (!simple)
            for (qsizetype c = 0; c < liste.boites.size(); ++c)
                classeur.ecrire(
                    rang + 2, int(c + 1),
                    TrimVb(film.valeurs[size_t(liste.boites[c])]).replace(QLatin1Char(';'), QLatin1Char('-')));
        // Returning here skips terminer(), the call that completes the workbook.
        if (!Suivre(suivi, rang + 1, n))
            return Echec(erreur, {});
    }
    if (!classeur.terminer(&raison))
        return Echec(erreur, raison);
    return true;
}
