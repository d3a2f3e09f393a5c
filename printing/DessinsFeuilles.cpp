/*
 * Computes where every outline, hole, caption and page-number panel of the sheet drawings goes,
 * without painting anything. Each PapierN routine builds an Echelle from the requested size and
 * the catalogue, reads its outlines by name through it, then spreads or centres them and returns
 * them as named Forme entries. DessinsFeuilles chains the six routines into one list, and
 * DessinFeuille::forme finds an entry again by name. All arithmetic is in whole twips, so
 * divisions drop their remainder. The routines share no state beyond the catalogue they read.
 */
#include "DessinsFeuilles.h"

namespace {

// A caption's height, and the page-number panels' size and distance from the corner.
constexpr qint64 kHauteurLegende = 240;
// These sizes are used as they stand, never passed through Echelle, so captions and number panels
// keep the same twips whatever the size of the drawing.
constexpr qint64 kLargeurNumero = 375, kHauteurNumero = 240, kMargeNumero = 60;
// Captions under the drawings stand this far above its bottom.
constexpr qint64 kBasLegende = 50;
// Side flaps of the sleeve overlap its outline.
constexpr qint64 kRecouvrementRabat = 10;

// Scales design twips of the sheet to the drawing's size.
class Echelle {
public:
    // Holds the catalogue by reference, so it must not outlive the one passed in; each routine
    // keeps its Echelle as a local.
    Echelle(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue)
        : m_largeur(largeur), m_hauteur(hauteur), m_catalogue(catalogue)
    {
        const TagContour feuille = catalogue.contour(QStringLiteral("FJaquette")).value_or(TagContour{5715, 4290, {}});
        // At least 1, because x() and y() divide by these sizes and a catalogue entry of zero
        // would otherwise stop the program.
        m_conceptionL = std::max<qint64>(1, feuille.largeur);
        m_conceptionH = std::max<qint64>(1, feuille.hauteur);
    }
    qint64 W() const { return m_largeur; }
    qint64 H() const { return m_hauteur; }
    // Multiplies before dividing so that the ratio is not truncated first: on a design 4290 wide
    // drawn at 2145, x(100) is 214500 / 4290 = 50, whereas 2145 / 4290 alone would give 0.
    qint64 x(qint64 conception) const { return conception * m_largeur / m_conceptionL; }
    qint64 y(qint64 conception) const { return conception * m_hauteur / m_conceptionH; }
    // A name the catalogue lacks gives a default TagContour instead of an error, so a mistyped
    // name goes unreported.
    TagContour tag(const char *nom) const { return m_catalogue.contour(QLatin1String(nom)).value_or(TagContour{}); }
    // The outline of a tag at the drawing's scale, at the origin.
    Emplacement taille(const char *nom) const
    {
        const TagContour t = tag(nom);
        return {0, 0, x(t.largeur), y(t.hauteur)};
    }
    const CataloguePapier &catalogue() const { return m_catalogue; }

private:
    qint64 m_largeur, m_hauteur, m_conceptionL = 4290, m_conceptionH = 5715;
    const CataloguePapier &m_catalogue;
};

// Offset that centres a length in a container: 300 for 400 in 1000. It turns negative when the
// length exceeds the container, so the shape then overhangs on both sides.
qint64 centre(qint64 conteneur, qint64 taille) { return (conteneur - taille) / 2; }

// Two outlines of one size, centred, with equal gaps above, between and below.
QList<Emplacement> empiler(const Echelle &e, const Emplacement &taille)
{
    // Three equal gaps share the height left over. With a height of 5000 and outlines of 2000 the
    // gap is 333, the tops are 333 and 2666, and the twip lost in the division goes to the bottom.
    const qint64 ecart = (e.H() - 2 * taille.hauteur) / 3;
    const qint64 gauche = centre(e.W(), taille.largeur);
    return {{gauche, ecart, taille.largeur, taille.hauteur},
            {gauche, 2 * ecart + taille.hauteur, taille.largeur, taille.hauteur}};
}

Forme legendeBas(const Echelle &e, const char *nom, const char *texte)
{
    // The place spans the full width, as the caption is centred within it; for a height of 4000
    // its top is 4000 - 50 - 240 = 3710.
    return {QLatin1String(nom),
            {0, e.H() - kBasLegende - kHauteurLegende, e.W(), kHauteurLegende},
            GenreForme::Legende,
            QString::fromUtf8(texte)};
}

Forme numero(const Echelle &e, const char *nom, const char *texte)
{
    // Anchored to the top right corner: for a width of 3000 the left edge is 3000 - 375 - 60 =
    // 2565.
    return {QLatin1String(nom),
            {e.W() - kLargeurNumero - kMargeNumero, kMargeNumero, kLargeurNumero, kHauteurNumero},
            GenreForme::Numero,
            QLatin1String(texte)};
}

// The caption across the drawing, at its middle height.
Emplacement legendeMilieu(const Echelle &e) { return {0, centre(e.H(), kHauteurLegende), e.W(), kHauteurLegende}; }

} // namespace

