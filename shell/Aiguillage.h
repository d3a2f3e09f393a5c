#pragma once

#include <QString>

// What the dispatcher does with a command key, before any page or window is involved.
struct Route {
    enum class Genre {
        Aucune,       // only the common tail
        Page,         // shows a page
        Vue,          // a catalogue view "T:n"
        SousCommande, // hands n to the page that owns it
        Action,       // a shell, catalogue-page or play-list action, by key
        Apparence,    // look and language commands
    };
    Genre genre = Genre::Aucune;
    int page = -1;    // the page shown (Page, Vue)
    int libelle = -1; // status text: a label index; -1 with texteCommande = the caption
    bool texteCommande = false;
    bool stocker = false; // the action itself stores the key in "Tris"/"Tri"
    int n = -1;           // the sub-command's number
};

Route RouteCommande(const QString &cle);

// The key the common tail records in "Tris"/"Tri" after cle, or empty when it leaves it.
QString VueEnregistree(const QString &cle);

// The page numbers and their sub-toolbars (index of cmdBar), -1 when none.
inline constexpr int kNombrePages = 16;
int SousBarreDePage(int page);
// The main toolbar's command that leads to the page ("A:1" for every entry page), empty when
// none does (the play list).
QString CommandeDePage(int page);

// While the catalogue is being repaired: the pages that write into it (the repair page
// guards itself), and the commands that would write into it or replace it.
bool PageEcrivantCatalogue(int page);
bool CommandeEcrivantCatalogue(const QString &cle);
