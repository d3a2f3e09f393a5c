#include "DispositionMoviecovers.h"

#include "Vb.h"

namespace {

constexpr qint64 kMarge = 250;        // left of the title column, and between the columns
constexpr qint64 kDessusDetail = 100; // the sheet starts this far above the title strip
constexpr qint64 kSousRecherche = 50; // the search row below the personal-base box
constexpr qint64 kEcartFichiers = 20; // between the search row, the caption and the file rows
constexpr qint64 kBordDetail = 150;   // right margin of the sheet's fields
constexpr qint64 kEcartChamps = 200;  // between the fields of the standard row
constexpr qint64 kSousHistoire = 200; // below the story
constexpr qint64 kReserveListe = 20;  // taken off the title list's height
constexpr qint64 kEnPlusDetail = 200; // added to the sheet's height

} // namespace

DispositionMoviecovers DisposerMoviecovers(qint64 largeur, qint64 h, const ModeleMoviecovers &m)
{
    DispositionMoviecovers d;
    d.chargement = CentrerChargement(m.chargement, largeur, h);

    // The title column: one third of the width.
    const qint64 l = Positif(DivEntiere(double(largeur - 3 * kMarge), 3));
    d.titreListe = {kMarge, m.titreListe.haut, l, m.titreListe.hauteur};
    d.liste1 = {kMarge, d.titreListe.bas(), l,
                Positif(h - 2 * m.titreListe.haut - m.titreListe.hauteur - m.nbFilm.hauteur - 2 * m.tRecherche.hauteur -
                        m.ss.hauteur - m.label3.hauteur - kReserveListe)};
    d.nbFilm = {kMarge, d.liste1.bas(), l, m.nbFilm.hauteur};

    d.detail.haut = m.titreListe.haut - kDessusDetail;
    d.detail.gauche = 2 * kMarge + l;
    d.detail.largeur = Positif(largeur - d.detail.gauche - kMarge);
    d.detail.hauteur = Positif(h - 2 * m.titreListe.haut + kEnPlusDetail);

    d.ajoutPerso = {kMarge, d.nbFilm.bas(), m.ajoutPerso.largeur, m.ajoutPerso.hauteur};
    d.tRecherche = {kMarge, d.ajoutPerso.bas() + kSousRecherche, Positif(d.liste1.largeur - m.ok.largeur),
                    m.tRecherche.hauteur};
    d.ok = {d.tRecherche.droite(), d.tRecherche.haut, m.ok.largeur, m.ok.hauteur};
    d.label3 = {d.liste1.gauche, d.tRecherche.bas() + kEcartFichiers, m.label3.largeur, m.label3.hauteur};
    d.ss = {d.liste1.gauche, d.label3.bas() + kEcartFichiers, d.liste1.largeur, m.ss.hauteur};

    // Inside the sheet: the titles across.
    const qint64 w = d.detail.largeur;
    d.largeurTitres = Positif(w - m.saisie0.gauche - kBordDetail);

    // Standard, duration and year at the right; the country takes what is left.
    d.saisie9 = m.saisie9;
    d.saisie9.gauche = w - m.saisie9.largeur - kBordDetail;
    d.saisie12 = m.saisie12;
    d.saisie12.gauche = d.saisie9.gauche - m.saisie12.largeur - kEcartChamps;
    d.saisie10 = m.saisie10;
    d.saisie10.gauche = d.saisie12.gauche - m.largeurSaisie2 - kEcartChamps;
    d.l6 = m.l6;
    d.l6.gauche = d.saisie9.gauche;
    d.l5 = m.l5;
    d.l5.gauche = d.saisie12.gauche;
    d.l3 = m.l3;
    d.l3.gauche = d.saisie10.gauche;
    d.saisie5 = m.saisie5;
    d.saisie5.largeur = Positif(d.saisie10.gauche - m.saisie5.gauche - kEcartChamps);

    // Directors and actors in two columns; genre and publisher, story and cover below them.
    const qint64 marge = m.liste1Detail.gauche;
    const qint64 colonne = Positif(DivEntiere(double(w - 3 * marge), 2));
    const qint64 droite = 2 * marge + colonne;
    d.liste1Detail = m.liste1Detail;
    d.liste1Detail.largeur = colonne;
    d.liste3 = m.liste3;
    d.liste3.gauche = droite;
    d.liste3.largeur = colonne;
    d.l8 = m.l8;
    d.l8.gauche = droite;
    d.l10 = m.l10;
    d.l10.gauche = droite;
    d.saisie7 = m.saisie7;
    d.saisie7.largeur = colonne;
    d.saisie6 = m.saisie6;
    d.saisie6.gauche = droite;
    d.saisie6.largeur = colonne;
    d.saisie13 = m.saisie13;
    d.saisie13.largeur = colonne;
    d.saisie13.hauteur = Positif(d.detail.hauteur - m.saisie13.haut - kSousHistoire);
    d.cadre = m.cadre;
    d.cadre.gauche = droite;
    d.cadre.largeur = colonne;
    d.cadre.hauteur = Positif(d.detail.hauteur - m.saisie13.haut);
    return d;
}
