/*
 * Exercises an SQLite access layer against real files on disk: opening and sharing connections,
 * transactions, prepared statements, name lookups, imposed column types and reading a file from
 * elsewhere. Each test starts from a new copy of the empty catalogue, changes it through Base,
 * Requete, Recordset or Transaction, then reads the result back, often through a second connection
 * so that just the committed state counts. Locks come from three sides: a connection opened apart
 * in the same thread, a second thread, or the sqlite3 program, which must be installed for those
 * tests. Threads and processes are released by scope guards, since a failed check returns from the
 * test at once.
 */
#include "Base.h"
#include "OutilsTest.h"
#include "VerrouExterne.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test of its own: it fills the table of cases for the slot of the same name, which is then run
// once per row and reads its columns by name with QFETCH.
class TestBase : public QObject {
    Q_OBJECT
private slots:
    void init();
    void ouvertureNeCreeRien();
    void fichierQuiNestPasUneBase();
    void raisonsEnFrancais_data();
    void raisonsEnFrancais();
    void ouverturesImbriquees();
    void connexionsParFil();
    void ouvertureEnAttente();
    void ecritureQuiCommenceParUneLecture();
    void groupeRefuse_data();
    void groupeRefuse();
    void validationRefusee();
    void groupeAnnuleParSQLite();
    void attenteLimitee();
    void interruption();
    void valeursLieesEtApostrophes();
    void requetesReprises();
    void connexionReprise_data();
    void connexionReprise();
    void nouveauNumero();
    void rechercheDeNom();
    void carteDeNomsSuitLesEcritures();
    void carteDeNomsEtAutresProgrammes();
    void coupeALaLargeur_data();
    void coupeALaLargeur();
    void ordreEtLikeDansLesRequetes();
    void typesImposes();
    void recordset();
    void transactions();
    void lectureSeule();
    void tablesEtColonnes();
    void baseNonFiable_data();
    void baseNonFiable();
    void marqueDesEcritures_data();
    void marqueDesEcritures();

private:
    // Gives the directory in which the tests put their files. Paths are built from racine(), and
    // the tests on error texts and on stray files look at that same directory.
    EnvironnementTest m_env;
    // Full path of the catalogue copy in use, set again by init() before each run; empty if the
    // copy failed.
    QString m_catalogue;
};

// Qt Test calls this before each test function and again before each data row, so rows written by
// one case are not there for the next. When the check fails here, the test function itself is not
// run.
void TestBase::init()
{
    m_catalogue = CopierCatalogueVide(m_env.racine() + QStringLiteral("/Video.ctg"));
    QVERIFY(!m_catalogue.isEmpty());
}

// SQLite by default creates a file that is missing when it is opened. Here a wrong path has to
// give a closed Base whose message names the file, and leave nothing on disk.
void TestBase::ouvertureNeCreeRien()
{
    const QString absent = m_env.racine() + QStringLiteral("/absent.ctg");
    Base base = Base::ouvrir(absent);
    QVERIFY(!base.estOuverte());
    QVERIFY(base.erreur().contains(QLatin1String("absent.ctg")));
    QVERIFY(!QFile::exists(absent));
}

void TestBase::fichierQuiNestPasUneBase()
{
    const QString faux = m_env.racine() + QStringLiteral("/faux.ctg");
    QFile f(faux);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // These bytes lack the header that starts an SQLite file. SQLite reads nothing of a file when
    // it merely opens it, so the refusal depends on a first read being made during the open.
    f.write(QByteArray(4096, 'x'));
    // Closing writes out the bytes still buffered. Without it the file could still have length
    // zero, which SQLite takes for a valid empty database.
    f.close();
    for (int essai = 0; essai < 2; ++essai) {
        // The second time too: a failed connection is never kept for a later open.
        Base base = Base::ouvrir(faux);
        QVERIFY(!base.estOuverte());
        QVERIFY(!base.erreur().isEmpty());
    }
    QCOMPARE(QFile(faux).size(), 4096); // untouched
}

// The lock held by a program and the one held by another task give the same SQLite error, so the
// two rows check that the message also tells who holds the file.
void TestBase::raisonsEnFrancais_data()
{
    // Chooses how the failure is provoked in the test; the other two columns are the words that
    // must appear in the message and those that must not.
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("raison");
    QTest::addColumn<QString>("anglais"); // SQLite's own words, for the log only
    QTest::newRow("not a database") << "faux"
                                    << "ce n'est pas une base de données"
                                    << "file is not a database";
    QTest::newRow("locked by another program") << "verrou"
                                               << "le fichier est verrouillé par un autre programme (sqlite3)"
                                               << "database is locked";
    QTest::newRow("held by another task of the program") << "tache"
                                                         << "le fichier est occupé par une autre tâche de Cinelarix"
                                                         << "database is locked";
    QTest::newRow("a missing table") << "table"
                                     << "la table Absente manque"
                                     << "no such table";
}

