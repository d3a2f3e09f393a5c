/*
 * Puts OuvrirAvecProgrammeAssocie through its two duties: deciding which requests may go to the
 * desktop, and reporting what became of the program afterwards. The first test lets BureauFactice
 * collect the addresses handed over and compares them in encoded form. The second puts shell
 * scripts in the place of xdg-open and xdg-mime on PATH, and follows the answer through the return
 * value, the reason and a callback that comes later. Both work on the one file that initTestCase
 * creates in the folder of m_env.
 */
#include "BureauFactice.h"
#include "OutilsTest.h"
#include "Ouverture.h"
#include "XdgEmailFactice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

class TestOuverture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The blank and the "#" are there on purpose: both must be encoded in a file link, and a
        // bare "#" would cut the path short by starting a fragment. Opening for writing is enough
        // to create the file, which stays empty.
        QFile f(m_env.racine() + QStringLiteral("/bande annonce #1.avi"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(QDir().mkpath(m_env.racine() + QStringLiteral("/films")));
    }

    // "%R" stands for the test's folder. An empty expectation means refused.
    void ouverture_data()
    {
        QTest::addColumn<QString>("demande");
        QTest::addColumn<QString>("attendu");
        const QString fichier = QStringLiteral("%R/bande annonce #1.avi");
        // The expected link for the file above: each blank becomes %20 and "#" becomes %23, while
        // the slashes stay as they are.
        const QString urlFichier = QStringLiteral("file://%R/bande%20annonce%20%231.avi");
        QTest::newRow("regular file") << fichier << urlFichier;
        QTest::newRow("regular file, blanks around")
            << QStringLiteral("  ") + fichier + QStringLiteral(" ") << urlFichier;
        // Already encoded, so it must come out unchanged; encoding it a second time would turn %20
        // into %2520.
        QTest::newRow("file link") << QStringLiteral("file://%R/bande%20annonce%20%231.avi") << urlFichier;
        QTest::newRow("missing file") << QStringLiteral("%R/absent.avi") << QString();
        QTest::newRow("folder") << QStringLiteral("%R/films") << QString();
        QTest::newRow("file link to a folder") << QStringLiteral("file://%R/films") << QString();
        QTest::newRow("device") << QStringLiteral("/dev/null") << QString();
        QTest::newRow("file link to a device") << QStringLiteral("file:///dev/null") << QString();
        // The path after the host is that of the existing file, so only the host name "serveur"
        // can be the ground for refusing it.
        QTest::newRow("file link of another host")
            << QStringLiteral("file://serveur%R/bande%20annonce%20%231.avi") << QString();
        // Query, fragment and the encoded letter must come through byte for byte.
        QTest::newRow("http") << QStringLiteral("http://example.org/a?b=c&d=%C3%A9#e")
                              << QStringLiteral("http://example.org/a?b=c&d=%C3%A9#e");
        // Scheme and host are compared in lower case, but the path keeps its capital: "/Page" and
        // "/page" may be two pages.
        QTest::newRow("https, capitals") << QStringLiteral("HTTPS://Example.org/Page")
                                         << QStringLiteral("https://example.org/Page");
        QTest::newRow("mailto") << QStringLiteral("mailto:ami@example.org?subject=Pr%C3%AAt")
                                << QStringLiteral("mailto:ami@example.org?subject=Pr%C3%AAt");
        QTest::newRow("bare address") << QStringLiteral("www.example.org") << QStringLiteral("http://www.example.org");
        QTest::newRow("bare address, path and port") << QStringLiteral("www.example.org:8080/film?id=3")
                                                     << QStringLiteral("http://www.example.org:8080/film?id=3");
        QTest::newRow("http without host") << QStringLiteral("http:///chemin") << QString();
        QTest::newRow("ftp") << QStringLiteral("ftp://example.org/film.avi") << QString();
        QTest::newRow("smb") << QStringLiteral("smb://serveur/partage/film.avi") << QString();
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << QString();
        // Read as a URL, "C:" is a scheme of one letter, which is why "c" is among the schemes
        // given to BureauFactice below.
        QTest::newRow("drive letter") << QStringLiteral("C:\\Films\\film.avi") << QString();
        QTest::newRow("relative path") << QStringLiteral("films/film.avi") << QString();
        QTest::newRow("option-like") << QStringLiteral("--help") << QString();
        QTest::newRow("empty") << QStringLiteral("   ") << QString();
    }
    void ouverture()
    {
        QFETCH(QString, demande);
        QFETCH(QString, attendu);
        // The rows hold "%R" because they are plain text; the folder is put in here, on both
        // sides, and rows without the mark stay as they are.
        demande.replace(QLatin1String("%R"), m_env.racine());
        attendu.replace(QLatin1String("%R"), m_env.racine());
        // The list also names schemes that must be refused, such as ftp and javascript. An address
        // wrongly let through would thus show up in bureau.ouverts instead of passing unseen.
        BureauFactice bureau{{"file", "http", "https", "mailto", "ftp", "smb", "javascript", "c"}};
        QString raison;
        const bool ouvert = OuvrirAvecProgrammeAssocie(demande, &raison);
        QCOMPARE(ouvert, !attendu.isEmpty());
        if (ouvert) {
            QCOMPARE(bureau.ouverts.size(), 1);
            QCOMPARE(QString::fromLatin1(bureau.ouverts.first().toEncoded()), attendu);
        } else {
            // A refusal has two halves: nothing reached the desktop, and the caller got a text to
            // show.
            QVERIFY(bureau.ouverts.isEmpty());
            QVERIFY(!raison.isEmpty());
        }
    }

    // The desktop's opener as Debian ships it answers by its exit code, at once on a desktop;
    // where it detects none, it runs the program itself and answers with the program's own
    // end, once it is closed. The program says what it learns within a few seconds: only "no
    // program" and "no such file", never a program that ran as one that could not start.
    // Stand-ins of xdg-open on PATH; "%F" stands for the file opened.
    void programmeDuBureau_data()
    {
        // The first two columns are the bodies of the scripts, empty for a program that is absent.
        // "lance" is the expected return value; "echec" is the text expected from the callback, or
        // from the reason when "lance" is false. An empty "echec" still means one call of the
        // callback, with an empty text.
        QTest::addColumn<QString>("xdgOpen");
        QTest::addColumn<QString>("xdgMime");
        QTest::addColumn<bool>("lance");
        QTest::addColumn<QString>("echec");
        QTest::newRow("a program took it") << "exit 0"
                                           << "" << true << "";
        QTest::newRow("no program for the type, at once")
            << "echo 'xdg-open: no method available' >&2; exit 3"
            << "" << true << "Aucun programme du bureau n'est associé à %F.";
        QTest::newRow("the file gone meanwhile") << "exit 2"
                                                 << "" << true << "Le fichier %F est introuvable.";
        QTest::newRow("a file it cannot read") << "exit 5"
                                               << "" << true << "Le fichier %F ne peut pas être lu.";
        // The desktop names a program that is not installed: named, it could not start.
        QTest::newRow("the associated program is missing")
            << "exit 4"
            << "echo visionneuse.desktop" << true
            << "Le programme « Visionneuse de films (visionneuse) », que le bureau associe à %F, n'a pas pu être "
               "lancé.";
        // The viewer ran and closed with an error: it was started.
        QTest::newRow("the program failed once it ran") << "exit 4"
                                                        << "echo lecteur.desktop" << true << "";
        // xdg-mime succeeds but prints nothing, so no program can be named, and exit code 4 alone
        // is not reported as a failure.
        QTest::newRow("failed, no association known") << "exit 4"
                                                      << "exit 0" << true << "";
        QTest::newRow("another code at once") << "exit 1"
                                              << "" << true << "";
        // "$$" is the script's own process number. SIGKILL cannot be trapped, so this row leaves
        // no "fini" file behind, and the wait near the end of the test has to allow for that.
        QTest::newRow("stopped by a signal") << "kill -9 $$"
                                             << "" << true << "";
        // A viewer in the foreground, closed long after: what xdg-open says then is heard no more.
        QTest::newRow("answers long after") << "/bin/sleep 7; exit 3"
                                            << "" << true << "";
        QTest::newRow("no xdg-open") << ""
                                     << "" << false
                                     << "Le programme xdg-open (paquet xdg-utils), qui ouvre %F avec le programme du "
                                        "bureau, est introuvable.";
    }
    void programmeDuBureau()
    {
        QFETCH(QString, xdgOpen);
        QFETCH(QString, xdgMime);
        QFETCH(bool, lance);
        QFETCH(QString, echec);
        const QString fichier = m_env.racine() + QStringLiteral("/bande annonce #1.avi");
        echec.replace(QLatin1String("%F"), fichier);
        const QString recu = m_env.racine() + QStringLiteral("/recu");
        const QString fin = m_env.racine() + QStringLiteral("/fini");
        // The rows share these two files; one left by the row before would pass for the work of
        // this one.
        QFile::remove(recu);
        QFile::remove(fin);
        // Alone on PATH with the stand-ins of the row; xdg-open says when it ends.
        XdgEmailFactice seul(m_env.racine() + QStringLiteral("/bin%1").arg(QTest::currentDataTag()));
        // The script first writes its argument count and first argument to "recu", as in
        // "1|/folder/file". It then sets a trap that creates "fini" on exit, whatever the code,
        // and only then runs the body of the row.
        if (!xdgOpen.isEmpty())
            QVERIFY(seul.ajouterProgramme(QStringLiteral("xdg-open"), "printf '%s|%s' \"$#\" \"$1\" > '" +
                                                                          QFile::encodeName(recu) + "'\ntrap \": > '" +
                                                                          QFile::encodeName(fin) + "'\" EXIT\n" +
                                                                          xdgOpen.toUtf8()));
        if (!xdgMime.isEmpty())
            QVERIFY(seul.ajouterProgramme(QStringLiteral("xdg-mime"), xdgMime.toUtf8()));
        // Two desktop entries: one whose program is installed, one whose program is not.
        QVERIFY(seul.ajouterProgramme(QStringLiteral("lecteur"), "exit 1"));
        const QString applications = m_env.racine() + QStringLiteral("/share/applications");
        QVERIFY(QDir().mkpath(applications));
        // The Name and the command in Exec make up the message: "Visionneuse de films
        // (visionneuse)". Only "lecteur" gets a script on PATH, so the other entry names a program
        // that cannot be found.
        for (const auto &[nom, contenu] : {std::pair{"visionneuse", "Name=Visionneuse de films\nExec=visionneuse %f\n"},
                                           std::pair{"lecteur", "Name=Lecteur\nExec=lecteur %f\n"}}) {
            QFile entree(applications + QStringLiteral("/%1.desktop").arg(QLatin1String(nom)));
            QVERIFY(entree.open(QIODevice::WriteOnly));
            // The second group has a Name too. A reader that did not stop at the end of "[Desktop
            // Entry]" would take "X" for the program's name.
            entree.write(QByteArray("[Desktop Entry]\n") + contenu + "[Desktop Action x]\nName=X\n");
        }
        const QByteArray donnees = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_env.racine() + QStringLiteral("/share")));
        // A guard, because QVERIFY and QCOMPARE leave the function when they fail, and the
        // variable must not stay changed for the next rows.
        const auto rendre = qScopeGuard([&donnees] { qputenv("XDG_DATA_HOME", donnees); });

        QStringList suites;
        bool finiALaReponse = false;
        QString raison;
        QElapsedTimer chrono;
        chrono.start();
        // The callback notes each text, and also whether xdg-open had already ended at that
        // moment, which tells an early answer from one that waited.
        const bool ouvert = OuvrirAvecProgrammeAssocie(fichier, &raison, [&](const QString &e) {
            suites << e;
            finiALaReponse = QFile::exists(fin);
        });
        QCOMPARE(ouvert, lance);
        if (!lance) {
            QCOMPARE(raison, echec);
            // One round of events, so that a callback merely queued would be seen: a failed start
            // is told by the return value and the reason alone.
            QCoreApplication::processEvents();
            QVERIFY(suites.isEmpty());
            return;
        }
        // The wait runs the event loop, through which the answer comes. It allows more than the 20
        // seconds checked below, so an answer after 25 seconds fails there with its time shown.
        QTRY_VERIFY_WITH_TIMEOUT(!suites.isEmpty(), 30000);
        QCOMPARE(suites.first(), echec);
        // Within a few seconds, however long the program runs (generous for a loaded machine).
        QVERIFY2(chrono.elapsed() < 20000, qPrintable(QString::number(chrono.elapsed())));
        if (xdgOpen.contains(QLatin1String("sleep")))
            QVERIFY(!finiALaReponse);
        // Once only, even when xdg-open ends later.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fin) || xdgOpen.startsWith(QLatin1String("kill")), 30000);
        // A little longer in the event loop once the script has ended, to leave time for a second
        // call of the callback, which would be one too many.
        QTest::qWait(100);
        QCOMPARE(suites.size(), 1);
        // The file goes alone, by its path.
        QFile r(recu);
        QVERIFY(r.open(QIODevice::ReadOnly));
        // One argument, and it is the plain path with its blank and "#", not the encoded file link
        // that the other test expects.
        QCOMPARE(QString::fromUtf8(r.readAll()), QStringLiteral("1|") + fichier);
    }

private:
    EnvironnementTest m_env;
};

QTEST_MAIN(TestOuverture)
#include "tst_ouverture.moc"
