/*
 * Runs the examination, comparison, copy, clean-up and rebuild of SQLite files against files
 * really spoiled on disk. A test typically puts a file in a given state, takes its fingerprint,
 * calls one function, then checks the result, the reason given and that nothing else in the folder
 * changed. Other programs are played by a second connection holding a lock, or by a forked child
 * that is killed, so the tests need a Unix system. Temporary files carry the number of the process
 * that made them, and the clean-up tests and the rebuild test both depend on that naming.
 */
#include "Base.h"
#include "CataloguesAbimes.h"
#include "FichierBase.h"
#include "OutilsTest.h"
#include "RaisonsSysteme.h"
#include "RecuperationBase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Rows whose text was changed by the interrupted write; -1 when the file cannot be read.
int lignesChangees(const QString &chemin)
{
    Base base = Base::ouvrir(chemin);
    // The fixture's texts are 500 digits long, zero-padded: digit 500 is 0 before the update and 1
    // after it. The sum is therefore 0 for the committed rows and 2000 if all the new ones reached
    // the file.
    const QVariant n = base.valeur(QStringLiteral("SELECT sum(substr(texte, 500, 1) = '1') FROM t"));
    return n.isValid() ? n.toInt() : -1;
}

bool integre(const QString &chemin)
{
    Base base = Base::ouvrir(chemin);
    // SQLite answers with the single row "ok" when it finds no fault, otherwise with descriptions
    // of the faults, so comparing the first value is enough.
    return base.valeur(QStringLiteral("PRAGMA integrity_check")).toString() == QLatin1String("ok");
}

// The number of a process that has ended.
qint64 ProcessusFini()
{
    QProcess fini;
    fini.start(QStringLiteral("true"), QStringList());
    fini.waitForFinished();
    return fini.processId() > 0 ? fini.processId() : 999999;
}

// Returns the plain files as well as the hidden ones, sorted by name, and leaves folders out.
// Hidden files must be asked for because the temporaries start with a dot.
QStringList Caches(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestFichierBase : public QObject {
    Q_OBJECT
private slots:
    void init();
    void examen_data();
    void examen();
    void memeFichier_data();
    void memeFichier();
    void copieAvecJournalInterrompu();
    void copieRefusee_data();
    void copieRefusee();
    void copieGardeLesDroits();
    void copieArretee();
    void provisoiresAbandonnes_data();
    void provisoiresAbandonnes();
    void recuperation_data();
    void recuperation();

private:
    // A database as a program that crashed in the middle of a write leaves it: pages of the
    // file already changed, their old content in a journal beside it.
    QString baseInterrompue(const QString &nom);
    QString m_dossier;
    std::unique_ptr<EnvironnementTest> m_env;
};

// QTest calls this before each test function and again before each data row, so rows can reuse the
// same file names without meeting the files of the row before.
void TestFichierBase::init()
{
    // The new environment is built before the assignment destroys the previous one, so for a
    // moment both exist.
    m_env = std::make_unique<EnvironnementTest>();
    m_dossier = m_env->racine();
}

// Starts a large update on a live database, copies the file and its journal while the transaction
// is open, then rolls the live one back. The path returned is that of the copy, which keeps the
// half-done write.
QString TestFichierBase::baseInterrompue(const QString &nom)
{
    const QString vivante = m_dossier + QStringLiteral("/vivante-") + nom;
    const QString cible = m_dossier + QLatin1Char('/') + nom;
    // SQLite takes a file of zero bytes as a new, empty database.
    EcrireFichier(vivante, {});
    Base base = Base::ouvrir(vivante);
    // 2000 rows of 500 characters make about 1 MB, far more than the small cache set below can
    // hold.
    base.executerScript(QStringLiteral("CREATE TABLE t (n INTEGER, texte TEXT);"
                                       "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 2000)"
                                       "INSERT INTO t SELECT i, printf('%0500d', 0) FROM c;"));
    // A small cache makes SQLite write changed pages into the file before the commit.
    base.executer(QStringLiteral("PRAGMA cache_size = 5"));
    // The explicit transaction keeps the update uncommitted while the files are copied. Without it
    // the update would commit by itself and its journal would be finished with before the copy.
    base.executer(QStringLiteral("BEGIN"));
    base.executer(QStringLiteral("UPDATE t SET texte = printf('%0500d', 1)"));
    // Both files must be copied before the ROLLBACK, which puts the old pages back and ends the
    // journal. SQLite looks for a journal under the database's name plus "-journal", so the copy's
    // journal is renamed to match.
    QFile::copy(vivante, cible);
    QFile::copy(vivante + QStringLiteral("-journal"), cible + QStringLiteral("-journal"));
    base.executer(QStringLiteral("ROLLBACK"));
    return cible;
}

void TestFichierBase::examen_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<int>("etat");
    QTest::addColumn<bool>("lectureSeule");
    using E = EtatFichierBase;
    QTest::newRow("sound") << "saine" << int(E::Saine) << false;
    QTest::newRow("missing") << "absente" << int(E::Absente) << false;
    QTest::newRow("broken link") << "lien" << int(E::LienCasse) << false;
    QTest::newRow("folder") << "dossier" << int(E::PasUnFichier) << false;
    QTest::newRow("zero bytes") << "vide" << int(E::Vide) << false;
    QTest::newRow("garbage") << "dechets" << int(E::PasUneBase) << false;
    QTest::newRow("cut short") << "tronquee" << int(E::Endommagee) << false;
    QTest::newRow("written by another program") << "verrouillee" << int(E::Verrouillee) << false;
    // Being read-only is not a state of its own: the file is reported as sound, with the flag set
    // beside it.
    QTest::newRow("read-only") << "lecture seule" << int(E::Saine) << true;
}

