/*
 * Computes where the controls of the film and artist cards go, from the container's width and
 * height and the saved window state. DisposerCarte passes one Zones wrapper over the result's map
 * to a function per page; each stores rectangles by name and derives later ones from earlier ones,
 * so the order of placing matters, even between pages: the artist's photos reuse the film
 * gallery's frame. Rows whose number varies are left to DisposerPistes, which repeats the single
 * file row placed here and stacks the button lists below it.
 */
#include "DispositionCarte.h"

#include <algorithm>

namespace {

// The film and artist pages write to the same map, so a name must be unique across both:
// B_Actions(0) and (1) belong to the artist, (5) and (6) to the film. Placing a name twice
// overwrites the first rectangle.
class Zones {
public:
    explicit Zones(std::map<QString, RectTw> &z) : m_z(z) {}
    // The returned reference points into the map. std::map keeps references valid while other
    // names are added, so the rules can hold several at once; rectangles in a growing vector could
    // move.
    const RectTw &operator()(const QString &nom, qint64 gauche, qint64 haut, qint64 largeur, qint64 hauteur)
    {
        return m_z[nom] = RectTw{gauche, haut, Positif(largeur), Positif(hauteur)};
    }
    // at() throws when the name has not been placed yet, whereas DispositionCarte::zone gives
    // callers an empty rectangle.
    const RectTw &operator[](const QString &nom) const { return m_z.at(nom); }

private:
    std::map<QString, RectTw> &m_z;
};

// Designed widths of the captions the rules place by their width.
constexpr qint64 kL6 = 1400, kLColl = 1000, kLGenre = 1300, kLDuree = 1300, kLNombre = 800, kL7 = 300;
constexpr qint64 kLargeurStandard = 1600, kLargeurLecture = 400, kLargeurSuppFic = 315, kLargeurLF = 350;

void infoFilm(Zones &z, qint64 S, DispositionCarte &d)
{
    const qint64 m = kMargeCarte, large = S - 550;
    // Original title and rating; the bar's place is the one of its longest value.
    const RectTw &qualite = z(QStringLiteral("Qualite"), S - kLargeurQualiteMaximale - 400, 180,
                              kLargeurQualiteMaximale, kHauteurEtiquette);
    const RectTw &l6 = z(QStringLiteral("L(6)"), m, 180, kL6, kHauteurEtiquette);
    z(QStringLiteral("TOriginal"), l6.droite() + 50, 150, qualite.gauche - 50 - (l6.droite() + 50), kHauteurLigne);
    // Collection and genre share one row.
    const RectTw &lColl = z(QStringLiteral("LColl"), m, 630, kLColl, kHauteurEtiquette);
    // Both fields get half of what the margins, the captions and 400 leave. With S = 8000, cw =
    // (8000 - 600 - 1000 - 1300 - 400) / 2 = 2350: Coll spans 1250 to 3600, Genre 5150 to 7500.
    const qint64 cw = (S - 4 * m - kLColl - kLGenre - 400) / 2;
    const RectTw &coll = z(QStringLiteral("Coll"), lColl.droite() + 100, 600, cw, kHauteurLigne);
    const RectTw &lGenre = z(QStringLiteral("LGenre"), coll.droite() + m, 630, kLGenre, kHauteurEtiquette);
    z(QStringLiteral("Genre"), lGenre.droite() + 100, 600, cw, kHauteurLigne);
    z(QStringLiteral("L(8)"), m, 1050, large, kHauteurEtiquette);
    z(QStringLiteral("Realis"), m, 1305, large, kHauteurLigne);
    z(QStringLiteral("L(9)"), m, 1750, large, kHauteurEtiquette);
    z(QStringLiteral("Acteurs"), m, 2005, large, kHauteurLigne);
    // Countries on the left; duration above year on the right.
    const RectTw &annee = z(QStringLiteral("Annee"), S - kLNombre - 400, 2805, kLNombre, kHauteurLigne);
    // This block is built from right to left: Annee fixes the column, Duree shares its left, the
    // captions stand before it and the countries get the rest, ending 150 before LDuree.
    const RectTw &duree = z(QStringLiteral("Duree"), annee.gauche, 2420, kLNombre, kHauteurLigne);
    z(QStringLiteral("L(7)"), duree.droite() + 50, 2450, kL7, kHauteurEtiquette);
    const RectTw &lDuree = z(QStringLiteral("LDuree"), duree.gauche - kLDuree - m, 2450, kLDuree, kHauteurEtiquette);
    const RectTw &lAnnee = z(QStringLiteral("LAnnee"), lDuree.gauche, 2835, kLDuree, kHauteurEtiquette);
    const RectTw &lPays = z(QStringLiteral("LPays"), m, 2450, lAnnee.gauche - 2 * m, kHauteurEtiquette);
    z(QStringLiteral("Pays"), m, 2805, lAnnee.gauche - lPays.gauche - m, kHauteurLigne);
    z(QStringLiteral("LHist"), m, 3350, large, kHauteurEtiquette);
    const RectTw &hist = z(QStringLiteral("Hist"), m, 3605, large, 1600);
    z(QStringLiteral("LInfos"), m, hist.bas() + 150, large, kHauteurEtiquette);
    const RectTw &infos = z(QStringLiteral("Infos"), m, hist.bas() + 405, large, 1200);
    d.hauteurInfoFilm = infos.bas() + 150;
}

void infoDivers(Zones &z, qint64 S, DispositionCarte &d)
{
    const qint64 m = kMargeCarte;
    // Paired with etiquettes by position: boutons[3], Monteur, goes under L(10). The order differs
    // from the Equipe enumeration, where Producteur comes before Monteur, so an Equipe value must
    // not index this array.
    const char *boutons[] = {"Distributeur", "Musicien",   "Scenariste", "Monteur",
                             "Producteur",   "Decorateur", "EffSpe",     "Costumier"};
    const int etiquettes[] = {0, 1, 2, 10, 11, 12, 13, 14};
    qint64 haut = 150;
    for (int i = 0; i < 8; ++i, haut += 700) {
        z(NomIndice("L", etiquettes[i]), m, haut, S - 2 * m - 300, kHauteurEtiquette);
        z(QLatin1String(boutons[i]), m, haut + 255, S - 2 * m - 300, kHauteurLigne);
    }
    d.hauteurInfoDivers = haut;
}

void infoLiens(Zones &z, qint64 S, DispositionCarte &d)
{
    const qint64 m = kMargeCarte;
    const qint64 largeurAction = S - 2 * m - 20;
    const qint64 largeurBA = largeurAction - kLargeurLecture - 40;
    z(QStringLiteral("L(3)"), m, 150, largeurAction, kHauteurEtiquette);
    for (int i = 0; i < 2; ++i) {
        const RectTw &b = z(NomIndice("B_Actions", 5 + i), m, 405 + i * 400, largeurAction, kHauteurLigne);
        z(NomIndice("LiensFilm", i), m + 10, b.haut + 15, largeurAction - 450, kHauteurLigne - 30);
    }
    // Trailers (rows 0 and 1), then music (rows 2 and 3), each with its play button.
    z(QStringLiteral("L(4)"), m, 1350, largeurAction, kHauteurEtiquette);
    z(QStringLiteral("L(5)"), m, 2550, largeurAction, kHauteurEtiquette);
    const qint64 hauts[] = {1605, 2005, 2805, 3205};
    for (int i = 0; i < 4; ++i) {
        const RectTw &b = z(NomIndice("B_A", i), m, hauts[i], largeurBA, kHauteurLigne);
        z(NomIndice("B_AFilm", i), b.droite() + 30, b.haut, kLargeurLecture, kHauteurLigne);
        // The four buttons share one numbering but their texts do not: B_A(2) goes with
        // Musique(0), B_A(3) with Musique(1).
        z(i < 2 ? NomIndice("BaFilm", i) : NomIndice("Musique", i - 2), m + 10, b.haut + 15, largeurBA - 80,
          kHauteurLigne - 30);
    }
    // A fixed height: the last row ends at 3205 + 315 = 3520, so a row added below must raise it.
    d.hauteurInfoLiens = 3800;
}

void infoGalerie(Zones &z, qint64 S, DispositionCarte &d)
{
    const qint64 m = kMargeCarte;
    const qint64 largeur = S - m - 400;
    // The product is taken before the division, as the integer ratio 3400 / 6360 alone would be 0.
    // With S = 6910 the frame is 6360 wide and 3400 high.
    const RectTw &cadre = z(QStringLiteral("PanneauPhotoFilm"), m, 150, largeur,
                            largeur * kHauteurReferencePhotos / kLargeurReferencePhotos);
    // Two cover cells side by side inside the frame, the gap equal to their left.
    const qint64 gauche = 120, haut = 240;
    // Cell positions count from the frame's corner, not the page's. For a frame of 6360 by 3400,
    // lc = (6360 - 360) / 2 = 3000 and hc = 2920; the second cell runs from 3240 to 6240, 120
    // before the edge.
    const qint64 lc = (cadre.largeur - 3 * gauche) / 2, hc = cadre.hauteur - 2 * haut;
    z(QStringLiteral("Cadre2(0)"), gauche, haut, lc, hc);
    z(QStringLiteral("Cadre2(1)"), 2 * gauche + Positif(lc), haut, lc, hc);
    const RectTw &gal = z(QStringLiteral("CadreGal"), m, cadre.bas() + 100, cadre.largeur, cadre.hauteur / 2 + 600);
    z(QStringLiteral("SS3"), 40, 300, gal.largeur - 80, gal.hauteur - 300 - 50);
    d.hauteurInfoGalerie = gal.bas() + 200;
}

// Gives no page height: that depends on how many files, tracks and subtitles there are, so
// DisposerPistes works it out.
void technique(Zones &z, qint64 S)
{
    const qint64 m = kMargeCarte;
    z(QStringLiteral("LNom"), m, 150, S - m - 400, kHauteurEtiquette);
    z(QStringLiteral("Nom"), m, 405, S - m - 400, kHauteurLigne);
    const RectTw &lStandard =
        z(QStringLiteral("LStandard"), S - kLargeurStandard - 400, 850, kLargeurStandard, kHauteurEtiquette);
    z(QStringLiteral("Standard"), lStandard.gauche, 1105, kLargeurStandard, kHauteurLigne);
    z(QStringLiteral("LCouleur"), m, 850, lStandard.gauche - m - 200, kHauteurEtiquette);
    z(QStringLiteral("Couleur"), m, 1105, lStandard.gauche - m - 200, kHauteurLigne);
    z(QStringLiteral("LFVideo"), m, 1550, S - m - 400, kHauteurEtiquette);
    const RectTw &fVideo = z(QStringLiteral("FVideo"), m, 1805, S - m - 400, kHauteurLigne);
    z(QStringLiteral("LFCinema"), m, 2250, fVideo.largeur, kHauteurEtiquette);
    z(QStringLiteral("FCinema"), m, 2505, fVideo.largeur, kHauteurLigne);
    const RectTw &lFichiers = z(QStringLiteral("LFichiers"), m, 2950, S - m - 400, kHauteurEtiquette);
    // The first file row: number, path, delete button.
    const qint64 gaucheFichier = m + kLargeurLF;
    // Only row 0 is placed; DisposerPistes copies its left, width and height to the others. The
    // path takes the width left by the number and the delete button, so that button ends at S -
    // 400.
    const RectTw &fichier = z(QStringLiteral("Fichiers(0)"), gaucheFichier, lFichiers.bas() + 20,
                              S - gaucheFichier - 400 - kLargeurSuppFic - 30, kHauteurLigne);
    z(QStringLiteral("LF(0)"), m, fichier.haut + 20, kLargeurLF, kHauteurEtiquette);
    z(QStringLiteral("SuppFic(0)"), fichier.droite() + 30, fichier.haut, kLargeurSuppFic, kHauteurLigne);
}

void infoArtiste(Zones &z, qint64 A, qint64 hauteur)
{
    const qint64 m = kMargeCarte;
    const RectTw &lNaiss = z(QStringLiteral("LDNaiss"), m, 150, A - m - 200, kHauteurEtiquette);
    const RectTw &naiss = z(QStringLiteral("DNaiss"), lNaiss.gauche, 405, A - lNaiss.gauche - 200, kHauteurLigne);
    z(QStringLiteral("LLiens"), lNaiss.gauche, 850, naiss.largeur, kHauteurEtiquette);
    z(QStringLiteral("LBA"), lNaiss.gauche, 2000, naiss.largeur, kHauteurEtiquette);
    const qint64 largeurLien = naiss.largeur - 500;
    for (int i = 0; i < 2; ++i) {
        const RectTw &b = z(NomIndice("B_Actions", i), lNaiss.gauche, 1105 + i * 400, naiss.largeur, kHauteurLigne);
        z(NomIndice("Liens", i), lNaiss.gauche + 30, b.haut + 15, largeurLien, kHauteurLigne - 30);
        const RectTw &bb = z(NomIndice("B_B", i), lNaiss.gauche, 2255 + i * 400, largeurLien + 60, kHauteurLigne);
        z(NomIndice("BA", i), lNaiss.gauche + 30, bb.haut + 15, largeurLien - 60, kHauteurLigne - 30);
        z(NomIndice("B_AArtiste", i), bb.droite() + 50, bb.haut, kLargeurLecture, kHauteurLigne);
    }
    z(QStringLiteral("LLieu"), m, 3150, A - m - 200, kHauteurEtiquette);
    z(QStringLiteral("Lieu"), m, 3405, A - m - 200, kHauteurLigne);
    const qint64 largeurBiog = (A - 2 * m - 200) / 2;
    // The two text boxes run from here to 200 above the bottom, so they are 5695 high for hauteur
    // = 10000. Below 4305 the difference turns negative and is left to Positif in Zones.
    const qint64 hautBiog = 4105;
    z(QStringLiteral("LBiog"), m, 3850, largeurBiog, kHauteurEtiquette);
    z(QStringLiteral("Biog"), m, hautBiog, largeurBiog, hauteur - hautBiog - 200);
    z(QStringLiteral("LObs"), 2 * m + largeurBiog, 3850, largeurBiog, kHauteurEtiquette);
    z(QStringLiteral("Obs"), 2 * m + largeurBiog, hautBiog, largeurBiog, hauteur - hautBiog - 200);
}

// Must run after infoGalerie, whose frame, cells and SS3 it reads through operator[]; run earlier,
// at() would throw.
void photoArtiste(Zones &z, qint64 hauteur, int etatFenetre)
{
    const RectTw &ppf = z[QStringLiteral("PanneauPhotoFilm")];
    const RectTw &pp = z(QStringLiteral("PanneauPhoto"), ppf.gauche, ppf.haut, ppf.largeur + 150, ppf.hauteur - 300);
    // The photo cells keep below the frame's caption and above its bottom edge, as the
    // cover cells do in theirs: a photo never crosses the frame's border.
    const RectTw &c20 = z[QStringLiteral("Cadre2(0)")];
    for (int i = 0; i < 2; ++i) {
        const RectTw &c2 = z[NomIndice("Cadre2", i)];
        z(NomIndice("Cadre", i), c2.gauche, c20.haut, c2.largeur, pp.hauteur - 2 * c20.haut);
    }
    // In state 0 the gallery moves up by the 300 the artist's frame lacks, keeping the gap of 100,
    // and reaches down to 150 above the bottom. Otherwise it has the top and height of the film's
    // CadreGal. With S = 6910 and hauteur = 10000: top 3350 and height 6500, against 3650 and
    // 2300.
    const qint64 haut = ppf.bas() + 100 - (etatFenetre == 0 ? 300 : 0);
    const qint64 h = etatFenetre == 0 ? hauteur - haut - 150 : ppf.hauteur / 2 + 600;
    const RectTw &ga = z(QStringLiteral("GalerieArtiste"), pp.gauche, haut, pp.largeur, h);
    const RectTw &ss3 = z[QStringLiteral("SS3")];
    z(QStringLiteral("SS4"), 40, ss3.haut, ga.largeur - 80, ga.hauteur - ss3.haut - 50);
}

} // namespace

