#pragma once

#include <QString>

#include <optional>

class Base;
class Commandes;

// The pop-up menus of the catalogue page. Each function sets the visible and enabled
// states of the commands the menu shows (one command per key, shared by every bar that
// holds it: what is not set here stays as the last menu left it) and gives the key of the
// bar to show; an empty key shows no menu. Window-free: the page shows the bar.

// Upper list index (0 films to 5 types of medium) with n items. Films: filmDansPlaylist
// tells whether the film tested is in the play list (nothing: no film, neither entry).
// Actors to media: "Supprimer" only when the entry has no film (listeBasVide).
QString PreparerMenuListe(Commandes &commandes, int index, int nombre, std::optional<bool> filmDansPlaylist,
                          bool listeBasVide);
// The lower film list with n items; the film tested as above.
QString PreparerMenuListeBas(Commandes &commandes, int nombre, std::optional<bool> filmDansPlaylist);
// A cover (artiste false) or an artist photo; chemin: its trimmed path is not empty.
QString PreparerMenuPhoto(Commandes &commandes, bool artiste, bool chemin);
// A gallery picture of the film or of the artist.
QString PreparerMenuGalerie(Commandes &commandes, bool artiste, bool chemin);
// The film gallery's background: only "Ajouter une photo", as the last picture menu left it.
QString PreparerMenuFondGalerie(Commandes &commandes);

// Whether the play list holds the film.
bool EstDansPlaylist(Base &base, qint64 film);
