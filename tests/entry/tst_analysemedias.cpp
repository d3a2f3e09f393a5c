#include "AnalyseMedias.h"
#include "FichiersTrouves.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes the files (and their folders) below racine; an empty file each.
bool Creer(const QString &racine, const QStringList &fichiers)
{
    for (const QString &f : fichiers) {
        const QString chemin = racine + QLatin1Char('/') + f;
        if (!QDir().mkpath(QFileInfo(chemin).path()))
            return false;
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

QStringList Parcourir(AnalyseMedias &analyse, const QString &dossier, const QString &racine,
                      AnalyseMedias::Fin *fin = nullptr)
{
    QStringList trouves;
    AnalyseMedias::Suivi suivi;
    suivi.fichierTrouve = [&](const QString &chemin) { trouves << chemin.mid(racine.size() + 1); };
    const AnalyseMedias::Fin f = analyse.parcourir(dossier, racine, suivi);
    if (fin)
        *fin = f;
    return trouves;
}

} // namespace

class TestAnalyseMedias : public QObject {
    Q_OBJECT
private slots:
    void fichiersVideo_data();
    void fichiersVideo();
    void dossiersIgnores();
    void dossierDeFilmsLinux();
    void fluxTransport_data();
    void fluxTransport();
    void dossierChoisi();
    void liensEtNomsIntransmissibles();
    void arret();
    void listeDeFichiers();
    void lignesDuFichier_data();
    void lignesDuFichier();
    void modele();
    void ordreFrancais();
};

void TestAnalyseMedias::fichiersVideo_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("video");
    QTest::newRow("AVI in capitals") << "MOVIE.AVI" << true;
    QTest::newRow("divx") << "movie.divx" << true;
    QTest::newRow("Mpeg in mixed case") << "clip.Mpeg" << true;
    QTest::newRow("no dot") << "XMPG" << true;
    QTest::newRow("partial download") << "movie.avi.part" << false;
    QTest::newRow("mp2") << "movie.mp2" << false;
    // The formats a Linux collection keeps, after a dot, in any case.
    QTest::newRow("mkv") << "Film.mkv" << true;
    QTest::newRow("MP4 in capitals") << "FILM.MP4" << true;
    QTest::newRow("m4v") << "film.m4v" << true;
    QTest::newRow("webm") << "film.WebM" << true;
    QTest::newRow("ogv") << "film.ogv" << true;
    QTest::newRow("mov") << "film.mov" << true;
    QTest::newRow("wmv") << "film.wmv" << true;
    QTest::newRow("ts") << "enregistrement.ts" << true;
    QTest::newRow("m2ts") << "disque.M2TS" << true;
    QTest::newRow("vob") << "VTS_01_1.VOB" << true;
    QTest::newRow("flv") << "clip.flv" << true;
    QTest::newRow("ts without a dot") << "posts" << false;
    QTest::newRow("mkv without a dot") << "filmmkv" << false;
    QTest::newRow("partial mkv download") << "film.mkv.part" << false;
    QTest::newRow("picture") << "cover.png" << false;
}

void TestAnalyseMedias::fichiersVideo()
{
    QFETCH(QString, nom);
    QFETCH(bool, video);
    QCOMPARE(EstFichierVideo(nom), video);
}

void TestAnalyseMedias::dossiersIgnores()
{
    QTemporaryDir dossier;
    const QString racine = dossier.path();
    QVERIFY(
        Creer(racine, {QStringLiteral("MOVIE.AVI"), QStringLiteral("movie.divx"), QStringLiteral("clip.Mpeg"),
                       QStringLiteral("XMPG"), QStringLiteral("movie.avi.part"), QStringLiteral("movie.mp2"),
                       QStringLiteral("RECYCLER/a.avi"), QStringLiteral("Recycled/b.avi"),
                       QStringLiteral("RECYCLER2/sous/c.avi"), QStringLiteral("System Volume Information/d.avi"),
                       QStringLiteral("system volume information/e.avi"), QStringLiteral("Films/RECYCLER/f.avi"),
                       QStringLiteral("Films/Temporary Internet Files/g.avi"),
                       QStringLiteral("Films/x/Temporary Internet Files/y/h.avi"), QStringLiteral("Films/x/i.avi")}));
    AnalyseMedias analyse;
    const QStringList premiers = Parcourir(analyse, racine, racine);
    QStringList attendus{QStringLiteral("MOVIE.AVI"),
                         QStringLiteral("movie.divx"),
                         QStringLiteral("clip.Mpeg"),
                         QStringLiteral("XMPG"),
                         QStringLiteral("system volume information/e.avi"),
                         QStringLiteral("Films/RECYCLER/f.avi"),
                         QStringLiteral("Films/x/i.avi")};
    QStringList trouves = premiers;
    trouves.sort();
    attendus.sort();
    QCOMPARE(trouves, attendus);
    // Depth first: a folder's own files come before those of its subfolders.
    QVERIFY(premiers.indexOf(QStringLiteral("XMPG")) < premiers.indexOf(QStringLiteral("Films/x/i.avi")));
    QVERIFY(premiers.indexOf(QStringLiteral("Films/RECYCLER/f.avi")) >= 4);

    // A second walk finds the same files again, in the same order.
    QCOMPARE(Parcourir(analyse, racine, racine), premiers);
}