void TestFichierBase::examen()
{
    QFETCH(QString, genre);
    QFETCH(int, etat);
    QFETCH(bool, lectureSeule);
    const QString chemin = m_dossier + QStringLiteral("/examen.ctg");
    // Declared out here so that the lock taken in the locked case lasts until the end of the test,
    // through the examination.
    Base tenue;
    if (genre == QLatin1String("lien")) {
        // The folder "ailleurs" does not exist, so the link points at nothing.
        QVERIFY(QFile::link(m_dossier + QStringLiteral("/ailleurs/Video.ctg"), chemin));
    } else if (genre == QLatin1String("dossier")) {
        QVERIFY(QDir().mkpath(chemin));
    } else if (genre == QLatin1String("vide")) {
        EcrireFichier(chemin, {});
    } else if (genre == QLatin1String("dechets")) {
        // Long enough not to count as empty, but without the header that begins an SQLite file.
        EcrireFichier(chemin, QByteArray(4096, 'x'));
    } else if (genre != QLatin1String("absente")) {
        // The four remaining kinds start from a valid catalogue: sound stays as it is, the others
        // are spoiled below.
        QVERIFY(!CopierCatalogueVide(chemin).isEmpty());
        // The cut keeps the start of the file, header included, so it is still recognised as a
        // database while pages the header counts are gone.
        if (genre == QLatin1String("tronquee"))
            QVERIFY(QFile::resize(chemin, QFileInfo(chemin).size() / 2));
        if (genre == QLatin1String("lecture seule"))
            QVERIFY(QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        if (genre == QLatin1String("verrouillee")) {
            tenue = Base::ouvrir(chemin);
            // BEGIN IMMEDIATE takes the write lock at once, without a row having to change, so the
            // file's content stays as it was.
            QVERIFY(tenue.executer(QStringLiteral("BEGIN IMMEDIATE")));
        }
    }
    // Taken after the preparation, so that the examination alone lies between the two
    // fingerprints.
    const QByteArray avant = EmpreinteFichier(chemin);
    const ExamenFichierBase e = ExaminerFichierBase(chemin);
    QCOMPARE(int(e.etat), etat);
    QCOMPARE(e.lectureSeule, lectureSeule);
    // A reason must come with each state except the sound one. The read-only row is sound too, so
    // it must have none.
    QCOMPARE(e.raison.isEmpty(), etat == int(EtatFichierBase::Saine));
    // Looking changes nothing and creates nothing.
    QCOMPARE(EmpreinteFichier(chemin), avant);
    // In the locked case a journal could belong to the connection held by the test, so its
    // presence would prove nothing.
    QVERIFY(!QFile::exists(chemin + QStringLiteral("-journal")) || genre == QLatin1String("verrouillee"));
}

void TestFichierBase::memeFichier_data()
{
    QTest::addColumn<QString>("autre");
    QTest::addColumn<bool>("meme");
    QTest::newRow("same name") << "Video.ctg" << true;
    QTest::newRow("dot dot") << "sous/../Video.ctg" << true;
    QTest::newRow("symbolic link") << "lien.ctg" << true;
    QTest::newRow("hard link") << "dur.ctg" << true;
    QTest::newRow("other file") << "copie.ctg" << false;
    QTest::newRow("missing file") << "absent.ctg" << false;
}

void TestFichierBase::memeFichier()
{
    QFETCH(QString, autre);
    QFETCH(bool, meme);
    const QString catalogue = m_dossier + QStringLiteral("/Video.ctg");
    EcrireFichier(catalogue, "x");
    // Same content as the catalogue, yet the answer expected is false: being the same file is not
    // a matter of equal bytes.
    EcrireFichier(m_dossier + QStringLiteral("/copie.ctg"), "x");
    // The folder must exist for "sous/../Video.ctg" to lead anywhere on disk.
    QVERIFY(QDir().mkpath(m_dossier + QStringLiteral("/sous")));
    QVERIFY(QFile::link(catalogue, m_dossier + QStringLiteral("/lien.ctg")));
    // QFile::link makes symbolic links, hence the system call. A hard link has no target to
    // resolve: the two names differ and are equal in rank, and what they share is the file behind
    // them.
    QCOMPARE(::link(QFile::encodeName(catalogue).constData(), QFile::encodeName(m_dossier + "/dur.ctg").constData()),
             0);
    QCOMPARE(MemeFichier(catalogue, m_dossier + QLatin1Char('/') + autre), meme);
}

void TestFichierBase::copieAvecJournalInterrompu()
{
    // The fixture is what it says: a bare copy of the bytes holds half-written rows.
    const QString interrompue = baseInterrompue(QStringLiteral("interrompue.db"));
    const QString brute = m_dossier + QStringLiteral("/brute.db");
    // Copied without its journal, so SQLite has nothing from which to undo the half-done write.
    QVERIFY(QFile::copy(interrompue, brute));
    // Either sign will do: changed rows, an unreadable table (-1), or a failed integrity check.
    // Which one appears depends on the pages that had reached the file.
    QVERIFY(lignesChangees(brute) != 0 || !integre(brute));

    // Through SQLite the interrupted write is rolled back: the copy holds the committed rows.
    const QString copie = m_dossier + QStringLiteral("/copie.db");
    QString raison;
    QVERIFY2(CopierFichierBase(interrompue, copie, &raison), qPrintable(raison));
    QCOMPARE(lignesChangees(copie), 0);
    QVERIFY(integre(copie));

    // A target left with such a journal is replaced without the journal ever reaching the new file.
    const QString cible = baseInterrompue(QStringLiteral("cible.db"));
    const QString source = CopierCatalogueVide(m_dossier + QStringLiteral("/source.ctg"));
    QVERIFY2(CopierFichierBase(source, cible, &raison), qPrintable(raison));
    QVERIFY(integre(cible));
    // The interrupted database has no table but t, so finding Film proves that the content is the
    // source's. A sound file alone could also be the old target, rolled back.
    QCOMPARE(
        Base::ouvrir(cible).valeur(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name = 'Film'")).toInt(),
        1);
    QVERIFY(!QFile::exists(cible + QStringLiteral("-journal")));
    // Nothing of the work is left beside it.
    QCOMPARE(QDir(m_dossier).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".cible")), QStringList());
}

