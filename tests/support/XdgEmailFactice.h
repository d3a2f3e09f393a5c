#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A stand-in for xdg-email, alone on PATH while it lives: it records the arguments of
// its last run and exits with the code asked.
class XdgEmailFactice {
public:
    explicit XdgEmailFactice(const QString &dossier);
    ~XdgEmailFactice();
    XdgEmailFactice(const XdgEmailFactice &) = delete;
    XdgEmailFactice &operator=(const XdgEmailFactice &) = delete;

    // Exit code of the next runs; a negative code removes the program from PATH.
    void definirCode(int code);
    // Forgets the last run.
    void oublier();
    bool appele() const;
    // The arguments of the last run, each whole (line breaks included).
    QStringList arguments() const;

private:
    QString m_dossier;
    QByteArray m_cheminAvant;
};
