/*
 * Checks the listing and extraction of zip archives against real files. A test puts files under
 * "source/", packs them with the zip program or builds the archive entry by entry, extracts into
 * "cible/", then compares both the result record and what is really on disk. init() replaces the
 * temporary folder before each test and each data row, so nothing carries over. Refusals are all
 * or nothing: one bad entry, even one nobody asked for, must leave the destination without a
 * single file.
 */
#include "ArchiveZip.h"
#include "OutilsArchives.h"
#include "OutilsTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets the list travel as a column of test data. The macro has to stand outside any namespace and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(QList<EntreeFabriquee>)

namespace {

constexpr qint64 kMio = 1024 * 1024;
// Far above the fixtures of the tests that are not about sizes.
constexpr LimitesArchive kLarges{64 * kMio, 64 * kMio, 1000};

// Names the direct children of a folder, files and folders alike, without going deeper. An exact
// comparison with its result therefore also catches leftovers that no test asks for.
QStringList Contenu(const QString &dossier)
{
    // Hidden and system entries are included, so a temporary dot file, a pipe or a dangling link
    // left behind would show up too.
    QStringList noms = QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Sorted by plain string order, which makes the comparisons independent of the order the
    // directory listing uses.
    noms.sort();
    return noms;
}

} // namespace

class TestArchiveZip : public QObject {
    Q_OBJECT
private slots:
    void init();
    void archiveDeFiche();
    void nomsSansCasse_data();
    void nomsSansCasse();
    void archivesRefusees_data();
    void archivesRefusees();
    void ecrasement_data();
    void ecrasement();
    void absents();
    void programmeAbsent();
    void horsLimites_data();
    void genresDEntrees_data();
    void genresDEntrees();
    void nomsAJokers_data();
    void nomsAJokers();
    void nomsEnTiret_data();
    void nomsEnTiret();
    void horsLimites();

private:
    // Paths below the test's own folder.
    QString source(const QString &nom = {}) const { return m_dossier->path() + QStringLiteral("/source/") + nom; }
    // Without a name this is the folder itself, with a slash at the end; the same holds for
    // source().
    QString cible(const QString &nom = {}) const { return m_dossier->path() + QStringLiteral("/cible/") + nom; }
    QString archive() const { return m_dossier->path() + QStringLiteral("/archive.zip"); }
    // Pairs the name looked for inside the archive with the full path it should be written to, so
    // one entry can land under another name or in a subfolder.
    FichierAttendu attendu(const QString &nom, const QString &destination) const { return {nom, cible(destination)}; }

    // One environment serves the whole run, whereas the folder below is made anew by init().
    EnvironnementTest m_env;
    std::unique_ptr<QTemporaryDir> m_dossier;
};

void TestArchiveZip::init()
{
    // Assigning the new folder destroys the previous QTemporaryDir, which deletes its files from
    // disk. That is why there is no cleanup(); the last folder goes with the test object.
    m_dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dossier->isValid());
    QVERIFY(QDir().mkpath(source()));
    QVERIFY(QDir().mkpath(cible()));
}