RectTw DispositionCarte::zone(const QString &nom) const
{
    const auto it = zones.find(nom);
    return it == zones.end() ? RectTw{} : it->second;
}

DispositionCarte DisposerCarte(qint64 S, qint64 hauteur, int etatFenetre)
{
    DispositionCarte d;
    Zones z(d.zones);
    infoFilm(z, S, d);
    infoDivers(z, S, d);
    infoLiens(z, S, d);
    infoGalerie(z, S, d);
    technique(z, S);
    infoArtiste(z, S, hauteur);
    photoArtiste(z, hauteur, etatFenetre);
    // The page rectangles come last because their heights are known only once the page functions
    // have run.
    z(QStringLiteral("InfoFilm"), 0, 0, S, d.hauteurInfoFilm);
    z(QStringLiteral("InfoDivers"), 0, 0, S, d.hauteurInfoDivers);
    z(QStringLiteral("InfoLiens"), 0, 0, S, d.hauteurInfoLiens);
    z(QStringLiteral("InfoGalerie"), 0, 0, S, d.hauteurInfoGalerie);
    return d;
}

qint64 HauteurDefilee(const DispositionCarte &d, int onglet)
{
    // Tabs 1 and 3 share the height of InfoDivers. Tab 0, like a number outside the range, gets
    // the film page's height without the extra 500.
    switch (onglet) {
    case 1:
    case 3: return d.hauteurInfoDivers + 500;
    case 2: return d.hauteurInfoLiens + 500;
    case 4: return d.hauteurInfoGalerie + 500;
    default: return d.hauteurInfoFilm;
    }
}

