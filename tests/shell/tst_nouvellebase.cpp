/*
 * Runs the main window's NEW command from start to finish on a temporary program folder, then
 * checks what it asked, what it wrote and what it left alone. A test scripts the two points where
 * the command waits for a person: repondre gives the yes/no answers and records the messages, and
 * DefinirChoixFichier gives the path of the copy. The results are read straight after the command
 * returns: messages, database files and the reload flags held in Partage. init puts a film in the
 * catalogue, so a count of 0 afterwards shows that the empty catalogue took its place.
 */
#include "Base.h"
#include "DossierProgramme.h"
#include "FenetreEssai.h"
#include "FrmMain.h"
#include "Libelles.h"
#include "OutilsTest.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

namespace {

// Opens the file again at each call, so the count comes from what is on disk now, even when the
// command has just replaced the file under that path.
int films(const QString &chemin)
{
    return Base::ouvrir(chemin).valeur(QStringLiteral("SELECT count(*) FROM LFilms")).toInt();
}

} // namespace

class TestNouvelleBase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void copieImpossibleGardeLAncienne();
    void nouvelleBaseRemplace();
    void cibleRefusee_data();
    void cibleRefusee();
    void remplacementDemandeSurLeNomFinal();
    void remplacementRefuse_data();
    void remplacementRefuse();
    void journalInterrompuDeLAncienne();

private:
    // Answers the questions in turn (yes when the list runs out) and keeps every message.
    void repondre(QList<bool> reponses);
    QString catalogue() const { return m_programme->catalogue(); }
    QString dansLeDossier(const QString &nom) const { return m_programme->dossier().fichier(nom); }
    // Declared in order of dependence: the programme works on the folder of m_env, and the window
    // works on the programme. Members are destroyed in reverse, the same order cleanup follows.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    std::unique_ptr<FrmMain> m_fenetre;
    // Grows across successive calls of repondre; a test that counts or indexes messages counts
    // from the last clear.
    QStringList m_messages;
};

void TestNouvelleBase::initTestCase() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

void TestNouvelleBase::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    m_programme = ProgrammeEssai(*m_env);
    QVERIFY(m_programme);
    m_fenetre = ChargerFenetreEssai(*m_programme);
    QVERIFY(m_fenetre);
    QVERIFY(
        Base::ouvrir(catalogue()).executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (1, 'ALIEN')")));
    // Qt Test runs the functions and their data rows on one object, so messages of the previous
    // run would still be here and shift the indexes.
    m_messages.clear();
}

void TestNouvelleBase::cleanup()
{
    // The responder set by repondre captured this and would outlive the test; an empty function
    // takes its place before the window goes.
    mMain::DefinirRepondeur({});
    m_fenetre.reset();
    m_programme.reset();
    m_env.reset();
}

void TestNouvelleBase::repondre(QList<bool> reponses)
{
    // The list is copied into the lambda and consumed there, hence mutable. With {true, false} the
    // first question gets yes, the second no, and a third yes, because the empty list is tested
    // before takeFirst.
    mMain::DefinirRepondeur([this, reponses](const QString &message, const QString &) mutable {
        m_messages << message;
        return reponses.isEmpty() || reponses.takeFirst();
    });
}

void TestNouvelleBase::copieImpossibleGardeLAncienne()
{
    repondre({});
    m_fenetre->DefinirChoixFichier([this](QWidget *, const QString &, const QString &) {
        // Nothing creates the folder "absent", so the copy cannot be written there.
        return m_env->racine() + QStringLiteral("/absent/copie.Ctg");
    });
    m_fenetre->ExecuterCommande(QStringLiteral("NEW"));
    // The question about the copy, then the failure naming the path. A third message would mean
    // the command went on to ask about replacing a catalogue it had not managed to copy.
    QCOMPARE(m_messages.size(), 2);
    QVERIFY(m_messages[1].contains(QLatin1String("absent/copie.Ctg")));
    QCOMPARE(Base::ouvrir(catalogue()).valeur(QStringLiteral("SELECT TFilm FROM LFilms")).toString(),
             QStringLiteral("ALIEN"));
}

