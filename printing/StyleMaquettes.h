#pragma once

#include <QColor>
#include <QString>

#include <array>

class Reglages;

// The look of the covers and labels ("ConfigImp" settings): one background for every
// mock-up and four text samples, each with its colour, bold and italic.
enum Echantillon { kEchantillonTitres = 0, kEchantillonK7 = 1, kEchantillonTextes = 2, kEchantillonLibelles = 3 };
inline constexpr int kNombreEchantillons = 4;

// The "ConfigImp" keys of a sample and the label that titles its colour dialog.
struct ClesEchantillon {
    const char *couleur, *gras, *italique;
    int libelleDialogue;
};
const ClesEchantillon &ClesDe(int echantillon);

struct StyleTexte {
    QColor couleur = Qt::black;
    bool gras = false, italique = false;
};

struct StyleMaquettes {
    QColor fond = Qt::white;
    std::array<StyleTexte, kNombreEchantillons> echantillons;
    QString police = QStringLiteral("Verdana");
    int taille = 8; // the cassette label lines' size, in points
    int index = 0;  // the chosen sample

    const StyleTexte &titres() const { return echantillons[kEchantillonTitres]; }
    const StyleTexte &k7() const { return echantillons[kEchantillonK7]; }
    const StyleTexte &textes() const { return echantillons[kEchantillonTextes]; }
    const StyleTexte &libelles() const { return echantillons[kEchantillonLibelles]; }
};

// Reads the stored look; what is missing or unreadable takes its default.
StyleMaquettes LireStyleMaquettes(const Reglages &reglages);
// A colour stored as a decimal Windows value (red in the low byte); the default when unreadable.
QColor LireCouleurStockee(const Reglages &reglages, const QString &cle, const QColor &defaut);
// Stores a colour the same way.
void EcrireCouleurStockee(Reglages &reglages, const QString &cle, const QColor &couleur);

// The label lines' size on a slot: a spine label (slots 0 to 5) takes at most 20 points
// from 22 up; a face label keeps the chosen size.
int TailleEtiquette(int taille, int emplacement);

// Design sizes of the jackets' texts, in points.
inline constexpr double kTailleLibelles = 9.75;
inline constexpr double kTailleValeurs = 8.25;

inline constexpr char kSectionStyle[] = "ConfigImp";