void TestFichierBase::copieRefusee_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("motif");
    QTest::newRow("onto itself") << "elle-meme"
                                 << "même fichier";
    QTest::newRow("onto itself through a link") << "lien"
                                                << "même fichier";
    QTest::newRow("read-only target") << "lecture seule"
                                      << "lecture seule";
    QTest::newRow("target written by another program") << "verrouillee"
                                                       << "autre programme";
    QTest::newRow("garbage source") << "dechets"
                                    << "pas une base";
    QTest::newRow("missing folder") << "dossier absent"
                                    << "introuvable";
    // A damage met while reading is the source's, not the copy's.
    QTest::newRow("cut-short source") << "tronquee"
                                      << "la source ne peut pas être lue (le fichier est endommagé)";
}

// Begins with a good source and a good target, then spoils one thing according to the row. The
// refusal must give its reason and leave the target as it was.
void TestFichierBase::copieRefusee()
{
    QFETCH(QString, genre);
    QFETCH(QString, motif);
    QString source = CopierCatalogueVide(m_dossier + QStringLiteral("/source.ctg"));
    QString cible = CopierCatalogueVide(m_dossier + QStringLiteral("/cible.ctg"));
    {
        Base b = Base::ouvrir(cible);
        // Makes the target differ from the source, both being copies of the empty catalogue.
        // Otherwise a target wrongly replaced could have the same fingerprint.
        QVERIFY(b.executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (1, 'ALIEN')")));
    }
    Base tenue;
    if (genre == QLatin1String("elle-meme")) {
        source = cible;
        // The extra "/./" makes the two paths differ as text, so comparing strings would not
        // notice that they name one file.
        cible = m_dossier + QStringLiteral("/./cible.ctg");
    } else if (genre == QLatin1String("lien")) {
        QVERIFY(QFile::link(cible, m_dossier + QStringLiteral("/lien.ctg")));
        source = m_dossier + QStringLiteral("/lien.ctg");
    } else if (genre == QLatin1String("lecture seule")) {
        QVERIFY(QFile::setPermissions(cible, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else if (genre == QLatin1String("verrouillee")) {
        tenue = Base::ouvrir(cible);
        QVERIFY(tenue.executer(QStringLiteral("BEGIN IMMEDIATE")));
    } else if (genre == QLatin1String("dechets")) {
        EcrireFichier(source, QByteArray(4096, 'x'));
    } else if (genre == QLatin1String("tronquee")) {
        Base b = Base::ouvrir(source);
        // 2000 rows of 200 digits add about 400 KB, so that cutting the file in half takes away
        // pages the copy has to read.
        QVERIFY(b.executerScript(
            QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 2000) "
                           "INSERT INTO LFilms (NFilm, TFilm) SELECT i, printf('%0200d', i) FROM c;")));
        // Closed before the cut, so that the file is not shortened under an open connection.
        b.fermer();
        QFile f(source);
        QVERIFY(f.resize(f.size() / 2));
    } else if (genre == QLatin1String("dossier absent")) {
        cible = m_dossier + QStringLiteral("/absent/cible.ctg");
    }
    // Read after cible has its final value. For the missing folder there is no file before the
    // call, and there must be none after it.
    const QByteArray avant = EmpreinteFichier(cible);
    QString raison;
    QVERIFY(!CopierFichierBase(source, cible, &raison));
    QVERIFY2(raison.contains(motif), qPrintable(raison));
    QCOMPARE(EmpreinteFichier(cible), avant);
}

void TestFichierBase::copieGardeLesDroits()
{
    const QString source = CopierCatalogueVide(m_dossier + QStringLiteral("/source.ctg"));
    const QString cible = CopierCatalogueVide(m_dossier + QStringLiteral("/cible.ctg"));
    // Read and write for owner and group, nothing for others. Under the common umask 022 a new
    // file would get 0644 instead, so rights that were not carried over would show.
    const auto droits =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    QVERIFY(QFile::setPermissions(cible, droits));
    QVERIFY(CopierFichierBase(source, cible));
    // Qt also reports the rights of the current user, which repeat those of the owner or the
    // group. They are masked out to leave the bits set above.
    QCOMPARE(QFile::permissions(cible) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             droits);
    // A target that is a link is replaced at the place it names; the link stays.
    const QString lien = m_dossier + QStringLiteral("/lien.ctg");
    QVERIFY(QFile::link(cible, lien));
    // Renaming a finished copy straight onto the link would put a plain file in its place, so the
    // link has to be followed first.
    QVERIFY(CopierFichierBase(source, lien));
    QVERIFY(QFileInfo(lien).isSymLink());
    QVERIFY(integre(cible));
}

void TestFichierBase::copieArretee()
{
    // A copy stopped as a kill stops it: another program holds the source, so the copy waits
    // with its temporary file made; the process is killed there.
    const QString source = CopierCatalogueVide(m_dossier + QStringLiteral("/source.ctg"));
    const QString cible = m_dossier + QStringLiteral("/copies/cible.ctg");
    // A folder of its own, so that a file appearing there can come from the copy alone.
    QVERIFY(QDir().mkpath(m_dossier + QStringLiteral("/copies")));
    Base tenue = Base::ouvrir(source);
    // EXCLUSIVE, not IMMEDIATE: an immediate lock would still let the copy read the source, and it
    // could finish before being killed.
    QVERIFY(tenue.executer(QStringLiteral("BEGIN EXCLUSIVE")));
    const pid_t copie = ::fork();
    if (copie == 0) {
        // Runs in the child. It leaves by _exit, so it neither goes on with the parent's tests nor
        // runs destructors and exit handlers on what it inherited.
        CopierFichierBase(source, cible);
        ::_exit(0);
    }
    // Must come before the kill: a failed fork gives -1, and kill with -1 signals all the
    // processes this user may signal.
    QVERIFY(copie > 0);
    QElapsedTimer attente;
    attente.start();
    // The first file in the folder shows that the copy has begun; after 20 seconds the wait is
    // given up. SIGKILL cannot be caught, so the child has no chance to tidy up. The waitpid then
    // collects it, as an ended child that nobody has waited for still holds its process number.
    while (Caches(m_dossier + QStringLiteral("/copies")).isEmpty() && attente.elapsed() < 20000)
        QThread::msleep(1);
    ::kill(copie, SIGKILL);
    ::waitpid(copie, nullptr, 0);
    // The source is released once the child is dead; earlier, the copy could have run to its end.
    tenue.executer(QStringLiteral("ROLLBACK"));
    tenue.fermer();

    const QStringList restes = Caches(m_dossier + QStringLiteral("/copies"));
    QCOMPARE(restes.size(), 1);
    // Named so that it is known for ours, and for the process that made it.
    QVERIFY2(restes.first().startsWith(QStringLiteral(".cible.ctg.cinelarix-copie-%1-").arg(copie)),
             qPrintable(restes.first()));
    // The next copy into that folder, or the next start for the program folder, removes it.
    QCOMPARE(NettoyerProvisoiresAbandonnes(m_dossier + QStringLiteral("/copies")), 1);
    QVERIFY(Caches(m_dossier + QStringLiteral("/copies")).isEmpty());
    QVERIFY(CopierFichierBase(source, cible));
    QCOMPARE(Caches(m_dossier + QStringLiteral("/copies")), QStringList{QStringLiteral("cible.ctg")});
}

void TestFichierBase::provisoiresAbandonnes_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<bool>("vivant");
    QTest::addColumn<QString>("suffixe");
    QTest::addColumn<bool>("nomPris"); // the kept file's name already taken
    // "@" stands for the name of the file the test creates, which holds a process number and so is
    // not known here.
    QTest::addColumn<QStringList>("reste");
    QTest::newRow("a stopped copy") << "copie" << false << "" << false << QStringList();
    QTest::newRow("its journal") << "copie" << false << "-journal" << false << QStringList();
    // Same name pattern as the first row, but with the number of a live process: its copy may
    // still be in use and must stay.
    QTest::newRow("a running copy") << "copie" << true << "" << false << QStringList{"@"};
    // An old file set aside gets its own name back instead of being deleted, as it may be the last
    // copy of the target.
    QTest::newRow("an old file being kept") << "garde" << false << "" << false << QStringList{"cible.ctg"};
    // When a file already has that name it wins, and the one set aside goes away.
    QTest::newRow("an old file being kept, its name taken")
        << "garde" << false << "" << true << QStringList{"cible.ctg"};
    // Looks like a temporary but lacks the "cinelarix-" mark, so it must be left alone.
    QTest::newRow("another program's hidden file") << "autre" << false << "" << false << QStringList{"@"};
}

void TestFichierBase::provisoiresAbandonnes()
{
    QFETCH(QString, genre);
    QFETCH(bool, vivant);
    QFETCH(QString, suffixe);
    QFETCH(bool, nomPris);
    QFETCH(QStringList, reste);
    // The test's own number serves as that of a running copy.
    const qint64 processus = vivant ? qint64(::getpid()) : ProcessusFini();
    // For a process 1234, the journal row gives ".cible.ctg.cinelarix-copie-1234-Ab12Cd-journal".
    const QString nom =
        genre == QLatin1String("autre")
            ? QStringLiteral(".cible.ctg.Ab12Cd")
            : QStringLiteral(".cible.ctg.cinelarix-%1-%2-Ab12Cd%3").arg(genre).arg(processus).arg(suffixe);
    EcrireFichier(m_dossier + QLatin1Char('/') + nom, "provisoire");
    if (nomPris)
        EcrireFichier(m_dossier + QStringLiteral("/cible.ctg"), "pris");
    NettoyerProvisoiresAbandonnes(m_dossier);
    for (QString &r : reste)
        if (r == QLatin1String("@"))
            r = nom;
    QCOMPARE(Caches(m_dossier), reste);
    // The size tells which file is left: "provisoire" has 10 bytes, "pris" has 4.
    if (genre == QLatin1String("garde"))
        QCOMPARE(QFile(m_dossier + QStringLiteral("/cible.ctg")).size(), nomPris ? 4 : 10);
}

namespace {

// The schema of the rebuilt file: t holds numbered texts over some 150 pages, u a few rows.
const char *kSchemaEssai = "-- the test's format\n"
                           "CREATE TABLE \"t\" (\n  \"n\" INTEGER,\n  \"texte\" TEXT\n) STRICT;\n"
                           "CREATE TABLE \"u\" (\n  \"n\" INTEGER\n) STRICT;\n"
                           "CREATE INDEX \"t_n\" ON \"t\" (\"n\");\n"
                           "CREATE INDEX \"u_n\" ON \"u\" (\"n\");\n";

} // namespace

// The rows of the pages that can still be read come back, with their numbers; the rows of
// a damaged page are counted as lost; the damaged file is only read; nothing is left of a
// cancelled rebuild.
void TestFichierBase::recuperation_data()
{
    QTest::addColumn<QString>("abime"); // the table or index whose pages are damaged
    // Places within the table or index, as fractions: 0.0 is the first page, 0.5 the middle, 1.0
    // the last.
    QTest::addColumn<QList<double>>("pages");
    QTest::addColumn<bool>("annulee");
    QTest::newRow("sound") << "" << QList<double>{} << false;
    QTest::newRow("one page in the middle") << "t" << QList<double>{0.5} << false;
    QTest::newRow("the first page") << "t" << QList<double>{0.0} << false;
    QTest::newRow("the last page") << "t" << QList<double>{1.0} << false;
    QTest::newRow("two pages apart") << "t" << QList<double>{0.2, 0.7} << false;
    // The rows themselves are intact here, so none may be lost; the index has to be made anew.
    QTest::newRow("a page of its index") << "t_n" << QList<double>{0.5} << false;
    QTest::newRow("cancelled") << "t" << QList<double>{0.5} << true;
}

void TestFichierBase::recuperation()
{
    QFETCH(QString, abime);
    QFETCH(QList<double>, pages);
    QFETCH(bool, annulee);
    const QString source = m_dossier + QStringLiteral("/abimee.db");
    EcrireFichier(source, {});
    // The column n is not a primary key, so SQLite numbers the rows separately. Inserted in order
    // into an empty table, row i gets rowid i, which the check at the end relies on. The
    // connection is a temporary that ends with this statement, before the pages are overwritten.
    QVERIFY(Base::ouvrir(source).executerScript(
        QString::fromUtf8(kSchemaEssai) +
        QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 5000) "
                       "INSERT INTO t SELECT i, printf('%0100d', i) FROM c;"
                       "INSERT INTO u VALUES (1), (2), (3);")));
    // Gives how many entries the damaged pages held; a negative number means the damage could not
    // be done.
    const int perdues = abime.isEmpty() ? 0 : EcraserPagesDeTable(source, abime, pages);
    QVERIFY(perdues >= 0);
    // Entries destroyed in the index t_n are not rows of t, so they do not lower the number
    // expected back.
    const int perduesDeT = abime == QLatin1String("t") ? perdues : 0;
    // Fingerprint and listing are taken after the damage, as they are the state the rebuild must
    // leave untouched.
    const QByteArray avant = EmpreinteFichier(source);
    const QStringList dossierAvant = Caches(m_dossier);

    SuiviRecuperation suivi;
    // Set before the call, so the cancelled row tests a request already there when the rebuild
    // starts.
    suivi.annulee = annulee;
    QString raison;
    const Recuperation r = RecupererFichierBase(source, QString::fromUtf8(kSchemaEssai),
                                                {{QStringLiteral("t"), {QStringLiteral("n"), QStringLiteral("texte")}},
                                                 {QStringLiteral("u"), {QStringLiteral("n")}}},
                                                &suivi, &raison);
    QCOMPARE(EmpreinteFichier(source), avant);
    if (annulee) {
        QVERIFY(r.annulee);
        QVERIFY(r.chemin.isEmpty());
        QCOMPARE(Caches(m_dossier), dossierAvant);
        return;
    }
    QVERIFY2(!r.chemin.isEmpty(), qPrintable(raison));
    // The rebuilt file has the same kind of name as an unfinished copy, with this process's
    // number, so the clean-up can recognise it if it is left behind.
    QVERIFY2(QFileInfo(r.chemin).fileName().startsWith(
                 QStringLiteral(".abimee.db.cinelarix-copie-%1-").arg(QCoreApplication::applicationPid())),
             qPrintable(r.chemin));
    QCOMPARE(r.tables.size(), 2);
    QCOMPARE(r.tables[0].reprises, qint64(5000 - perduesDeT));
    QCOMPARE(r.tables[0].perdues, qint64(perduesDeT));
    QCOMPARE(r.tables[1].reprises, qint64(3));
    QCOMPARE(r.tables[1].perdues, qint64(0));
    // Progress counts the rows brought back from both tables, 5000 + 3 when nothing is damaged,
    // and leaves the lost ones out.
    QCOMPARE(suivi.lignesFaites.load(), qint64(5003 - perduesDeT));
    QVERIFY(integre(r.chemin));
    {
        // Had the rows been renumbered, those after a gap would drop out of this count: with 30
        // rows lost in the middle, each later one would have a rowid 30 below its n.
        Base base = Base::ouvrir(r.chemin);
        // Each row keeps its number and its values; no row comes twice.
        QCOMPARE(base.valeur(QStringLiteral("SELECT count(DISTINCT n) FROM t WHERE rowid = n AND texte = "
                                            "printf('%0100d', n)"))
                     .toInt(),
                 5000 - perduesDeT);
        // t_n and u_n, both from the schema passed in. Even the index whose page was damaged must
        // exist again.
        QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'index'")).toInt(), 2);
    }
    // A successful rebuild leaves its file to the caller, who has to move or remove it.
    QVERIFY(QFile::remove(r.chemin));
}

QTEST_GUILESS_MAIN(TestFichierBase)
#include "tst_fichierbase.moc"
