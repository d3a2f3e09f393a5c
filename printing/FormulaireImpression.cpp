/*
 * Builds the table of design rectangles for the printing page, keyed by control name and measured
 * in twips. Fixed places are written directly, while mock-up sizes are read from the paper
 * catalogue and used to derive the places of neighbouring controls. Some entries are read back
 * from the table later on, so the order of the assignments matters. The table is passed to the
 * cassette label and colour helpers before it is returned.
 */
#include "FormulaireImpression.h"

#include "EtiquettesK7.h"
#include "SousPageCouleurs.h"

namespace {

// The lists of the paper sub-page and the offsets' explanation share one column.
constexpr qint64 kLargeurColonne = 6000;
// The title strips are as high as the main window's strip whose picture they take.
constexpr qint64 kHautTitres = 120, kHauteurTitre = 225;
// The sheet frame and the offsets' preview stand right of that column.
constexpr qint64 kGaucheApercu = kLargeurColonne + 240;
// Top of the offsets' preview, from which its four bars and its sheet are placed.
constexpr qint64 kHautApercuMarges = 160;
// The buttons are square, and the 360 step below leaves 105 twips between two of them.
constexpr qint64 kCoteBoutonMarge = 255;
// Buttons of one offset block: value 7 at the left, 0 at the right.
constexpr qint64 kPasBoutonsMarges = 360;
constexpr qint64 kCoteBascule = 615;
constexpr qint64 kHauteurLegende = 240;

// Takes the size from the catalogue and the position from the caller. When the catalogue has no
// size for the name, QSize() gives a width and a height of -1, not 0.
Emplacement taille(const CataloguePapier &c, const char *nom, qint64 gauche = 0, qint64 haut = 0)
{
    const QSize s = c.taille(QLatin1String(nom)).value_or(QSize());
    return {gauche, haut, s.width(), s.height()};
}

} // namespace