// Returns the first entry of that name, or null when there is none. The pointer leads into formes,
// so it must not be kept once that list changes or the drawing is gone.
const Forme *DessinFeuille::forme(const QString &nomForme) const
{
    for (const Forme &f : formes)
        if (f.nom == nomForme)
            return &f;
    return nullptr;
}

DessinFeuille Papier1(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue)
{
    const Echelle e(largeur, hauteur, catalogue);
    const Emplacement face = e.taille("Shape2(3)"), dos = e.taille("Shape2(2)");
    // The two outlines may differ in height, which is why the gap is worked out here and not by
    // empiler, which takes a single size.
    const qint64 ecart = (e.H() - face.hauteur - dos.hauteur) / 3;
    const Emplacement f{centre(e.W(), face.largeur), ecart, face.largeur, face.hauteur};
    const Emplacement d{centre(e.W(), dos.largeur), 2 * ecart + face.hauteur, dos.largeur, dos.hauteur};
    // One strip width serves both edges: the strips lie inside the lower outline, against its left
    // and right sides, over its full height.
    const qint64 tranche = e.x(e.tag("Shape3(2)").largeur);
    return {QStringLiteral("FJaquette"),
            {{QStringLiteral("Shape2(3)"), f},
             {QStringLiteral("Shape2(2)"), d},
             {QStringLiteral("Shape3(2)"), {d.gauche, d.haut, tranche, d.hauteur}},
             {QStringLiteral("Shape3(3)"), {d.droite() - tranche, d.haut, tranche, d.hauteur}}}};
}

