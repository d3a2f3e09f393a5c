#pragma once

#include <QAccessible>

// What screen readers get of a calendar's grid of days (QCalendarWidget): a table whose
// columns are headed by the days' names as the calendar shows them, its days read as they
// show. Installed with the other controls' readings (ExposerControles).
QAccessibleInterface *FabriqueCalendrier(const QString &classe, QObject *objet);
