/*
 * Makes a small page, seals it with ScellerPage, spoils one thing chosen by the data row, then
 * calls RetirerPageNonGardee and looks at the disk. The page and its seal must both remain or both
 * be gone.
 */
#include "OutilsTest.h"
#include "PageGardee.h"

#include <QDir>
#include <QFile>
#include <QTest>

// What the stop does with a generated page: a page kept (sealed, and still what its seal
// says) stays for the next start; any other goes, with what is left of its seal.
class TestPageGardee : public QObject {
    Q_OBJECT
private slots:
    void retireeALArret_data();
    void retireeALArret();
};

void TestPageGardee::retireeALArret_data()
{
    QTest::addColumn<QString>("histoire");
    QTest::addColumn<bool>("reste");
    // "scellee" matches no branch of the test, so the page reaches the stop just as it was sealed.
    QTest::newRow("sealed as written") << "scellee" << true;
    QTest::newRow("no seal") << "sans sceau" << false;
    QTest::newRow("written again since it was sealed") << "reecrite" << false;
    QTest::newRow("a folder it looked at changed") << "dossier change" << false;
    QTest::newRow("a seal that is not one") << "sceau illisible" << false;
    QTest::newRow("no page, a seal left") << "sceau seul" << false;
}

void TestPageGardee::retireeALArret()
{
    QFETCH(QString, histoire);
    QFETCH(bool, reste);
    EnvironnementTest env;
    const QString dossier = env.racine() + QStringLiteral("/templates");
    // The folder has to exist before the sealing, which records its state.
    QVERIFY(QDir().mkpath(dossier + QStringLiteral("/covers")));
    const QString page = dossier + QStringLiteral("/temp.htm");
    const QString sceau = dossier + QStringLiteral("/.temp.htm.sceau");
    // Opening with WriteOnly empties an existing file, so a second call replaces the content. The
    // file is closed on return, before anything reads it.
    const auto ecrire = [](const QString &chemin, const QByteArray &octets) {
        QFile f(chemin);
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
    };
    const QByteArray texte = "<html><body>Films</body></html>";
    QVERIFY(ecrire(page, texte));
    DecoupagePage d;
    // Both are 31, the length of the text, for a page with a single element.
    d.debutFin = d.taille = texte.size();
    d.elements = 1;
    d.parts = {0};
    d.premiers = {0};
    if (histoire != QLatin1String("sans sceau"))
        QVERIFY(
            ScellerPage(page, {QByteArray("empreinte"),
                               {{dossier + QStringLiteral("/covers"), EtatChemin(dossier + QStringLiteral("/covers"))}},
                               d}));
    if (histoire == QLatin1String("reecrite")) {
        // The pause lets the modification time differ from the sealed one; the page also grows
        // from 31 to 39 bytes.
        QTest::qWait(20);
        QVERIFY(ecrire(page, texte + "<!-- -->"));
    } else if (histoire == QLatin1String("dossier change")) {
        QTest::qWait(20);
        // The page is untouched: adding an entry changes the folder named in the seal.
        QVERIFY(ecrire(dossier + QStringLiteral("/covers/nouvelle.jpg"), "x"));
    } else if (histoire == QLatin1String("sceau illisible")) {
        // Replaces a good seal while the page stays intact, so the removal rests on the seal
        // alone.
        QVERIFY(ecrire(sceau, "pas un sceau\n"));
    } else if (histoire == QLatin1String("sceau seul")) {
        QVERIFY(QFile::remove(page));
    }
    RetirerPageNonGardee(page);
    QCOMPARE(QFile::exists(page), reste);
    if (reste) {
        QVERIFY(QFile::exists(sceau));
        // Being on disk is not enough: asked with the fingerprint it was sealed with, the page
        // must still count as up to date.
        QVERIFY(PageAJour(page, QByteArray("empreinte")).has_value());
    }
    QCOMPARE(QFile::exists(sceau), reste);
}

QTEST_GUILESS_MAIN(TestPageGardee)
#include "tst_pagegardee.moc"