QList<DessinFeuille> Papier2(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue)
{
    const Echelle e(largeur, hauteur, catalogue);
    // This outline is defined by its margins instead of its size: it fills the drawing less the
    // same margin on opposite sides, and its size stops at 0 when the margins take up more than
    // the whole.
    const QSize marge = catalogue.marge(QStringLiteral("Shape2(23)")).value_or(QSize());
    const qint64 mg = e.x(marge.width()), mh = e.y(marge.height());
    DessinFeuille dvd{
        QStringLiteral("FDVD"),
        {{QStringLiteral("Shape2(23)"),
          {mg, mh, std::max<qint64>(0, e.W() - 2 * mg), std::max<qint64>(0, e.H() - 2 * mh)}},
         {QStringLiteral("Label1(0)"), legendeMilieu(e), GenreForme::Legende, QStringLiteral("Jaquette DVD")},
         numero(e, "NumDVD(1)", "2/2")}};

    DessinFeuille cd{QStringLiteral("FEtiquette"), {}};
    const QList<Emplacement> disques = empiler(e, e.taille("Shape2(0)"));
    // Both hole sizes are read once from the entries of index 0 and reused for the second disc, as
    // is the disc's own size.
    const Emplacement trou = e.taille("CD(0)"), petitTrou = e.taille("XXL(0)");
    for (int i = 0; i < 2; ++i) {
        const Emplacement &d = disques[i];
        // Each hole is centred in its disc by adding the disc's corner to the centring offset, so
        // it follows the disc wherever empiler puts it.
        cd.formes.append({QStringLiteral("Shape2(%1)").arg(i), d, GenreForme::Disque});
        cd.formes.append({QStringLiteral("CD(%1)").arg(i),
                          {d.gauche + centre(d.largeur, trou.largeur), d.haut + centre(d.hauteur, trou.hauteur),
                           trou.largeur, trou.hauteur},
                          GenreForme::Trou});
        cd.formes.append({QStringLiteral("XXL(%1)").arg(i),
                          {d.gauche + centre(d.largeur, petitTrou.largeur),
                           d.haut + centre(d.hauteur, petitTrou.hauteur), petitTrou.largeur, petitTrou.hauteur},
                          GenreForme::Trou});
    }
    // At the same place as the DVD drawing's caption.
    cd.formes.append(
        {QStringLiteral("Label1(1)"), legendeMilieu(e), GenreForme::Legende, QStringLiteral("Etiquette CD")});
    cd.formes.append(numero(e, "NumDVD(0)", "1/2"));
    return {dvd, cd};
}

DessinFeuille Papier3(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue)
{
    const Echelle e(largeur, hauteur, catalogue);
    DessinFeuille d{QStringLiteral("FEtiquetVHS"), {}};
    const TagContour tranche = e.tag("Shape2(5)");
    const Emplacement t = e.taille("Shape2(5)");
    // The top of the reference strip serves as the first offset and as the gap between strips.
    // With 100 and a strip height of 200, the tops are 100, 400, up to 1600, and bas ends at 1800.
    // Without a stored top the strips touch.
    const qint64 decalage = e.y(tranche.haut.value_or(0));
    qint64 bas = 0;
    for (int i = 0; i < 6; ++i) {
        const Emplacement p{centre(e.W(), t.largeur), decalage + i * (t.hauteur + decalage), t.largeur, t.hauteur};
        d.formes.append({QStringLiteral("Shape2(%1)").arg(4 + i), p});
        bas = p.bas();
    }
    const Emplacement f = e.taille("Shape2(13)");
    const qint64 x = (e.W() - 2 * f.largeur) / 3;
    // The faces fill what remains under the last strip, so bas must be final here. Three rows
    // leave four gaps: with a height of 4000, bas 1800 and faces of 600, the gap is 100 and the
    // rows start at 1900, 2600 and 3300.
    const qint64 ecart = (e.H() - bas - 3 * f.hauteur) / 4;
    for (int i = 0; i < 6; ++i) {
        // Fills row by row: even i goes to the left column, odd i to the right, and rang runs 1,
        // 1, 2, 2, 3, 3.
        const int rang = i / 2 + 1;
        const qint64 gauche = i % 2 == 0 ? x : 2 * x + f.largeur;
        d.formes.append({QStringLiteral("Shape2(%1)").arg(10 + i),
                         {gauche, bas + rang * ecart + (rang - 1) * f.hauteur, f.largeur, f.hauteur}});
    }
    return d;
}

