#include "ClesRejouees.h"

#include "Aiguillage.h"
#include "Reglages.h"

namespace {

struct CleApparence {
    const char *section, *cle, *defaut, *prefixe;
};

const CleApparence &cleDe(GenreApparence genre)
{
    static const CleApparence cles[] = {
        {"SKINS", "Skins", "Skins: 0", "Skins:"},
        {"SKINS", "Fond", "Fonds: 0", "Fonds:"},
        {"SKINS", "Onglet", "onglet: 0", "Onglet:"},
        {"Style", "Style", "STYLE:Office2003", "STYLE:"},
        {"SKINS", "INTERFACEWEBIndex", "INTERFACEWEB: 0", "INTERFACEWEB:"},
    };
    return cles[int(genre)];
}

} // namespace

QString VueARejouer(const Reglages &reglages)
{
    const QString defaut = QStringLiteral("A:0");
    const QString cle = reglages.lire(QStringLiteral("Tris"), QStringLiteral("Tri"), defaut);
    const Route route = RouteCommande(cle);
    if (route.genre == Route::Genre::Page || route.genre == Route::Genre::Vue)
        return cle;
    // The main menu's own keys, which the tail stores after a sub-command ("A:2", "A:4").
    if (cle.size() == 3 && cle.startsWith(QLatin1String("A:")) && cle[2].isDigit())
        return cle;
    return defaut;
}

QString ApparenceARejouer(const Reglages &reglages, GenreApparence genre)
{
    const CleApparence &c = cleDe(genre);
    const QString defaut = QLatin1String(c.defaut);
    const QString cle = reglages.lire(QLatin1String(c.section), QLatin1String(c.cle), defaut);
    // Command keys are found whatever their case, so the family is too.
    return cle.startsWith(QLatin1String(c.prefixe), Qt::CaseInsensitive) ? cle : defaut;
}
