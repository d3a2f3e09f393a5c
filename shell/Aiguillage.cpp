#include "Aiguillage.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

bool famille(const QString &cle, const char *prefixe, int premier, int dernier, int *n)
{
    const QLatin1String p(prefixe);
    if (!cle.startsWith(p) || cle.size() != p.size() + 1)
        return false;
    const QChar c = cle.back();
    if (!c.isDigit())
        return false;
    const int v = c.digitValue();
    if (v < premier || v > dernier)
        return false;
    *n = v;
    return true;
}

} // namespace

Route RouteCommande(const QString &cle)
{
    using G = Route::Genre;
    struct PageFixe {
        const char *cle;
        int page;
        int libelle;
        bool stocker;
    };
    static const PageFixe pages[] = {
        {"A:0", 0, 67, false},  {"SM:0", 10, 68, true}, {"SM:1", 14, 69, true},      {"SM:2", 12, 70, true},
        {"SM:4", 11, 71, true}, {"PM:0", 2, 72, true},  {"PM:1", 8, 73, true},       {"A:3", 3, 7, false},
        {"STATS", 3, 7, false}, {"ED:0", 4, 32, true},  {"PRINT", 4, 32, true},      {"ED:1", 9, 33, true},
        {"A:6", 6, 119, false}, {"A:7", 7, 19, true},   {"HELPTOPICS", 7, 19, true}, {"Playlist", 15, 54, true},
    };
    for (const PageFixe &p : pages)
        if (cle == QLatin1String(p.cle))
            return {G::Page, p.page, p.libelle, false, p.stocker, -1};
    if (cle == QLatin1String("SM:3"))
        return {G::Page, 13, 277, false, true, -1}; // LibCreations entry 3
    if (cle == QLatin1String("A:5"))
        return {G::Page, 5, 284, false, false, -1}; // LibMenuPrincipal entry 5

    int n = -1;
    if (famille(cle, "T:", 0, 4, &n))
        return {G::Vue, 0, -1, true, true, n};
    if (famille(cle, "M:", 0, 2, &n))
        return {G::SousCommande, 12, -1, false, false, n};
    if (famille(cle, "P:", 0, 4, &n))
        return {G::SousCommande, 2, -1, true, false, n};
    if (famille(cle, "S:", 0, 5, &n))
        return {G::SousCommande, 3, -1, true, false, n};
    if (famille(cle, "I:", 0, 4, &n))
        return {G::SousCommande, 4, -1, true, false, n};
    if (famille(cle, "C:", 0, 6, &n))
        return {G::SousCommande, 5, -1, true, false, n};

    static const QStringList actions = {QStringLiteral("GENERWEB"),
                                        QStringLiteral("NEW"),
                                        QStringLiteral("OPEN"),
                                        QStringLiteral("SAVE"),
                                        QStringLiteral("EXIT"),
                                        QStringLiteral("PAGESETUP"),
                                        QStringLiteral("ACTIONSMAIL"),
                                        QStringLiteral("HELP:ABOUT"),
                                        QStringLiteral("AUTEUR"),
                                        QStringLiteral("MODIF1"),
                                        QStringLiteral("SUPPR1"),
                                        QStringLiteral("MODIF2"),
                                        QStringLiteral("SUPPR2"),
                                        QStringLiteral("MODIFPHOTO"),
                                        QStringLiteral("SUPPRPHOTO"),
                                        QStringLiteral("VISUPHOTO"),
                                        QStringLiteral("MODIFPHOTOARTISTE"),
                                        QStringLiteral("SUPPRPHOTOARTISTE"),
                                        QStringLiteral("VISUPHOTOARTISTE"),
                                        QStringLiteral("AJOUTPHOTOGAL"),
                                        QStringLiteral("MODIFPHOTOGAL"),
                                        QStringLiteral("SUPPRPHOTOGAL"),
                                        QStringLiteral("VISUPHOTOGAL"),
                                        QStringLiteral("AJOUTPHOTOGALARTISTE"),
                                        QStringLiteral("MODIFPHOTOGALARTISTE"),
                                        QStringLiteral("SUPPRPHOTOGALARTISTE"),
                                        QStringLiteral("VISUPHOTOGALARTISTE"),
                                        QStringLiteral("AJOUTPLAY"),
                                        QStringLiteral("SUPPPLAY"),
                                        QStringLiteral("SUPPPLAY2"),
                                        QStringLiteral("PLEINECRAN")};
    if (actions.contains(cle))
        return {G::Action, -1, -1, false, false, -1};

    for (const char *prefixe : {"VERSION:", "STYLE:", "FORECOLOUR:", "Skins:", "Fonds:", "Onglet:", "INTERFACEWEB:"})
        if (cle.startsWith(QLatin1String(prefixe)))
            return {G::Apparence, -1, -1, false, false, -1};
    if (cle == QLatin1String("FONT") || cle == QLatin1String("STANDARD") || cle == QLatin1String("STATUSBAR"))
        return {G::Apparence, -1, -1, false, false, -1};
    return {};
}

QString VueEnregistree(const QString &cle)
{
    if (cle.startsWith(QLatin1String("A:")) || cle == QLatin1String("STATS"))
        return cle;
    int n = -1;
    if (famille(cle, "C:", 0, 6, &n))
        return QStringLiteral("A:5");
    if (famille(cle, "I:", 0, 4, &n))
        return QStringLiteral("A:4");
    if (famille(cle, "P:", 0, 4, &n))
        return QStringLiteral("A:2");
    if (famille(cle, "M:", 0, 2, &n))
        return QStringLiteral("SM:2");
    return {};
}

int SousBarreDePage(int page)
{
    switch (page) {
    case 0: return 2;
    case 2: return 6;
    case 3: return 3;
    case 4: return 5;
    case 5: return 4;
    case 9: return 5;
    case 12: return 7;
    default: return -1;
    }
}

QString CommandeDePage(int page)
{
    switch (page) {
    case 0: return QStringLiteral("A:0");
    case 10:
    case 11:
    case 12:
    case 13:
    case 14: return QStringLiteral("A:1");
    case 2:
    case 8: return QStringLiteral("A:2");
    case 3: return QStringLiteral("A:3");
    case 4:
    case 9: return QStringLiteral("A:4");
    case 5: return QStringLiteral("A:5");
    case 6: return QStringLiteral("A:6");
    case 7: return QStringLiteral("A:7");
    default: return {};
    }
}

bool PageEcrivantCatalogue(int page)
{
    // The catalogue, loans, scanner, the entry pages and the play list.
    static const int pages[] = {0, 2, 5, 10, 11, 12, 13, 14, 15};
    return std::find(std::begin(pages), std::end(pages), page) != std::end(pages);
}

bool CommandeEcrivantCatalogue(const QString &cle)
{
    static const QStringList cles{
        QStringLiteral("NEW"),      QStringLiteral("OPEN"),      QStringLiteral("SAVE"),   QStringLiteral("MODIF1"),
        QStringLiteral("SUPPR1"),   QStringLiteral("MODIF2"),    QStringLiteral("SUPPR2"), QStringLiteral("AJOUTPLAY"),
        QStringLiteral("SUPPPLAY"), QStringLiteral("SUPPPLAY2"),
    };
    if (cles.contains(cle) || cle.contains(QLatin1String("PHOTO")))
        return true;
    const Route route = RouteCommande(cle);
    return route.genre == Route::Genre::SousCommande && PageEcrivantCatalogue(route.page);
}
