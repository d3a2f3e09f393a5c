#pragma once

#include "CreationCommandes.h"

#include <QColor>
#include <QFont>

#include <functional>
#include <optional>

class Commande;
class DossierProgramme;
class FrmMain;
class QWidget;

namespace GestionSkins {

// Skin NumSkin onto the frame, the layout, the saved view replayed, and the window
// shown again whatever failed on the way.
void AppliquerSkin(FrmMain &fenetre);
// Every page takes the current background picture and page colour.
void RechargerFonds(FrmMain &fenetre);
// The pages with title strips take the strip picture of the menu style.
void ModifierSkinsPages(FrmMain &fenetre);

// The template the HTML catalogue uses, from the saved name: empty stays empty, a
// template found in the folder is taken as listed, anything else gives "01".
QString ModeleWebChoisi(const QString &enregistre);

} // namespace GestionSkins

namespace mMain {

// What the look menus list: skins, backgrounds, tab styles, web templates, languages.
ListesApparence ListerApparence(const DossierProgramme &dossier);

// A look or language command of the dispatcher. True when the interface font or the
// text colour changed, so that the common tail restyles the page it shows.
bool CommandeApparence(FrmMain &fenetre, Commande &commande);

// Every text again from the language in force: the pages, the commands, the window.
void TraduireTout(FrmMain &fenetre);

// At the end of the load: the text colour's mark, the saved interface font and text
// colour on the main window, and look menus with nothing to offer disabled.
void RestaurerApparence(FrmMain &fenetre);

// Tests choose in place of the user; nothing = cancelled. An empty function restores the dialogs.
using ChoixPolice = std::function<std::optional<QFont>(QWidget *parent, const QFont &initiale)>;
using ChoixCouleur = std::function<std::optional<QColor>(QWidget *parent, const QColor &initiale)>;
void DefinirChoixPolice(ChoixPolice choix);
void DefinirChoixCouleur(ChoixCouleur choix);

} // namespace mMain