// A collector's folder of today's formats is analysed; the pictures and notes beside are not.
void TestAnalyseMedias::dossierDeFilmsLinux()
{
    QTemporaryDir dossier;
    const QString racine = dossier.path();
    QVERIFY(
        Creer(racine, {QStringLiteral("Alien.mkv"), QStringLiteral("Brazil.MP4"), QStringLiteral("Séries/Dune.webm"),
                       QStringLiteral("Alien.png"), QStringLiteral("notes.txt"), QStringLiteral("Alien.mkv.part")}));
    AnalyseMedias analyse;
    QStringList trouves = Parcourir(analyse, racine, racine);
    trouves.sort();
    QCOMPARE(trouves, (QStringList{QStringLiteral("Alien.mkv"), QStringLiteral("Brazil.MP4"),
                                   QStringLiteral("Séries/Dune.webm")}));
}

void TestAnalyseMedias::fluxTransport_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<bool>("liste");
    // Transport stream packets: 188 bytes each, the sync byte first; Blu-ray ones carry a
    // 4-byte time stamp before each.
    QByteArray ts(188 * 2 + 1, '\0'), m2ts(192 * 2 + 1, '\0');
    ts[0] = ts[188] = m2ts[4] = m2ts[196] = 0x47;
    QByteArray uneSeule = ts;
    uneSeule[188] = 0;
    QTest::newRow("recording") << "enregistrement.ts" << ts << true;
    QTest::newRow("capitals") << "FILM.TS" << ts << true;
    QTest::newRow("Blu-ray packets") << "00001.m2ts" << m2ts << true;
    QTest::newRow("TypeScript source") << "main.ts" << QByteArray("import { x } from './y';\n") << false;
    QTest::newRow("Qt translation") << "app_fr.ts" << QByteArray("<?xml version=\"1.0\"?><TS/>") << false;
    QTest::newRow("empty") << "vide.ts" << QByteArray() << false;
    QTest::newRow("one packet only") << "court.ts" << ts.left(188) << false;
    QTest::newRow("second sync byte missing") << "abime.ts" << uneSeule << false;
    QTest::newRow("188-byte packets in m2ts") << "autre.m2ts" << ts << true;
    QTest::newRow("text as m2ts") << "notes.m2ts" << QByteArray(400, 'x') << false;
    // Other extensions are taken by their name alone.
    QTest::newRow("empty mkv") << "film.mkv" << QByteArray() << true;
    QTest::newRow("empty avi") << "film.avi" << QByteArray() << true;
}

void TestAnalyseMedias::fluxTransport()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);
    QFETCH(bool, liste);
    QTemporaryDir dossier;
    QFile f(dossier.filePath(nom));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(contenu), contenu.size());
    f.close();
    QCOMPARE(EstVideoTrouvee(f.fileName()), liste);
    AnalyseMedias analyse;
    QCOMPARE(Parcourir(analyse, dossier.path(), dossier.path()), liste ? QStringList{nom} : QStringList());
}

void TestAnalyseMedias::dossierChoisi()
{
    // A chosen folder Films is walked as that folder; the rules are measured from the
    // volume's root, so a RECYCLER folder below the root is skipped wherever the walk starts.
    QTemporaryDir dossier;
    const QString racine = dossier.path();
    QVERIFY(Creer(racine, {QStringLiteral("Films.avi"), QStringLiteral("FilmsBis/a.avi"), QStringLiteral("Films/b.avi"),
                           QStringLiteral("RECYCLER/Films/c.avi")}));
    AnalyseMedias analyse;
    QCOMPARE(Parcourir(analyse, racine + QStringLiteral("/Films"), racine), QStringList{QStringLiteral("Films/b.avi")});
    QCOMPARE(Parcourir(analyse, racine + QStringLiteral("/RECYCLER/Films"), racine), QStringList());
    // Measured from another root, the same folder is walked.
    AnalyseMedias::Fin fin;
    QStringList trouves;
    AnalyseMedias::Suivi suivi;
    suivi.fichierTrouve = [&](const QString &chemin) { trouves << QFileInfo(chemin).fileName(); };
    fin = analyse.parcourir(racine + QStringLiteral("/RECYCLER/Films"), racine + QStringLiteral("/RECYCLER"), suivi);
    QCOMPARE(fin, AnalyseMedias::Fin::Terminee);
    QCOMPARE(trouves, QStringList{QStringLiteral("c.avi")});
}

