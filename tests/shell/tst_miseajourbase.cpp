/*
 * Runs the catalogue upgrade on SQLite files built for the purpose and checks the resulting
 * columns, tables and data. Old or partial catalogues come from SQL scripts, current ones from a
 * copy of the empty catalogue, which also serves as the reference for the expected layout. The
 * tests cover a full upgrade, a second run that must change nothing, steps that work
 * independently, a missing file, and the agreement between the format table and the real
 * catalogue. Connections opened to inspect a file are closed or go out of scope before that file
 * is upgraded again or hashed.
 */
#include "Base.h"
#include "FormatCatalogue.h"
#include "General.h"
#include "OutilsTest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

namespace {

// A catalogue of the shape older versions shipped: none of the later columns or tables.
const char *const kAncienSchema = R"(
CREATE TABLE LFilms (NFilm INTEGER, TFilm TEXT, Photo1 TEXT, Photo2 TEXT, BA1 TEXT, BA2 TEXT, Site1 TEXT, Site2 TEXT, Son1 TEXT, Son2 TEXT);
CREATE TABLE Acteur (NActeur INTEGER, Nom TEXT, DateNaissance TEXT, LieuNaissance TEXT, PhotoArtiste1 TEXT, PhotoArtiste2 TEXT,
  Bio1 TEXT, Bio2 TEXT, Site1 TEXT, Site2 TEXT, BA1 TEXT, BA2 TEXT, Observ1 TEXT, Observ2 TEXT);
CREATE TABLE Realis (NReal INTEGER, Nom TEXT, DateNaissance TEXT, LieuNaissance TEXT, PhotoArtiste1 TEXT, PhotoArtiste2 TEXT,
  Bio1 TEXT, Bio2 TEXT, Site1 TEXT, Site2 TEXT, BA1 TEXT, BA2 TEXT, Observ1 TEXT, Observ2 TEXT);
CREATE TABLE Pret (NPret INTEGER, Nom TEXT);
CREATE TABLE Support (NSupport INTEGER, Nom TEXT, dtotale INTEGER, drestante INTEGER, Standard INTEGER, Photo1 TEXT, Photo2 TEXT,
  NTSupport INTEGER, NbDisks INTEGER, NbFaces INTEGER, NbCouche INTEGER, Zone INTEGER, ccaption INTEGER, DateAchat TEXT,
  PrixAchat REAL, NbChapitre INTEGER, cavclv INTEGER);
INSERT INTO LFilms VALUES (1, 'L''AMOUR', 'c:\covers\a.jpg', '', '', '', '', '', '', '');
INSERT INTO Acteur (NActeur, Nom) VALUES (3, 'Jean Gabin');
INSERT INTO Pret VALUES (2, 'Paul');
INSERT INTO Support (NSupport, Nom) VALUES (5, 'Boîte 5');
)";

// Describes a catalogue as one sorted line per table, such as "Pret: NPret,Nom". Column order is
// part of the text, so two tables with the same columns in a different order compare as different.
QStringList forme(const QString &chemin)
{
    Base base = Base::ouvrir(chemin);
    QStringList f;
    Requete r = base.requete(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"));
    while (r.suivant()) {
        const QString table = r.valeur(0).toString();
        f << table + QStringLiteral(": ") + base.colonnes(table).join(QLatin1Char(','));
    }
    return f;
}

} // namespace

// The tests share the directory of m_env, so each one uses file names of its own; absent.ctg in
// particular must not be created by another test.
class TestMiseAJourBase : public QObject {
    Q_OBJECT
private slots:
    void ancienCatalogue();
    void catalogueActuelInchange();
    void etapesIndependantes();
    void fichierAbsent();
    void formatDuCatalogue();

private:
    QString fabriquer(const QString &nom, const QString &script);
    EnvironnementTest m_env;
};

// Builds a catalogue from an SQL script and returns its path, or an empty string when the script
// fails. A file already bearing that name is emptied first.
QString TestMiseAJourBase::fabriquer(const QString &nom, const QString &script)
{
    const QString chemin = m_env.racine() + QLatin1Char('/') + nom;
    // SQLite accepts a zero-byte file as an empty database, so creating the file is enough before
    // it is opened.
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.close();
    Base base = Base::ouvrir(chemin);
    return base.executerScript(script) ? chemin : QString();
}

