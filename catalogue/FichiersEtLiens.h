#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Choosing a file for a card's path box (trailers, music, covers, photos, gallery
// pictures) and opening what a box names (links, trailers, music, pictures).

// A filter as the program writes it, "description|pattern;pattern", in the file dialog's
// form: "description (pattern pattern)". The patterns match without regard to case.
QString FiltreFichiers(const QString &filtre);
// The video chooser's filters: the historic list, then every video the program knows.
QStringList FiltresVideos();
inline const QString kFiltreMusiques = QStringLiteral("*.wav;*.mid;*.mp3;*.wma|*.wav;*.mid;*.mp3;*.wma");

// Asks the user for an existing file with that filter, the dialog opening on depart (a
// file or a folder; may be empty). The chosen full path; empty when he cancels.
QString ChoisirFichier(QWidget *parent, const QString &filtre, const QString &depart = {});
// The same with several filters, in their order; the dialog opens on the last one.
QString ChoisirFichier(QWidget *parent, const QStringList &filtres, const QString &depart = {});
// Tests choose in place of the user: the function gets the dialog's filter (its form
// above; several joined by ";;") and the starting place, and returns the path ("" for a cancel). An empty
// function restores the dialog.
void DefinirChoixFichier(std::function<QString(const QString &filtre, const QString &depart)> choix);

// A chosen path is stored whole or not at all: its column holds 255 characters.
bool CheminTropLong(const QString &chemin);
inline const QString kMessageCheminTropLong = QStringLiteral("Le chemin de ce fichier dépasse 255 caractères.");

// Opens what a box names with the program the desktop gives it: an existing regular file,
// or an http, https or mailto link (a bare address as http); anything else is refused and
// the user is told why. Nothing is ever run as a command. The status line says what is
// opened; when the desktop has no program for it, the user is told within a few seconds.
bool OuvrirFichierOuLien(const QString &texte);