void TestBase::raisonsEnFrancais()
{
    QFETCH(QString, cas);
    QFETCH(QString, raison);
    QFETCH(QString, anglais);
    QString texte;
    if (cas == QLatin1String("faux")) {
        const QString faux = m_env.racine() + QStringLiteral("/faux.ctg");
        QFile f(faux);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        texte = Base::ouvrir(faux).erreur();
        // The file by its name, not its whole path.
        QVERIFY2(texte.contains(QLatin1String("faux.ctg")) && !texte.contains(m_env.racine()), qPrintable(texte));
    } else if (cas == QLatin1String("verrou") || cas == QLatin1String("tache")) {
        // The lock is held by the sqlite3 program, or by another connection of this one; the
        // write gives up without its wait of seconds.
        Base base = Base::ouvrirAPart(m_catalogue, [] { return true; });
        // Both possible holders are declared outside the branches so that the lock is still held
        // when the INSERT below is tried.
        std::unique_ptr<VerrouExterne> programme;
        Base autre;
        if (cas == QLatin1String("verrou")) {
            programme = std::make_unique<VerrouExterne>(m_catalogue);
            QVERIFY(programme->tenu());
        } else {
            autre = Base::ouvrirAPart(m_catalogue);
            // An exclusive lock keeps other connections from reading as well as from writing in
            // the ordinary journal mode.
            QVERIFY(autre.executer(QStringLiteral("BEGIN EXCLUSIVE")));
        }
        QVERIFY(!base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (900, 'X')")));
        texte = base.derniereErreur();
        autre.executer(QStringLiteral("ROLLBACK"));
    } else {
        Base base = Base::ouvrir(m_catalogue);
        Requete r = base.requete(QStringLiteral("SELECT * FROM Absente"));
        // An unknown table is reported as soon as the statement is made, before a first row is
        // asked for.
        QVERIFY(!r.ok());
        texte = r.erreur();
    }
    // The message is passed to QVERIFY2 so that a failure prints the text actually received.
    QVERIFY2(texte.contains(raison), qPrintable(texte));
    QVERIFY2(!texte.contains(anglais), qPrintable(texte));
}

// Opens of one path in one thread share a connection, and the file counts as open until the last
// handle goes. The block therefore checks the state with both handles alive, after the inner one
// has gone, and after the outer one has gone.
void TestBase::ouverturesImbriquees()
{
    QVERIFY(!Base::estOuvertQuelquePart(m_catalogue));
    {
        Base externe = Base::ouvrir(m_catalogue);
        QVERIFY(externe.estOuverte());
        Transaction t(externe);
        QVERIFY(externe.executer(QStringLiteral("INSERT INTO Genre VALUES (100, 'Giallo')")));
        {
            // A nested open shares the connection, so it sees the uncommitted row.
            Base interne = Base::ouvrir(m_catalogue);
            QCOMPARE(interne.poignee(), externe.poignee());
            QCOMPARE(interne.valeur(QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = 100")).toString(),
                     QStringLiteral("Giallo"));
            // The transaction belongs to the connection, not to the handle it was started from, so
            // the inner handle reports it too.
            QVERIFY(interne.transactionOuverte());
        }
        QVERIFY(Base::estOuvertQuelquePart(m_catalogue));
        QVERIFY(Base::transactionOuverteSur(m_catalogue));
        QVERIFY(t.valider());
        // The Transaction object and the handle are both still alive here: it is the commit, not
        // their destruction, that ends the transaction on the file.
        QVERIFY(!Base::transactionOuverteSur(m_catalogue));
    }
    QVERIFY(!Base::estOuvertQuelquePart(m_catalogue));
    // With the earlier handles gone, finding the row shows that the commit reached the file and
    // was not just visible inside the shared connection.
    Base relue = Base::ouvrir(m_catalogue);
    QCOMPARE(relue.valeur(QStringLiteral("SELECT count(*) FROM Genre WHERE NGenre = 100")).toInt(), 1);
}

void TestBase::connexionsParFil()
{
    // Each thread has its own shared connection on a file; a handle carried to another thread
    // runs nothing there.
    Base fenetre = Base::ouvrir(m_catalogue);
    // A TEMP table exists in one SQLite connection alone, so it serves as a marker of this
    // thread's connection.
    QVERIFY(fenetre.executer(QStringLiteral("CREATE TEMP TABLE DuFil (x)")));
    QString surAutreFil;
    bool requeteRefusee = false, ecritureRefusee = false, transactionRefusee = false, propre = false, partagee = false;
    // Results are noted in plain variables and checked after join(). A QVERIFY inside the lambda
    // would return from the lambda alone and let the test go on; the join also makes the variables
    // safe to read here without a lock.
    std::thread([&] {
        Requete r = fenetre.requete(QStringLiteral("SELECT count(*) FROM Genre"));
        // A refused query must fail in all three ways a caller might look at it: ok() is false, no
        // row comes, and there is an error text.
        requeteRefusee = !r.ok() && !r.suivant() && !r.erreur().isEmpty();
        surAutreFil = r.erreur();
        ecritureRefusee = !fenetre.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (901, 'Non')"));
        Transaction t(fenetre);
        // A group on a foreign handle never starts, and ending it reports failure, so a caller
        // that looks just at valider() still learns that nothing was written.
        transactionRefusee = !t.active() && !t.valider();
        Base propreConnexion = Base::ouvrir(m_catalogue);
        propre = propreConnexion.estOuverte() && propreConnexion.poignee() != fenetre.poignee() &&
                 !propreConnexion.tableExiste(QStringLiteral("DuFil")) &&
                 propreConnexion.valeur(QStringLiteral("SELECT count(*) FROM Genre")).toInt() > 0;
        // The temporary Base is opened while propreConnexion is still alive, so within this thread
        // too a second open must give the same handle.
        partagee = Base::ouvrir(m_catalogue).poignee() == propreConnexion.poignee();
    }).join();
    QVERIFY(requeteRefusee);
    QCOMPARE(surAutreFil, QStringLiteral("la connexion au fichier appartient à une autre tâche du programme"));
    QVERIFY(ecritureRefusee);
    QVERIFY(transactionRefusee);
    QVERIFY(propre);
    QVERIFY(partagee);
    // Nothing of that reached the file; the window's connection goes on, its own table there.
    QCOMPARE(fenetre.valeur(QStringLiteral("SELECT count(*) FROM Genre WHERE NGenre = 901")).toInt(), 0);
    QVERIFY(fenetre.tableExiste(QStringLiteral("DuFil")) || fenetre.executer(QStringLiteral("SELECT x FROM DuFil")));
    // The other thread's connection is never taken up by this one once it is gone.
    fenetre.fermer();
    QVERIFY(Base::ouvrir(m_catalogue).executer(QStringLiteral("SELECT count(*) FROM Genre")));
}

void TestBase::ouvertureEnAttente()
{
    // A thread's open that waits for another's lock holds up no other thread's opens and
    // closes meanwhile, and is seen as open from its start (a copy of the file waits for it).
    const QString autreFichier = CopierCatalogueVide(m_env.racine() + QStringLiteral("/Autre.ctg"));
    QVERIFY(!autreFichier.isEmpty());
    Base verrou = Base::ouvrirAPart(m_catalogue);
    QVERIFY(verrou.executer(QStringLiteral("BEGIN EXCLUSIVE")));
    // Atomic because this thread reads it while the other is still running; ouverte needs no such
    // care, being read after the join.
    std::atomic<bool> fini{false};
    bool ouverte = false;
    std::thread autre([&] {
        ouverte = Base::ouvrir(m_catalogue).estOuverte();
        fini = true;
    });
    {
        // The lock is let go, and the thread waited for, however the checks end.
        const auto liberer = qScopeGuard([&] {
            // The rollback comes before the join because the thread is waiting for this very lock.
            // The guard is also what keeps a failed check from destroying a joinable std::thread,
            // which would end the program.
            verrou.executer(QStringLiteral("ROLLBACK"));
            autre.join();
        });
        // The thread may not have reached its open yet, so the state is polled, for at most 20
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(Base::estOuvertQuelquePart(m_catalogue), 20000);
        {
            Base ailleurs = Base::ouvrir(autreFichier);
            QVERIFY(ailleurs.valeur(QStringLiteral("SELECT count(*) FROM Genre")).isValid());
        }
        // Still false here, which proves that the open, the read and the close of the other file
        // all took place while the thread was waiting.
        QVERIFY(!fini);
    }
    // It got the file once the lock was let go.
    QVERIFY(ouverte);
}

// The two sides are kept in step by two flags: the thread sets tenu once it has written without
// committing, and the waiting connection sets attendu from its wait callback. The thread commits
// when it sees the second flag, so the test does not rest on sleeps.
void TestBase::ecritureQuiCommenceParUneLecture()
{
    // A write that reads first (the card's edits) while another connection writes: it waits
    // for that write to end, as any write does, rather than being refused at once.
    std::mutex verrou;
    std::condition_variable signal;
    // Both flags are read and written under verrou, the mutex of this test, not the file's lock.
    bool tenu = false, attendu = false;
    std::thread autre([&] {
        Base aPart = Base::ouvrirAPart(m_catalogue);
        Transaction t(aPart);
        // By this insert at the latest, the thread's connection holds the write lock on the file,
        // and keeps it until valider().
        aPart.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (801, 'Autre')"));
        std::unique_lock garde(verrou);
        tenu = true;
        signal.notify_all();
        // Held until the other write is seen waiting for it.
        signal.wait_for(garde, std::chrono::seconds(60), [&] { return attendu; });
        // The mutex is given back before the commit because the other connection's callback takes
        // it at each call and should not be held up by the commit.
        garde.unlock();
        t.valider();
    });
    // The other thread is let go and joined however the checks below end.
    const auto joindre = [&] {
        {
            const std::lock_guard garde(verrou);
            attendu = true;
            signal.notify_all();
        }
        if (autre.joinable())
            autre.join();
    };
    const auto enFin = qScopeGuard(joindre);
    {
        std::unique_lock garde(verrou);
        QVERIFY(signal.wait_for(garde, std::chrono::seconds(60), [&] { return tenu; }));
    }
    // The callback is called while the connection waits for a lock, so its first call is the proof
    // that the write is really waiting. Returning false means go on waiting; other tests return
    // true to give up at once.
    Base base = Base::ouvrirAPart(m_catalogue, [&] {
        const std::lock_guard garde(verrou);
        attendu = true;
        signal.notify_all();
        return false;
    });
    bool ecrit = false;
    {
        Transaction t(base);
        // The read comes first on purpose. In a plain deferred transaction SQLite then holds a
        // read lock, and asking for the write lock while another writer has it fails at once,
        // without the wait callback being called.
        const bool lu = base.valeur(QStringLiteral("SELECT count(*) FROM Genre")).isValid();
        ecrit =
            lu && base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (802, 'Fiche')")) && t.valider();
    }
    // The thread must have finished before the rows are counted; the guard would join it just at
    // the end of the function, after the checks.
    joindre();
    QVERIFY2(ecrit, qPrintable(base.derniereErreur()));
    // Row 801 comes from the thread and row 802 from the connection that waited: both writes are
    // in the file.
    QCOMPARE(base.valeur(QStringLiteral("SELECT group_concat(NGenre) FROM Genre WHERE NGenre > 800 ORDER BY NGenre"))
                 .toString(),
             QStringLiteral("801,802"));
}

void TestBase::groupeRefuse_data()
{
    // Chooses whether the lock is held by a sqlite3 process or by a second connection of this
    // program.
    QTest::addColumn<QString>("detenteur");
    QTest::addColumn<QString>("raison");
    QTest::newRow("another program") << "programme"
                                     << "le fichier est verrouillé par un autre programme (sqlite3)";
    QTest::newRow("another task of the program") << "tache"
                                                 << "le fichier est occupé par une autre tâche de Cinelarix";
}

// A group that cannot start while another holds the file writes nothing, whatever its caller
// goes on doing, and says who holds the file; tried again once the file is free, it is
// written once.
void TestBase::groupeRefuse()
{
    QFETCH(QString, detenteur);
    QFETCH(QString, raison);
    // Runs a group of seven noted steps, going on after each failure as a careless caller would,
    // and returns the failures as "step: message". The same lambda serves for the locked file,
    // where all seven must fail, and for the free one, where the list must be empty.
    const auto ecrire = [](Base &base) {
        QStringList echecs;
        Transaction groupe(base);
        const auto noter = [&](bool ok, const char *quoi) {
            if (!ok)
                echecs << QLatin1String(quoi) + QStringLiteral(": ") + base.derniereErreur();
        };
        noter(base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (700, 'Un')")), "executer");
        Requete preparee = base.preparer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (?, ?)"));
        noter(preparee.executer({701, QStringLiteral("Deux")}), "preparer");
        noter(base.executerScript(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (702, 'Trois')")),
              "executerScript");
        // Recordset is covered as well because it writes by another path than a statement given as
        // text; column 0 of Coll is its number.
        Recordset rs = Recordset::ouvrir(base, QStringLiteral("Coll"));
        rs.ajouter();
        rs.definir(0, 703);
        noter(rs.enregistrer(), "recordset");
        {
            // A group inside it does not start a transaction of its own.
            Transaction interne(base);
            noter(base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (704, 'Quatre')")), "interne");
            noter(interne.valider(), "valider interne");
        }
        // Noted as a step like the rest: the end of a group that never started must be reported as
        // a failure too.
        noter(groupe.valider(), "valider");
        return echecs;
    };
    // Counts through a connection of its own, which sees committed rows alone. A group that went
    // through gives 5: rows 700, 701, 702 and 704 of Genre, plus row 703 of Coll; a group written
    // twice or in part would give another number.
    const auto ecrits = [this] {
        Base lecture = Base::ouvrirAPart(m_catalogue);
        return lecture
            .valeur(QStringLiteral("SELECT (SELECT count(*) FROM Genre WHERE NGenre >= 700) + "
                                   "(SELECT count(*) FROM Coll WHERE NColl = 703)"))
            .toInt();
    };
    // Taken before the attempt and compared after it, to catch any change to the file that a count
    // of rows would miss.
    const QByteArray avant = EmpreinteFichier(m_catalogue);
    {
        // The write gives up without its wait of seconds.
        Base base = Base::ouvrirAPart(m_catalogue, [] { return true; });
        std::unique_ptr<VerrouExterne> programme;
        Base autre;
        if (detenteur == QLatin1String("programme")) {
            programme = std::make_unique<VerrouExterne>(m_catalogue);
            QVERIFY(programme->tenu());
        } else {
            autre = Base::ouvrirAPart(m_catalogue);
            // An immediate transaction takes the write lock but still lets others read, which is
            // enough to keep another group from starting.
            QVERIFY(autre.executer(QStringLiteral("BEGIN IMMEDIATE")));
        }
        const QStringList echecs = ecrire(base);
        // Every step failed, each with who holds the file, and the end too.
        QCOMPARE(echecs.size(), 7);
        for (const QString &echec : echecs) {
            QVERIFY2(echec.endsWith(raison), qPrintable(echec));
            QVERIFY2(!echec.contains(QLatin1String("code")), qPrintable(echec));
        }
        QVERIFY(base.echecParVerrou());
        // A failed start must not leave the connection inside a transaction, where later writes
        // would pile up uncommitted.
        QVERIFY(!base.transactionOuverte());
        autre.executer(QStringLiteral("ROLLBACK"));
    }
    QCOMPARE(EmpreinteFichier(m_catalogue), avant);
    QCOMPARE(ecrits(), 0);
    // The file free, the same group goes through, once.
    Base base = Base::ouvrir(m_catalogue);
    QCOMPARE(ecrire(base), QStringList());
    QCOMPARE(ecrits(), 5);
}

// A group whose end another program holds off (it reads the file) is rolled back: it is told
// as not written, with who holds the file, and nothing of it is in the file.
void TestBase::validationRefusee()
{
    QProcess lecteur;
    lecteur.start(QStringLiteral("sqlite3"), {m_catalogue});
    QVERIFY(lecteur.waitForStarted(30000));
    // Ends sqlite3 by closing its input, and kills it if it has not left after 30 seconds. It is
    // called once by hand and again by the guard, hence the early return when the process is no
    // longer running.
    const auto arreter = [&] {
        if (lecteur.state() == QProcess::NotRunning)
            return;
        lecteur.closeWriteChannel();
        if (!lecteur.waitForFinished(30000))
            lecteur.kill();
        lecteur.waitForFinished(30000);
    };
    const auto enFin = qScopeGuard(arreter);
    // Its read stays open until it ends: the rows are printed once it holds the file.
    lecteur.write("BEGIN;\nSELECT count(*) FROM Genre;\n");
    // A line of output shows that the SELECT has run and the lock is held. The second condition
    // cuts the wait short if sqlite3 stopped early, which the next check then turns into a
    // failure.
    QTRY_VERIFY_WITH_TIMEOUT(lecteur.canReadLine() || lecteur.state() != QProcess::Running, 30000);
    QVERIFY(lecteur.state() == QProcess::Running);
    const QByteArray avant = EmpreinteFichier(m_catalogue);
    {
        Base base = Base::ouvrirAPart(m_catalogue, [] { return true; });
        Transaction groupe(base);
        // The group starts and the insert passes in spite of the reader: in the ordinary journal
        // mode a reader holds off the commit, which needs the file to itself, but not the steps
        // before it.
        QVERIFY(groupe.active());
        QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (710, 'Lu ailleurs')")));
        QVERIFY(!groupe.valider());
        QCOMPARE(base.derniereErreur(), QStringLiteral("le fichier est verrouillé par un autre programme (sqlite3)"));
    }
    arreter();
    QCOMPARE(EmpreinteFichier(m_catalogue), avant);
    Base base = Base::ouvrir(m_catalogue);
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Genre WHERE NGenre = 710")).toInt(), 0);
}

// SQLite ends the whole transaction on some failures (an interrupt, a full disk; here a
// trigger's ROLLBACK): the statements the caller goes on with are refused, not written each
// alone.
void TestBase::groupeAnnuleParSQLite()
{
    Base base = Base::ouvrir(m_catalogue);
    // A TEMP trigger belongs to this connection and leaves the file's schema alone. Its WHEN
    // clause limits it to number 799, so the other inserts pass; RAISE(ROLLBACK) undoes the whole
    // transaction, row 720 included.
    QVERIFY(base.executer(QStringLiteral("CREATE TEMP TRIGGER annule BEFORE INSERT ON Genre WHEN NEW.NGenre = 799 "
                                         "BEGIN SELECT RAISE(ROLLBACK, 'écriture annulée'); END")));
    {
        Transaction groupe(base);
        QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (720, 'Avant')")));
        QVERIFY(!base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (799, 'Annulée')")));
        // SQLite has already left the transaction here, although the Transaction object is still
        // alive. A statement passed on to it now would be committed by itself, so the next insert
        // must be stopped before it gets that far.
        QVERIFY(!base.transactionOuverte());
        QVERIFY(!base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (721, 'Après')")));
        // The message is still the first cause, the trigger's own text, and not a later one about
        // the refused insert.
        QCOMPARE(base.derniereErreur(), QStringLiteral("écriture annulée"));
        {
            // A group opened inside one that is already lost must be lost too, rather than start a
            // new transaction and commit row 722.
            Transaction interne(base);
            QVERIFY(!base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (722, 'Dedans')")));
            QVERIFY(!interne.valider());
        }
        QVERIFY(!groupe.valider());
    }
    // Covers 720, 721, 722 and 799 in one count: neither the row before the failure nor those
    // tried after it may be there.
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Genre WHERE NGenre >= 720")).toInt(), 0);
    // The connection goes on once the group has ended.
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (723, 'Ensuite')")));
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Genre WHERE NGenre >= 720")).toInt(), 1);
}

void TestBase::attenteLimitee()
{
    // A connection of its own waits half a minute for another's lock; a try again held to a
    // moment gives up long before.
    VerrouExterne verrou(m_catalogue);
    QVERIFY(verrou.tenu());
    Base base = Base::ouvrirAPart(m_catalogue);
    QElapsedTimer duree;
    duree.start();
    {
        // Must be built before the Transaction, because it is the construction of the group that
        // asks for the lock; set any later, the short limit would not apply to that wait.
        AttenteVerrou courte(base, 50);
        Transaction groupe(base);
        QVERIFY(!groupe.active());
    }
    // Fifteen seconds lies well above the short wait and well below the full half minute, so a
    // slow machine passes while a limit that is ignored does not.
    QVERIFY2(duree.elapsed() < 15000, qPrintable(QString::number(duree.elapsed())));
    QVERIFY(base.echecParVerrou());
}

// A cancel stops a long statement of a connection apart at once, and the connection is
// still usable afterwards.
void TestBase::interruption()
{
    Base base = Base::ouvrirAPart(m_catalogue);
    QVERIFY(base.estOuverte());
    std::atomic<bool> annulee{false};
    // The condition is consulted while a statement runs, so it is called during valeur() below,
    // while the other thread changes the flag; hence the atomic.
    base.interrompreSi([&annulee] { return annulee.load(); });
    std::thread annulation([&annulee] {
        // Leaves the query time to start, so that it is stopped in the middle of its work.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        annulee = true;
    });
    const auto joindre = qScopeGuard([&annulation] { annulation.join(); });
    QElapsedTimer chrono;
    chrono.start();
    // The recursive query touches no table and waits for no lock, so it is the computing itself
    // that has to be stopped. An interrupted query gives an invalid value, unlike a count, which
    // would be a valid one.
    QVERIFY(!base.valeur(QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
                                        "WHERE x < 2000000000) SELECT count(*) FROM c"))
                 .isValid());
    // Two thousand million rows would take minutes.
    QVERIFY2(chrono.elapsed() < 30000, qPrintable(QString::number(chrono.elapsed())));
    // The flag has to be lowered first, or the next statement would be stopped as well. The thread
    // cannot raise it again: it sets it once, and that is what ended the query.
    annulee = false;
    QCOMPARE(base.valeur(QStringLiteral("SELECT 1 + 1")).toInt(), 2);
}

void TestBase::valeursLieesEtApostrophes()
{
    Base base = Base::ouvrir(m_catalogue);
    // Pasted between quotes in a statement, this text would close the string and add a DROP TABLE
    // of its own. Bound as a value it is stored and found again character for character.
    const QString nom = QStringLiteral("L'AMOUR'); DROP TABLE Genre; --");
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (?, ?)"), {200, nom}));
    QCOMPARE(base.valeur(QStringLiteral("SELECT NGenre FROM Genre WHERE Nom = ?"), {nom}).toInt(), 200);
    QCOMPARE(base.valeur(QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = 200")).toString(), nom);
    QVERIFY(base.tableExiste(QStringLiteral("Genre")));
}

void TestBase::requetesReprises()
{
    {
        // Statements are kept prepared between uses: each use still starts afresh.
        Base base = Base::ouvrir(m_catalogue);
        // One text is used for several queries below, since it is for the same text that a kept
        // statement can be taken up again.
        const QString sql = QStringLiteral("SELECT NGenre, Nom FROM Genre WHERE NGenre >= ? ORDER BY NGenre");
        QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (300, 'A'), (301, 'B')")));
        {
            Requete premiere = base.requete(sql, {300});
            QVERIFY(premiere.suivant());
            // The same text while the first is half read: a statement of its own.
            Requete seconde = base.requete(sql, {301});
            QVERIFY(seconde.suivant());
            QCOMPARE(seconde.entier(0), 301);
            // The first query goes on to row 301 as if the second had not been run. Had the two
            // shared a statement, the second would have rebound and restarted it.
            QVERIFY(premiere.suivant());
            QCOMPARE(premiere.texte(1), QStringLiteral("B"));
        }
        // Taken up again: new values, from the first row; a Null value reads as Null.
        QCOMPARE(base.valeur(sql, {301}).toInt(), 301);
        // In SQL nothing equals Null, so this query finds no row and its value is Null. The next
        // line runs the same text with 300, which shows that the Null bound here does not linger.
        QVERIFY(base.valeur(QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = ?"), {QVariant()}).isNull());
        QCOMPARE(base.valeur(QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = ?"), {300}).toString(),
                 QStringLiteral("A"));
        // A change of the table's columns is seen by a statement kept from before it.
        const QString tout = QStringLiteral("SELECT * FROM Genre WHERE NGenre = 300");
        // SELECT * is expanded into columns when the statement is prepared, so one kept from
        // before the ALTER TABLE would go on giving the old count unless it is prepared anew.
        const int colonnes = base.requete(tout).nombreColonnes();
        QVERIFY(base.executer(QStringLiteral("ALTER TABLE Genre ADD COLUMN Ajout INTEGER")));
        QCOMPARE(base.requete(tout).nombreColonnes(), colonnes + 1);
        // A write is not held up by a statement kept from a read.
        Base autre = Base::ouvrirAPart(m_catalogue);
        // A SELECT left half read keeps its read lock and would hold off this commit. The delete
        // passes, so the statements kept by the first connection must have been reset after use.
        QVERIFY(autre.executer(QStringLiteral("DELETE FROM Genre WHERE NGenre = 301")));
        // Row 301 was the last one from that number up, so the query now gives no row, and the
        // kept statement must not return what it read before.
        QVERIFY(base.valeur(sql, {301}).isNull());
    }
    // The kept statements do not keep the file open.
    QVERIFY(!Base::estOuvertQuelquePart(m_catalogue));
    QVERIFY(QFile::rename(m_catalogue, m_catalogue + QStringLiteral(".ancien")));
}

void TestBase::connexionReprise_data()
{
    // What happens to the file between the close and the second open; empty means nothing at all.
    QTest::addColumn<QString>("entreTemps");
    QTest::newRow("nothing") << "";
    QTest::newRow("another program wrote it") << "ecrit";
    QTest::newRow("another file renamed over it") << "remplace";
    QTest::newRow("made read-only") << "lecture seule";
}

void TestBase::connexionReprise()
{
    // A file opened again after its last handle went: the connection kept open meanwhile is
    // taken up only while the file is as it left it.
    QFETCH(QString, entreTemps);
    // The Base is a temporary destroyed at the end of this statement, so its handle is already
    // gone at the next line.
    QVERIFY(
        Base::ouvrir(m_catalogue).executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (500, 'Avant')")));
    QVERIFY(!Base::estOuvertQuelquePart(m_catalogue));
    if (entreTemps == QLatin1String("ecrit")) {
        Base autre = Base::ouvrirAPart(m_catalogue);
        QVERIFY(autre.executer(QStringLiteral("UPDATE Genre SET Nom = 'Après' WHERE NGenre = 500")));
    } else if (entreTemps == QLatin1String("remplace")) {
        const QString neuf = CopierCatalogueVide(m_env.racine() + QStringLiteral("/neuf.ctg"));
        QVERIFY(
            Base::ouvrirAPart(neuf).executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (500, 'Après')")));
        // The system's rename replaces the target, whereas QFile::rename refuses one that exists.
        // A connection kept from before would still read the old file, which has lost its name but
        // stays open, and would answer 'Avant'.
        QVERIFY(::rename(QFile::encodeName(neuf).constData(), QFile::encodeName(m_catalogue).constData()) == 0);
    } else if (entreTemps == QLatin1String("lecture seule")) {
        QVERIFY(QFile::setPermissions(m_catalogue, QFileDevice::ReadOwner));
    }
    Base base = Base::ouvrir(m_catalogue);
    // The file still holds the first text when nothing wrote to it or when just its permissions
    // changed; a write from elsewhere or a replacement brings the second.
    const QString attendu = entreTemps.isEmpty() || entreTemps == QLatin1String("lecture seule")
                                ? QStringLiteral("Avant")
                                : QStringLiteral("Après");
    QCOMPARE(base.valeur(QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = 500")).toString(), attendu);
    // Root may write whatever the permission bits say, so the refusal is checked for an ordinary
    // user alone.
    if (entreTemps == QLatin1String("lecture seule") && ::geteuid() != 0)
        QVERIFY(!base.executer(QStringLiteral("DELETE FROM Genre WHERE NGenre = 500")));
}

void TestBase::nouveauNumero()
{
    Base base = Base::ouvrir(m_catalogue);
    QCOMPARE(base.nouveauNumero(QStringLiteral("Film"), QStringLiteral("NFilm")), 1);
    // The gap is deliberate: after 1, 2 and 41 the next number is 42, one above the highest, and
    // not the free 3.
    for (int n : {1, 2, 41})
        QVERIFY(base.executer(QStringLiteral("INSERT INTO Film (NFilm) VALUES (?)"), {n}));
    QCOMPARE(base.nouveauNumero(QStringLiteral("Film"), QStringLiteral("NFilm")), 42);
    // A row whose number is Null does not count.
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Acteur (Nom) VALUES ('Sans numéro')")));
    QCOMPARE(base.nouveauNumero(QStringLiteral("Acteur"), QStringLiteral("NActeur")), 1);
    // Numbers are 64-bit: no ceiling at 32767.
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Film (NFilm) VALUES (32767)")));
    QCOMPARE(base.nouveauNumero(QStringLiteral("Film"), QStringLiteral("NFilm")), 32768);
}

// Names are compared without regard to case but with their accents: "COMÉDIE" finds "Comédie", and
// "comedie" finds the row added here.
void TestBase::rechercheDeNom()
{
    Base base = Base::ouvrir(m_catalogue);
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre VALUES (50, 'Comedie')")));
    const auto comedie =
        base.chercherNumero(QStringLiteral("Genre"), QStringLiteral("NGenre"), QStringLiteral("COMÉDIE"));
    // Checked before the value is read, since reading an empty optional is undefined behaviour.
    QVERIFY(comedie.has_value());
    QCOMPARE(*comedie, 7); // "Comédie" of the empty catalogue, not "Comedie"
    QCOMPARE(*base.chercherNumero(QStringLiteral("Genre"), QStringLiteral("NGenre"), QStringLiteral("comedie")), 50);
    // An unknown name gives an empty optional, so it cannot be mistaken for a row numbered 0.
    QVERIFY(!base.chercherNumero(QStringLiteral("Genre"), QStringLiteral("NGenre"), QStringLiteral("Cartoon")));
    // Two rows with one name: the last one is used.
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre VALUES (60, 'DRAME')")));
    QCOMPARE(*base.chercherNumero(QStringLiteral("Genre"), QStringLiteral("NGenre"), QStringLiteral("drame")), 60);
}

// Each write follows a lookup on the same table, so the names may already be held in memory when
// the rows change. An insert, an update, a delete, a prepared statement and a rollback must each
// be seen by the lookup that follows.
void TestBase::carteDeNomsSuitLesEcritures()
{
    Base base = Base::ouvrir(m_catalogue);
    const QString g = QStringLiteral("Genre"), n = QStringLiteral("NGenre");
    QVERIFY(!base.chercherNumero(g, n, QStringLiteral("Giallo")));
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre VALUES (70, 'Giallo')")));
    QCOMPARE(*base.chercherNumero(g, n, QStringLiteral("GIALLO")), 70);
    QVERIFY(base.executer(QStringLiteral("UPDATE Genre SET Nom = 'Poliziottesco' WHERE NGenre = 70")));
    QVERIFY(!base.chercherNumero(g, n, QStringLiteral("Giallo")));
    QCOMPARE(*base.chercherNumero(g, n, QStringLiteral("poliziottesco")), 70);
    // Without a WHERE clause SQLite may empty the table at one stroke and not report the rows one
    // by one to its update hook, so this form needs a check of its own.
    QVERIFY(base.executer(QStringLiteral("DELETE FROM Genre")));
    QVERIFY(!base.chercherNumero(g, n, QStringLiteral("Drame")));
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre VALUES (2, 'Drame')")));
    // Prepared before the lookup and run after it: the names must be dropped when the statement
    // runs, not when it is prepared.
    Requete vider = base.preparer(QStringLiteral("DELETE FROM Genre"));
    QCOMPARE(*base.chercherNumero(g, n, QStringLiteral("drame")), 2);
    QVERIFY(vider.executer({}));
    QVERIFY(!base.chercherNumero(g, n, QStringLiteral("Drame")));
    {
        Transaction t(base);
        // The row is found while the transaction is open and must be forgotten after the rollback,
        // when no statement has been run to take it away.
        QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre VALUES (1, 'Muet')")));
        QCOMPARE(*base.chercherNumero(g, n, QStringLiteral("muet")), 1);
    } // rolled back
    QVERIFY(!base.chercherNumero(g, n, QStringLiteral("muet")));
}

void TestBase::carteDeNomsEtAutresProgrammes()
{
    Base base = Base::ouvrir(m_catalogue);
    const QString a = QStringLiteral("Acteur"), n = QStringLiteral("NActeur");
    // An older catalogue kept some names with outer blanks: found by their trimmed form.
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Acteur (NActeur, Nom) VALUES (3, 'Jean Gabin ')")));
    // value_or(-1) turns a name that is not found into a failed comparison that shows the number,
    // where reading an empty optional would be undefined.
    QCOMPARE(base.chercherNumero(a, n, QStringLiteral("Jean Gabin")).value_or(-1), 3);
    QCOMPARE(base.chercherNumero(a, n, QStringLiteral(" JEAN GABIN")).value_or(-1), 3);

    // A row written meanwhile by the sqlite3 program is found, not added a second time.
    QVERIFY(!base.chercherNumero(a, n, QStringLiteral("Arletty")));
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {m_catalogue, QStringLiteral("INSERT INTO Acteur (NActeur, Nom) VALUES (4, 'Arletty');")});
    QVERIFY(sqlite.waitForFinished());
    QCOMPARE(sqlite.exitCode(), 0);
    QCOMPARE(base.chercherNumero(a, n, QStringLiteral("ARLETTY")).value_or(-1), 4);
}

void TestBase::coupeALaLargeur_data()
{
    QTest::addColumn<QString>("texte");
    // A number of characters, not of QString units: an emoji counts for one although it takes two
    // units.
    QTest::addColumn<int>("largeur");
    QTest::addColumn<QString>("coupe");
    const QString sourire = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units, one character
    QTest::newRow("short") << QStringLiteral("abc") << 5 << QStringLiteral("abc");
    QTest::newRow("plain cut") << QStringLiteral("abcdef") << 4 << QStringLiteral("abcd");
    // The result has three characters but four UTF-16 units. A cut at three units would leave half
    // of the emoji.
    QTest::newRow("emoji kept whole") << QStringLiteral("ab") + sourire + QStringLiteral("c") << 3
                                      << QStringLiteral("ab") + sourire;
    QTest::newRow("emoji dropped whole") << QStringLiteral("abc") + sourire << 3 << QStringLiteral("abc");
    QTest::newRow("counted as characters") << sourire + sourire + sourire << 2 << sourire + sourire;
    // Six characters are É, t, É, a space, à and a space: the blank at the end of the cut is kept.
    QTest::newRow("accents") << QStringLiteral("ÉtÉ à Noël") << 6 << QStringLiteral("ÉtÉ à ");
}

void TestBase::coupeALaLargeur()
{
    QFETCH(QString, texte);
    QFETCH(int, largeur);
    QFETCH(QString, coupe);
    QCOMPARE(CouperALaLargeur(texte, largeur), coupe);
    // The column of that width takes it as it is.
    Base base = Base::ouvrir(m_catalogue);
    // The table is given a column of exactly this width, so a cut that came out one character too
    // long would be refused by the insert.
    QVERIFY(base.creerTable(QStringLiteral("Essai"), {Colonne{QStringLiteral("Nom"), TypeColonne::Texte, largeur}}));
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Essai VALUES (?)"), {coupe}));
    QCOMPARE(base.valeur(QStringLiteral("SELECT Nom FROM Essai")).toString(), coupe);
    // Cut as it is read, it is what SQLite's substr gives.
    Requete r = base.requete(QStringLiteral("SELECT ?, substr(?, 1, ?)"), {texte, texte, largeur});
    QVERIFY(r.suivant());
    QCOMPARE(r.texteCoupe(0, largeur), r.texte(1));
    QCOMPARE(r.texteCoupe(0, largeur), coupe);
}

void TestBase::ordreEtLikeDansLesRequetes()
{
    Base base = Base::ouvrir(m_catalogue);
    for (const QString &titre : {QStringLiteral("ÉTÉ MEURTRIER"), QStringLiteral("ETOILE"), QStringLiteral("ZORRO"),
                                 QStringLiteral("ecole"), QStringLiteral("100% BIO")})
        QVERIFY(base.executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (1, ?)"), {titre}));
    QStringList ordre;
    Requete r = base.requete(QStringLiteral("SELECT TFilm FROM LFilms ORDER BY TFilm COLLATE FRANCAIS"));
    while (r.suivant())
        ordre << r.valeur(0).toString();
    // The collation sets aside case and accents: "ecole" comes before "ÉTÉ" because c is before t,
    // and "ÉTÉ" before "ETOILE" because e is before o. In byte order the capitals would come
    // first, then "ecole", then "ÉTÉ".
    QCOMPARE(ordre, (QStringList{QStringLiteral("100% BIO"), QStringLiteral("ecole"), QStringLiteral("ÉTÉ MEURTRIER"),
                                 QStringLiteral("ETOILE"), QStringLiteral("ZORRO")}));
    // Here * is the wildcard. The two matches are "ETOILE" and "ecole": case is ignored, but É is
    // not E, so "ÉTÉ MEURTRIER" is left out.
    QCOMPARE(
        base.valeur(QStringLiteral("SELECT count(*) FROM LFilms WHERE TFilm LIKE ?"), {QStringLiteral("e*")}).toInt(),
        2);
    // The % is an ordinary character, so "100% BIO" alone matches; as SQL's usual wildcard it
    // would match all five titles.
    QCOMPARE(
        base.valeur(QStringLiteral("SELECT count(*) FROM LFilms WHERE TFilm LIKE ?"), {QStringLiteral("*%*")}).toInt(),
        1);
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM LFilms WHERE TFilm = ? COLLATE FRANCAIS"),
                         {QStringLiteral("été meurtrier")})
                 .toInt(),
             1);
}

void TestBase::typesImposes()
{
    Base base = Base::ouvrir(m_catalogue);
    // Text that is not a whole number is refused in a number column, whereas plain SQLite would
    // store it as text.
    QVERIFY(
        !base.executer(QStringLiteral("INSERT INTO Film (NFilm, Duree) VALUES (1, ?)"), {QStringLiteral("95 min")}));
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Film (NFilm, Duree) VALUES (1, ?)"), {QStringLiteral("95")}));
    // The text "95" was accepted because it converts without loss, and it is stored as an integer.
    QCOMPARE(base.valeur(QStringLiteral("SELECT typeof(Duree) FROM Film")).toString(), QStringLiteral("integer"));
    // The limit is tried from both sides: 256 characters are refused, 255 are accepted.
    QVERIFY(!base.executer(QStringLiteral("INSERT INTO Genre VALUES (1, ?)"), {QString(256, QLatin1Char('x'))}));
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre VALUES (1, ?)"), {QString(255, QLatin1Char('x'))}));
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Support (NSupport, PersPret) VALUES (1, '12345')")));
    QVERIFY(!base.executer(QStringLiteral("INSERT INTO Support (NSupport, PersPret) VALUES (2, '123456')")));
    // This column takes 5000 characters, so the limit of 255 does not hold for every text column.
    QVERIFY(base.executer(QStringLiteral("INSERT INTO LFilms (NFilm, Histoire) VALUES (1, ?)"),
                          {QString(5000, QLatin1Char('h'))}));
}

void TestBase::recordset()
{
    Base base = Base::ouvrir(m_catalogue);
    Recordset rs = Recordset::ouvrir(base, QStringLiteral("Realis"));
    QVERIFY(rs.ok());
    QCOMPARE(rs.nombre(), 0);
    // With no row at all, the recordset is past the end from the start.
    QVERIFY(rs.fin());
    QCOMPARE(rs.nomChamp(0), QStringLiteral("NReal"));
    for (int i = 1; i <= 3; ++i) {
        // A new row is made in three steps: ajouter(), the values by column number or by name,
        // then enregistrer(), which writes it.
        rs.ajouter();
        rs.definir(0, i);
        rs.definir(QStringLiteral("Nom"), QStringLiteral("Réalisateur %1").arg(i));
        QVERIFY(rs.enregistrer());
    }
    QCOMPARE(rs.nombre(), 3);
    QVERIFY(rs.champ(14).isNull()); // Bio, not set

    // The third argument is the end of the SELECT and takes bound values; it serves here as a
    // filter and further down as an order.
    Recordset un = Recordset::ouvrir(base, QStringLiteral("Realis"), QStringLiteral("WHERE NReal = ?"), {2});
    QCOMPARE(un.nombre(), 1);
    un.modifier();
    un.definir(2, QStringLiteral("01/02/1950"));
    QVERIFY(un.enregistrer());
    QCOMPARE(un.champ(QStringLiteral("DateNaissance")).toString(), QStringLiteral("01/02/1950"));
    // Saving the date leaves the name as it was: a change to one column does not empty the others.
    QCOMPARE(un.champ(1).toString(), QStringLiteral("Réalisateur 2"));

    Recordset tous = Recordset::ouvrir(base, QStringLiteral("Realis"), QStringLiteral("ORDER BY NReal DESC"));
    QCOMPARE(tous.champ(0).toInt(), 3);
    tous.suivant();
    // The current row is number 2, the one given a date above; field names are found whatever
    // their case.
    QCOMPARE(tous.champ(QStringLiteral("datenaissance")).toString(), QStringLiteral("01/02/1950"));
    // The rows stood in the order 3, 2, 1 with the second as current. Once it is deleted the
    // position falls on the row that followed, number 1, with no call to suivant().
    QVERIFY(tous.supprimer());
    QCOMPARE(tous.nombre(), 2);
    QCOMPARE(tous.champ(0).toInt(), 1); // the row after the deleted one
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Realis")).toInt(), 2);

    // A refused value leaves the table as it was.
    tous.ajouter();
    tous.definir(0, QStringLiteral("pas un nombre"));
    QVERIFY(!tous.enregistrer());
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Realis")).toInt(), 2);
}

void TestBase::transactions()
{
    Base base = Base::ouvrir(m_catalogue);
    {
        Transaction externe(base);
        QVERIFY(base.executer(QStringLiteral("INSERT INTO Coll VALUES (1, 'Un')")));
        {
            Transaction interne(base);
            QVERIFY(base.executer(QStringLiteral("INSERT INTO Coll VALUES (2, 'Deux')")));
        } // inner group rolled back alone
        // A failing statement is skipped; the rest still commits together.
        QVERIFY(!base.executer(QStringLiteral("INSERT INTO Coll VALUES ('x', 'Trois')")));
        QVERIFY(base.executer(QStringLiteral("INSERT INTO Coll VALUES (4, 'Quatre')")));
        QVERIFY(externe.valider());
    }
    // Row 2 went with the inner group and the row numbered 'x' was refused, which leaves 1 and 4.
    QCOMPARE(base.valeur(QStringLiteral("SELECT group_concat(NColl) FROM Coll")).toString(), QStringLiteral("1,4"));
    {
        // Never validated, so its destruction undoes the DELETE and both rows are still counted
        // below.
        Transaction annulee(base);
        QVERIFY(base.executer(QStringLiteral("DELETE FROM Coll")));
    }
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Coll")).toInt(), 2);
    QVERIFY(!base.transactionOuverte());
}

void TestBase::lectureSeule()
{
    Base base = Base::ouvrir(m_catalogue, ModeOuverture::LectureSeule);
    QVERIFY(base.estOuverte());
    QVERIFY(base.lectureSeule());
    // Reading still works in this mode: the empty catalogue comes with its countries already
    // filled in.
    QVERIFY(base.valeur(QStringLiteral("SELECT count(*) FROM Pays")).toInt() > 53);
    QVERIFY(!base.executer(QStringLiteral("INSERT INTO Genre VALUES (99, 'Non')")));
}

void TestBase::tablesEtColonnes()
{
    Base base = Base::ouvrir(m_catalogue);
    // The last member of a column is its width: "Court" holds three characters, while 0 is given
    // for the types used here without one.
    QVERIFY(base.creerTable(QStringLiteral("Essai"), {{QStringLiteral("N"), TypeColonne::Entier, 0},
                                                      {QStringLiteral("Court"), TypeColonne::Texte, 3}}));
    QVERIFY(!base.creerTable(QStringLiteral("Essai"), {{QStringLiteral("N"), TypeColonne::Entier, 0}}));
    QVERIFY(base.ajouterColonne(QStringLiteral("Essai"), {QStringLiteral("Long"), TypeColonne::Memo, 0}));
    // Refused because column names differing just by case are the same column.
    QVERIFY(!base.ajouterColonne(QStringLiteral("Essai"), {QStringLiteral("long"), TypeColonne::Memo, 0}));
    // The table is found whatever the case of its name, and the columns come in the order they
    // were created, the added one last.
    QCOMPARE(base.colonnes(QStringLiteral("essai")),
             (QStringList{QStringLiteral("N"), QStringLiteral("Court"), QStringLiteral("Long")}));
    // Four characters in a column of three: the width given to creerTable is enforced by the table
    // itself.
    QVERIFY(!base.executer(QStringLiteral("INSERT INTO Essai (Court) VALUES ('abcd')")));
    QVERIFY(base.colonneExiste(QStringLiteral("Essai"), QStringLiteral("COURT")));
    QVERIFY(!base.tableExiste(QStringLiteral("Absente")));
    QVERIFY(base.executer(QStringLiteral("DROP TABLE Essai")));
    QVERIFY(!base.tableExiste(QStringLiteral("Essai")));
}

void TestBase::baseNonFiable_data()
{
    QTest::addColumn<QString>("sql");
    // Says whether the file may be opened at all; tableSaine says whether the table, once the file
    // is open, has what is asked of it. A view or a trigger fails at the first stage, a missing
    // table or column at the second.
    QTest::addColumn<bool>("ouverte");
    QTest::addColumn<bool>("tableSaine");
    QTest::newRow("catalogue") << QString() << true << true;
    // This mode is recorded in the file, and an ordinary open of it makes helper files beside it
    // even for reading, which the test forbids.
    QTest::newRow("journal WAL") << "PRAGMA journal_mode = WAL" << true << true;
    QTest::newRow("LFilms vue") << "DROP TABLE LFilms; CREATE VIEW LFilms AS SELECT 1 AS NFilm, 'A' AS TFilm" << false
                                << false;
    QTest::newRow("déclencheur") << "CREATE TRIGGER t AFTER INSERT ON Genre BEGIN DELETE FROM Film; END" << false
                                 << false;
    QTest::newRow("TFilm absente") << "DROP TABLE LFilms; CREATE TABLE LFilms (NFilm INTEGER, Titre TEXT)" << true
                                   << false;
    QTest::newRow("LFilms absente") << "DROP TABLE LFilms" << true << false;
}

// A file from elsewhere is read and nothing more: not a byte written beside it or in it,
// no write accepted, code in its schema refused.
void TestBase::baseNonFiable()
{
    QFETCH(QString, sql);
    QFETCH(bool, ouverte);
    QFETCH(bool, tableSaine);
    if (!sql.isEmpty()) {
        // The file is altered through an ordinary handle, closed at the end of this block, so that
        // the bytes and the list of files are taken once this write is over.
        Base base = Base::ouvrir(m_catalogue);
        QVERIFY(base.executerScript(sql));
    }
    QFile f(m_catalogue);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    f.close();
    const QStringList entrees = QDir(m_env.racine()).entryList(QDir::Files);
    {
        Base base = Base::ouvrir(m_catalogue, ModeOuverture::NonFiable);
        QCOMPARE(base.estOuverte(), ouverte);
        if (ouverte) {
            QVERIFY(base.lectureSeule());
            QString raison;
            QCOMPARE(base.verifierTable(QStringLiteral("lfilms"), {"NFilm", "TFilm"}, &raison), tableSaine);
            // The reason is filled exactly when the check fails, so a caller can rely on either
            // the result or the text.
            QCOMPARE(raison.isEmpty(), tableSaine);
            QVERIFY(base.valeur(QStringLiteral("SELECT count(*) FROM Pays")).toInt() > 53);
            QVERIFY(!base.executer(QStringLiteral("INSERT INTO Genre VALUES (99, 'Non')")));
            // A TEMP table would not touch the file itself, yet it is refused as well: this mode
            // accepts no write of any kind.
            QVERIFY(!base.executer(QStringLiteral("CREATE TEMP TABLE t (a)")));
            // ATTACH would bring a second file into the connection, so it is refused, even for the
            // catalogue's own path.
            QVERIFY(!base.executer(QStringLiteral("ATTACH ? AS autre"), {m_catalogue}));
        } else {
            QVERIFY(!base.erreur().isEmpty());
        }
        // Compared while the connection is still open, because a helper file removed at the close
        // would no longer be seen afterwards.
        QCOMPARE(QDir(m_env.racine()).entryList(QDir::Files), entrees);
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == octets);
}

void TestBase::marqueDesEcritures_data()
{
    QTest::addColumn<QString>("entreTemps");
    // A change of mark means the file may have been written by someone else; writes by the shared
    // connection itself leave the mark as it was.
    QTest::addColumn<bool>("memeMarque");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("written through the handle") << "ici" << true;
    QTest::newRow("written through a nested open") << "imbrique" << true;
    QTest::newRow("written by another connection") << "ailleurs" << false;
    QTest::newRow("connection closed and opened again") << "rouverte" << false;
}

void TestBase::marqueDesEcritures()
{
    // The mark tells whether anything but this connection wrote the file.
    QFETCH(QString, entreTemps);
    QFETCH(bool, memeMarque);
    Base base = Base::ouvrir(m_catalogue);
    const Base::Marque avant = base.marque();
    // An open connection has a number other than zero; zero is kept for a Base that is not open,
    // as checked at the end.
    QVERIFY(avant.connexion != 0);
    const QString ecriture = QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (600, 'Marque')");
    if (entreTemps == QLatin1String("ici")) {
        QVERIFY(base.executer(ecriture));
    } else if (entreTemps == QLatin1String("imbrique")) {
        QVERIFY(Base::ouvrir(m_catalogue).executer(ecriture));
    } else if (entreTemps == QLatin1String("ailleurs")) {
        // Even within the same program and thread, a connection opened apart counts as another
        // writer.
        QVERIFY(Base::ouvrirAPart(m_catalogue).executer(ecriture));
    } else if (entreTemps == QLatin1String("rouverte")) {
        base.fermer();
        // Giving up the last handle may leave the connection at rest, ready to be taken up by the
        // next open. This closes it, so that the open below has to make a new one, with another
        // mark.
        Base::fermerAuRepos();
        base = Base::ouvrir(m_catalogue);
    }
    QCOMPARE(base.marque() == avant, memeMarque);
    QCOMPARE(Base().marque().connexion, quint64(0));
}

// Provides a main() with a QCoreApplication and no graphical part, so the tests run without a
// display.
QTEST_GUILESS_MAIN(TestBase)
#include "tst_base.moc"
