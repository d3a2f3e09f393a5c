#pragma once

#include <QString>

// Opens a path or a link typed or stored by the user with the program the desktop
// associates with it: an existing regular file (given as a path or a "file:" link), or an
// http, https or mailto link; a bare address such as "www.example.org" is taken as http.
// Anything else (another scheme, a folder, a missing file, a device) is refused, and
// nothing is ever run as a command. False with the reason, for the user, when nothing
// was opened.
bool OuvrirAvecProgrammeAssocie(const QString &cheminOuLien, QString *raison = nullptr);
