#pragma once

#include <QString>

class QApplication;

// What the interface takes from Qt at start, before the first window.
namespace mMain {

// Qt's own dialogs and buttons (file chooser, printer set-up, "replace?", OK/Cancel)
// in French, from Qt's translations. False when they cannot be found: Qt then
// speaks English.
bool InstallerTraductionsQt(QApplication &application);

// Tooltips show their text as it stands: a text from a language file that looks
// like markup is not rendered as rich text.
void InstallerInfobullesLitterales(QApplication &application);
QString TexteInfobulle(const QString &texte);

// The program's style (see StyleProgramme).
void InstallerStyle(QApplication &application);

// All of the above.
void PreparerInterface(QApplication &application);

} // namespace mMain
