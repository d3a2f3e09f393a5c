/*
 * Prepares the shared commands for one pop-up menu, then returns the key of the bar to show. State
 * set for one menu carries over to the next, so a function that hides a command relies on the
 * others to show it again. Each must therefore run just before its own menu opens.
 */
#include "MenusCatalogue.h"

#include "Base.h"
#include "Commandes.h"

namespace {

// An absent visible or actif leaves that state untouched, and a key with no command is skipped.
void definir(Commandes &c, const char *cle, std::optional<bool> visible, std::optional<bool> actif = std::nullopt)
{
    Commande *commande = c.commande(QLatin1String(cle));
    if (!commande)
        return;
    if (visible)
        commande->setVisible(*visible);
    if (actif)
        commande->setEnabled(*actif);
}

// Both entries are set whatever the argument: true shows SUPPPLAY only, false shows AJOUTPLAY
// only, nothing hides both.
void entreesPlaylist(Commandes &c, std::optional<bool> dansPlaylist)
{
    definir(c, "AJOUTPLAY", dansPlaylist && !*dansPlaylist);
    definir(c, "SUPPPLAY", dansPlaylist && *dansPlaylist);
}

} // namespace

QString PreparerMenuListe(Commandes &c, int index, int nombre, std::optional<bool> filmDansPlaylist, bool listeBasVide)
{
    // Tested before any command is touched, so a refused call changes no state; index 5 has no
    // menu.
    if (nombre <= 0 || index < 0 || index > 4)
        return {};
    // Hidden first for every list; the film branch below then shows again what it needs, so this
    // order matters.
    for (const char *cle : {"FICHEFILM", "EMAIL:SEPARATOR:2", "AJOUTPLAY", "SUPPPLAY"})
        definir(c, cle, false);
    if (index == 0) {
        definir(c, "SUPPR1", std::nullopt, true);
        definir(c, "EMAIL:SEPARATOR:2", true);
        entreesPlaylist(c, filmDansPlaylist);
    } else {
        // An entry still linked to films is not deleted from here.
        definir(c, "SUPPR1", std::nullopt, listeBasVide);
    }
    return QStringLiteral("ACTIONSPOPUP1");
}

QString PreparerMenuListeBas(Commandes &c, int nombre, std::optional<bool> filmDansPlaylist)
{
    if (nombre <= 0)
        return {};
    definir(c, "FICHEFILM", false);
    definir(c, "EMAIL:SEPARATOR:2", true);
    entreesPlaylist(c, filmDansPlaylist);
    return QStringLiteral("ACTIONSPOPUP2");
}

// Sets only enabled states: without a path the picture can still be chosen, but not removed or
// viewed.
QString PreparerMenuPhoto(Commandes &c, bool artiste, bool chemin)
{
    definir(c, artiste ? "MODIFPHOTOARTISTE" : "MODIFPHOTO", std::nullopt, true);
    definir(c, artiste ? "SUPPRPHOTOARTISTE" : "SUPPRPHOTO", std::nullopt, chemin);
    definir(c, artiste ? "VISUPHOTOARTISTE" : "VISUPHOTO", std::nullopt, chemin);
    return artiste ? QStringLiteral("ACTIONSPOPUPPHOTOARTISTE") : QStringLiteral("ACTIONSPOPUPPHOTOFILM");
}

QString PreparerMenuGalerie(Commandes &c, bool artiste, bool chemin)
{
    // An empty frame offers no add.
    definir(c, artiste ? "AJOUTPHOTOGALARTISTE" : "AJOUTPHOTOGAL", std::nullopt, chemin);
    // Visible is set to true because PreparerMenuFondGalerie hides the film entries of this same
    // bar.
    definir(c, artiste ? "MODIFPHOTOGALARTISTE" : "MODIFPHOTOGAL", true, true);
    definir(c, artiste ? "SUPPRPHOTOGALARTISTE" : "SUPPRPHOTOGAL", true, chemin);
    definir(c, artiste ? "VISUPHOTOGALARTISTE" : "VISUPHOTOGAL", true, chemin);
    definir(c, "EMAIL:SEPARATOR:2", true);
    return artiste ? QStringLiteral("ACTIONSPOPUPPHOTOGALERIEARTISTE") : QStringLiteral("ACTIONSPOPUPPHOTOGALERIE");
}

QString PreparerMenuFondGalerie(Commandes &c)
{
    for (const char *cle : {"MODIFPHOTOGAL", "SUPPRPHOTOGAL", "VISUPHOTOGAL", "EMAIL:SEPARATOR:2"})
        definir(c, cle, false);
    return QStringLiteral("ACTIONSPOPUPPHOTOGALERIE");
}

bool EstDansPlaylist(Base &base, qint64 film)
{
    // The count gives one row even when nothing matches, so a film not listed reads as 0.
    return base.valeur(QStringLiteral("SELECT count(*) FROM Playlist WHERE Cle = ?"), {film}).toLongLong() > 0;
}