void TestAnalyseMedias::liensEtNomsIntransmissibles()
{
    QTemporaryDir dossier;
    const QString racine = dossier.path();
    QVERIFY(Creer(racine, {QStringLiteral("a/film.avi"), QStringLiteral("deux\nlignes.avi"), QStringLiteral("映画.avi"),
                           QStringLiteral("Été #1.avi")}));
    // A loop of links and a link to a video file: neither is followed nor listed.
    QVERIFY(QFile::link(racine, racine + QStringLiteral("/a/boucle")));
    QVERIFY(QFile::link(racine + QStringLiteral("/a/film.avi"), racine + QStringLiteral("/lien.avi")));
    AnalyseMedias analyse;
    AnalyseMedias::Fin fin;
    QStringList trouves = Parcourir(analyse, racine, racine, &fin);
    trouves.sort();
    QCOMPARE(fin, AnalyseMedias::Fin::Terminee);
    // Names the list file could not keep (a line break, characters outside its code) are left out.
    QCOMPARE(trouves, (QStringList{QStringLiteral("a/film.avi"), QStringLiteral("Été #1.avi")}));
    QVERIFY(!CheminListable(QStringLiteral("/x/deux\rlignes.avi")));
    QVERIFY(CheminListable(QStringLiteral("/x/Ça #2.avi")));
}

void TestAnalyseMedias::arret()
{
    QTemporaryDir dossier;
    const QString racine = dossier.path();
    QStringList fichiers;
    for (int i = 0; i < 20; ++i)
        fichiers << QStringLiteral("d%1/f%1.avi").arg(i);
    QVERIFY(Creer(racine, fichiers));
    AnalyseMedias analyse;
    analyse.definirIntervalle(0);
    int trouves = 0;
    AnalyseMedias::Suivi suivi;
    suivi.fichierTrouve = [&](const QString &) { ++trouves; };
    // The user's click arrives during a breath.
    suivi.respirer = [&](qint64) {
        if (trouves == 3)
            analyse.arreter();
    };
    QCOMPARE(analyse.parcourir(racine, racine, suivi), AnalyseMedias::Fin::Arretee);
    QCOMPARE(trouves, 3);
    // A new walk starts afresh.
    suivi.respirer = {};
    trouves = 0;
    QCOMPARE(analyse.parcourir(racine, racine, suivi), AnalyseMedias::Fin::Terminee);
    QCOMPARE(trouves, 20);
}

void TestAnalyseMedias::listeDeFichiers()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("ListeFacile.tmp"));
    const QList<FichierTrouve> fichiers{
        {QStringLiteral("/films/Été #1/a#b.avi"), QStringLiteral("a#b.avi")},
        {QStringLiteral("/films/Noël.avi"), QStringLiteral("Noël.avi")},
        {QStringLiteral("/films/#.avi"), QStringLiteral("#.avi")},
    };
    QVERIFY(EcrireListeFacile(chemin, fichiers));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("/films/\xC9t\xE9 #1/a#b.avi#a#b.avi\r\n/films/No\xEBl.avi#No\xEBl.avi\r\n"
                                     "/films/#.avi##.avi\r\n"));
    const QList<FichierTrouve> relus = LireListeFacile(chemin);
    QCOMPARE(relus.size(), fichiers.size());
    for (int i = 0; i < fichiers.size(); ++i) {
        QCOMPARE(relus[i].chemin, fichiers[i].chemin);
        QCOMPARE(relus[i].nom, fichiers[i].nom);
    }
    // No file: an empty list.
    QVERIFY(LireListeFacile(dossier.filePath(QStringLiteral("absent.tmp"))).isEmpty());
}

void TestAnalyseMedias::lignesDuFichier_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<QString>("chemin");
    QTest::newRow("plain") << QByteArray("/a/b.avi#b.avi\n") << "/a/b.avi";
    QTest::newRow("hash in a folder") << QByteArray("/a#b.avi/b.avi#b.avi\r\n") << "/a#b.avi/b.avi";
    QTest::newRow("other name after the hash") << QByteArray("/a/b.avi#c.avi\r\n") << "";
    QTest::newRow("no hash") << QByteArray("/a/b.avi\r\n") << "";
    QTest::newRow("empty name") << QByteArray("/a/#\r\n") << "";
}

