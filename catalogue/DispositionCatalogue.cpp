/*
 * Lays out the catalogue page from its size and the list shown. DisposerPage splits the width into
 * one column for the lists and a double one for the film panel, with 250 before, between and
 * after, then calls PlacerListeBas for the lower film list. That function can also be called alone
 * on a finished page; it reads the title and lists 1 and 3, which must be set by then.
 */
#include "DispositionCatalogue.h"

#include "Vb.h"

#include <algorithm>

namespace {

RectTw rect(qint64 gauche, qint64 haut, qint64 largeur, qint64 hauteur)
{
    return {gauche, haut, Positif(largeur), Positif(hauteur)};
}

} // namespace

QRect EnPixels(const RectTw &r)
{
    // Position and size are converted separately, so the right edge can fall a pixel short of a
    // converted droite(): at 15 twips a pixel, left 10 and width 20 give 0 + 1, not 2.
    return QRect(PixelsDepuisTwips(r.gauche), PixelsDepuisTwips(r.haut), PixelsDepuisTwips(r.largeur),
                 PixelsDepuisTwips(r.hauteur));
}

void PlacerListeBas(DispositionPage &d, qint64 largeurPage, int position)
{
    d.positionListeBas = position;
    const RectTw &l1 = d.listes[1], &l3 = d.listes[3];
    if (position == 0) {
        d.titreListeBas = rect(d.titreListe.gauche, l1.bas(), d.titreListe.largeur + 10, kHauteurTitreListeBas);
        d.listeFilmsBas = rect(d.titreListeBas.gauche, d.titreListeBas.bas(), d.titreListeBas.largeur, l1.hauteur + 10);
    } else {
        // Starts 400 after list 3 and ends 400 before the page's right edge: 4400 to 11600 for a
        // width of 12000, where C = 3750.
        d.titreListeBas = rect(l3.droite() + 400, d.titreListe.haut, largeurPage - l3.largeur - l3.gauche - 800,
                               kHauteurTitreListeBas);
        d.listeFilmsBas = rect(d.titreListeBas.gauche, d.titreListeBas.bas(), d.titreListeBas.largeur, l3.hauteur + 10);
    }
    d.nombreBas = rect(d.titreListeBas.droite() - kLargeurNombre - 50, d.titreListeBas.haut + 20, kLargeurNombre,
                       kHauteurTitreListeBas - 40);
    d.listeRec1 = d.listeFilmsBas;
}

DispositionPage DisposerPage(qint64 largeur, qint64 hauteur, int listeIndex)
{
    const qint64 W = std::clamp(largeur, kLargeurMinimale, kTailleMaximale);
    const qint64 H = std::clamp(hauteur, kHauteurMinimale, kTailleMaximale);
    // Used as an index into listes below, so it must stay within the array.
    listeIndex = std::clamp(listeIndex, 0, 5);
    DispositionPage d;
    const qint64 C = (W - 3 * 250) / 3;
    d.colonne = C;

    d.titreListe = rect(250, kHautTitreListe, C, kHauteurTitreListe);
    d.nombre = rect(C - kLargeurNombre - 20, 0, kLargeurNombre, kHauteurTitreListe);
    d.panneauRec = rect(250, kHautPanneauRec, C, kHauteurPanneauRec);
    const qint64 hautBouton = (kHauteurPanneauRec - kHauteurBoutonRecherche) / 2;
    d.boutonRecherche0 =
        rect(C - kLargeurBoutonRecherche - 10, hautBouton, kLargeurBoutonRecherche, kHauteurBoutonRecherche);
    d.saisie = rect(0, hautBouton, d.boutonRecherche0.gauche - 100, kHauteurBoutonRecherche);

    const qint64 hautListes = kHautTitreListe + kHauteurTitreListe;
    const qint64 hauteurListe = H - kHauteurTitreListe - 940;
    for (int i : {0, 3, 5})
        d.listes[size_t(i)] = rect(250, hautListes, C, hauteurListe);
    // List 4 stops 500 short, which keeps it above boutonPret: with H = 9000 it ends at 8280 and
    // the button starts at 8405.
    d.listes[4] = rect(250, hautListes, C, hauteurListe - 500);
    for (int i : {1, 2})
        d.listes[size_t(i)] = rect(250, hautListes, C, (hauteurListe - kHauteurTitreListeBas) / 2);
    d.listeRec0 = d.listes[size_t(listeIndex)];
    const RectTw &l0 = d.listes[0];
    d.ombre = rect(260, l0.haut, l0.largeur + 10, (listeIndex == 4 ? d.listes[4].hauteur : l0.hauteur) + 10);

    // The lower list: below the actors and directors, beside the genres, media and types.
    PlacerListeBas(d, W, listeIndex == 1 || listeIndex == 2 ? 0 : 1);
    // Must follow the call, which has just set the field to 1 for list 0. The rectangles stay
    // filled in.
    if (listeIndex == 0)
        d.positionListeBas = -1;

    d.panelFilm = rect(2 * 250 + C - 40, kHautPanelFilm, 2 * C + 40, kHauteurPanelFilm);
    d.ss = rect(d.panelFilm.gauche + 40, d.panelFilm.bas(), 2 * C, hauteurListe + 255 + 230);
    d.panelArtiste = d.panelFilm;

    d.panneauRec2 = rect(d.ss.gauche + 80, kHautPanneauRec, d.ss.largeur, kHauteurPanneauRec);
    d.boutonRecherche1 = rect(d.panneauRec2.largeur - kLargeurBoutonRecherche - 10, hautBouton, kLargeurBoutonRecherche,
                              kHauteurBoutonRecherche);
    d.saisie2 = rect(kGaucheSaisie2, hautBouton, d.panneauRec2.largeur - kLargeurBoutonRecherche - 100 - kGaucheSaisie2,
                     kHauteurBoutonRecherche);

    d.boutonPret = rect(250 + (C - kLargeurPret) / 2, H - kHauteurPret - 100, kLargeurPret, kHauteurPret);
    return d;
}
