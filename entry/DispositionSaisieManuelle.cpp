#include "DispositionSaisieManuelle.h"

#include "Vb.h"

namespace {

constexpr qint64 kMargeDroite = 100;   // between a field and its frame's right edge
constexpr qint64 kEcartListes = 50;    // between the duration, its caption and the year
constexpr qint64 kSousHistoires = 200; // below the extra information
constexpr qint64 kSousFrames6 = 50;    // the caption of the file rows below Frames(6)
constexpr qint64 kSousLabel3 = 20;     // the file rows below their caption
constexpr qint64 kSousFichiers = 200;  // below the file rows
constexpr qint64 kEcartLegende = 15;   // a list's caption above the list

} // namespace

DispositionSaisieManuelle DisposerSaisieManuelle(qint64 largeur, qint64 hauteur, const ModeleSaisieManuelle &m)
{
    DispositionSaisieManuelle d;
    d.frames = m.frames;
    auto &f = d.frames;

    // Titles on the left, cinema formats on the right, in two equal columns.
    const Colonnes titres = DeuxColonnes(largeur, m.frames[0].gauche);
    f[0].largeur = titres.largeur;
    f[3].largeur = titres.largeur;
    f[3].gauche = titres.gauche(1);
    d.largeurTitres = Positif(f[0].largeur - m.saisie0.gauche - kMargeDroite);
    d.largeurFormatCinema = Positif(f[3].largeur - m.formatCinema.gauche - kMargeDroite);

    // Format and colour, then the medium with its duration and year.
    const Colonnes milieu = DeuxColonnes(largeur, m.frames[1].gauche);
    f[1].largeur = milieu.largeur;
    f[2].largeur = milieu.largeur;
    d.liste0 = m.liste0;
    d.liste0.largeur = Positif(f[2].largeur - m.liste0.gauche - kMargeDroite);
    const qint64 largeurListe = Positif(DivEntiere(double(d.liste0.largeur - m.labelListe2.largeur - 100), 2));
    d.liste1 = m.liste1;
    d.liste1.largeur = largeurListe;
    d.labelListe2 = m.labelListe2;
    d.labelListe2.gauche = d.liste1.droite() + kEcartListes;
    d.liste2 = m.liste2;
    d.liste2.largeur = largeurListe;
    d.liste2.gauche = d.labelListe2.droite() + kEcartListes;

    // The lookup lists in two columns inside Frames(6), in the right column.
    f[6].largeur = f[1].largeur;
    f[6].gauche = milieu.gauche(1);
    const qint64 marge = m.listes[0].gauche;
    const qint64 largeurChoix = Positif(DivEntiere(double(f[6].largeur - 3 * marge), 2));
    for (size_t i = 0; i < d.listes.size(); ++i) {
        d.listes[i] = m.listes[i];
        d.listes[i].largeur = largeurChoix;
        if (i >= 3)
            d.listes[i].gauche = 2 * marge + largeurChoix;
        d.legendes[i] = {d.listes[i].gauche, d.listes[i].haut - m.hauteurLegendeListe - kEcartLegende, largeurChoix,
                         m.hauteurLegendeListe};
    }

    // The story and the extra information share the height left, one above the other.
    const Colonnes bas = DeuxColonnes(largeur, m.frames[4].gauche);
    f[4].largeur = bas.largeur;
    f[4].hauteur = Positif(DivEntiere(double(hauteur - m.frames[4].haut - kSousHistoires), 2));
    f[5].largeur = bas.largeur;
    f[5].hauteur = f[4].hauteur;
    f[5].gauche = f[4].gauche;
    f[5].haut = f[4].bas();
    d.histoire = m.histoire;
    d.histoire.largeur = Positif(f[4].largeur - 2 * m.histoire.gauche);
    d.histoire.hauteur = Positif(f[4].hauteur - 2 * m.histoire.haut + 100);

    // The file rows under the lists, down to the page's foot.
    d.label3 = m.label3;
    d.label3.gauche = f[6].gauche;
    d.label3.haut = f[6].bas() + kSousFrames6;
    d.ss = m.ss;
    d.ss.largeur = f[6].largeur;
    d.ss.gauche = d.label3.gauche;
    d.ss.haut = d.label3.bas() + kSousLabel3;
    d.ss.hauteur = Positif(hauteur - (d.label3.haut + d.label3.hauteur + kSousFichiers));
    d.ligneFichier = DisposerLigneFichier(d.ss.largeur, m.fichier.gauche, m.largeurSuppression);
    return d;
}
