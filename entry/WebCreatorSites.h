#pragma once

#include <QString>
#include <QStringList>

class Reglages;

// The web capture page's favourite sites, kept in the settings section "surf": "Compteur"
// favourites under the keys "1" to "n" in list order, the last address navigated to in
// "LastVisited", and "Firstime" once the first start has seeded the list.
namespace WebCreatorSites {

// The default site when the settings name none (a film-sheet site).
inline constexpr const char *kSiteDefaut = "https://www.themoviedb.org/?language=fr";

// "webcreator"\"SiteDefaut"; the browser's home ("Accueil") and search ("Recherche")
// pages default to it.
QString SiteDefaut(const Reglages &reglages);
QString Accueil(const Reglages &reglages);
QString Recherche(const Reglages &reglages);
// "surf"\"LastVisited", the default site when there is none.
QString DerniereVisite(const Reglages &reglages);
void DefinirDerniereVisite(Reglages &reglages, const QString &adresse);

// At the very first start only: the default site becomes the one favourite.
void PremierDemarrage(Reglages &reglages);

// The favourites in list order; a key that is missing reads as an empty entry, and a
// count that is not a number reads as none.
QStringList ChargerSites(const Reglages &reglages);

// Stores the address, trimmed, as the next favourite and as the last visit; the list
// shows it as typed.
void AjouterFavori(Reglages &reglages, QStringList &liste, const QString &adresse);

struct Suppression {
    bool supprime = false;
    // The entry the address box shows next (and the browser goes to); empty when the
    // list is now empty.
    QString suivante;
};
// Takes the first entry equal to the address (both trimmed) out of the list and the
// settings; the keys "1" to "n" then hold the list in order again.
Suppression SupprimerFavori(Reglages &reglages, QStringList &liste, const QString &adresse);

} // namespace WebCreatorSites
