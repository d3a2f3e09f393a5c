#pragma once

class Programme;

namespace mMain {

// What start-up does with the catalogue once it has looked at it.
enum class IssueCatalogue {
    Continuer,           // sound: upgrade it and go on
    ContinuerSansEcrire, // sound but read-only, or in a folder that cannot be written
    Quitter,             // the user chose to quit, or nothing can be done
};

// Looks at "Video.ctg" before anything writes into it and tells the user what is wrong:
// a missing catalogue is made again from the empty one only if the user says so, a
// damaged one is offered rebuilt (the question first, then the rebuild with its progress,
// then what it holds and lost), a damaged or foreign one is set aside under another name
// only if the user says so, a locked one is tried again while the user asks. Questions go
// through the question box.
IssueCatalogue PreparerCatalogue(Programme &programme, bool dossierInscriptible);

} // namespace mMain
