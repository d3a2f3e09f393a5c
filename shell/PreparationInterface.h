#pragma once

#include <QString>

class QApplication;

// What the interface takes from Qt at start, before the first window.
namespace mMain {

// French for every date, number and calendar the program shows or writes, whatever the
// desktop's locale, and Qt's own dialogs and buttons (file chooser, printer set-up,
// "replace?", OK/Cancel) in French, from Qt's translations and the words they lack
// (FrancaisQt). Runs before the first window and web view. False when Qt's translations
// cannot be found: Qt's dialogs then speak English.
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
