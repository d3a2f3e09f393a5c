#pragma once

#include <QIcon>
#include <QPixmap>

// Pictures of the loans page drawn by the program: the image list's two icons
// (1 a medium, 2 a borrower) and the date button's calendar.
QIcon IconeMedia();
QIcon IconeEmprunteur();
QPixmap ImageCalendrier();
