#pragma once

#include <QProcess>
#include <QString>

// A lock on a database file held by another program: the sqlite3 program in the middle of a
// write of its own, from the construction (which returns once the lock is held) until
// liberer() or the destruction. An exclusive one also holds off every read, once the reads
// going on have ended. Given a duration, the program lets the lock go by itself that long
// after it took it, as a user's sqlite3 session would, whatever the test is doing then.
class VerrouExterne {
public:
    explicit VerrouExterne(const QString &fichier, bool exclusif = false, int dureeMs = 0);
    ~VerrouExterne() { liberer(); }
    VerrouExterne(const VerrouExterne &) = delete;
    VerrouExterne &operator=(const VerrouExterne &) = delete;

    bool tenu() const { return m_tenu; }
    void liberer();

private:
    QString m_fichier;
    QProcess m_programme;
    bool m_tenu = false;
};
