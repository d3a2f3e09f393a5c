#pragma once

#include <QStringList>
#include <QTemporaryDir>

// The SANE "test" backend alone, from a private configuration folder: no folder of the
// system is searched (no ":" at the end of SANE_CONFIG_DIR). The library reads the
// variable once per process: make one before the first scanner request, and keep it;
// its files may change between tests.
class ConfigurationSane {
public:
    ConfigurationSane();

    // dll.conf with that text, and test.conf with the backend's defaults followed by
    // the lines given ("depth 16", "three-pass true" ...). False when a file could not
    // be written.
    bool ecrire(const QString &dll = QStringLiteral("test\n"), const QStringList &reglages = {});

private:
    bool ecrireFichier(const QString &nom, const QString &texte);
    QTemporaryDir m_dossier;
};
