#include "DispositionPrets.h"

#include "Vb.h"

#include <algorithm>

namespace {

CadrePret cadre(qint64 gauche, qint64 haut, qint64 largeur, qint64 hauteur)
{
    return {gauche, haut, std::max<qint64>(0, largeur), std::max<qint64>(0, hauteur)};
}

// A frame label at a control's place, grown by the given amounts.
CadrePret cadreAutour(const CadrePret &c, qint64 plusLarge, qint64 plusHaut)
{
    return cadre(c.gauche, c.haut, c.largeur + plusLarge, c.hauteur + plusHaut);
}

// Designed rows of the detail panel (tops of the boxes) and sizes inside it.
constexpr qint64 kHautsLignes[4] = {300, 750, 1200, 1650};
constexpr qint64 kGaucheLegende = 120, kLargeurLegende = 1150, kGaucheBordure = 1300;
constexpr qint64 kHauteurBoite = 315, kMargeDroiteBoites = 200;
constexpr qint64 kLargeurOk = 1200, kHauteurOk = 450, kHautOk = 2150;

} // namespace

QRect EnPixels(const CadrePret &c)
{
    return QRect(PixelsDepuisTwips(c.gauche), PixelsDepuisTwips(c.haut), PixelsDepuisTwips(c.largeur),
                 PixelsDepuisTwips(c.hauteur));
}

DispositionPrets DisposerPrets(qint64 largeur, qint64 hauteur)
{
    const qint64 W = std::max(largeur, kLargeurMinimalePrets);
    const qint64 H = std::max(hauteur, kHauteurMinimalePrets);
    DispositionPrets d;
    const qint64 L = kGaucheListes;
    const qint64 C = DivEntiere(double(W - 3 * L), 2);
    d.largeurColonne = C;

    // Left column: borrowers, then the media lent to the chosen one, then the date strip.
    d.titreListe = cadre(L, kHautTitres, C, kHauteurTitre);
    const qint64 hauteurListe1 = DivEntiere(double(H - 2 * kHautTitres), 2) - kHauteurPanDate - 50;
    d.liste1 = cadre(L, d.titreListe.bas(), C, hauteurListe1);
    d.titreEmprunt = cadre(L, d.liste1.bas() + 250, C, kHauteurTitre);
    d.liste2 = cadre(L, d.titreEmprunt.bas(), C, hauteurListe1 + 100);
    d.panDate = cadre(L, H - 150 - kHauteurPanDate, C, kHauteurPanDate);

    // Right column: the borrower's details, then every medium not lent.
    d.panel = cadre(2 * L + C, kHautTitres, C, kHauteurPanel);
    d.titreMedias = cadre(d.panel.gauche, d.panel.bas() + 250, C, kHauteurTitre);
    d.liste0 = cadre(d.panel.gauche, d.titreMedias.bas(), C, H - d.titreMedias.haut - 510);

    d.p0 = cadreAutour(d.liste1, 10, 10);
    d.p2 = cadreAutour(d.liste2, 10, 20);
    d.p1 = cadreAutour(d.liste0, 10, 10);
    d.p3 = cadre(d.panel.gauche + 10, d.panel.haut + 10, d.panel.largeur + 10, d.panel.hauteur + 10);

    d.fondPanel = cadre(0, 0, C, kHauteurPanel);
    d.ok = cadre(DivEntiere(double(C - kLargeurOk), 2), kHautOk, kLargeurOk, kHauteurOk);
    const qint64 gaucheBoite = kGaucheBordure + 35;
    const qint64 largeurBoite = C - kMargeDroiteBoites - gaucheBoite;
    for (int i = 0; i < 4; ++i) {
        const qint64 haut = kHautsLignes[i];
        d.boites[i] = cadre(gaucheBoite, haut, largeurBoite, kHauteurBoite);
        d.bordures[i] = cadre(kGaucheBordure, haut - 35, largeurBoite + 70, kHauteurBoite + 70);
        d.legendes[i] = cadre(kGaucheLegende, haut + 15, kLargeurLegende, kHauteurTitre);
    }
    d.lienEmail = d.legendes[2];

    d.legendeDate = cadre(kGaucheLegende, 232, 1500, kHauteurTitre);
    d.boiteDate = cadre(1650, 202, 1500, 345);
    d.modifDate = cadre(3300, 150, 1200, 450);
    return d;
}

CadrePret CentrerPanelPret(qint64 largeur, qint64 hauteur)
{
    return cadre(DivEntiere(double(largeur - kLargeurPanelPret), 2), DivEntiere(double(hauteur - kHauteurPanelPret), 2),
                 kLargeurPanelPret, kHauteurPanelPret);
}