DessinFeuille Papier4(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue)
{
    const Echelle e(largeur, hauteur, catalogue);
    const QList<Emplacement> jaquettes = empiler(e, e.taille("Shape2(24)"));
    const qint64 interieure = e.x(e.tag("Shape2(25)").largeur);
    DessinFeuille d{QStringLiteral("FJaquette2"), {}};
    // The numbers in these names follow no regular step, so they are listed in pairs instead of
    // being computed from i.
    const char *const exterieures[] = {"Shape2(24)", "Shape2(26)"};
    const char *const interieures[] = {"Shape2(25)", "Shape2(28)"};
    for (int i = 0; i < 2; ++i) {
        const Emplacement &j = jaquettes[i];
        d.formes.append({QLatin1String(exterieures[i]), j});
        // Centring on the drawing also centres it in the outer outline, since empiler centres that
        // one on the same width.
        d.formes.append({QLatin1String(interieures[i]),
                         {centre(e.W(), interieure), j.haut, interieure, j.hauteur},
                         GenreForme::Pointille});
    }
    d.formes.append(legendeBas(e, "Label10", "Jaquettes pour boitiers CD"));
    d.formes.append(numero(e, "NumLivret(1)", "2/2"));
    return d;
}

DessinFeuille Papier5(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue)
{
    const Echelle e(largeur, hauteur, catalogue);
    const Emplacement t = e.taille("Shape2(27)");
    // The second outline below starts at half of this height and runs 10 twips past the bottom:
    // for a height of 2000 it covers 1000 to 2010, measured from the top.
    const Emplacement livret{centre(e.W(), t.largeur), centre(e.H(), t.hauteur), t.largeur, t.hauteur};
    return {QStringLiteral("FLivret"),
            {{QStringLiteral("Shape2(27)"), livret},
             {QStringLiteral("Shape2(16)"),
              {livret.gauche, livret.haut + livret.hauteur / 2, livret.largeur, livret.hauteur / 2 + 10}},
             legendeBas(e, "Label11", "Livrets pour boitiers CD"),
             numero(e, "NumLivret(0)", "1/2")}};
}

DessinFeuille Papier6(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue)
{
    const Echelle e(largeur, hauteur, catalogue);
    const Emplacement t = e.taille("Shape2(17)");
    const Emplacement p{centre(e.W(), t.largeur), centre(e.H(), t.hauteur), t.largeur, t.hauteur};
    const Emplacement bas{p.gauche, p.haut + p.hauteur / 2, p.largeur, p.hauteur / 2};
    // Both values are flap widths, despite their names: the first for the upper pair, the second
    // for the lower pair.
    const qint64 haut = e.x(e.tag("Shape2(19)").largeur), dessous = e.x(e.tag("Shape2(21)").largeur);
    // Places a left flap so that its right edge ends 10 twips inside the sleeve: with the sleeve
    // at 1000 and a flap of 300, it runs from 710 to 1010. The right flaps start 10 twips before
    // the sleeve's right edge in the same way.
    auto gauche = [&p](qint64 l) { return p.gauche - l + kRecouvrementRabat; };
    const qint64 droite = p.droite() - kRecouvrementRabat;
    return {QStringLiteral("FPochette"),
            {{QStringLiteral("Shape2(17)"), p},
             {QStringLiteral("Shape2(18)"), bas},
             {QStringLiteral("Shape2(19)"), {gauche(haut), p.haut, haut, p.hauteur / 2}},
             {QStringLiteral("Shape2(20)"), {droite, p.haut, haut, p.hauteur / 2}},
             {QStringLiteral("Shape2(21)"), {gauche(dessous), bas.haut, dessous, p.hauteur / 2}},
             {QStringLiteral("Shape2(22)"), {droite, bas.haut, dessous, p.hauteur / 2}}}};
}

QList<DessinFeuille> DessinsFeuilles(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue)
{
    QList<DessinFeuille> dessins{Papier1(largeur, hauteur, catalogue)};
    // Papier2 returns a list, whose two drawings are appended one by one; from Papier3 on, a
    // drawing's index therefore equals its routine's number, Papier3 being at index 3.
    dessins.append(Papier2(largeur, hauteur, catalogue));
    dessins.append(Papier3(largeur, hauteur, catalogue));
    dessins.append(Papier4(largeur, hauteur, catalogue));
    dessins.append(Papier5(largeur, hauteur, catalogue));
    dessins.append(Papier6(largeur, hauteur, catalogue));
    return dessins;
}
