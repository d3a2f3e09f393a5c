#pragma once

#include <QProcess>
#include <QString>

// A lock on a database file held by another program: the sqlite3 program in the middle of a
// write of its own, from the construction (which returns once the lock is held) until
// liberer() or the destruction. An exclusive one also holds off every read, once the reads
// going on have ended.
class VerrouExterne {
public:
    explicit VerrouExterne(const QString &fichier, bool exclusif = false);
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
