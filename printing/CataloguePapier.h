#pragma once

#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>

#include <optional>

// What a paper reference is, for the drawing, the designer's mock-up and the print.
enum class GenrePapier {
    JaquetteCd,           // front cover and back card of a CD case
    EtiquetteCd,          // CD labels, standard hub hole
    EtiquetteCdPetitTrou, // CD labels, small hub hole
    FeuilleDvdVhs,        // a DVD or VHS jacket, or CD labels, by its mode
    JaquetteDvdPhoto,
    EtiquettesK7, // video-cassette spine and face labels
    LivretCd,     // a CD jacket pair or a booklet, by its mode
    PochetteCd,
};

struct CategoriePapier {
    int index = 0;
    QString texte;
};

struct ReferencePapier {
    QString cle; // "A" and the product number
    int categorie = 0;
    QString description; // without its padding
    int remplissage = 0; // padded with blanks to this length; 0 keeps it as written
    QString legende;     // caption above the designer's mock-up
    GenrePapier genre = GenrePapier::EtiquetteCd;
    QString reglageMode; // "section\key" of a sheet that holds two products, else empty

    // The list's text: the number, 13 blanks, the padded description.
    QString texteElement() const;
    bool operator==(const ReferencePapier &) const = default;
};

// An outline's design size on the 4290 x 5715 twips sheet, written "height-width[-top]".
struct TagContour {
    qint64 hauteur = 0, largeur = 0;
    std::optional<qint64> haut;
};

// A print position and size in millimetres, before the printer offsets.
struct ZoneImpression {
    double x = 0, y = 0, largeur = 0, hauteur = 0;
    bool operator==(const ZoneImpression &) const = default;
};

// One capture of a print: the area taken from the mock-up and the print type it goes to.
struct Capture {
    QString zone, type;
    bool operator==(const Capture &) const = default;
};

struct ImpressionPapier {
    bool paysage = false;
    QList<Capture> captures;
};

// A design place in twips; what the catalogue does not fix is left empty.
struct PlaceConception {
    std::optional<qint64> gauche, haut, largeur, hauteur;
};

// The paper catalogue: categories and references of the sheets, their drawings, where
// each print lands and the design sizes of the mock-ups. Read from a text file of the
// program, one record a line.
class CataloguePapier {
public:
    // The catalogue built into the program, read once.
    static const CataloguePapier &Integre();
    // Reads the text of a catalogue; nothing, with the line at fault, when a record is malformed.
    static std::optional<CataloguePapier> Lire(const QString &texte, QString *erreur = nullptr);

    const QList<CategoriePapier> &categories() const { return m_categories; }
    const QList<ReferencePapier> &references() const { return m_references; }
    // The references of one category, in catalogue order.
    QList<ReferencePapier> referencesDe(int categorie) const;
    const ReferencePapier *reference(const QString &cle) const;
    // Any key the catalogue does not know (or an empty one) is a CD label.
    GenrePapier genre(const QString &cle) const;

    QSizeF feuilleMm() const { return m_feuille; }
    std::optional<ImpressionPapier> impression(GenrePapier genre, const QString &mode) const;
    std::optional<ZoneImpression> zone(const QString &type, const QString &variante) const;

    std::optional<TagContour> contour(const QString &nom) const;
    // The margins of an outline that fills its drawing: left and right, top and bottom.
    std::optional<QSize> marge(const QString &nom) const;
    // Design width and height of a scaled panel ("DVD", "DVD:VHS" ...).
    std::optional<QSize> taille(const QString &nom) const;
    PlaceConception place(const QString &nom) const;

private:
    QList<CategoriePapier> m_categories;
    QList<ReferencePapier> m_references;
    QSizeF m_feuille;
    QMap<QString, ImpressionPapier> m_impressions; // "kind/mode"
    QMap<QString, ZoneImpression> m_zones;         // "type/variant"
    QMap<QString, TagContour> m_contours;
    QMap<QString, QSize> m_marges, m_tailles;
    QMap<QString, PlaceConception> m_places;
};

// The name of a kind in the catalogue file ("jaquette-cd" ...).
QString NomGenrePapier(GenrePapier genre);
