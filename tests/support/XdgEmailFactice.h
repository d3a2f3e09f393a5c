#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A stand-in for xdg-email, alone on PATH while it lives: it records the arguments of
// its last run and exits with the code asked. Other stand-ins (xdg-open, xdg-mime) may be
// put beside it.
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
    // Puts a shell script of that name on the PATH, its body after the "#!/bin/sh" line.
    bool ajouterProgramme(const QString &nom, const QByteArray &corps) const;
    bool appele() const;
    // The arguments of the last run, each whole (line breaks included).
    QStringList arguments() const;

private:
    QString m_dossier;
    QByteArray m_cheminAvant;
};
