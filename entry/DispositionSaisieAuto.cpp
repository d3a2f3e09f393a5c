#include "DispositionSaisieAuto.h"

#include "Vb.h"

namespace {

constexpr qint64 kEcartCadres = 20;     // between the detail frames of a column
constexpr qint64 kEcartDemi = 30;       // between two half-width frames of a row
constexpr qint64 kEcartRangees = 80;    // between the two rows of half-width frames
constexpr qint64 kSousListe = 100;      // below the result list, below the frames' lists
constexpr qint64 kSousBouton = 150;     // below the export button
constexpr qint64 kSousBasesPerso = 100; // the personal-base box below the export button's top
constexpr qint64 kSousHistoire = 160;   // below the story frame
constexpr qint64 kDecalageDetail = 50;  // the detail frame below the prompt's top

} // namespace

DispositionSaisieAuto DisposerSaisieAuto(qint64 largeur, qint64 hauteur, const ModeleSaisieAuto &m,
                                         qint64 hauteurF7Actuelle)
{
    DispositionSaisieAuto d;
    const Colonnes page = DeuxColonnes(largeur, m.liste1.gauche);
    const qint64 c = page.largeur;

    d.chargement = CentrerChargement(m.chargement, largeur, hauteur);

    d.liste1 = m.liste1;
    d.liste1.largeur = c;
    d.liste1.hauteur =
        Positif(hauteur - m.liste1.haut - m.boutonExporter.hauteur - kSousBouton - m.panBases.hauteur - kSousListe);

    d.panBases = m.panBases;
    d.panBases.gauche = d.liste1.gauche;
    d.panBases.haut = d.liste1.bas() + kSousListe;
    d.boutonExporter = m.boutonExporter;
    d.boutonExporter.haut = d.panBases.bas();

    d.ombre = OmbreListe(d.liste1);
    const TitreListe titre = DisposerTitreListe(d.liste1.largeur, m.nombre);
    d.titreListe = m.titreListe;
    d.titreListe.largeur = titre.largeur;
    d.nombre = titre.nombre;
    const LigneRecherche recherche = DisposerRecherche(d.liste1.largeur);
    d.saisieRecherche = m.saisieRecherche;
    d.saisieRecherche.largeur = recherche.largeurSaisie;
    d.boutonRecherche = m.boutonRecherche;
    d.boutonRecherche.gauche = recherche.gaucheBouton;

    d.ajoutPerso = m.ajoutPerso;
    d.ajoutPerso.haut = d.boutonExporter.haut + kSousBasesPerso;

    d.detail.haut = m.l0.haut + kDecalageDetail;
    d.detail.largeur = c;
    d.detail.hauteur = Positif(hauteur - 2 * d.detail.haut);
    d.detail.gauche = page.gauche(1);

    // Three columns inside the detail frame.
    const qint64 marge = m.panelCreation.gauche;
    const Colonnes detail = ColonnesEgales(d.detail.largeur, marge, 3);
    const qint64 p = detail.largeur;
    d.largeurChamp = Positif(p - 2 * m.saisie0.gauche);

    // First column: the title, then four frames, each 20 below the one above.
    d.panelCreation = m.panelCreation;
    d.panelCreation.largeur = p;
    CadreTwips dessus = d.panelCreation;
    for (int i = 1; i <= 4; ++i) {
        CadreTwips &f = d.f[size_t(i)];
        f = m.f[size_t(i)];
        f.gauche = d.panelCreation.gauche;
        f.largeur = p;
        f.haut = dessus.bas() + kEcartCadres;
        dessus = f;
    }

    // Two rows of half-width frames under F(4): year with zone, duration with standard.
    const qint64 demi = Positif(DivEntiere(double(d.f[4].largeur - kEcartDemi), 2));
    d.largeurChampDemi = Positif(demi - 2 * m.saisie10.gauche);
    qint64 haut = d.f[4].bas() + kEcartCadres;
    for (const auto &[gauche, droite] : {std::pair{5, 8}, std::pair{6, 9}}) {
        CadreTwips &a = d.f[size_t(gauche)];
        CadreTwips &b = d.f[size_t(droite)];
        a = m.f[size_t(gauche)];
        b = m.f[size_t(droite)];
        a.gauche = d.f[4].gauche;
        a.haut = b.haut = haut;
        a.largeur = b.largeur = demi;
        b.gauche = a.droite() + kEcartDemi;
        haut = a.bas() + kEcartRangees;
    }

    // Second and third columns: actors and directors.
    CadreTwips &acteurs = d.f[10];
    acteurs = m.f[10];
    acteurs.largeur = p;
    acteurs.gauche = detail.gauche(1);
    CadreTwips &realisateurs = d.f[11];
    realisateurs = m.f[11];
    realisateurs.largeur = p;
    realisateurs.gauche = acteurs.droite() + marge;
    d.largeurListe = d.largeurChamp;
    d.hauteurListe = Positif(acteurs.hauteur - m.liste3.haut - kSousListe);

    // Double-width frames under the actors: subtitles, audio tracks, formats, information.
    dessus = acteurs;
    for (int i = 12; i <= 15; ++i) {
        CadreTwips &f = d.f[size_t(i)];
        f = m.f[size_t(i)];
        f.largeur = 2 * p + marge;
        f.gauche = acteurs.gauche;
        f.haut = dessus.bas() + kEcartCadres;
        dessus = f;
    }
    d.largeurContenuDouble = Positif(d.f[12].largeur - 2 * m.liste4.gauche);

    // The story across the frame, taking the height left.
    CadreTwips &f7 = d.f[7];
    f7 = m.f[7];
    f7.haut = d.f[15].bas() + kEcartCadres;
    f7.largeur = Positif(d.detail.largeur - 2 * f7.gauche);
    d.largeurHistoire = Positif(f7.largeur - 2 * m.histoire.gauche);
    f7.hauteur = hauteurF7Actuelle;
    if (const qint64 h = d.detail.hauteur - f7.haut - kSousHistoire; h > 0) {
        d.hauteurF7 = h;
        f7.hauteur = h;
    }
    if (const qint64 h = f7.hauteur - m.histoire.haut - kSousListe; h > 0)
        d.hauteurHistoire = h;
    return d;
}
