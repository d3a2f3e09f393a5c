#pragma once

#include "Pages.h"
// Page 15 of the main window.
class Playlist : public PagePlaylist {
    Q_OBJECT
public:
    explicit Playlist(Programme &programme, QWidget *parent = nullptr) : PagePlaylist(programme, parent)
    {
        setObjectName(QStringLiteral("Playlist"));
    }
    void ChargerLib() override {}
    void RemovePlaylist() override {}
    void QuitterPleinEcran() override {}
};