void TestArchiveZip::archiveDeFiche()
{
    // CR LF line ends are used on purpose: the comparison further down is byte for byte and would
    // reveal any conversion of text files.
    QVERIFY(EcrireFichierTest(source(QStringLiteral("TITANIC.film")), "TITANIC\r\nJames Cameron\r\n"));
    QVERIFY(EcrireFichierTest(source(QStringLiteral("TITANIC.JPG")), QByteArray(900, 'j')));
    QVERIFY(EcrireFichierTest(source(QStringLiteral("(c).txt")), "(c)"));
    // Packed but not requested below, like "(c).txt", to show that unrequested entries stay in the
    // archive.
    QVERIFY(EcrireFichierTest(source(QStringLiteral("sous/autre.txt")), "autre"));
    QVERIFY(!FaireZip(archive(), source(),
                      {QStringLiteral("TITANIC.film"), QStringLiteral("TITANIC.JPG"), QStringLiteral("(c).txt"),
                       QStringLiteral("sous/autre.txt")})
                 .isEmpty());

    const ListeZip liste = ListerArchive(archive());
    QCOMPARE(liste.code, 0);
    QStringList noms;
    for (const EntreeZip &entree : liste.entrees) {
        noms << entree.nom;
        // An empty answer means there is no objection to the entry; otherwise the text gives the
        // reason.
        QVERIFY(EntreeDangereuse(entree).isEmpty());
    }
    // The listing keeps the order in which the entries were packed, and a file in a subfolder
    // keeps its path with a forward slash.
    QCOMPARE(noms, (QStringList{QStringLiteral("TITANIC.film"), QStringLiteral("TITANIC.JPG"),
                                QStringLiteral("(c).txt"), QStringLiteral("sous/autre.txt")}));

    // Only the wanted files are put in place, each in its own folder.
    const ResultatExtraction resultat =
        ExtraireArchive(archive(),
                        {attendu(QStringLiteral("TITANIC.film"), QStringLiteral("movies/TITANIC.film")),
                         attendu(QStringLiteral("TITANIC.JPG"), QStringLiteral("covers/TITANIC.JPG"))},
                        kLarges);
    QVERIFY2(resultat.reussi(), qPrintable(resultat.description));
    QCOMPARE(resultat.extraits.size(), 2);
    QVERIFY(resultat.absents.isEmpty());
    QCOMPARE(LireFichierTest(cible(QStringLiteral("movies/TITANIC.film"))), QByteArray("TITANIC\r\nJames Cameron\r\n"));
    QCOMPARE(LireFichierTest(cible(QStringLiteral("covers/TITANIC.JPG"))), QByteArray(900, 'j'));
    // The test made neither folder, so extraction has to create them. "sous" and "(c).txt" are
    // missing here because they were not requested.
    QCOMPARE(Contenu(cible()), (QStringList{QStringLiteral("covers"), QStringLiteral("movies")}));
    QCOMPARE(Contenu(cible(QStringLiteral("movies"))), QStringList{QStringLiteral("TITANIC.film")});
}

void TestArchiveZip::nomsSansCasse_data()
{
    // Columns: the name in the archive, the name requested, which also serves as the destination,
    // and the name of a file already at the destination, empty for none.
    QTest::addColumn<QString>("dansArchive");
    QTest::addColumn<QString>("demande");
    QTest::addColumn<QString>("existant");
    QTest::newRow("same case") << QStringLiteral("movies.txt") << QStringLiteral("movies.txt") << QString();
    QTest::newRow("other case in the archive")
        << QStringLiteral("MOVIES.TXT") << QStringLiteral("movies.txt") << QString();
    // The file already there under another case is replaced, not doubled.
    QTest::newRow("other case at the destination")
        << QStringLiteral("TITANIC.film") << QStringLiteral("TITANIC.FILM") << QStringLiteral("titanic.Film");
    // Matching has to ignore case beyond ASCII as well: "É" in the archive answers to "é" in the
    // request.
    QTest::newRow("accented name") << QStringLiteral("AMÉLIE.film") << QStringLiteral("amélie.film") << QString();
}

void TestArchiveZip::nomsSansCasse()
{
    QFETCH(QString, dansArchive);
    QFETCH(QString, demande);
    QFETCH(QString, existant);
    QVERIFY(EcrireFichierTest(source(dansArchive), "nouveau"));
    QVERIFY(!FaireZip(archive(), source(), {dansArchive}).isEmpty());
    // The older file differs in its content, so the last comparison proves that it was really
    // replaced.
    if (!existant.isEmpty())
        QVERIFY(EcrireFichierTest(cible(existant), "ancien"));

    const ResultatExtraction resultat = ExtraireArchive(archive(), {attendu(demande, demande)}, kLarges);
    QVERIFY2(resultat.reussi(), qPrintable(resultat.description));
    QCOMPARE(resultat.extraits.size(), 1);
    // The spelling of a file already there wins: a request for "TITANIC.FILM" is written into
    // "titanic.Film". Otherwise the requested spelling is used and not the archive's, so
    // "MOVIES.TXT" arrives as "movies.txt".
    const QString ecrit = existant.isEmpty() ? demande : existant;
    QCOMPARE(resultat.extraits.first(), cible(ecrit));
    QCOMPARE(Contenu(cible()), QStringList{ecrit});
    QCOMPARE(LireFichierTest(cible(ecrit)), QByteArray("nouveau"));
}

