#pragma once

#include <QString>

#include <functional>

class QUrl;

// What became of an opening, once the desktop has answered: an empty text when a program
// took the file or link (or may have: one that ran and failed is no failure to start), else
// the reason for the user: no program for it, a file missing or unreadable.
using SuiteOuverture = std::function<void(const QString &echec)>;

// Opens a path or a link typed or stored by the user with the program the desktop
// associates with it: an existing regular file (given as a path or a "file:" link), or an
// http, https or mailto link; a bare address such as "www.example.org" is taken as http.
// Anything else (another scheme, a folder, a missing file, a device) is refused, and
// nothing is ever run as a command. False with the reason, for the user, when nothing
// could be handed over; true when the desktop's opener (xdg-open) was started. It answers
// later, once the program has started or failed: suite, when given, then learns which,
// once, within a few seconds; an opener silent that long has started the program.
bool OuvrirAvecProgrammeAssocie(const QString &cheminOuLien, QString *raison = nullptr, SuiteOuverture suite = {});

// Tests stand in for the desktop: every file (as a "file:" link) and link goes to ouvrir,
// which says whether a program took it. An empty function gives the desktop back.
void DefinirBureau(std::function<bool(const QUrl &)> ouvrir);
