#pragma once

#include "Page.h"

// The page-specific entries that the dispatcher calls, beside the page protocol.

class PageCatalogue : public Page {
    Q_OBJECT
public:
    using Page::Page;
    // Reloads the six lists and shows the saved one (after a new or restored catalogue).
    virtual void ChargerListeFrmMain() = 0;
    virtual void Modifier_Click() = 0;
    virtual void Supprimer_Click() = 0;
    virtual void Modifier2_Click() = 0;
    virtual void Supprimer2_Click() = 0;
    // n: 0 modify, 1 delete, 3 view (covers and artist photos); 0 add, 1 modify, 2 delete, 3 view (galleries).
    virtual void VisuPhotoFilm_Click(int n) = 0;
    virtual void VisuPhoto_Click(int n) = 0;
    virtual void VisuPhotoGal_Click(int n) = 0;
    virtual void VisuPhotoGalA_Click(int n) = 0;
};

class PageEditWeb : public Page {
    Q_OBJECT
public:
    using Page::Page;
    // Regenerates the HTML catalogue page from the current template.
    virtual void ChargerTemplate() = 0;
};

class PagePlaylist : public Page {
    Q_OBJECT
public:
    using Page::Page;
    // Takes the selected film off the page's list after its row was deleted.
    virtual void RemovePlaylist() = 0;
    // Leaves the full-screen player, keeping the file and the position.
    virtual void QuitterPleinEcran() = 0;
};

class PageReparation : public Page {
    Q_OBJECT
public:
    using Page::Page;
    // Copies a catalogue the user picks over the live one; false when nothing was replaced.
    virtual bool Restaurer() = 0;
    // Copies the live catalogue to a file the user picks.
    virtual void Sauvegarder() = 0;

signals:
    // A repair starts (true) or ends (false): what would write into the catalogue waits.
    void occupationChangee(bool occupee);
};