void TestArchiveZip::archivesRefusees_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<int>("code"); // -1: any error of unzip's own
    // Rows with this code are readable archives refused for what one entry is. The rows with -1
    // cannot be read as archives at all.
    QTest::newRow("parent folder") << QStringLiteral("..") << kDezipEntreeRefusee;
    QTest::newRow("absolute") << QStringLiteral("absolu") << kDezipEntreeRefusee;
    QTest::newRow("drive letter") << QStringLiteral("lecteur") << kDezipEntreeRefusee;
    QTest::newRow("backslash") << QStringLiteral("\\") << kDezipEntreeRefusee;
    QTest::newRow("link out of the folder") << QStringLiteral("lien") << kDezipEntreeRefusee;
    QTest::newRow("encrypted") << QStringLiteral("chiffre") << kDezipEntreeRefusee;
    QTest::newRow("not an archive") << QStringLiteral("corrompu") << -1;
    QTest::newRow("cut short") << QStringLiteral("tronque") << -1;
    QTest::newRow("missing") << QStringLiteral("absent") << -1;
}

void TestArchiveZip::archivesRefusees()
{
    QFETCH(QString, cas);
    QFETCH(int, code);
    // A sibling of "cible/" that must still be empty at the end. The link in the "lien" case
    // points to it.
    const QString dehors = m_dossier->path() + QStringLiteral("/dehors");
    QVERIFY(QDir().mkpath(dehors));
    QVERIFY(EcrireFichierTest(source(QStringLiteral("TITANIC.film")), "fiche"));
    // This file exists to make the folder "sous", from which the ".." case runs zip.
    QVERIFY(EcrireFichierTest(source(QStringLiteral("sous/rien")), ""));
    const QStringList fiche{QStringLiteral("TITANIC.film")};
    QByteArray octets;

    if (cas == QLatin1String("..")) {
        QVERIFY(EcrireFichierTest(source(QStringLiteral("evil.txt")), "evil"));
        // Packed from inside "sous", so that the stored names really begin with "../". The wanted
        // sheet is stored that way too.
        octets = FaireZip(archive(), source(QStringLiteral("sous")),
                          {QStringLiteral("../TITANIC.film"), QStringLiteral("../evil.txt")});
    } else if (cas == QLatin1String("absolu") || cas == QLatin1String("lecteur")) {
        // A placeholder as long as both names that replace it, ten characters each. Renaming then
        // leaves the lengths and offsets in the zip headers valid, and the name is the one thing
        // wrong with the archive. zip would drop a leading slash by itself, hence the change
        // afterwards.
        QVERIFY(EcrireFichierTest(source(QStringLiteral("XYevil.txt")), "evil"));
        octets = FaireZip(archive(), source(), fiche + QStringList{QStringLiteral("XYevil.txt")});
        octets = RenommerEntree(octets, "XYevil.txt", cas == QLatin1String("absolu") ? "/Yevil.txt" : "C:evil.txt");
        QVERIFY(EcrireFichierTest(archive(), octets));
    } else if (cas == QLatin1String("\\")) {
        // On Unix a backslash is an ordinary character in a file name, so such a file can be
        // created and packed directly.
        QVERIFY(EcrireFichierTest(source(QStringLiteral("..\\evil.txt")), "evil"));
        octets = FaireZip(archive(), source(), fiche + QStringList{QStringLiteral("..\\evil.txt")});
    } else if (cas == QLatin1String("lien")) {
        // A link to a folder outside, then a file written through it.
        QVERIFY(QFile::link(dehors, source(QStringLiteral("lien"))));
        QVERIFY(EcrireFichierTest(dehors + QStringLiteral("/evil.txt"), "evil"));
        // "-y" stores the link itself instead of what it points to.
        octets = FaireZip(archive(), source(), fiche + QStringList{QStringLiteral("lien")}, {QStringLiteral("-y")});
        // Checked here because the next call overwrites the variable, and a failure of this first
        // step would go unnoticed.
        QVERIFY(!octets.isEmpty());
        // "-g" adds to the existing archive, so the link entry comes first and the file whose path
        // runs through it comes second.
        octets = FaireZip(archive(), source(), {QStringLiteral("lien/evil.txt")}, {QStringLiteral("-g")});
        // Removed once packed, so that the folder is empty again and anything found there later
        // was written by the extraction.
        QFile::remove(dehors + QStringLiteral("/evil.txt"));
    } else if (cas == QLatin1String("chiffre")) {
        // "-P" packs with a password, which makes the entry an encrypted one.
        octets = FaireZip(archive(), source(), fiche, {QStringLiteral("-P"), QStringLiteral("secret")});
    } else if (cas == QLatin1String("corrompu")) {
        // Six hundred equal bytes, with no zip structure to find.
        octets = QByteArray(600, 'z');
        QVERIFY(EcrireFichierTest(archive(), octets));
    } else if (cas == QLatin1String("tronque")) {
        QVERIFY(EcrireFichierTest(source(QStringLiteral("TITANIC.JPG")), QByteArray(4000, 'j')));
        // "-0" stores without compression. Otherwise the repeated bytes would shrink to almost
        // nothing; stored, they fill most of the archive, so cutting it in half falls inside the
        // picture's data and loses the directory at the end.
        octets =
            FaireZip(archive(), source(), fiche + QStringList{QStringLiteral("TITANIC.JPG")}, {QStringLiteral("-0")});
        octets.truncate(octets.size() / 2);
        QVERIFY(EcrireFichierTest(archive(), octets));
    } else {
        // No archive is written in this case. The variable gets a value merely to pass the check
        // that follows.
        octets = "absent";
    }
    // Guards against a false success: if zip had failed, the extraction would be refused for a
    // reason other than the one under test.
    QVERIFY(!octets.isEmpty());

    // The harmful names are requested as well. A requested name missing from the archive is not an
    // error by itself, so the failure must come from the archive and not from this list.
    const ResultatExtraction resultat =
        ExtraireArchive(archive(),
                        {attendu(QStringLiteral("TITANIC.film"), QStringLiteral("TITANIC.film")),
                         attendu(QStringLiteral("evil.txt"), QStringLiteral("evil.txt")),
                         attendu(QStringLiteral("Yevil.txt"), QStringLiteral("Yevil.txt"))},
                        kLarges);
    QVERIFY(!resultat.reussi());
    if (code == -1)
        QVERIFY2(resultat.code > 0 && resultat.code < kDezipEntreeRefusee, qPrintable(resultat.description));
    else
        QCOMPARE(resultat.code, code);
    QVERIFY(!resultat.description.isEmpty());
    QVERIFY(resultat.extraits.isEmpty());
    // Nothing written anywhere: not the wanted files, not outside.
    QCOMPARE(Contenu(cible()), QStringList());
    QCOMPARE(Contenu(dehors), QStringList());
    // Where "../evil.txt" would land, one level above "cible/"; the next check looks where the
    // absolute name would.
    QVERIFY(!QFile::exists(m_dossier->path() + QStringLiteral("/evil.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("/Yevil.txt")));
}

void TestArchiveZip::ecrasement_data()
{
    QTest::addColumn<int>("reponse"); // -1 without a question
    QTest::addColumn<QByteArray>("reste");
    // The answers travel as int and are cast back in the test; -1 is left free to mean that no
    // question is passed at all.
    QTest::newRow("kept") << int(ReponseEcrasement::Garder) << QByteArray("ancien");
    QTest::newRow("replaced") << int(ReponseEcrasement::Remplacer) << QByteArray("nouveau");
    QTest::newRow("no question") << -1 << QByteArray("nouveau");
}

void TestArchiveZip::ecrasement()
{
    QFETCH(int, reponse);
    QFETCH(QByteArray, reste);
    QVERIFY(EcrireFichierTest(source(QStringLiteral("movies.txt")), "nouveau"));
    // A second file with nothing in its way at the destination, to show that it is written without
    // a question and whatever the answer about the first one.
    QVERIFY(EcrireFichierTest(source(QStringLiteral("neuf.txt")), "neuf"));
    QVERIFY(!FaireZip(archive(), source(), {QStringLiteral("movies.txt"), QStringLiteral("neuf.txt")}).isEmpty());
    QVERIFY(EcrireFichierTest(cible(QStringLiteral("movies.txt")), "ancien"));

    QStringList questions;
    // Stays empty when the row has no question, and an existing file is then replaced without
    // asking.
    QuestionEcrasement question;
    if (reponse >= 0)
        question = [&](const QString &destination) {
            questions << destination;
            return ReponseEcrasement(reponse);
        };
    const ResultatExtraction resultat =
        ExtraireArchive(archive(),
                        {attendu(QStringLiteral("movies.txt"), QStringLiteral("movies.txt")),
                         attendu(QStringLiteral("neuf.txt"), QStringLiteral("neuf.txt"))},
                        kLarges, question);
    // Keeping the old file counts as success too.
    QVERIFY(resultat.reussi());
    // Only the file already there is asked about.
    QCOMPARE(questions, reponse >= 0 ? QStringList{cible(QStringLiteral("movies.txt"))} : QStringList());
    QCOMPARE(LireFichierTest(cible(QStringLiteral("movies.txt"))), reste);
    QCOMPARE(LireFichierTest(cible(QStringLiteral("neuf.txt"))), QByteArray("neuf"));
    // A file that was kept is reported in gardes, so the caller can tell it from one that was
    // written.
    QCOMPARE(resultat.gardes.size(), reste == "ancien" ? 1 : 0);
}

void TestArchiveZip::absents()
{
    QVERIFY(EcrireFichierTest(source(QStringLiteral("TITANIC.film")), "fiche"));
    // A folder bearing the name of the cover, with a file inside so that it is more than an empty
    // entry.
    QVERIFY(EcrireFichierTest(source(QStringLiteral("TITANIC.JPG/dedans.txt")), "un dossier"));
    // "-r" is needed for zip to descend into the folder and pack its file along with the folder's
    // own entry.
    QVERIFY(!FaireZip(archive(), source(), {QStringLiteral("TITANIC.film"), QStringLiteral("TITANIC.JPG/")},
                      {QStringLiteral("-r")})
                 .isEmpty());
    // A missing "(c).txt" or a folder in place of the cover is no error: the caller decides.
    const ResultatExtraction resultat =
        ExtraireArchive(archive(),
                        {attendu(QStringLiteral("TITANIC.film"), QStringLiteral("TITANIC.film")),
                         attendu(QStringLiteral("TITANIC.JPG"), QStringLiteral("TITANIC.JPG")),
                         attendu(QStringLiteral("(c).txt"), QStringLiteral("(c).txt"))},
                        kLarges);
    QVERIFY(resultat.reussi());
    QCOMPARE(resultat.extraits, QStringList{cible(QStringLiteral("TITANIC.film"))});
    // Missing names come back as requested and in the order of the request.
    QCOMPARE(resultat.absents, (QStringList{QStringLiteral("TITANIC.JPG"), QStringLiteral("(c).txt")}));
    QCOMPARE(Contenu(cible()), QStringList{QStringLiteral("TITANIC.film")});
}

void TestArchiveZip::programmeAbsent()
{
    // The archive has to be made before PATH is changed, because packing needs the zip program.
    QVERIFY(EcrireFichierTest(source(QStringLiteral("movies.txt")), "liste"));
    QVERIFY(!FaireZip(archive(), source(), {QStringLiteral("movies.txt")}).isEmpty());
    const QByteArray chemin = qgetenv("PATH");
    // The test's own folder contains no programs, so unzip cannot be found there.
    qputenv("PATH", m_dossier->path().toUtf8());
    const ResultatExtraction resultat =
        ExtraireArchive(archive(), {attendu(QStringLiteral("movies.txt"), QStringLiteral("movies.txt"))}, kLarges);
    // Restored before the checks: a failing QCOMPARE leaves the function at once, and the tests
    // after it would then run without zip and unzip.
    qputenv("PATH", chemin);
    QCOMPARE(resultat.code, kDezipProgrammeAbsent);
    QVERIFY(!resultat.description.isEmpty());
    QCOMPARE(Contenu(cible()), QStringList());
}

void TestArchiveZip::horsLimites_data()
{
    QTest::addColumn<QList<EntreeFabriquee>>("entrees");
    QTest::addColumn<int>("code"); // 0: extracted; -1: any failure
    const QByteArray x = "X.film";
    // An entry is a name, a piece of content, how often it is repeated and, optionally, the size
    // its header declares. Here 7 bytes times 1000 gives 7000, well under every limit of the test.
    QTest::newRow("within the limits") << QList<EntreeFabriquee>{{x, "ligne\r\n", 1000}} << 0;
    // 1.5 MiB against a limit of 1 MiB for one entry.
    QTest::newRow("an entry beyond its limit")
        << QList<EntreeFabriquee>{{x, "A", 3 * kMio / 2}} << kDezipTropVolumineuse;
    // Each entry of 900 KiB passes alone, but together they make 2700 KiB against 2048. Just
    // X.film is requested, so entries nobody asked for count as well.
    QTest::newRow("the whole beyond its limit")
        << QList<EntreeFabriquee>{{x, "A", 900 * 1024}, {"Y.JPG", "B", 900 * 1024}, {"Z.txt", "C", 900 * 1024}}
        << kDezipTropVolumineuse;
    QList<EntreeFabriquee> nombreuses;
    // Eleven entries of one byte against a limit of ten: the number alone is too high.
    for (int i = 0; i < 11; ++i)
        nombreuses.append({"f" + QByteArray::number(i) + ".txt", "x"});
    QTest::newRow("too many entries") << nombreuses << kDezipTropVolumineuse;
    // Small by its headers, a bomb once inflated: stopped as soon as it passes its word.
    QTest::newRow("declares less than it holds")
        << QList<EntreeFabriquee>{{x, "A", 20 * kMio, 1000}} << kDezipTailleFausse;
    // Both sizes are under the limits, so what fails is the difference between 500000 declared and
    // 1000 held. Any failure code is accepted.
    QTest::newRow("declares more than it holds") << QList<EntreeFabriquee>{{x, "A", 1000, 500000}} << -1;
}

void TestArchiveZip::horsLimites()
{
    QFETCH(QList<EntreeFabriquee>, entrees);
    QFETCH(int, code);
    QVERIFY(EcrireFichierTest(archive(), ArchiveFabriquee(entrees)));
    // In order: the most bytes for one entry, the most for the whole archive, and the most
    // entries. The rows above are sized around these three values.
    const LimitesArchive limites{kMio, 2 * kMio, 10};
    const ResultatExtraction resultat =
        ExtraireArchive(archive(), {attendu(QStringLiteral("X.film"), QStringLiteral("movies/X.film"))}, limites);
    if (code == 0) {
        QVERIFY2(resultat.reussi(), qPrintable(resultat.description));
        QCOMPARE(LireFichierTest(cible(QStringLiteral("movies/X.film"))), QByteArray("ligne\r\n").repeated(1000));
        return;
    }
    QVERIFY(!resultat.reussi());
    // A row with -1 states just that extraction fails; the checks below apply to it all the same.
    if (code > 0)
        QCOMPARE(resultat.code, code);
    // Refused whole: nothing written, not even in part; one sentence that names the archive
    // by its name, never its whole path.
    QDirIterator fichiers(cible(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    // Searches subfolders too, because a partial file would be in "movies/". Folders are not
    // counted: an empty one left behind is accepted here. hasNext() is asked again so that next()
    // is called only when there is a file to name.
    QVERIFY2(!fichiers.hasNext(), qPrintable(fichiers.hasNext() ? fichiers.next() : QString()));
    QVERIFY(resultat.extraits.isEmpty());
    QVERIFY2(resultat.description.contains(QLatin1String("archive.zip")), qPrintable(resultat.description));
    QVERIFY2(!resultat.description.contains(m_dossier->path()), qPrintable(resultat.description));
}

void TestArchiveZip::genresDEntrees_data()
{
    QTest::addColumn<QByteArray>("nom");  // the entry of that kind, beside "X.film"
    QTest::addColumn<quint32>("systeme"); // the system that made it
    QTest::addColumn<quint32>("attributs");
    QTest::addColumn<QString>("refus"); // empty: the archive is read
    // Being unsigned, it makes the expressions below unsigned as well. A regular file gives
    // 0100644 shifted by 16, that is 0x81A40000, which would not fit a signed 32-bit int.
    constexpr quint32 kDroits = 0644;
    const QByteArray autre = "Y.txt";
    // With system 3, which is Unix in the zip format, the upper 16 bits of the attributes hold the
    // file mode: its kind and its permissions.
    QTest::newRow("regular file") << autre << 3u << ((0100000 | kDroits) << 16) << QString();
    // What unzip makes a plain file of: a Unix mode without its kind, an archive of MS-DOS.
    QTest::newRow("Unix mode without a kind") << autre << 3u << (kDroits << 16) << QString();
    // System 0 is MS-DOS; its attribute sits in the low bits and the upper half is zero, so there
    // is no Unix kind to judge by.
    QTest::newRow("made on MS-DOS") << autre << 0u << 0x20u << QString();
    // The text is compared as the beginning of the refusal, so a row may give the sentence in
    // full, as here, or just its first words.
    QTest::newRow("named pipe") << autre << 3u << ((0010000 | kDroits) << 16)
                                << QStringLiteral("« Y.txt » est un tube nommé, ni un fichier ni un dossier");
    QTest::newRow("character device") << autre << 3u << ((0020000 | kDroits) << 16)
                                      << QStringLiteral("« Y.txt » est un périphérique");
    QTest::newRow("block device") << autre << 3u << ((0060000 | kDroits) << 16)
                                  << QStringLiteral("« Y.txt » est un périphérique");
    QTest::newRow("socket") << autre << 3u << ((0140000 | kDroits) << 16)
                            << QStringLiteral("« Y.txt » est une prise de communication");
    // The wanted file itself: never an empty file where a device stood.
    QTest::newRow("the wanted file a named pipe")
        << QByteArray("X.film") << 3u << ((0010000 | kDroits) << 16) << QStringLiteral("« X.film » est un tube nommé");
}

// An entry that is neither a file nor a folder refuses the whole archive, as a link does:
// unzip would make an empty file of it.
void TestArchiveZip::genresDEntrees()
{
    QFETCH(QByteArray, nom);
    QFETCH(quint32, systeme);
    QFETCH(quint32, attributs);
    QFETCH(QString, refus);
    QList<EntreeFabriquee> entrees;
    // An ordinary X.film goes first unless the special entry is to be X.film itself, which would
    // put the name in twice. In the other rows the refusal thus comes from an entry that was not
    // requested.
    if (nom != "X.film")
        entrees.append(EntreeFabriquee{"X.film", "X\r\n"});
    // The content is empty: a pipe, a device or a socket has no bytes to store.
    EntreeFabriquee speciale{nom, {}};
    speciale.systeme = systeme;
    speciale.attributs = attributs;
    entrees.append(speciale);
    QVERIFY(EcrireFichierTest(archive(), ArchiveFabriquee(entrees)));

    const ResultatExtraction resultat =
        ExtraireArchive(archive(), {attendu(QStringLiteral("X.film"), QStringLiteral("X.film"))}, kLarges);
    if (refus.isEmpty()) {
        QVERIFY2(resultat.reussi(), qPrintable(resultat.description));
        QCOMPARE(LireFichierTest(cible(QStringLiteral("X.film"))), QByteArray("X\r\n"));
        return;
    }
    QCOMPARE(resultat.code, kDezipEntreeRefusee);
    // The message names the archive by its file name, then the entry and its kind.
    QVERIFY2(resultat.description.startsWith(QStringLiteral("L'archive archive.zip a été refusée : ") + refus),
             qPrintable(resultat.description));
    QCOMPARE(Contenu(cible()), QStringList());
}

void TestArchiveZip::nomsAJokers_data()
{
    QTest::addColumn<QByteArray>("nom");
    QTest::addColumn<QByteArray>("leurre"); // what the name would match as unzip's pattern
    // As a pattern, "[REC]" stands for one character out of R, E and C, so it matches the "R" of
    // the decoy and not the brackets of the real name.
    QTest::newRow("brackets") << QByteArray("[REC] 2.film") << QByteArray("R 2.film");
    QTest::newRow("star") << QByteArray("STAR*WARS.film") << QByteArray("STAR-WARS.film");
    QTest::newRow("question mark") << QByteArray("QUI ?.film") << QByteArray("QUI !.film");
}

void TestArchiveZip::nomsAJokers()
{
    QFETCH(QByteArray, nom);
    QFETCH(QByteArray, leurre);
    // The decoy comes first: read as a pattern, the name would give both, or the decoy.
    QVERIFY(EcrireFichierTest(archive(), ArchiveFabriquee({{leurre, "leurre"}, {nom, "la fiche"}})));
    // The archive builder takes raw bytes and the extraction a QString, so the same name is needed
    // in both forms.
    const QString voulu = QString::fromUtf8(nom);
    const ResultatExtraction resultat = ExtraireArchive(archive(), {attendu(voulu, QStringLiteral("fiche"))}, kLarges);
    QVERIFY2(resultat.reussi(), qPrintable(resultat.description));
    // The destination has a neutral name, so the content is what shows which entry was read: the
    // decoy holds other bytes.
    QCOMPARE(LireFichierTest(cible(QStringLiteral("fiche"))), QByteArray("la fiche"));
}

void TestArchiveZip::nomsEnTiret_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("-x: would exclude nothing and give every entry") << QStringLiteral("-x");
    QTest::newRow("-d: would ask for a folder") << QStringLiteral("-d");
    QTest::newRow("a dash alone") << QStringLiteral("-");
    QTest::newRow("-qq") << QStringLiteral("-qq");
}

// An entry whose name begins with "-", in an archive made by the zip program: read out as
// itself, never taken by unzip for an option.
void TestArchiveZip::nomsEnTiret()
{
    QFETCH(QString, nom);
    QVERIFY(EcrireFichierTest(source(nom), "la fiche"));
    // A second entry makes the difference visible: if the name were taken for an option, the
    // output could hold this file's text as well.
    QVERIFY(EcrireFichierTest(source(QStringLiteral("autre.txt")), "autre"));
    // The "./" in front keeps zip from taking the name for one of its own options.
    QVERIFY(!FaireZip(archive(), source(), {QStringLiteral("./") + nom, QStringLiteral("autre.txt")}).isEmpty());
    // Confirms that zip dropped the "./" when storing the name. Without this the test could pass
    // without any entry that begins with a dash.
    QCOMPARE(ListerArchive(archive()).entrees.first().nom, nom);
    const ResultatExtraction resultat = ExtraireArchive(archive(), {attendu(nom, QStringLiteral("fiche"))}, kLarges);
    QVERIFY2(resultat.reussi(), qPrintable(resultat.description));
    QCOMPARE(resultat.extraits, QStringList{cible(QStringLiteral("fiche"))});
    QCOMPARE(LireFichierTest(cible(QStringLiteral("fiche"))), QByteArray("la fiche"));
}

QTEST_GUILESS_MAIN(TestArchiveZip)
#include "tst_archivezip.moc"
