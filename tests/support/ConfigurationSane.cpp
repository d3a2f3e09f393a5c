#include "ConfigurationSane.h"

#include <QFile>

ConfigurationSane::ConfigurationSane() { qputenv("SANE_CONFIG_DIR", QFile::encodeName(m_dossier.path())); }

bool ConfigurationSane::ecrire(const QString &dll, const QStringList &reglages)
{
    // A fixed resolution and area: the backend's built-in ones give an empty picture.
    QStringList lignes{QStringLiteral("number_of_devices 2"),
                       QStringLiteral("mode Gray"),
                       QStringLiteral("depth 8"),
                       QStringLiteral("hand-scanner false"),
                       QStringLiteral("three-pass false"),
                       QStringLiteral("three-pass-order RGB"),
                       QStringLiteral("resolution_min 1.0"),
                       QStringLiteral("resolution_max 1200.0"),
                       QStringLiteral("resolution_quant 1.0"),
                       QStringLiteral("resolution 50.0"),
                       QStringLiteral("test-picture \"Color pattern\""),
                       QStringLiteral("read-limit false"),
                       QStringLiteral("read-limit-size 1"),
                       QStringLiteral("read-delay false"),
                       QStringLiteral("read-delay-duration 1000"),
                       QStringLiteral("read-status-code \"Default\""),
                       QStringLiteral("geometry_min 0.0"),
                       QStringLiteral("geometry_max 200.0"),
                       QStringLiteral("geometry_quant 1.0"),
                       QStringLiteral("tl_x 0.0"),
                       QStringLiteral("tl_y 0.0"),
                       QStringLiteral("br_x 80.0"),
                       QStringLiteral("br_y 100.0")};
    lignes += reglages;
    return ecrireFichier(QStringLiteral("dll.conf"), dll) &&
           ecrireFichier(QStringLiteral("test.conf"), lignes.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

bool ConfigurationSane::ecrireFichier(const QString &nom, const QString &texte)
{
    QFile f(m_dossier.filePath(nom));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(texte.toUtf8()) >= 0 && f.flush();
}
