#include "VisibiliteMaquette.h"

namespace {

QStringList noms(std::initializer_list<const char *> liste)
{
    QStringList l;
    for (const char *n : liste)
        l.append(QLatin1String(n));
    return l;
}

} // namespace

Visibilite VisibiliteMaquette(GenrePapier genre, const ModesPapier &modes)
{
    switch (genre) {
    case GenrePapier::FeuilleDvdVhs:
        if (!modes.jaquette)
            return {noms({"VCD", "cacheGauche", "cercle", "TPapier", "Etiq"}),
                    noms({"DVD", "Dividi", "Rectoverso", "TitreVCD(0)", "TitreVCD(1)", "Etiquette", "Jaq"})};
        [[fallthrough]];
    case GenrePapier::JaquetteDvdPhoto:
        return {noms({"DVD", "Dividi", "Rectoverso"}), noms({"VCD", "Etiquette", "TPapier", "Jaq", "Etiq"})};
    case GenrePapier::JaquetteCd:
    case GenrePapier::LivretCd:
    case GenrePapier::PochetteCd: {
        Visibilite v{noms({"VCD", "TitreVCD(0)", "TitreVCD(1)", "TPapier"}),
                     noms({"DVD", "Etiquette", "Dividi", "Rectoverso", "cacheGauche", "cercle", "Etiq"})};
        (genre == GenrePapier::LivretCd && modes.jaquette ? v.montrer : v.cacher) << noms({"CacheDroit", "Jaq"});
        return v;
    }
    case GenrePapier::EtiquettesK7: {
        Visibilite v{noms({"TPapier"}), noms({"DVD", "VCD", "Dividi", "Rectoverso", "Jaq", "Etiq"})};
        v.montrer.append(modes.etiquetteImage ? QStringLiteral("Etiquette") : QStringLiteral("FondSaisie"));
        v.cacher.append(modes.etiquetteImage ? QStringLiteral("FondSaisie") : QStringLiteral("Etiquette"));
        return v;
    }
    case GenrePapier::EtiquetteCd:
    case GenrePapier::EtiquetteCdPetitTrou: break;
    }
    return {noms({"VCD", "TitreVCD(0)", "TitreVCD(1)", "cacheGauche", "cercle", "TPapier", "Etiq"}),
            noms({"DVD", "Etiquette", "Dividi", "Rectoverso", "CacheDroit", "Jaq"})};
}

Visibilite VisibiliteDisposition(GenrePapier genre, const ModesPapier &modes)
{
    static const QStringList suivis =
        noms({"DVD", "VCD", "cercle", "Etiquette", "FondSaisie", "TPapier", "Jaq", "Etiq"});
    const Visibilite complete = VisibiliteMaquette(genre, modes);
    Visibilite v;
    for (const QString &n : complete.montrer)
        if (suivis.contains(n))
            v.montrer.append(n);
    for (const QString &n : complete.cacher)
        if (suivis.contains(n))
            v.cacher.append(n);
    return v;
}
