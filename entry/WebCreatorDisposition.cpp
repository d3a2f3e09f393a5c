#include "WebCreatorDisposition.h"

#include "Vb.h"

namespace {

constexpr qint64 kGaucheOnglet = 60;

} // namespace

DispositionWebCreator DisposerWebCreator(qint64 largeur, qint64 hauteur, const ModeleWebCreator &m)
{
    DispositionWebCreator d;
    d.saisie = m.saisie;
    d.legendes = m.legendes;

    d.panelFilm = m.panelFilm;
    d.panelFilm.largeur = Positif(largeur - 2 * m.panelFilm.gauche);

    // The two tabs' contents, one over the other.
    const qint64 haut = m.panelFilm.bas();
    d.detail = {kGaucheOnglet, haut, Positif(largeur - 120), Positif(hauteur - haut - 20)};
    d.detail2 = d.detail;

    d.web = m.web;
    d.web.largeur = Positif(largeur - 120);
    d.web.hauteur = Positif(d.detail2.hauteur - m.web.haut);

    d.tbToolBar = m.tbToolBar;
    d.tbToolBar.largeur = d.detail.largeur;
    d.listeSites = m.listeSites;
    d.listeSites.largeur = d.detail.largeur;
    d.go = m.go;
    d.go.gauche = d.tbToolBar.largeur - m.go.largeur - 10;

    // The whole-width fields, then the two columns of shorter fields.
    CadreTwips &titre = d.saisie[kChampTitre];
    for (const int i : {kChampTitre, kChampTitreOriginal, kChampRealisateurs, kChampActeurs})
        d.saisie[i].largeur = Positif(d.detail.largeur - m.saisie.at(kChampTitre).gauche - 200);
    const qint64 w = Positif(DivEntiere(double(titre.largeur), 2) - m.legendes.at(2).largeur - 300);
    for (const int i : {kChampGenre, kChampPays, kChampEditeur, kChampFormatsCinema, kChampStandard, kChampLangues})
        d.saisie[i].largeur = w;
    for (const auto &[champ, legende] :
         {std::pair{kChampPays, 2}, std::pair{kChampStandard, 6}, std::pair{kChampLangues, 11}}) {
        d.saisie[champ].gauche = titre.gauche + titre.largeur - w;
        d.legendes[legende].gauche = d.saisie[champ].gauche - 150 - m.legendes.at(legende).largeur;
    }

    // The photos: square panels in a 2 x 2 grid, as large as the height allows.
    d.f15 = m.f15;
    d.f15.hauteur = Positif(d.detail2.hauteur - m.f15.haut - 150);
    d.f15.largeur = Positif(d.f15.hauteur - 200);
    const qint64 s = Positif(DivEntiere(double(d.f15.largeur - 150), 2));
    for (int k = 0; k < WebCreatorFormulaire::kNombrePhotos; ++k)
        d.cPhoto[size_t(k)] = {k % 2 == 0 ? 50 : s + 100, k < 2 ? 240 : 240 + s + 50, s, s};

    // The story between the photos and the panel of buttons, the file rows below it.
    CadreTwips &legende = d.legendes[14];
    CadreTwips &histoire = d.saisie[kChampHistoire];
    legende.gauche = d.f15.droite() + 150;
    histoire.gauche = legende.gauche;
    d.pan = m.pan;
    d.pan.gauche = d.detail2.largeur - m.pan.largeur - 150;
    histoire.largeur = Positif(d.pan.gauche - histoire.gauche - 150);
    histoire.haut = legende.bas();
    histoire.hauteur = Positif(DivEntiere(double(d.f15.hauteur - legende.hauteur), 2));
    d.label3 = m.label3;
    d.label3.gauche = histoire.gauche;
    d.label3.haut = histoire.bas();
    d.ss = {histoire.gauche, d.label3.bas(), histoire.largeur, Positif(histoire.hauteur - d.label3.hauteur)};
    return d;
}