DispositionPistes DisposerPistes(const DispositionCarte &d, int pistes, int sousTitres, int lignesFichiers)
{
    DispositionPistes p;
    // Each file row 100 below the one above; the number 20 lower than its path.
    RectTw fichier = d.zone(QStringLiteral("Fichiers(0)"));
    const RectTw lf = d.zone(QStringLiteral("LF(0)")), supp = d.zone(QStringLiteral("SuppFic(0)"));
    // At least one row is placed even for a count of zero; the calls to back() rely on it.
    for (int i = 0; i < std::max(1, lignesFichiers); ++i) {
        if (i > 0)
            fichier.haut = p.fichiers.back().bas() + 100;
        p.fichiers.push_back(fichier);
        // Number and delete button keep their own left and size and take their top from the path.
        // Rows are 415 apart: 3225, 3640, 4055.
        p.lf.push_back({lf.gauche, fichier.haut + 20, lf.largeur, lf.hauteur});
        p.suppFic.push_back({supp.gauche, fichier.haut, supp.largeur, supp.hauteur});
    }
    fichier = p.fichiers.back();
    const RectTw couleur = d.zone(QStringLiteral("Couleur")), standard = d.zone(QStringLiteral("LStandard"));
    const RectTw nom = d.zone(QStringLiteral("Nom"));
    p.lPiste = {kMargeCarte, fichier.bas() + 200, couleur.largeur, kHauteurEtiquette};
    // Ends where Nom ends. This rectangle is not stored through Zones, so Positif is applied here.
    p.lSTitre = {standard.gauche, p.lPiste.haut, Positif(nom.droite() - standard.gauche), kHauteurEtiquette};
    // With one file row the captions start at 3740 and the first button at 4015, each next one 365
    // lower, so three tracks end at 5060. A count of zero still gives one button, which keeps
    // back() valid for both lists.
    auto colonne = [](const RectTw &titre, int nombre, std::vector<RectTw> &boutons) {
        qint64 haut = titre.bas() + 20;
        for (int i = 0; i < std::max(1, nombre); ++i) {
            boutons.push_back({titre.gauche, haut, titre.largeur, kHauteurLigne});
            haut += kHauteurLigne + kEcartBoutonsListe;
        }
    };
    colonne(p.lPiste, pistes, p.pistes);
    colonne(p.lSTitre, sousTitres, p.sousTitres);
    p.hauteurDefilee = std::max(p.pistes.back().bas(), p.sousTitres.back().bas()) + 500;
    return p;
}
