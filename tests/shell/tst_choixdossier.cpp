/*
 * Checks what General::ChoisirDossier gives back for each answer of the folder dialog, which
 * General::DefinirChoixDossier replaces with a lambda. A real folder and a real file are made once
 * under the test's root, so that the rows can tell a usable folder from a file and from a missing
 * path.
 */
#include "ChoixDossier.h"
#include "OutilsTest.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestChoixDossier : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(m_env.racine() + QStringLiteral("/Films")));
        QFile(m_env.racine() + QStringLiteral("/fichier.avi")).open(QIODevice::WriteOnly);
    }
    // An empty function takes the place of the last row's lambda once the tests are over.
    void cleanupTestCase() { General::DefinirChoixDossier({}); }

    // What the dialog returns, "%R" standing for the test's folder, and what the caller gets.
    void choix_data()
    {
        QTest::addColumn<QString>("dialogue");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("folder") << "%R/Films"
                                << "%R/Films";
        QTest::newRow("trailing slash") << "%R/Films/"
                                        << "%R/Films";
        QTest::newRow("doubled and dot parts") << "%R//Films/./"
                                               << "%R/Films";
        QTest::newRow("root") << "/"
                              << "/";
        QTest::newRow("cancel") << ""
                                << "";
        QTest::newRow("not a folder") << "%R/fichier.avi"
                                      << "";
        QTest::newRow("missing") << "%R/Absent"
                                 << "";
    }
    void choix()
    {
        QFETCH(QString, dialogue);
        QFETCH(QString, attendu);
        // Rows without %R, such as "/" and the empty text of a cancel, pass through both
        // replacements unchanged.
        dialogue.replace(QLatin1String("%R"), m_env.racine());
        attendu.replace(QLatin1String("%R"), m_env.racine());
        // The lambda owns a copy of the text, so it stays valid until the next row replaces it.
        General::DefinirChoixDossier([dialogue] { return dialogue; });
        QCOMPARE(General::ChoisirDossier(), attendu);
    }

private:
    EnvironnementTest m_env;
};

QTEST_MAIN(TestChoixDossier)
#include "tst_choixdossier.moc"
