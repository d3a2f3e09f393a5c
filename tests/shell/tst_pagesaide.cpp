/*
 * Reads the shipped help folder as plain text, without a browser, to check that it stands by
 * itself. initTestCase lists the folder once and the tests work from that list: the pages are
 * checked one at a time, then the style sheet, then the walk through the links from index.htm.
 * Links are found by regular expression, so an href or src counts when it is in lower case with
 * double quotes.
 */
#include "OutilsTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

namespace {

// When the file cannot be opened, returns an empty text and leaves *utf8Valide as it was; callers
// therefore start it at false.
QString Lire(const QString &chemin, bool *utf8Valide)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The decoder remembers invalid bytes, where QString::fromUtf8 would replace them without a
    // word.
    QStringDecoder decodeur(QStringDecoder::Utf8);
    const QString texte = decodeur.decode(f.readAll());
    *utf8Valide = !decodeur.hasError();
    return texte;
}

} // namespace

// The shipped help, as the program folder receives it: its pages and their links.
class TestPagesAide : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_dossier = DossierLivreTest() + QStringLiteral("/aide");
        m_noms = QDir(m_dossier).entryList(QDir::Files);
        // A missing folder gives an empty list, and page_data would then have no page to offer;
        // this stops the run first.
        QVERIFY(m_noms.contains(QStringLiteral("index.htm")));
    }

    // Every page: UTF-8 saying so, the one style sheet, no script, nothing from the network,
    // and every link leads to a file of the folder written in its exact case.
    void page_data()
    {
        QTest::addColumn<QString>("nom");
        for (const QString &nom : std::as_const(m_noms))
            if (nom.endsWith(QLatin1String(".htm")))
                QTest::newRow(qPrintable(nom)) << nom;
    }
    void page()
    {
        QFETCH(QString, nom);
        bool utf8 = false;
        const QString texte = Lire(m_dossier + QLatin1Char('/') + nom, &utf8);
        QVERIFY(utf8);
        QVERIFY(texte.contains(QLatin1String("<meta charset=\"utf-8\">")));
        // Exactly one link element, and the next check says which: together they rule out a second
        // sheet.
        QCOMPARE(texte.count(QLatin1String("<link ")), 1);
        QVERIFY(texte.contains(QLatin1String("<link rel=\"stylesheet\" href=\"style.css\">")));
        QVERIFY(!texte.contains(QLatin1String("<script"), Qt::CaseInsensitive));
        QVERIFY(!texte.contains(QLatin1String("style="), Qt::CaseInsensitive));
        QVERIFY(!texte.contains(QLatin1String("<iframe"), Qt::CaseInsensitive));
        static const QRegularExpression lien(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
        for (auto it = lien.globalMatch(texte); it.hasNext();) {
            const QString cible = it.next().captured(1);
            // The colon rules out http:, mailto: and data:; the slash rules out subfolders and
            // absolute paths.
            QVERIFY2(!cible.contains(QLatin1Char(':')) && !cible.contains(QLatin1Char('/')), qPrintable(cible));
            // "menus.htm#edition" is looked up as "menus.htm". A link made of a fragment alone
            // gives an empty name and fails. The lookup is case-sensitive whatever the file
            // system.
            const QString fichier = cible.section(QLatin1Char('#'), 0, 0);
            QVERIFY2(m_noms.contains(fichier), qPrintable(nom + QStringLiteral(" -> ") + cible));
        }
    }

    void feuilleDeStyle()
    {
        bool utf8 = false;
        const QString texte = Lire(m_dossier + QStringLiteral("/style.css"), &utf8);
        QVERIFY(utf8 && !texte.isEmpty());
        // A sheet loads other files through url( or @import; without them, the links in the pages
        // tell the whole story.
        QVERIFY(!texte.contains(QLatin1String("url("), Qt::CaseInsensitive));
        QVERIFY(!texte.contains(QLatin1String("@import"), Qt::CaseInsensitive));
    }

    // From the start page, the links reach a page for each of the fifteen pages, the two
    // windows, the menus, the shortcuts and the look, and every file of the folder.
    void toutEstAtteint()
    {
        QSet<QString> atteintes{QStringLiteral("index.htm")};
        QStringList aVoir{QStringLiteral("index.htm")};
        // Stops at the "#", so "prets.htm#liste" gives "prets.htm"; a fragment alone gives an
        // empty name, which is not in the folder.
        static const QRegularExpression lien(QStringLiteral("(?:href|src)=\"([^\"#]*)"));
        while (!aVoir.isEmpty()) {
            bool utf8 = false;
            const QString texte = Lire(m_dossier + QLatin1Char('/') + aVoir.takeFirst(), &utf8);
            for (auto it = lien.globalMatch(texte); it.hasNext();) {
                const QString cible = it.next().captured(1);
                // A file is marked before its page is read, so it is queued once at most and the
                // walk ends even when pages link back to each other.
                if (m_noms.contains(cible) && !atteintes.contains(cible)) {
                    atteintes.insert(cible);
                    // Images and the style sheet count as reached but are not searched for links.
                    if (cible.endsWith(QLatin1String(".htm")))
                        aVoir << cible;
                }
            }
        }
        const QStringList attendues{"catalogue.htm",   "prets.htm",          "statistiques.htm",   "impression.htm",
                                    "acquisition.htm", "reparation.htm",     "aide.htm",           "basesamis.htm",
                                    "editionweb.htm",  "saisiemanuelle.htm", "basesdedonnees.htm", "moviecovers.htm",
                                    "webcreator.htm",  "creationfacile.htm", "playlist.htm",       "pleinecran.htm",
                                    "envoimail.htm",   "menus.htm",          "raccourcis.htm",     "apparence.htm"};
        for (const QString &page : attendues)
            QVERIFY2(atteintes.contains(page), qPrintable(page));
        // The converse of the loop above: a file that no link reaches fails, even if it is not
        // among the expected names.
        for (const QString &nom : std::as_const(m_noms))
            QVERIFY2(atteintes.contains(nom), qPrintable(nom));
    }

private:
    QString m_dossier;
    QStringList m_noms;
};

QTEST_GUILESS_MAIN(TestPagesAide)
#include "tst_pagesaide.moc"
