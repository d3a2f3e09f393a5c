#pragma once

#include <functional>

class QThreadPool;

// The program's shared worker threads and their one owner: the list reader's thread, the fixed
// threads of the long sorts and searches, and the threads of the work run apart from the window
// (ExecuterEnFond). A thread that a window object starts for itself (a report's) is that
// object's, stopped and joined as it goes. The owner is made at its first use and stopped
// once, by ArreterFils: the program calls it when its window is gone, the application's end
// does otherwise. The stop goes in a set order: the flag that long work reads between rows,
// then the reader's thread joined, then the work apart waited for, then the sort threads
// joined; the reader and the work apart may still be using the sort threads until they end.
// Work asked for after the stop runs on the thread that asks.
namespace FilsProgramme {

// The fixed threads of the sorts: with the calling thread, eight parts at a time at most.
inline constexpr int kFilsCalcul = 7;

// Runs travail on the list reader's one thread, after the work given before, and returns at
// once. The thread is kept for the program's life: the memory a read takes stays in one
// allocator arena, reused by the next read. After the stop, travail runs on the calling thread.
void Lire(std::function<void()> travail);
// True while some work given to Lire has not ended.
bool LectureEnCours();
// Processor time the reader's thread has taken so far (ms), to tell it apart from the
// window's in the start-up measure; 0 before its first work.
double TempsProcesseurLecture();
// The fixed threads of the parts of long sorts and searches; nullptr once stopped.
QThreadPool *FilsCalcul();
// True once the stop began (ArreterFils, or the program asked to end while work apart runs):
// long work ends at its next row.
bool ArretDemande();
// Runs travail on a thread of its own and returns when it has ended, the calling thread's
// events running meanwhile (the window keeps painting). travail touches no widget and no
// connection of the calling thread. When the program is asked to end meanwhile, the stop
// begins (ArretDemande) and travail is still waited for. After the stop, travail runs on the
// calling thread.
void ExecuterEnFond(const std::function<void()> &travail);
// The stop described above; a second call does nothing.
void ArreterFils();

} // namespace FilsProgramme
