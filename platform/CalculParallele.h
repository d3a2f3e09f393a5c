#pragma once

#include <QtGlobal>

#include <functional>

// Work cut in parts run side by side on the program's fixed threads (FilsProgramme.h): memory
// those threads take stays in their own allocator arenas, reused from one run to the next,
// instead of new threads (and new arenas) at each run.

// How many parts a job of n items is worth cutting into, from seuil items on: one per
// processor, at most eight; 1 below seuil.
int PartsUtiles(qsizetype n, qsizetype seuil);

// Runs travail(0) .. travail(parts - 1), part 0 on the calling thread, the others on the fixed
// threads, and returns once all are done. Parts must not wait for one another; a part that
// calls EnParallele again runs those parts itself.
void EnParallele(int parts, const std::function<void(int part)> &travail);

// From now on the calling thread runs the parts of its work itself: a thread that works behind
// the window needs no quick sorts, and parts run side by side cost more processor time in all
// (the merges of the parts, memory taken in one thread's arena and freed in another's).
void GarderLesPartiesSurCeFil();
