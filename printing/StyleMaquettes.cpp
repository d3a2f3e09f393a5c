/*
 * Turns the stored look of the covers and labels into a StyleMaquettes, and reads or writes single
 * colours. LireStyleMaquettes goes through the samples by index, taking their setting names from
 * one table that ClesDe also gives to callers.
 */
#include "StyleMaquettes.h"

#include "Reglages.h"
#include "Vb.h"

namespace {

// Indexed by Echantillon, so the rows must keep that enum's order.
constexpr ClesEchantillon kClesEchantillons[kNombreEchantillons] = {
    {"Titre", "GTitre", "ITitre", 217},
    {"K7", "GK7", "IK7", 220},
    {"Texte", "GDataa", "IDataa", 218},
    {"Label", "GLib", "ILib", 219},
};

const QString kSectionMaquettes = QLatin1String(kSectionStyle);

// The sizes a user can pick go up to 24; anything beyond reads as unusable.
constexpr int kTailleMaximum = 200;

} // namespace

const ClesEchantillon &ClesDe(int echantillon)
{
    // An index out of range gives the nearest row: -1 reads as 0 and 9 as 3.
    return kClesEchantillons[std::clamp(echantillon, 0, kNombreEchantillons - 1)];
}

QColor LireCouleurStockee(const Reglages &reglages, const QString &cle, const QColor &defaut)
{
    bool ok = false;
    // An empty or non-numeric text leaves ok false and gives the default; "255" is pure red.
    const qint64 valeur = reglages.lire(kSectionMaquettes, cle).trimmed().toLongLong(&ok);
    return ok ? CouleurDepuisValeur(valeur, defaut) : defaut;
}

void EcrireCouleurStockee(Reglages &reglages, const QString &cle, const QColor &couleur)
{
    reglages.ecrire(kSectionMaquettes, cle, QString::number(ValeurCouleur(couleur)));
}

StyleMaquettes LireStyleMaquettes(const Reglages &reglages)
{
    StyleMaquettes s;
    s.fond = LireCouleurStockee(reglages, QStringLiteral("Fond"), Qt::white);
    for (int i = 0; i < kNombreEchantillons; ++i) {
        const ClesEchantillon &c = kClesEchantillons[i];
        StyleTexte &t = s.echantillons[size_t(i)];
        t.couleur = LireCouleurStockee(reglages, QLatin1String(c.couleur), Qt::black);
        t.gras = reglages.lireDeuxEtats(kSectionMaquettes, QLatin1String(c.gras), false);
        t.italique = reglages.lireDeuxEtats(kSectionMaquettes, QLatin1String(c.italique), false);
    }
    const QString police = reglages.lire(kSectionMaquettes, QStringLiteral("Police"), QStringLiteral("Verdana"));
    // A blank stored name leaves the structure's own default in place.
    if (!police.trimmed().isEmpty())
        s.police = police;
    s.taille = int(reglages.lireEntier(kSectionMaquettes, QStringLiteral("Taille"), 8, 1, kTailleMaximum));
    s.index = int(reglages.lireEntier(kSectionMaquettes, QStringLiteral("Index"), 0, 0, kNombreEchantillons - 1));
    return s;
}

// On slot 3, 24 gives 20 but 21 stays 21; on slot 6, 24 stays 24.
int TailleEtiquette(int taille, int emplacement) { return taille >= 22 && emplacement < 6 ? 20 : taille; }
