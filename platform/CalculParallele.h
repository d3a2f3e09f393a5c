#pragma once

#include <QtGlobal>

#include <functional>

// Work cut in parts run side by side on a fixed set of threads, made once for the program's
// life: memory those threads take stays in their own allocator arenas, reused from one run to
// the next, instead of new threads (and new arenas) at each run.

// How many parts a job of n items is worth cutting into, from seuil items on: one per
// processor, at most eight; 1 below seuil.
int PartsUtiles(qsizetype n, qsizetype seuil);

// Runs travail(0) .. travail(parts - 1), part 0 on the calling thread, the others on the fixed
// threads, and returns once all are done. Parts must not wait for one another.
void EnParallele(int parts, const std::function<void(int part)> &travail);
