#pragma once

#include <QString>

class Base;

// Another connection's lock on a database file: who holds it, in the program's words, whether
// a failure came from it, and how long the window waits for it. Reads /proc and the
// connection's last result; writes nothing.

// Who holds the file locked: another program, named as the system's table of locks gives it,
// or, when no other process holds a lock on the file, this program itself (another of its
// connections, on another thread).
QString TexteVerrou(const QString &chemin);

// Whether the last failure on base's connection was another connection's lock.
bool EchecDeVerrou(const Base &base);

// The window thread's waits for a lock (its connections', the list reader's) share one: once
// one has run its time out, the lock is taken to be still there and the others give up at
// once, until the window is back in its event loop. An action that reads many times then
// freezes the window for one wait, not for one per read.
bool AttenteFenetreEpuisee();
// A wait of the window thread ran its time out. Without an event loop (no application) nothing
// changes.
void EpuiserAttenteFenetre();
