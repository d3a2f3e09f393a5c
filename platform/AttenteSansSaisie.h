#pragma once

#include <QEventLoop>

// A local event loop for work the user waits for (a download, an extraction): windows
// keep painting and timers run, but the user's input (keys, mouse, wheel, touch, drops,
// window close) is dropped until the wait ends, so nothing is replayed afterwards.
class AttenteSansSaisie {
public:
    AttenteSansSaisie();
    ~AttenteSansSaisie();
    AttenteSansSaisie(const AttenteSansSaisie &) = delete;
    AttenteSansSaisie &operator=(const AttenteSansSaisie &) = delete;

    // Returns once quitter() was called (at once when it already was).
    void attendre();
    void quitter();

    // True while a wait runs somewhere in the program.
    static bool active();

private:
    QEventLoop m_boucle;
    bool m_fini = false;
};
