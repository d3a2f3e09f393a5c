#pragma once

#include <QAccessible>

class QCalendarWidget;
class QScrollArea;

// Installs an accessibility factory once for the program's life, however often asked (the
// windows and bars that need one ask as they are made).
void InstallerFabriqueUneFois(QAccessible::InterfaceFactory aInstaller);

// What screen readers get of Qt's own controls where Qt's reading leaves out what the
// control is for. On Linux Qt reads a drop-down list (QComboBox) by its value alone and
// drops its accessible name; here it reads its name (or the label that names it) and its
// value. A calendar's grid reads its days under the days' names. Installed once, before the
// first window.
void ExposerControles();

// A scrolling frame that is no Tab stop of its own shows the control that takes the keyboard
// inside it, however the keyboard came there (Tab from outside, a screen reader's focus).
void DefilerVersLeClavier(QScrollArea &zone);

// The calendar's own buttons and year field, named in the texts in force (its month
// arrows have only a picture). Run again at each language change.
void NommerCalendrier(QCalendarWidget &calendrier);
