/*
 * Computes, from two sizes and with no state kept, where the statistics page puts its browser and
 * its loading panel.
 */
#include "DispositionStatistiques.h"

#include <algorithm>

namespace {

constexpr int kMarge = 200;
constexpr int kAuDessusDuCentre = 500;

QPoint Centre(QSize fond, QSize chargement)
{
    return {(fond.width() - chargement.width()) / 2, (fond.height() - chargement.height()) / 2};
}

} // namespace

QRect ChargementInitial(QSize fond, QSize chargement)
{
    return {Centre(fond, chargement) - QPoint(0, kAuDessusDuCentre), chargement};
}

DispositionStatistiques DisposerStatistiques(QSize fond, QSize chargement)
{
    DispositionStatistiques d;
    // A main panel 300 wide would give 300 - 400 = -100, so the width is held at 0.
    d.navigateur =
        QRect(kMarge, kMarge, std::max(0, fond.width() - 2 * kMarge), std::max(0, fond.height() - 2 * kMarge));
    d.chargement = QRect(Centre(fond, chargement), chargement);
    return d;
}
