#pragma once

#include <QString>

#include <functional>

namespace General {

// Asks the user for a folder. The folder's full path, without a trailing "/" but for
// "/" itself; "" when the user cancels or the choice is not a folder.
QString ChoisirDossier();

// Tests choose in place of the user: the function returns what the dialog would (""
// for a cancel). An empty function restores the dialog.
void DefinirChoixDossier(std::function<QString()> choix);

} // namespace General