// Upgrades a catalogue with the old layout, checks what was added and what was kept, then upgrades
// it again.
void TestMiseAJourBase::ancienCatalogue()
{
    // The script holds an accented letter in "Boîte 5", hence the decoding from UTF-8.
    const QString chemin = fabriquer(QStringLiteral("ancien.ctg"), QString::fromUtf8(kAncienSchema));
    QVERIFY(!chemin.isEmpty());
    General::MettreAJourBase(chemin);
    {
        // The block ends the life of this connection before the file is hashed and upgraded a
        // second time.
        Base base = Base::ouvrir(chemin);
        // LFilms starts with ten columns, so mid(10) keeps just what the upgrade appended. An
        // extra column, a missing one or a swapped pair fails the comparison. The offsets 14 and
        // 17 below follow the same rule for the other tables.
        QCOMPARE(base.colonnes(QStringLiteral("LFilms")).mid(10),
                 (QStringList{QStringLiteral("Histoire"), QStringLiteral("Commentaire")}));
        QCOMPARE(base.colonnes(QStringLiteral("Acteur")).mid(14),
                 (QStringList{QStringLiteral("Bio"), QStringLiteral("Observ")}));
        QCOMPARE(base.colonnes(QStringLiteral("Realis")).mid(14),
                 (QStringList{QStringLiteral("Bio"), QStringLiteral("Observ")}));
        QCOMPARE(base.colonnes(QStringLiteral("Pret")),
                 (QStringList{QStringLiteral("NPret"), QStringLiteral("Nom"), QStringLiteral("Email"),
                              QStringLiteral("Telephone"), QStringLiteral("Adresse")}));
        QCOMPARE(base.colonnes(QStringLiteral("Support")).mid(17),
                 (QStringList{QStringLiteral("PersPret"), QStringLiteral("DatePret")}));
        // The old script creates none of the next four tables, so their full column lists are
        // compared.
        QCOMPARE(base.colonnes(QStringLiteral("GalerieArtiste")),
                 (QStringList{QStringLiteral("NumArtiste"), QStringLiteral("CodeArtiste"), QStringLiteral("NumPhoto"),
                              QStringLiteral("NomPhoto")}));
        QCOMPARE(base.colonnes(QStringLiteral("FichiersFilm")),
                 (QStringList{QStringLiteral("NFilm"), QStringLiteral("Rang"), QStringLiteral("Nom"),
                              QStringLiteral("Chemin")}));
        QCOMPARE(base.colonnes(QStringLiteral("Playlist")), QStringList{QStringLiteral("Cle")});
        QCOMPARE(base.colonnes(QStringLiteral("Galerie")),
                 (QStringList{QStringLiteral("NumFilm"), QStringLiteral("NumPhoto"), QStringLiteral("NomPhoto")}));
        // Rows and values untouched.
        QCOMPARE(base.valeur(QStringLiteral("SELECT TFilm || Photo1 FROM LFilms WHERE NFilm = 1")).toString(),
                 QStringLiteral("L'AMOURc:\\covers\\a.jpg"));
        // Rows that existed before the upgrade hold NULL in an added column, not an empty string.
        QVERIFY(base.valeur(QStringLiteral("SELECT Histoire FROM LFilms")).isNull());
        QCOMPARE(base.valeur(QStringLiteral("SELECT Nom FROM Pret WHERE NPret = 2")).toString(),
                 QStringLiteral("Paul"));
        // The surviving row also matters to the width check that follows: an UPDATE on an empty
        // table would succeed whatever the value, whereas here the six characters must be refused.
        QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Support")).toInt(), 1);
        // The later text columns keep their widths.
        QVERIFY(!base.executer(QStringLiteral("UPDATE Support SET PersPret = '123456'")));
        // An INSERT without column names needs exactly as many values as the table has columns,
        // three here; the row is removed straight afterwards.
        QVERIFY(base.executer(QStringLiteral("INSERT INTO Galerie VALUES (1, 1, 'a.jpg')")));
        QVERIFY(base.executer(QStringLiteral("DELETE FROM Galerie")));
    }
    // The upgraded tables have the columns of a new catalogue, in the same order.
    const QString neuf = CopierCatalogueVide(m_env.racine() + QStringLiteral("/neuf.ctg"));
    // The comparison goes one way: each table of the upgraded file must exist identically in the
    // new catalogue, but the new catalogue may have tables that the upgraded one lacks.
    const QStringList formeNeuve = forme(neuf);
    for (const QString &table : forme(chemin))
        QVERIFY2(formeNeuve.contains(table), qPrintable(table));

    // The hash is taken after the first upgrade, so equality shows that a second run leaves the
    // file's content as it was.
    const QByteArray avant = EmpreinteFichier(chemin);
    General::MettreAJourBase(chemin);
    QCOMPARE(EmpreinteFichier(chemin), avant);
}