void TestNouvelleBase::nouvelleBaseRemplace()
{
    auto *video = static_cast<CatalogueEssai *>(m_fenetre->page(0));
    const QString copie = m_env->racine() + QStringLiteral("/copie.Ctg");
    // Yes to the copy, then yes: the old catalogue is kept in the copy.
    repondre({});
    m_fenetre->DefinirChoixFichier([&copie](QWidget *, const QString &, const QString &) { return copie; });
    // The flags start at the opposite of what is expected below, so the checks pass only if the
    // command itself changed them.
    Partage::DefinirPretsARecharger(false);
    Partage::DefinirStatsCalculees(true);
    Partage::DefinirPlaylistAMettreAJour(false);
    // The status line no longer speaks of a restore done before.
    m_fenetre->texteEtat(QStringLiteral("Catalogue restauré depuis /tmp/sauvegarde.ctg"));
    m_fenetre->ExecuterCommande(QStringLiteral("NEW"));
    QCOMPARE(m_fenetre->SB()->Caption().trimmed(),
             QStringLiteral("Nouveau catalogue vide créé ; l'ancien est copié dans %1.").arg(copie));
    // The film is now in the copy and gone from the catalogue, so the copy was made before the
    // replacement.
    QCOMPARE(films(copie), 1);
    QCOMPARE(films(catalogue()), 0);
    QCOMPARE(video->rechargements, 1);
    // No page keeps keys of the old file.
    QVERIFY(!Partage::ListeARecharger().isEmpty());
    QVERIFY(Partage::PretsARecharger());
    QVERIFY(Partage::StatsARecharger());
    QVERIFY(!Partage::StatsCalculees());
    QVERIFY(Partage::PlaylistAMettreAJour());
    QCOMPARE(Partage::MediasAMettreAJour(), -1);

    // No to the copy, then yes: replaced without a copy.
    QFile::remove(copie);
    // The file chooser set above is still in place and would give the same path; the missing file
    // shows it was not used. The catalogue is already empty here, so the reload count and the
    // status line are the proof of a second replacement.
    repondre({false});
    m_fenetre->ExecuterCommande(QStringLiteral("NEW"));
    QVERIFY(!QFile::exists(copie));
    QCOMPARE(video->rechargements, 2);
    QCOMPARE(m_fenetre->SB()->Caption().trimmed(), QStringLiteral("Nouveau catalogue vide créé."));
}

void TestNouvelleBase::cibleRefusee_data()
{
    // "choix" holds a kind and a name separated by a colon; "reserve" is the file name the refusal
    // must quote, which is not always the name chosen.
    QTest::addColumn<QString>("choix");
    QTest::addColumn<QString>("reserve");
    QTest::newRow("the catalogue") << "prog:Video.ctg"
                                   << "Video.ctg";
    // Refused even where the file system tells the two names apart.
    QTest::newRow("other case") << "prog:VIDEO.CTG"
                                << "Video.ctg";
    QTest::newRow("dot dot") << "prog:langues/../Video.ctg"
                             << "Video.ctg";
    QTest::newRow("symbolic link") << "lien:lien.Ctg"
                                   << "Video.ctg";
    // A hard link has its own path and no target to follow, so comparing resolved paths is not
    // enough: the files themselves have to be compared.
    QTest::newRow("hard link") << "dur:dur.Ctg"
                               << "Video.ctg";
    // The suffix is added before the check: "Video" becomes "Video.Ctg", which is the catalogue's
    // name apart from case.
    QTest::newRow("no suffix") << "prog:Video"
                               << "Video.ctg";
    // NEW.Z is the model the new catalogue is made from; a copy written over it would leave
    // nothing empty to start from.
    QTest::newRow("empty catalogue") << "prog:NEW.Z"
                                     << "NEW.Z";
    QTest::newRow("empty catalogue, other case") << "prog:new.z"
                                                 << "NEW.Z";
}

void TestNouvelleBase::cibleRefusee()
{
    QFETCH(QString, choix);
    QFETCH(QString, reserve);
    // "prog:langues/../Video.ctg" gives the kind "prog" and the name "langues/../Video.ctg".
    const QString genre = choix.section(QLatin1Char(':'), 0, 0), nom = choix.section(QLatin1Char(':'), 1);
    QString chemin = m_env->racine() + QLatin1Char('/') + nom;
    if (genre == QLatin1String("prog"))
        chemin = m_programme->dossier().chemin() + QLatin1Char('/') + nom;
    else if (genre == QLatin1String("lien"))
        QVERIFY(QFile::link(catalogue(), chemin));
    else if (genre == QLatin1String("dur"))
        QCOMPARE(::link(QFile::encodeName(catalogue()).constData(), QFile::encodeName(chemin).constData()), 0);
    const QByteArray vide = EmpreinteFichier(dansLeDossier(QStringLiteral("NEW.Z")));

    // Yes to everything, so the refusal cannot come from an answer.
    repondre({});
    m_fenetre->DefinirChoixFichier([&chemin](QWidget *, const QString &, const QString &) { return chemin; });
    m_fenetre->ExecuterCommande(QStringLiteral("NEW"));
    // Refused as the backup refuses the catalogue; nothing else is asked, nothing replaced.
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages[1],
             DeclarationLibelles::Libelles()[203] + QLatin1Char('(') + reserve + QStringLiteral(") !!!"));
    QCOMPARE(films(catalogue()), 1);
    QCOMPARE(EmpreinteFichier(dansLeDossier(QStringLiteral("NEW.Z"))), vide);
    QCOMPARE(static_cast<CatalogueEssai *>(m_fenetre->page(0))->rechargements, 0);
}

