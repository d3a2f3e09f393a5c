#pragma once

#include <QString>

struct DecoupagePage;

#include <functional>

class QProgressBar;
class QWebEngineView;
class QWidget;

// Before the QApplication is made. Run by root (a test machine, a container), the web
// engine's sandbox cannot start and the engine would end the program: the sandbox is
// turned off, and the log says so, once. Nothing changes when the user set it himself.
void PreparerBacASableWeb(bool root);

// Before the first web view (or a web engine's profile): starts what the views need (the
// shared OpenGL context, how the views draw, the addresses of the large pages' parts).
// Where OpenGL is a software rasteriser the views draw without it, so that the window
// that shows them keeps its plain painting. The window waits for all of it: pages start
// the engine with DemarrerMoteurWebPuis.
void DemarrerMoteurWeb();

// True once the web engine runs: a view is then made at once.
bool MoteurWebDemarre();

// Starts the web engine without making the window wait for it in one go: once annonce (the
// panel that says the page is coming) has been painted, the shared OpenGL context is made
// on one turn of the event loop and the engine started on the next; pret runs after, or at
// once when the engine runs already. Nothing more is done once contexte has gone or the
// program stops.
void DemarrerMoteurWebPuis(QWidget *annonce, QObject *contexte, std::function<void()> pret);

// A view made ready for the program's own pages (PreparerVueWeb below).
QWebEngineView *NouvelleVueWeb(QWidget *parent, const QString &dossierNavigable = QString());

// The program's own pages (generated reports and catalogue, the shipped help) in a web
// view: no JavaScript, nothing fetched from the network, Windows-1252 for a page that names
// no charset. A link clicked in a page never takes the view away from it: a web address
// (http, https) or an existing file opens outside in its own program, any other link does
// nothing. Only the pages (.htm, .html) of dossierNavigable, when one is given (the help),
// open in the view itself. Hidden with its page (not by the page itself), the view lets
// its page go, its display process with it; it reads the page again when it shows again.
void PreparerVueWeb(QWebEngineView *vue, const QString &dossierNavigable = QString());

// Shows a local page in a prepared view. The page already shown is read again from its
// file past every cache, so that a new generation at the same place shows.
void AfficherPageLocale(QWebEngineView *vue, const QString &chemin);

// A page that the program wrote at chemin, cut as decoupage says: shown whole when it is
// one part, else from its first part under the name nom (ServeurParties.h), its items
// called elements in the links between parts ("films"). As AfficherPageLocale, a page
// shown again is read again.
void AfficherPageEnParties(QWebEngineView *vue, const QString &nom, const QString &chemin,
                           const DecoupagePage &decoupage, const QString &elements);

// A page loaded unseen: the view stays hidden under the loading panel until it has the
// whole page (a large page loads faster unseen), the panel's bar following the load. While
// occupe() holds (a new page is being written), the view's loads are left alone, as is a
// load that another one replaced. When the view's display process stops (a page too large
// for its memory), the view shows what it has and arret() tells the user.
void MontrerApresChargement(QWebEngineView *vue, QWidget *panneau, QProgressBar *barre, std::function<bool()> occupe,
                            std::function<void()> arret);