// A catalogue that already has the current layout must come out of the upgrade with the same hash,
// so even a rewrite that kept the data but altered the bytes would fail.
void TestMiseAJourBase::catalogueActuelInchange()
{
    const QString chemin = CopierCatalogueVide(m_env.racine() + QStringLiteral("/actuel.ctg"));
    const QByteArray avant = EmpreinteFichier(chemin);
    General::MettreAJourBase(chemin);
    QCOMPARE(EmpreinteFichier(chemin), avant);
}

void TestMiseAJourBase::etapesIndependantes()
{
    // Histoire already there, no Pret table: Commentaire goes last, the other steps still run.
    const QString chemin = fabriquer(QStringLiteral("partiel.ctg"),
                                     QStringLiteral("CREATE TABLE LFilms (NFilm INTEGER, TFilm TEXT, Histoire TEXT);"
                                                    "CREATE TABLE Support (NSupport INTEGER);"));
    General::MettreAJourBase(chemin);
    Base base = Base::ouvrir(chemin);
    QCOMPARE(base.colonnes(QStringLiteral("LFilms")),
             (QStringList{QStringLiteral("NFilm"), QStringLiteral("TFilm"), QStringLiteral("Histoire"),
                          QStringLiteral("Commentaire")}));
    // A missing table that the upgrade only extends is left missing, unlike Playlist below, which
    // it creates.
    QVERIFY(!base.tableExiste(QStringLiteral("Pret")));
    QVERIFY(!base.tableExiste(QStringLiteral("Acteur")));
    // Three is NSupport plus the two appended columns, although this table lacks the other sixteen
    // of the old layout.
    QCOMPARE(base.colonnes(QStringLiteral("Support")).size(), 3);
    QVERIFY(base.tableExiste(QStringLiteral("Playlist")));
}

// SQLite can create a database merely by opening its path, so the upgrade must not leave a new
// file behind when given a path that does not exist.
void TestMiseAJourBase::fichierAbsent()
{
    const QString absent = m_env.racine() + QStringLiteral("/absent.ctg");
    General::MettreAJourBase(absent);
    QVERIFY(!QFile::exists(absent));
}

void TestMiseAJourBase::formatDuCatalogue()
{
    // The format the check compares with is the empty catalogue's, table by table, column by
    // column; an older catalogue lacks only what the upgrade appends, and has it afterwards.
    const QString vide = CopierCatalogueVide(m_env.racine() + QStringLiteral("/vide.ctg"));
    QVERIFY(!vide.isEmpty());
    QStringList attendu;
    for (const TableFormat &t : FormatCatalogue())
        attendu << t.nom + QStringLiteral(": ") + t.colonnes.join(QLatin1Char(','));
    // The names from forme come sorted by the query, so the expected lines are put in order too
    // before the lists are compared.
    attendu.sort();
    QCOMPARE(attendu, forme(vide));
    // The lower-case name checks that the lookup ignores case. The field livrees counts the
    // columns an old catalogue already has: 10 of the 12 in LFilms and 17 of the 19 in Support,
    // but all 3 in Galerie, since the upgrade adds that table whole.
    QCOMPARE(TableDuFormat(QStringLiteral("lfilms"))->livrees, 10);
    QCOMPARE(TableDuFormat(QStringLiteral("Support"))->livrees, 17);
    QCOMPARE(TableDuFormat(QStringLiteral("Galerie"))->livrees, 3);

    const QString ancien = fabriquer(QStringLiteral("ancien-format.ctg"), QString::fromUtf8(kAncienSchema));
    Base base = Base::ouvrir(ancien);
    // Before the upgrade, lacking the later columns must not count as a deviation from the format.
    // Tables unknown to the format are skipped, as the lookup gives a null pointer for them.
    for (const QString &table : base.tables())
        if (const TableFormat *t = TableDuFormat(table))
            QVERIFY2(EcartAuFormat(*t, base.colonnes(table)).isEmpty(), qPrintable(table));
    // The upgrade opens the file by its path, so this connection is closed first and a new one
    // reads the result.
    base.fermer();
    QVERIFY(General::MettreAJourBase(ancien));
    base = Base::ouvrir(ancien);
    // Once upgraded, the same tables must match the format in full, column order included.
    for (const QString &table : base.tables())
        if (const TableFormat *t = TableDuFormat(table))
            QCOMPARE(base.colonnes(table), t->colonnes);
}

// These tests use files and SQL but no widgets, so they run without a graphical application
// object.
QTEST_GUILESS_MAIN(TestMiseAJourBase)
#include "tst_miseajourbase.moc"
