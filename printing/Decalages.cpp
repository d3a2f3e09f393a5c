/*
 * Converts printer offsets between stored text, whole numbers and the buttons that show them, and
 * shifts the preview sheet to match.
 */
#include "Decalages.h"

#include "Vb.h"

#include <cmath>

namespace {

// Keeps absurd values out of range without overflowing the conversion.
constexpr double kLimiteLecture = 1e9;

// The preview sheet stands this far inside the left bar.
constexpr qint64 kRetraitFeuille = 5;

} // namespace

qint64 LireDecalage(const QString &texte)
{
    bool ok = false;
    const double n = texte.trimmed().toDouble(&ok);
    // "nan" parses as a number, so it needs its own test; an infinite value is brought to the
    // limit by the clamp below.
    if (!ok || std::isnan(n))
        return 0;
    return ArrondiBancaire(std::clamp(n, -kLimiteLecture, kLimiteLecture));
}

// Keeps the row even for index 0, so "-0" and "+0" remain different captions.
QString BoutonDecalage::legende() const
{
    return (moins ? QLatin1Char('-') : QLatin1Char('+')) + QString::number(index);
}

std::optional<BoutonDecalage> BoutonDeValeur(qint64 valeur)
{
    if (valeur < -kDecalageMaximum || valeur > kDecalageMaximum)
        return std::nullopt;
    // Zero goes to the plus row: 0 gives "+0" and -3 gives "-3".
    return BoutonDecalage{valeur < 0, int(valeur < 0 ? -valeur : valeur)};
}

std::optional<BoutonDecalage> BoutonDeLegende(const QString &legende)
{
    if (legende.size() != 2 || !legende[1].isDigit())
        return std::nullopt;
    const int index = legende[1].digitValue();
    // A single digit can still be 8 or 9, which have no button.
    if (index > kDecalageMaximum)
        return std::nullopt;
    return BoutonDecalage{legende[0] == QLatin1Char('-'), index};
}

Emplacement PlaceFeuilleApercu(const Emplacements &places, qint64 horizontal, qint64 vertical)
{
    Emplacement feuille = places.value(QStringLiteral("Feuille2"));
    const Emplacement gauche = places.value(QStringLiteral("SG(3)")), haut = places.value(QStringLiteral("ST(3)"));
    const qint64 epaisseurVerticale = places.value(QStringLiteral("SG(2)")).largeur;
    const qint64 epaisseurHorizontale = places.value(QStringLiteral("ST(2)")).hauteur;
    // The whole-number division comes first, so each millimetre moves the sheet by the same step:
    // a bar 110 thick gives 110 / 7 = 15, and an offset of -2 moves it 30 to the left.
    feuille.gauche = gauche.droite() + kRetraitFeuille + horizontal * (epaisseurVerticale / kDecalageMaximum);
    feuille.haut = haut.bas() + vertical * (epaisseurHorizontale / kDecalageMaximum);
    return feuille;
}
