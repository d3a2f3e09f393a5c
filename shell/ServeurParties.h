#pragma once

#include "PagesEnParties.h"

#include <QString>
#include <QUrl>

class QWebEngineProfile;

// The parts of the program's large pages (PagesEnParties.h) reach the web views at
// addresses of their own, "cinelarix:/<page>/<part>", served from the page's file. The
// scheme is local: only the program's own pages reach it, never a page from the network.
inline constexpr const char *kSchemaParties = "cinelarix";

// Before the web engine starts: the scheme made known to it.
void DeclarerSchemaParties();
// The parts served to the views of that profile.
void InstallerServeurParties(QWebEngineProfile *profil);

// From now on the page of file chemin is served in parts under the name nom, in place of
// the page served under that name before; elements says what its items are ("films").
// The address of its first part; empty (and nothing served under nom) when the page is
// one part or its file cannot be read.
QUrl PublierPageEnParties(const QString &nom, const QString &chemin, const DecoupagePage &decoupage,
                          const QString &elements);

// Nothing served under nom any more, its file closed. Before that file is written again in
// its place: once renamed over, a file still open here would be freed by the close, at
// the next publication, on the window's thread (a few hundred milliseconds for 150 MB).
void RetirerPageEnParties(const QString &nom);