void TestNouvelleBase::remplacementDemandeSurLeNomFinal()
{
    // "save" is typed: the copy goes to "save.Ctg", and that is the file asked about.
    const QString existant = m_env->racine() + QStringLiteral("/save.Ctg");
    QFile f(existant);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("une autre sauvegarde");
    f.close();
    m_fenetre->DefinirChoixFichier(
        [this](QWidget *, const QString &, const QString &) { return m_env->racine() + QStringLiteral("/save"); });
    // Yes to making a copy, no to overwriting save.Ctg. That no ends the whole command: the
    // catalogue is not replaced either.
    repondre({true, false});
    m_fenetre->ExecuterCommande(QStringLiteral("NEW"));
    QCOMPARE(m_messages.size(), 2);
    QVERIFY2(m_messages[1].contains(existant), qPrintable(m_messages[1]));
    // The 20 bytes written above, so the file was not even truncated.
    QCOMPARE(QFileInfo(existant).size(), 20);
    QCOMPARE(films(catalogue()), 1);

    m_messages.clear();
    repondre({});
    m_fenetre->ExecuterCommande(QStringLiteral("NEW"));
    // Copy, overwriting, replacement: the three questions of a run where the copy's file already
    // exists.
    QCOMPARE(m_messages.size(), 3);
    QCOMPARE(films(existant), 1);
    QCOMPARE(films(catalogue()), 0);
}

void TestNouvelleBase::remplacementRefuse_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("motif");
    // "vide" has no branch of its own in the test: the file is created and nothing is written to
    // it.
    QTest::newRow("empty catalogue of zero bytes") << "vide"
                                                   << "NEW.Z";
    QTest::newRow("empty catalogue of garbage") << "dechets"
                                                << "NEW.Z";
    // A sound database, but one that would bring its films into the "new" catalogue.
    QTest::newRow("empty catalogue holding films") << "films"
                                                   << "NEW.Z";
    QTest::newRow("read-only catalogue") << "lecture seule"
                                         << "lecture seule";
}

void TestNouvelleBase::remplacementRefuse()
{
    QFETCH(QString, genre);
    QFETCH(QString, motif);
    const QString vide = dansLeDossier(QStringLiteral("NEW.Z"));
    if (genre == QLatin1String("lecture seule")) {
        QVERIFY(QFile::setPermissions(catalogue(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else {
        // QFile::copy does not overwrite an existing file, so the model has to go first.
        QFile::remove(vide);
        if (genre == QLatin1String("films")) {
            QVERIFY(QFile::copy(catalogue(), vide));
        } else {
            QFile f(vide);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (genre == QLatin1String("dechets"))
                f.write(QByteArray(4096, 'x'));
        }
    }
    // A fingerprint rather than a film count, so that a partial write would show too.
    const QByteArray avant = EmpreinteFichier(catalogue());
    // No copy, then yes to the new catalogue.
    repondre({false, true});
    m_fenetre->ExecuterCommande(QStringLiteral("NEW"));
    // Both questions are asked and answered before the refusal, which comes third and names its
    // reason.
    QCOMPARE(m_messages.size(), 3);
    QVERIFY2(m_messages[2].contains(motif), qPrintable(m_messages[2]));
    QCOMPARE(EmpreinteFichier(catalogue()), avant);
    QCOMPARE(static_cast<CatalogueEssai *>(m_fenetre->page(0))->rechargements, 0);
}

void TestNouvelleBase::journalInterrompuDeLAncienne()
{
    // Another program crashed in the middle of a write: its journal lies beside the catalogue.
    const QString vivante = m_env->racine() + QStringLiteral("/vivante.ctg");
    QVERIFY(QFile::copy(catalogue(), vivante));
    {
        Base base = Base::ouvrir(vivante);
        // Rows 2 to 2000 with 500 characters each, about 1 MB: far more than the small cache set
        // next can hold.
        QVERIFY(base.executerScript(QStringLiteral(
            "WITH RECURSIVE c(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM c WHERE i < 2000)"
            "INSERT INTO LFilms (NFilm, TFilm, Histoire) SELECT i, 'FILM', printf('%0500d', 0) FROM c;")));
        // With five pages of cache, SQLite has to write changed pages to the file before the
        // commit, after saving the old ones in the journal. Without this the update could stay in
        // memory and the file would not be half written.
        base.executer(QStringLiteral("PRAGMA cache_size = 5"));
        QVERIFY(base.executer(QStringLiteral("BEGIN")));
        QVERIFY(base.executer(QStringLiteral("UPDATE LFilms SET Histoire = printf('%0500d', 1)")));
        // Copied while the transaction is open, the file and its journal are what a crash leaves
        // on disk.
        QFile::remove(catalogue());
        QVERIFY(QFile::copy(vivante, catalogue()));
        QVERIFY(QFile::copy(vivante + QStringLiteral("-journal"), catalogue() + QStringLiteral("-journal")));
        // Has to come after the copies: the rollback restores vivante.ctg and ends its journal,
        // while the copied pair stays interrupted.
        base.executer(QStringLiteral("ROLLBACK"));
    }
    repondre({false, true});
    m_fenetre->ExecuterCommande(QStringLiteral("NEW"));
    QCOMPARE(m_messages.size(), 2);
    // The new catalogue is the empty one, whole: the old journal never reached it.
    Base base = Base::ouvrir(catalogue());
    // Opening the catalogue is when SQLite would play back a journal left beside it, writing pages
    // of the old file into the new one; the check would then find damage.
    QCOMPARE(base.valeur(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM LFilms")).toInt(), 0);
}

QTEST_MAIN(TestNouvelleBase)
#include "tst_nouvellebase.moc"
