#include "PlacementImpression.h"

namespace {

// The catalogue's name of the mode a print depends on.
QString modeImpression(GenrePapier genre, const ChoixImpression &c)
{
    switch (genre) {
    case GenrePapier::FeuilleDvdVhs: return c.modes.jaquette ? QStringLiteral("jaquette") : QStringLiteral("etiquette");
    case GenrePapier::LivretCd: return c.modes.jaquette ? QStringLiteral("jaquette") : QStringLiteral("livret");
    case GenrePapier::EtiquettesK7:
        if (c.modes.etiquetteImage)
            return QStringLiteral("image");
        return c.emplacement < 6 ? QStringLiteral("texte-tranche") : QStringLiteral("texte-face");
    default: return {};
    }
}

bool estEtiquetteCd(GenrePapier genre, const ChoixImpression &c)
{
    return genre == GenrePapier::EtiquetteCd || genre == GenrePapier::EtiquetteCdPetitTrou ||
           (genre == GenrePapier::FeuilleDvdVhs && !c.modes.jaquette);
}

// The variant of a print type that this choice lands on.
QString variante(const QString &type, GenrePapier genre, const ChoixImpression &c)
{
    if (type == QLatin1String("1"))
        return c.vhs ? QStringLiteral("vhs") : QStringLiteral("dvd");
    if (type == QLatin1String("2")) {
        if (estEtiquetteCd(genre, c))
            return c.etiquetteBas ? QStringLiteral("etiquette-bas") : QStringLiteral("etiquette-haut");
        return QStringLiteral("jaquette");
    }
    if (type == QLatin1String("3") || type == QLatin1String("4") || type == QLatin1String("image"))
        return QString::number(c.emplacement);
    if (type == QLatin1String("5")) {
        if (genre == GenrePapier::LivretCd && c.modes.jaquette)
            return c.jaquetteBas ? QStringLiteral("jaquette-bas") : QStringLiteral("jaquette-haut");
        return QStringLiteral("autre");
    }
    return {};
}

} // namespace

std::optional<PlacementImpression> PlacerImpression(const CataloguePapier &catalogue, const ChoixImpression &choix)
{
    const GenrePapier genre = catalogue.genre(choix.reference);
    const std::optional<ImpressionPapier> impression = catalogue.impression(genre, modeImpression(genre, choix));
    if (!impression)
        return std::nullopt;
    PlacementImpression p;
    p.paysage = impression->paysage;
    for (const Capture &capture : impression->captures) {
        const std::optional<ZoneImpression> z = catalogue.zone(capture.type, variante(capture.type, genre, choix));
        if (!z)
            return std::nullopt;
        p.zones.append({capture.zone, QRectF(z->x + double(choix.decalageX), z->y + double(choix.decalageY), z->largeur,
                                             z->hauteur)});
    }
    return p;
}
