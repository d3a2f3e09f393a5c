#include "Base.h"
#include "LectureParTranches.h"
#include "OutilsTest.h"

#include <QScopeGuard>
#include <QTest>

namespace {

// Rows of a table with gaps between their rowids (deletes), a Null number and a Null name.
const char *const kTable = R"(
CREATE TABLE Noms (N INTEGER, Nom TEXT);
INSERT INTO Noms (rowid, N, Nom) VALUES (1, 10, 'Un'), (2, 20, 'Deux'), (3, NULL, 'Sans numéro'), (5, 50, NULL),
  (6, 60, 'Six'), (9, 90, 'Neuf'), (10, 100, 'Dix'), (11, 110, 'Onze');
)";

struct Lue {
    qint64 rowid;
    QVariant numero, nom;
};

QList<Lue> toutLire(LectureParTranches &lecture)
{
    QList<Lue> lues;
    while (lecture.suivant())
        lues << Lue{lecture.rowid(), lecture.ligne().valeur(0), lecture.ligne().valeur(1)};
    return lues;
}

} // namespace

class TestLectureParTranches : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void chaqueLigneUneFois_data();
    void chaqueLigneUneFois();
    void fichierLacheEntreLesTranches();
    void tableSansRowid();
    void arret();
    void tableIllisible();
    void comptage();

private:
    EnvironnementTest m_env;
    QString m_fichier;
};

void TestLectureParTranches::init()
{
    m_fichier = CopierCatalogueVide(m_env.racine() + QStringLiteral("/tranches.ctg"));
    QVERIFY(!m_fichier.isEmpty());
    Base base = Base::ouvrir(m_fichier);
    QVERIFY(base.executerScript(QString::fromUtf8(kTable)));
}

void TestLectureParTranches::cleanup()
{
    LectureParTranches::LimiterTranchesPourEssais(0);
    QFile::remove(m_fichier);
}

void TestLectureParTranches::chaqueLigneUneFois_data()
{
    QTest::addColumn<int>("lignes"); // rows of a slice; 0: by time
    QTest::newRow("by time") << 0;
    QTest::newRow("one row a slice") << 1;
    QTest::newRow("two rows a slice") << 2;
    QTest::newRow("three rows a slice") << 3;
    QTest::newRow("a slice ending on the last row") << 8;
}

void TestLectureParTranches::chaqueLigneUneFois()
{
    // Every row once, in rowid order, with its values, whatever the slices.
    QFETCH(int, lignes);
    LectureParTranches::LimiterTranchesPourEssais(lignes);
    Base base = Base::ouvrir(m_fichier);
    LectureParTranches lecture(base, QStringLiteral("N, Nom"), QStringLiteral("Noms"), {}, {{1, 2}});
    QVERIFY(lecture.parRowid());
    const QList<Lue> lues = toutLire(lecture);
    QVERIFY2(lecture.ok(), qPrintable(lecture.erreur()));
    QList<qint64> rowids;
    QStringList noms;
    for (const Lue &l : lues) {
        rowids << l.rowid;
        noms << (l.nom.isNull() ? QStringLiteral("(nul)") : l.nom.toString());
    }
    QCOMPARE(rowids, (QList<qint64>{1, 2, 3, 5, 6, 9, 10, 11}));
    // The names cut to two characters; a Null stays Null.
    QCOMPARE(noms, (QStringList{"Un", "De", "Sa", "(nul)", "Si", "Ne", "Di", "On"}));
    QVERIFY(lues[2].numero.isNull());
    QCOMPARE(lues[7].numero.toLongLong(), 110);
}

void TestLectureParTranches::fichierLacheEntreLesTranches()
{
    // A slice taken, the file is let go while the caller works on its rows: another connection
    // writes at once, without waiting. A row it adds after the last one read comes in its
    // turn; one it deletes ahead does not.
    LectureParTranches::LimiterTranchesPourEssais(3);
    Base base = Base::ouvrir(m_fichier);
    LectureParTranches lecture(base, QStringLiteral("N, Nom"), QStringLiteral("Noms"));
    QVERIFY(lecture.suivant());
    QCOMPARE(lecture.rowid(), 1);
    // A connection that never waits for another's lock.
    Base autre = Base::ouvrirAPart(m_fichier, [] { return true; });
    for (const char *sql : {"BEGIN EXCLUSIVE", "INSERT INTO Noms (rowid, N, Nom) VALUES (12, 120, 'Douze')",
                            "DELETE FROM Noms WHERE rowid = 6", "COMMIT"})
        QVERIFY2(autre.executer(QLatin1String(sql)), qPrintable(autre.derniereErreur()));
    QList<qint64> rowids{lecture.rowid()};
    while (lecture.suivant())
        rowids << lecture.rowid();
    QVERIFY(lecture.ok());
    QCOMPARE(rowids, (QList<qint64>{1, 2, 3, 5, 9, 10, 11, 12}));
}

void TestLectureParTranches::tableSansRowid()
{
    // Read whole, in one statement.
    Base base = Base::ouvrir(m_fichier);
    QVERIFY(base.executerScript(QStringLiteral("CREATE TABLE Paires (A INTEGER PRIMARY KEY, B TEXT) WITHOUT ROWID; "
                                               "INSERT INTO Paires VALUES (2, 'b'), (1, 'a'), (3, 'c');")));
    LectureParTranches::LimiterTranchesPourEssais(1);
    LectureParTranches lecture(base, QStringLiteral("A, B"), QStringLiteral("Paires"));
    QVERIFY(!lecture.parRowid());
    QStringList lus;
    while (lecture.suivant())
        lus << lecture.ligne().texte(1);
    QVERIFY(lecture.ok());
    QCOMPARE(lus, (QStringList{"a", "b", "c"}));
}

void TestLectureParTranches::arret()
{
    // Asked between two slices: the reading ends there.
    LectureParTranches::LimiterTranchesPourEssais(2);
    Base base = Base::ouvrir(m_fichier);
    int demandes = 0;
    LectureParTranches lecture(base, QStringLiteral("N"), QStringLiteral("Noms"), [&demandes] {
        ++demandes;
        return demandes == 2;
    });
    int lues = 0;
    while (lecture.suivant())
        ++lues;
    QCOMPARE(lues, 4);
    QCOMPARE(demandes, 2);
    QVERIFY(lecture.arretee());
}

void TestLectureParTranches::tableIllisible()
{
    Base base = Base::ouvrir(m_fichier);
    LectureParTranches absente(base, QStringLiteral("N"), QStringLiteral("Absente"));
    QVERIFY(!absente.suivant());
    QVERIFY(!absente.ok());
    QVERIFY2(absente.erreur().contains(QLatin1String("la table Absente manque")), qPrintable(absente.erreur()));
    LectureParTranches vide;
    QVERIFY(!vide.suivant());
    QVERIFY(!vide.ok());
}

void TestLectureParTranches::comptage()
{
    LectureParTranches::LimiterTranchesPourEssais(3);
    Base base = Base::ouvrir(m_fichier);
    const std::optional<Comptage> c = CompterParTranches(base, QStringLiteral("Noms"), QStringLiteral("N > 50"));
    QVERIFY(c);
    QCOMPARE(c->lignes, 8);
    QCOMPARE(c->vraies, 4);
    QString erreur;
    QVERIFY(!CompterParTranches(base, QStringLiteral("Absente"), QStringLiteral("1"), &erreur));
    QVERIFY(!erreur.isEmpty());
}

QTEST_GUILESS_MAIN(TestLectureParTranches)
#include "tst_lecturepartranches.moc"
