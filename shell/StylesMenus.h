#pragma once

#include <QPixmap>
#include <QString>

// The four menu styles of the command bars: how the menu bar, the toolbars and the
// menus look, and the pictures of the status panel and of the strips under the menus.
namespace StylesMenus {

inline constexpr int kNombreStyles = 4;

// 0 "STYLE:OfficeXP", 1 "STYLE:Office2003", 2 "STYLE:Money", 3 "STYLE:System"; -1 for any other key.
int NumeroStyle(const QString &cle);
// The status panel's background (Ic).
QPixmap ImageBarreEtat(int style);
// The strips under the menu bar and above the pages (Ic2); the pages' title strips copy it.
QPixmap ImageBande(int style);
// Style sheet of the command bars and of their menus; empty for the system's own look.
QString FeuilleStyle(int style);

} // namespace StylesMenus