Emplacements FormulaireImpression(const CataloguePapier &c)
{
    Emplacements f;
    f[QStringLiteral("FondCentre")] = {0, 0, 12000, 7000};
    // The five sub-pages share one rectangle, since only one is shown at a time; the page gives
    // them new places when it is constructed.
    for (int i = 0; i < 5; ++i)
        f[QStringLiteral("Frames(%1)").arg(i)] = {kGaucheSousPage, 200, 11600, 6600};

    // Paper catalogue.
    f[QStringLiteral("TitreListePapier")] = {0, kHautTitres, kLargeurColonne, kHauteurTitre};
    // The list starts where its strip ends, at 345, and stops at 2745. The next strip at 2865
    // therefore leaves a gap of 120, and its own list follows at 2865 + 225 = 3090.
    f[QStringLiteral("LImp")] = {0, kHautTitres + kHauteurTitre, kLargeurColonne, 2400};
    f[QStringLiteral("TitrePapier")] = {0, 2865, kLargeurColonne, kHauteurTitre};
    f[QStringLiteral("LMicroApp")] = {0, 3090, kLargeurColonne, 2400};
    const Emplacement cadre = taille(c, "SSFrame2", kGaucheApercu, kHautTitres);
    f[QStringLiteral("SSFrame2")] = cadre;
    // The inset is taken from both sides: a frame of 5000 by 6000 leaves 4716 by 5700.
    const Emplacement marges{142, 150, cadre.largeur - 2 * 142, cadre.hauteur - 2 * 150};
    f[QStringLiteral("CadreMarges")] = marges;
    // The drawings are stacked on the same area, with places relative to CadreMarges, which is why
    // they start at 0, 0 and not at its inset.
    for (const char *dessin : {"FJaquette", "FEtiquette", "FDVD", "FEtiquetVHS", "FJaquette2", "FLivret", "FPochette"})
        f[QLatin1String(dessin)] = {0, 0, marges.largeur, marges.hauteur};

    // Designer.
    f[QStringLiteral("TPapier")] = {120, 0, 9000, 330};
    f[QStringLiteral("Impr2")] = {9120, 50, kCoteBascule, kCoteBascule};
    const char *const bascules[] = {"ImgRecto", "Dividi", "Rectoverso"};
    // The toggles continue the column under the print button without a gap, with tops at 665, 1280
    // and 1895.
    for (int i = 0; i < 3; ++i)
        f[QLatin1String(bascules[i])] = {9120, 50 + (i + 1) * kCoteBascule, kCoteBascule, kCoteBascule};
    f[QStringLiteral("DvdVhs(0)")] = {0, 0, 975, 255};
    f[QStringLiteral("DvdVhs(1)")] = {0, 255, 975, 255};
    const Emplacement dvd = taille(c, "DVD", 240, 120);
    f[QStringLiteral("DVD")] = dvd;
    // The spine is centred across the cover and leaves 10 twips free above and below.
    const qint64 centre = c.taille(QStringLiteral("Centre")).value_or(QSize()).width();
    f[QStringLiteral("Centre")] = {(dvd.largeur - centre) / 2, 10, centre, dvd.hauteur - 20};
    const Emplacement titreDvd = taille(c, "TitreDVD");
    f[QStringLiteral("TitreDVD")] = {(dvd.largeur - titreDvd.largeur) / 2, (dvd.hauteur - titreDvd.hauteur) / 2,
                                     titreDvd.largeur, titreDvd.hauteur};
    // Width of one face, on either side of the spine. With a cover of 10000 and a spine of 600,
    // the spine starts at 4700 and the front at 10000 - 4700 = 5300, just where the spine ends.
    const qint64 face = (dvd.largeur - centre) / 2;
    f[QStringLiteral("droit")] = f[QStringLiteral("Photo")] = {dvd.largeur - face, 0, face, dvd.hauteur};
    f[QStringLiteral("FondSaisie")] = taille(c, "FondSaisie");
    f[QStringLiteral("Etiquette")] = taille(c, "Etiquette");
    f[QStringLiteral("Etiq")] = f[QStringLiteral("Jaq")] = {0, 0, 3615, 375};
    // Two choices side by side: the lefts are 120 and 1860, and the width of 1695 leaves 45 twips
    // between them.
    for (const char *choix : {"Jaquet(%1)", "Etiqu(%1)"})
        for (int i = 0; i < 2; ++i)
            f[QString::fromLatin1(choix).arg(i)] = {120 + i * 1740, 60, 1695, 255};
    const Emplacement vcd = taille(c, "VCD", 120, 0);
    f[QStringLiteral("VCD")] = vcd;
    f[QStringLiteral("cacheGauche")] = taille(c, "cacheGauche");
    // Placed against the right edge of the mock-up: its left is the mock-up's width less its own.
    // The disc mask and the picture below start from this same left.
    const Emplacement avant = taille(c, "CacheDroit", vcd.largeur - taille(c, "CacheDroit").largeur);
    f[QStringLiteral("CacheDroit")] = f[QStringLiteral("droitVcd")] = avant;
    f[QStringLiteral("cercle")] = taille(c, "cercle", avant.gauche);
    f[QStringLiteral("PhotoVcd")] = taille(c, "PhotoVcd", avant.gauche + 7, 7);
    // The back texts of both mock-ups at their design places; a caption stands above its value,
    // as wide as it and one line high.
    const struct {
        // The caption comes first and the value second; the loop below relies on that order.
        const char *legende, *valeur;
    } paires[] = {{"Lib(0)", "Dataa(0)"},   {"Lib(5)", "Comb(1)"},  {"Lib(4)", "Dataa(4)"},   {"Lib(1)", "Dataa(1)"},
                  {"Lib(3)", "Dataa(3)"},   {"Lib(2)", "Comb(0)"},  {"Lib(6)", "Dataa(5)"},   {"Lib(7)", "Dataa(2)"},
                  {"Lib(15)", "Dataa(8)"},  {"Lib(10)", "Comb(3)"}, {"Lib(11)", "Dataa(11)"}, {"Lib(14)", "Dataa(9)"},
                  {"Lib(12)", "Dataa(10)"}, {"Lib(13)", "Comb(2)"}, {"Lib(9)", "Dataa(6)"}};
    // An edge the catalogue does not give counts as 0. The caption keeps its own position but
    // takes the width of its value.
    for (const auto &paire : paires) {
        const PlaceConception v = c.place(QLatin1String(paire.valeur));
        const PlaceConception l = c.place(QLatin1String(paire.legende));
        f[QLatin1String(paire.valeur)] = {v.gauche.value_or(0), v.haut.value_or(0), v.largeur.value_or(0),
                                          v.hauteur.value_or(0)};
        f[QLatin1String(paire.legende)] = {l.gauche.value_or(0), l.haut.value_or(0), v.largeur.value_or(0),
                                           kHauteurLegende};
    }
    const PlaceConception editeur = c.place(QStringLiteral("Lib(8)"));
    const Emplacement lib8{editeur.gauche.value_or(0), editeur.haut.value_or(0), 855, kHauteurLegende};
    f[QStringLiteral("Lib(8)")] = lib8;
    const qint64 tranche = c.place(QStringLiteral("Shape1(0)")).largeur.value_or(0);
    // This field fills the rest of the back up to 20 twips before the spine. If Lib(8) ends at
    // 1000, the back is 6000 wide and the spine 300, it runs from 1030 over 4650 to 5680. It reads
    // cacheGauche from the table, so that entry has to be set beforehand.
    f[QStringLiteral("Dataa(7)")] = {lib8.droite() + 30, lib8.haut,
                                     f.value(QStringLiteral("cacheGauche")).largeur - lib8.droite() - 50 - tranche,
                                     kHauteurLegende};
    for (const char *nom : {"TitreVCD(0)", "TitreVCD(1)"}) {
        const Emplacement s = taille(c, nom);
        f[QLatin1String(nom)] = {c.place(QLatin1String(nom)).gauche.value_or(0), 0, s.largeur, s.hauteur};
    }
    // These shapes take their left and width from the catalogue but are stretched to the full
    // height of the mock-up.
    for (const char *nom : {"Shape4", "Shape1(0)"}) {
        const PlaceConception p = c.place(QLatin1String(nom));
        f[QLatin1String(nom)] = {p.gauche.value_or(0), 0, p.largeur.value_or(0), vcd.hauteur};
    }

    // Film list.
    // The loading panel's inner panel leaves a one-pixel border.
    f[QStringLiteral("Chargement")] = {0, 0, 4815, 1215};
    f[QStringLiteral("FondCh")] = {15, 15, 4785, 1185};
    f[QStringLiteral("L(2)")] = {240, 240, 4335, 375};
    f[QStringLiteral("PB")] = {240, 720, 4335, 255};
    f[QStringLiteral("Titre")] = {200, kHautTitres, 11200, kHauteurTitre};
    f[QStringLiteral("FrEdit")] = {200, kHautTitres + kHauteurTitre + 60, 11200, 1035};
    f[QStringLiteral("Apercu")] = {200, 1575, 11200, 3500};
    f[QStringLiteral("ImpSupp(0)")] = {200, 5300, 2895, 255};
    f[QStringLiteral("ImpSupp(2)")] = {3240, 5300, 2895, 255};
    // With a step of 2040 and a width of 1815, the buttons stand 225 twips apart.
    for (int i = 0; i < 4; ++i)
        f[QStringLiteral("Editer(%1)").arg(i)] = {200 + i * 2040, 5655, 1815, 375};

    // Printer offsets.
    f[QStringLiteral("P(2)")] = {0, 0, 11600, 6600};
    f[QStringLiteral("Label13")] = {0, kHautTitres, kLargeurColonne, 1035};
    // Centres the row of eight buttons in the column: they span 7 * 360 + 255 = 2775, so the first
    // one starts at (6000 - 2775) / 2 = 1612.
    const qint64 premierBouton = (kLargeurColonne - (7 * kPasBoutonsMarges + kCoteBoutonMarge)) / 2;
    const struct {
        const char *titre, *moins, *plus;
        qint64 haut;
    } blocs[] = {{"TitreMarges1", "MHorN(%1)", "MHorP(%1)", 1395}, {"TitreMarges2", "MVertN(%1)", "MVertP(%1)", 2805}};
    for (const auto &b : blocs) {
        f[QLatin1String(b.titre)] = {0, b.haut, kLargeurColonne, kHauteurTitre};
        // Value k stands at the same left in both rows, so 7 is at 1612 and 0 at 4132. The second
        // row lies 120 twips below the first.
        for (int k = 0; k <= 7; ++k) {
            const qint64 gauche = premierBouton + (7 - k) * kPasBoutonsMarges;
            f[QString::fromLatin1(b.moins).arg(k)] = {gauche, b.haut + 480, kCoteBoutonMarge, kCoteBoutonMarge};
            f[QString::fromLatin1(b.plus).arg(k)] = {gauche, b.haut + 855, kCoteBoutonMarge, kCoteBoutonMarge};
        }
    }
    // Opposite bars are the same size, so the catalogue is asked for one of each pair only.
    const Emplacement barreH = taille(c, "ST(2)"), barreV = taille(c, "SG(2)");
    f[QStringLiteral("ST(3)")] = {kGaucheApercu, kHautApercuMarges, barreH.largeur, barreH.hauteur};
    f[QStringLiteral("SG(3)")] = {kGaucheApercu, kHautApercuMarges, barreV.largeur, barreV.hauteur};
    // The bottom bar is raised by its own height, so that its lower edge meets that of the
    // vertical bars.
    f[QStringLiteral("ST(2)")] = {kGaucheApercu, kHautApercuMarges + barreV.hauteur - barreH.hauteur, barreH.largeur,
                                  barreH.hauteur};
    f[QStringLiteral("SG(2)")] = {kGaucheApercu + barreH.largeur - barreV.largeur, kHautApercuMarges, barreV.largeur,
                                  barreV.hauteur};
    // The sheet fills what the four bars enclose. With horizontal bars of 5000 by 300 and vertical
    // ones of 250 by 6000, it is 4500 by 5400 and starts at 6490, 460.
    f[QStringLiteral("Feuille2")] = {kGaucheApercu + barreV.largeur, kHautApercuMarges + barreH.hauteur,
                                     barreH.largeur - 2 * barreV.largeur, barreV.hauteur - 2 * barreH.hauteur};

    // The cassette labels, and the colours and fonts.
    FormulaireEtiquettes(f, c);
    FormulaireCouleurs(f);
    return f;
}
