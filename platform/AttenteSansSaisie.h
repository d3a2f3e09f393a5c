#pragma once

#include <QEventLoop>

#include <functional>

class QEvent;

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

// While one lives, the user's input that its test accepts still passes during the waits
// (a cancel button and its keys); the rest stays dropped. The last one made is the one
// that holds; it gives the place back to the one before when it goes.
class SaisiePermise {
public:
    using Test = std::function<bool(QObject *receveur, QEvent *evenement)>;
    explicit SaisiePermise(Test test);
    ~SaisiePermise();
    SaisiePermise(const SaisiePermise &) = delete;
    SaisiePermise &operator=(const SaisiePermise &) = delete;

    // Whether the input event, on its way to the receiver, may pass now.
    static bool permet(QObject *receveur, QEvent *evenement);

private:
    Test m_test;
    SaisiePermise *m_precedente;
};