void TestAnalyseMedias::lignesDuFichier()
{
    QFETCH(QByteArray, ligne);
    QFETCH(QString, chemin);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("ListeFacile.tmp"));
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(ligne);
    f.close();
    const QList<FichierTrouve> lus = LireListeFacile(fichier);
    QCOMPARE(lus.isEmpty(), chemin.isEmpty());
    if (!chemin.isEmpty())
        QCOMPARE(lus.constFirst().chemin, chemin);
}

void TestAnalyseMedias::modele()
{
    ModeleFichiersTrouves modele;
    QAbstractItemModelTester testeur(&modele, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy coches(&modele, &ModeleFichiersTrouves::cocheModifiee);
    const QList<FichierTrouve> trois{{QStringLiteral("/a/1.avi"), QStringLiteral("1.avi")},
                                     {QStringLiteral("/a/2.avi"), QStringLiteral("2.avi")},
                                     {QStringLiteral("/a/3.avi"), QStringLiteral("3.avi")}};
    QCOMPARE(modele.ajouter(trois), 3);
    // Each path once, however often it is found.
    QCOMPARE(modele.ajouter(trois + trois), 0);
    QCOMPARE(modele.rowCount(), 3);
    QCOMPARE(modele.data(modele.index(1), Qt::ToolTipRole).toString(), QStringLiteral("/a/2.avi"));
    QVERIFY(modele.setData(modele.index(0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(modele.setData(modele.index(2), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(coches.size(), 2);
    QCOMPARE(modele.retirerCoches(), (QStringList{QStringLiteral("/a/1.avi"), QStringLiteral("/a/3.avi")}));
    QCOMPARE(modele.rowCount(), 1);
    QCOMPARE(modele.ligneDe(QStringLiteral("/a/2.avi")), 0);
    QCOMPARE(modele.ligneDe(QStringLiteral("/a/1.avi")), -1);
    QVERIFY(!modele.estCoche(0));
}

// Found files stand in French order of their names whatever the walk's order, the current
// row and the ticks staying on their files as later ones come in.
void TestAnalyseMedias::ordreFrancais()
{
    ModeleFichiersTrouves modele;
    QAbstractItemModelTester testeur(&modele, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto noms = [&modele] {
        QStringList n;
        for (int i = 0; i < modele.rowCount(); ++i)
            n << modele.data(modele.index(i)).toString();
        return n;
    };
    auto fichier = [](const QString &dossier, const QString &nom) {
        return FichierTrouve{dossier + QLatin1Char('/') + nom, nom};
    };
    QCOMPARE(modele.ajouter({fichier("/b", "zèbre.avi"), fichier("/b", "Bob.avi"), fichier("/b", "été.mkv")}), 3);
    QCOMPARE(noms(), (QStringList{"Bob.avi", "été.mkv", "zèbre.avi"}));
    const QPersistentModelIndex bob = modele.index(0);
    QVERIFY(modele.setData(modele.index(1), Qt::Checked, Qt::CheckStateRole));

    // A later batch interleaves; the same name in two folders follows the folders' order.
    QCOMPARE(modele.ajouter({fichier("/a", "Élan.avi"), fichier("/a", "arbre.avi"), fichier("/a", "Bob.avi"),
                             fichier("/c", "Zoé.mp4")}),
             4);
    QCOMPARE(noms(), (QStringList{"arbre.avi", "Bob.avi", "Bob.avi", "Élan.avi", "été.mkv", "zèbre.avi", "Zoé.mp4"}));
    QCOMPARE(modele.chemin(1), QStringLiteral("/a/Bob.avi"));
    QCOMPARE(bob.row(), 2);
    QCOMPARE(modele.chemin(bob.row()), QStringLiteral("/b/Bob.avi"));
    QVERIFY(modele.estCoche(modele.ligneDe(QStringLiteral("/b/été.mkv"))));
    for (int i = 0; i < modele.rowCount(); ++i)
        QCOMPARE(modele.ligneDe(modele.chemin(i)), i);
    QCOMPARE(modele.ligneDe(QStringLiteral("/b/absent.avi")), -1);

    // A list read back from its file is put in the same order.
    modele.remplir({fichier("/x", "Zorro.avi"), fichier("/x", "Ève.avi"), fichier("/x", "aube.avi")});
    QCOMPARE(noms(), (QStringList{"aube.avi", "Ève.avi", "Zorro.avi"}));
}

QTEST_GUILESS_MAIN(TestAnalyseMedias)
#include "tst_analysemedias.moc"
