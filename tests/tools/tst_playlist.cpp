#include "Base.h"
#include "Commandes.h"
#include "CreationCommandes.h"
#include "FrmFullPlayer.h"
#include "FrmMain.h"
#include "LecteurFactice.h"
#include "Libelles.h"
#include "ListePlaylist.h"
#include "OutilsPlaylist.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Playlist.h"
#include "Programme.h"
#include "Questions.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVideoWidget>

namespace {

QString nom(const QString &chemin) { return QFileInfo(chemin).completeBaseName(); }

QImage image(QColor couleur, int largeur, int hauteur)
{
    QImage i(largeur, hauteur, QImage::Format_RGB32);
    i.fill(couleur);
    return i;
}

// The colour at the middle of the picture shown.
QColor couleurMontree(const QLabel *photo)
{
    const QImage i = photo->pixmap().toImage();
    return i.isNull() ? QColor() : i.pixelColor(i.width() / 2, i.height() / 2);
}

} // namespace

class TestPlaylist : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void finDeFichier_data();
    void finDeFichier();
    void premierAffichage();
    void avantLePremierAffichage();
    void photo_data();
    void photo();
    void clavier();
    void lecture_data();
    void lecture();
    void removePlaylist_data();
    void removePlaylist();
    void commandesDuMenu();
    void unites();
    void accessibilite();

private:
    Playlist &page(const QString &films);
    void choisir(qint64 film);
    void executer(const QString &sql);

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    std::unique_ptr<Playlist> m_page;
    LecteurFactice *m_lecteur = nullptr;
    QStringList m_appels;
};

void TestPlaylist::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    Partage::DefinirTailleZone(QStringLiteral("18000-12000"));
    const DossierProgramme dossier(m_env->dossierProgramme());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    m_appels.clear();
}

void TestPlaylist::cleanup()
{
    m_page.reset();
    m_programme.reset();
    m_env.reset();
}

Playlist &TestPlaylist::page(const QString &films)
{
    const QString chemin = m_programme->catalogue();
    if (!CreerCataloguePlaylist(chemin, films, m_env->racine() + QStringLiteral("/films")))
        qFatal("catalogue");
    auto lecteur = std::make_unique<LecteurFactice>();
    m_lecteur = lecteur.get();
    m_page = std::make_unique<Playlist>(*m_programme, std::move(lecteur));
    m_page->DefinirRaccords({[this](const QString &barre, const QPoint &) { m_appels << barre; },
                             [this](const QString &cle, bool visible) {
                                 m_appels << cle + (visible ? QStringLiteral(" montrée") : QStringLiteral(" cachée"));
                             },
                             [this](const QString &texte) { m_appels << QStringLiteral("message ") + texte; }});
    Partage::DefinirPlaylistAMettreAJour(true);
    m_page->resize(1200, 800);
    m_page->show();
    return *m_page;
}

void TestPlaylist::choisir(qint64 film)
{
    m_page->ListeA()->choisirLigne(m_page->ListeA()->modele()->LigneDeFilm(film));
    m_page->ListeA_Click();
}

void TestPlaylist::executer(const QString &sql)
{
    Base base = Base::ouvrir(m_programme->catalogue());
    QVERIFY2(base.executerScript(sql), qPrintable(base.derniereErreur()));
}

void TestPlaylist::finDeFichier_data()
{
    QTest::addColumn<int>("statut");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("duree");
    QTest::addColumn<bool>("fini");
    using S = LecteurMedia::Statut;
    QTest::newRow("still opening: the old file's figures do not count") << int(S::Chargement) << 0.0 << 0.0 << false;
    QTest::newRow("open, duration not known yet") << int(S::Pret) << 0.0 << 0.0 << false;
    QTest::newRow("whole seconds not reached") << int(S::Pret) << 94.9 << 95.4 << false;
    QTest::newRow("whole seconds reached") << int(S::Pret) << 95.0 << 95.4 << true;
    QTest::newRow("shorter than one second: at once") << int(S::Pret) << 0.0 << 0.5 << true;
    QTest::newRow("played to its end") << int(S::Fin) << 0.0 << 0.0 << true;
    QTest::newRow("failed") << int(S::Erreur) << 0.0 << 0.0 << false;
    QTest::newRow("nothing") << int(S::Vide) << 0.0 << 0.0 << false;
}

void TestPlaylist::finDeFichier()
{
    QFETCH(int, statut);
    QFETCH(double, position);
    QFETCH(double, duree);
    QFETCH(bool, fini);
    QCOMPARE(LecturePlaylist::FichierTermine(LecteurMedia::Statut(statut), position, duree), fini);
}

void TestPlaylist::premierAffichage()
{
    Playlist &p = page(QStringLiteral("42:a,b;3:c;7:"));
    executer(
        QStringLiteral("UPDATE FichiersFilm SET Rang = Rang * 5 WHERE NFilm = 42; INSERT INTO Playlist VALUES (9);"));
    p.hide();
    Partage::DefinirPlaylistAMettreAJour(true);
    p.show();
    QAbstractItemModelTester testeur(p.ListeA()->modele(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(!Partage::PlaylistAMettreAJour());
    // In film order, the missing film 9 left out; the first film shown.
    QCOMPARE(p.ListeA()->modele()->nombre(), 3);
    QCOMPARE(p.ListeA()->modele()->data(p.ListeA()->modele()->index(0), ModelePlaylist::RoleCle).toString(),
             QStringLiteral("A  3"));
    QCOMPARE(p.ListeA()->filmChoisi(), 3);
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("3"));
    QCOMPARE(p.NombreFichiers(), 1);

    choisir(42);
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("42"));
    QCOMPARE(p.NombreFichiers(), 2);
    QCOMPARE(p.LF(0)->text(), QStringLiteral("1)"));
    QCOMPARE(p.LF(1)->text(), QStringLiteral("10)"));
    QCOMPARE(nom(p.CheminFichier(1)), QStringLiteral("b"));
    QVERIFY(p.Fichiers(1)->isVisible());
    QVERIFY(p.Fichiers(1)->geometry().top() > p.Fichiers(0)->geometry().bottom());
    // Choosing a film does not touch the player.
    QVERIFY(m_lecteur->journal.isEmpty());
    QVERIFY(!p.VideoMedia()->isVisible());
    QVERIFY(!p.Maxim()->isVisible());

    // A film without files shows no row; the rows of the film before are gone.
    choisir(7);
    QCOMPARE(p.NombreFichiers(), 1);
    QVERIFY(!p.Fichiers(0)->isVisible());
    QVERIFY(!p.LF(0)->isVisible());

    // A second show with nothing to reload keeps the list; an emptied play list leaves nothing on screen.
    executer(QStringLiteral("DELETE FROM Playlist"));
    p.hide();
    p.show();
    QCOMPARE(p.ListeA()->modele()->nombre(), 3);
    Partage::DefinirPlaylistAMettreAJour(true);
    p.hide();
    p.show();
    QCOMPARE(p.ListeA()->modele()->nombre(), 0);
    QVERIFY(!p.Photo()->isVisible());
    QCOMPARE(p.FilmAffiche(), 0);
}

// Until its first show the page has no player: the main window's commands that reach it
// before do nothing; the first show gives the player its output.
void TestPlaylist::avantLePremierAffichage()
{
    QVERIFY(CreerCataloguePlaylist(m_programme->catalogue(), QStringLiteral("1:a1"),
                                   m_env->racine() + QStringLiteral("/films")));
    {
        // The program's own player is not even made.
        Playlist p(*m_programme);
        p.QuitterPleinEcran();
    }
    auto lecteur = std::make_unique<LecteurFactice>();
    LecteurFactice *l = lecteur.get();
    Playlist p(*m_programme, std::move(lecteur));
    p.QuitterPleinEcran();
    p.RemovePlaylist();
    p.Maxim_Click();
    QVERIFY(!p.VideoMedia());
    QVERIFY(!l->sortie);
    p.resize(1200, 800);
    p.show();
    QVERIFY(p.VideoMedia());
    QCOMPARE(l->sortie, p.VideoMedia());
    QCOMPARE(p.ListeA()->filmChoisi(), 1);
    p.Fichiers_Click(0);
    QCOMPARE(l->journal.size(), 1);
}

void TestPlaylist::photo_data()
{
    QTest::addColumn<QString>("photo1");
    QTest::addColumn<QString>("photo2");
    QTest::addColumn<QString>("montree");
    QTest::newRow("the first picture") << QStringLiteral("%R/rouge.png") << QStringLiteral("%R/bleu.png")
                                       << QStringLiteral("rouge");
    QTest::newRow("first missing: the second")
        << QStringLiteral("%R/absent.png") << QStringLiteral("%R/bleu.png") << QStringLiteral("bleu");
    QTest::newRow("first empty: the second")
        << QStringLiteral("%R/vide.png") << QStringLiteral("%R/bleu.png") << QStringLiteral("bleu");
    QTest::newRow("first unreadable: the second")
        << QStringLiteral("%R/texte.png") << QStringLiteral("%R/bleu.png") << QStringLiteral("bleu");
    QTest::newRow("first a folder: the second")
        << QStringLiteral("%R") << QStringLiteral("%R/bleu.png") << QStringLiteral("bleu");
    QTest::newRow("stored with backslashes") << QStringLiteral("%W\\rouge.png") << QString() << QStringLiteral("rouge");
    QTest::newRow("none: the placeholder")
        << QStringLiteral("%R/absent.png") << QString() << QStringLiteral("placeholder");
}

void TestPlaylist::photo()
{
    QFETCH(QString, photo1);
    QFETCH(QString, photo2);
    QFETCH(QString, montree);
    const QString r = m_env->racine();
    QVERIFY(image(Qt::red, 40, 60).save(r + QStringLiteral("/rouge.png")));
    QVERIFY(image(Qt::blue, 300, 100).save(r + QStringLiteral("/bleu.png")));
    QFile(r + QStringLiteral("/vide.png")).open(QIODevice::WriteOnly);
    QFile texte(r + QStringLiteral("/texte.png"));
    QVERIFY(texte.open(QIODevice::WriteOnly));
    texte.write("pas une image");
    texte.close();
    QString windows = r;
    windows.replace(QLatin1Char('/'), QLatin1Char('\\'));
    auto remplacer = [&](QString s) {
        return s.replace(QStringLiteral("%R"), r).replace(QStringLiteral("%W"), windows);
    };
    Playlist &p = page(QStringLiteral("1:a;2:b"));
    executer(QStringLiteral("UPDATE LFilms SET Photo1 = '%1', Photo2 = '%2' WHERE NFilm = 2")
                 .arg(remplacer(photo1), remplacer(photo2)));
    choisir(2);

    QVERIFY(p.Photo()->isVisible());
    const QColor attendue = montree == QLatin1String("rouge")  ? QColor(Qt::red)
                            : montree == QLatin1String("bleu") ? QColor(Qt::blue)
                                                               : DessinerPasPhoto().pixelColor(150, 210);
    QCOMPARE(couleurMontree(p.Photo()), attendue);
    // Fitted: centred in the frame, 100 twips (6 or 7 pixels) short of it one way.
    const QRect cadre = p.Frame()->rect(), photo = p.Photo()->geometry();
    QVERIFY(qAbs(photo.center().x() - cadre.center().x()) <= 1);
    QVERIFY(qAbs(photo.center().y() - cadre.center().y()) <= 1);
    const int ecart = std::min(cadre.width() - photo.width(), cadre.height() - photo.height());
    QVERIFY2(ecart >= 6 && ecart <= 7, qPrintable(QString::number(ecart)));
}

void TestPlaylist::clavier()
{
    Playlist &p = page(QStringLiteral("1:a;2:b,c;3:d"));
    p.ListeA()->setFocus();
    QTest::keyClick(p.ListeA(), Qt::Key_Down);
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("2"));
    QCOMPARE(p.NombreFichiers(), 2);
    QTest::keyClick(p.ListeA(), Qt::Key_PageDown);
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("3"));
    // Any key that moves the highlight chooses its film; one that moves nothing chooses nothing.
    QTest::keyClick(p.ListeA(), Qt::Key_Home);
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("1"));
    Partage::DefinirCleFilmCourant(QStringLiteral("3"));
    QTest::keyClick(p.ListeA(), Qt::Key_Home);
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("3"));
}

// films: "film:name=length,..." where a length ending in "?" is not reported by the player
// and "x" fails. The trace gives the step of every file opened ("a1@0"), film shown
// ("film 2@12"), action and end; one step is a tick of the timer, then a tenth of a
// second of play. A file opens one step after it was given.
void TestPlaylist::lecture_data()
{
    QTest::addColumn<QString>("films");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QString>("etat");
    const QString fin = QStringLiteral("caché titre=' ' fichier='' choisi=");
    QTest::newRow("next file, then next film, then the end")
        << QStringLiteral("1:a1=1.5,a2=1.5;2:b1=1.5") << QString()
        << QStringLiteral("film 1@0 a1@0 a2@12 film 2@24 b1@24 fin@36") << fin + QStringLiteral("2");
    QTest::newRow("a film without files is passed over")
        << QStringLiteral("1:a1=1;2:;3:c1=1") << QString()
        << QStringLiteral("film 1@0 a1@0 film 2@12 film 3@13 c1@13 fin@25") << fin + QStringLiteral("3");
    QTest::newRow("a film chosen meanwhile does not change what follows")
        << QStringLiteral("1:a1=1,a2=1;2:b1=1;3:c1=1") << QStringLiteral("5:choisir 3")
        << QStringLiteral("film 1@0 a1@0 film 3@5 a2@12 film 2@24 b1@24 film 3@36 c1@36 fin@48")
        << fin + QStringLiteral("3");
    QTest::newRow("a file shorter than one second ends at the first tick")
        << QStringLiteral("1:a1=0.5,a2=1") << QString() << QStringLiteral("film 1@0 a1@0 a2@2 fin@14")
        << fin + QStringLiteral("1");
    QTest::newRow("duration never reported: the end of the file")
        << QStringLiteral("1:a1=1.5?,a2=1") << QString() << QStringLiteral("film 1@0 a1@0 a2@17 fin@29")
        << fin + QStringLiteral("1");
    QTest::newRow("a file failing during the advance is passed over, without a message")
        << QStringLiteral("1:a1=1,a2=x;2:b1=1") << QString()
        << QStringLiteral("film 1@0 a1@0 a2@12 film 2@14 b1@14 fin@26") << fin + QStringLiteral("2");
    QTest::newRow("a file the user starts fails: the message, the player hidden")
        << QStringLiteral("1:a1=x,a2=1") << QString() << QStringLiteral("film 1@0 a1@0 message@1 fin@2")
        << QStringLiteral("caché titre='a1' fichier='a1' choisi=1");
    QTest::newRow("the list ends in full screen: back on the page, stopped and empty")
        << QStringLiteral("1:a1=1,a2=1") << QStringLiteral("3:plein")
        << QStringLiteral("film 1@0 a1@0 plein@3 a2@12 fin@24") << fin + QStringLiteral("1 finPleinEcran");
    QTest::newRow("back from full screen where it was, on another file")
        << QStringLiteral("1:a1=2,a2=2") << QStringLiteral("3:plein;30:quitter")
        << QStringLiteral("film 1@0 a1@0 plein@3 a2@22 quitter@30 (a2 0.6) montré a2 0.6 fin@44")
        << fin + QStringLiteral("1 rendu=a2");
    QTest::newRow("leaving full screen by the command, then full screen again")
        << QStringLiteral("1:a1=2") << QStringLiteral("3:plein;5:commande;7:plein")
        << QStringLiteral("film 1@0 a1@0 plein@3 commande@5 (a1 0.3) montré a1 0.3 plein@7 fin@22")
        << fin + QStringLiteral("1 rendu=a1 finPleinEcran");
    QTest::newRow("the command without full screen does nothing")
        << QStringLiteral("1:a1=1") << QStringLiteral("3:commande") << QStringLiteral("film 1@0 a1@0 commande@3 fin@12")
        << fin + QStringLiteral("1");
}

void TestPlaylist::lecture()
{
    QFETCH(QString, films);
    QFETCH(QString, actions);
    QFETCH(QString, trace);
    QFETCH(QString, etat);

    // The catalogue's files, and what each does in the player.
    QHash<QString, QString> longueurs;
    QString description = films;
    static const QRegularExpression duree(QStringLiteral("([a-z0-9]+)=([0-9.x?]+)"));
    for (const QRegularExpressionMatch &m : duree.globalMatch(films))
        longueurs.insert(m.captured(1), m.captured(2));
    description.replace(duree, QStringLiteral("\\1"));
    QHash<int, QString> aFaire;
    for (const QString &a : actions.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        aFaire.insert(a.section(QLatin1Char(':'), 0, 0).toInt(), a.section(QLatin1Char(':'), 1));

    Playlist &p = page(description);
    QStringList journal;
    int pas = 0;
    int donneA = -1;
    m_lecteur->aChaque = [&](const QString &chemin) {
        journal << QStringLiteral("%1@%2").arg(nom(chemin)).arg(pas);
        donneA = pas;
    };
    connect(p.ListeA()->selectionModel(), &QItemSelectionModel::currentChanged, this, [&](const QModelIndex &i) {
        if (i.isValid())
            journal << QStringLiteral("film %1@%2").arg(i.data(ModelePlaylist::RoleNumero).toLongLong()).arg(pas);
    });
    p.DefinirRaccords({{}, {}, [&](const QString &) { journal << QStringLiteral("message@%1").arg(pas); }});
    auto observer = [&] {
        journal << QStringLiteral("(%1 %2) %3 %4 %5")
                       .arg(nom(Partage::FichierPleinEcran()))
                       .arg(Partage::PositionPleinEcran())
                       .arg(p.VideoMedia()->isVisibleTo(&p) ? QStringLiteral("montré") : QStringLiteral("caché"))
                       .arg(nom(m_lecteur->Fichier()))
                       .arg(m_lecteur->Position());
    };

    p.ListeA()->clearSelection();
    p.ListeA()->setCurrentIndex({});
    choisir(1);
    p.Fichiers_Click(0);
    QVERIFY(p.VideoMedia()->isVisibleTo(&p));
    QVERIFY(p.lecture().Timer1().isActive());
    for (pas = 1; pas < 200; ++pas) {
        const QString action = aFaire.value(pas);
        if (!action.isEmpty() && !action.startsWith(QLatin1String("choisir")))
            journal << QStringLiteral("%1@%2").arg(action).arg(pas);
        if (action.startsWith(QLatin1String("choisir")))
            choisir(action.section(QLatin1Char(' '), 1).toLongLong());
        if (action == QLatin1String("plein")) {
            p.Maxim_Click();
            QVERIFY(p.fenetrePleinEcran() && p.fenetrePleinEcran()->isVisible());
            QCOMPARE(p.VideoMedia()->window(), p.fenetrePleinEcran());
            QVERIFY(p.VideoMedia()->isVisible());
            QVERIFY(!p.isVisible());
        }
        if (action == QLatin1String("quitter")) {
            p.fenetrePleinEcran()->Cadre_DblClick();
            observer();
        }
        if (action == QLatin1String("commande")) {
            const bool pleinEcran = p.fenetrePleinEcran();
            p.QuitterPleinEcran();
            if (pleinEcran)
                observer();
        }
        if (!p.lecture().Timer1().isActive())
            break;
        p.lecture().Timer1_Timer();
        if (!p.lecture().Timer1().isActive())
            break;
        // The player goes on for a tenth of a second.
        const QString longueur = longueurs.value(nom(m_lecteur->Fichier()));
        if (m_lecteur->statut() == LecteurMedia::Statut::Chargement && donneA < pas) {
            if (longueur == QLatin1String("x"))
                m_lecteur->echouer(QStringLiteral("illisible"));
            else
                m_lecteur->ouvrir(longueur.endsWith(QLatin1Char('?')) ? 0 : longueur.toDouble());
        } else {
            m_lecteur->avancer(QString(longueur).remove(QLatin1Char('?')).toDouble());
        }
    }
    journal << QStringLiteral("fin@%1").arg(pas);
    QCOMPARE(journal.join(QLatin1Char(' ')), trace);

    // Back on the page whatever happened, the full-screen window gone once back in the event loop.
    QVERIFY(p.isVisible());
    QCOMPARE(p.VideoMedia()->window(), &p);
    QCOMPARE(m_lecteur->sortie, p.VideoMedia());
    QTRY_VERIFY(!p.findChild<FrmFullPlayer *>());
    QStringList e;
    const QString titre = p.VideoTop()->Caption();
    e << (p.VideoMedia()->isVisible() || p.Maxim()->isVisible() ? QStringLiteral("montré") : QStringLiteral("caché"))
      << QStringLiteral("titre='%1'").arg(titre.trimmed().isEmpty() ? titre : nom(titre.trimmed()))
      << QStringLiteral("fichier='%1'").arg(nom(m_lecteur->Fichier()))
      << QStringLiteral("choisi=%1").arg(p.ListeA()->filmChoisi());
    if (!Partage::FichierPleinEcran().isEmpty())
        e << QStringLiteral("rendu=") + nom(Partage::FichierPleinEcran());
    if (p.lecture().FinListePleinEcran())
        e << QStringLiteral("finPleinEcran");
    QCOMPARE(e.join(QLatin1Char(' ')), etat);
}

void TestPlaylist::removePlaylist_data()
{
    QTest::addColumn<QString>("films");
    QTest::addColumn<qint64>("retire");
    QTest::addColumn<qint64>("montre");
    QTest::newRow("middle: the next film takes its place") << QStringLiteral("1:a;2:b;3:c") << qint64(2) << qint64(3);
    QTest::newRow("last: the new last film") << QStringLiteral("1:a;2:b;3:c") << qint64(3) << qint64(2);
    QTest::newRow("only film: nothing left") << QStringLiteral("4:a,b") << qint64(4) << qint64(0);
}

void TestPlaylist::removePlaylist()
{
    QFETCH(QString, films);
    QFETCH(qint64, retire);
    QFETCH(qint64, montre);
    Playlist &p = page(films);
    choisir(retire);
    p.Fichiers_Click(0);
    const QString joue = m_lecteur->Fichier();
    p.RemovePlaylist();
    QCOMPARE(p.ListeA()->modele()->LigneDeFilm(retire), -1);
    QCOMPARE(p.ListeA()->filmChoisi(), montre);
    QCOMPARE(p.FilmAffiche(), montre);
    QCOMPARE(p.Photo()->isVisible(), montre != 0);
    QCOMPARE(p.Fichiers(0)->isVisible(), montre != 0);
    QCOMPARE(p.NombreFichiers(), 1);
    // The player is not touched.
    QCOMPARE(m_lecteur->Fichier(), joue);
    QVERIFY(p.VideoMedia()->isVisible());
}

void TestPlaylist::commandesDuMenu()
{
    const QString chemin = m_programme->catalogue();
    QVERIFY(CreerCataloguePlaylist(chemin, QStringLiteral("1:a;2:b;5:e;6:f"), m_env->racine()));
    executer(QStringLiteral("DELETE FROM Playlist WHERE Cle = 6"));
    Playlist *p = nullptr;
    FrmMain f(*m_programme, [&](int n, Programme &programme, QWidget *parent) -> Page * {
        if (n != 15)
            return new Page(programme, parent);
        p = new Playlist(programme, std::make_unique<LecteurFactice>(), parent);
        return p;
    });
    mMain::InstallerQuestion(*m_programme, &f, [] {});
    QVERIFY(f.Charger({}));
    Partage::DefinirPlaylistAMettreAJour(true);
    QVERIFY(f.ExecuterCommande(QStringLiteral("Playlist")));
    QVERIFY(p->isVisible());
    QCOMPARE(p->ListeA()->modele()->nombre(), 3);

    // Film 6 added from the catalogue page: listed at the next show.
    QVERIFY(f.ExecuterCommande(QStringLiteral("A:0")));
    Partage::DefinirCleFilmCourant(QStringLiteral("6"));
    QVERIFY(f.ExecuterCommande(QStringLiteral("AJOUTPLAY")));
    QVERIFY(f.ExecuterCommande(QStringLiteral("Playlist")));
    QCOMPARE(p->ListeA()->modele()->nombre(), 4);
    QCOMPARE(p->ListeA()->modele()->films().constLast().numero, 6);

    // Film 2 chosen here, then film 5 on the catalogue page.
    p->ListeA()->choisirLigne(1);
    p->ListeA_Click();
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("2"));
    Partage::DefinirCleFilmCourant(QStringLiteral("5"));
    const QRect ligne = p->ListeA()->visualRect(p->ListeA()->modele()->index(1));
    QTest::mouseClick(p->ListeA()->viewport(), Qt::RightButton, {}, ligne.center());
    QMenu *menu = f.commandes().menu(QStringLiteral("ACTIONSPOPUP3"));
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
    f.commandes().commande(QStringLiteral("SUPPPLAY2"))->trigger();

    // The film taken off the list is the one whose row was deleted.
    Base base = Base::ouvrir(chemin);
    QCOMPARE(base.valeur(QStringLiteral("SELECT group_concat(Cle) FROM Playlist")).toString(), QStringLiteral("1,5,6"));
    QCOMPARE(p->ListeA()->modele()->LigneDeFilm(2), -1);
    QCOMPARE(p->ListeA()->filmChoisi(), 5);
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("5"));

    // No pop-up over an empty list.
    p->ListeA()->modele()->Remplir({});
    QTest::mouseClick(p->ListeA()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(!menu->isVisible());
    // "PLEINECRAN" without the full-screen window does nothing.
    QVERIFY(f.ExecuterCommande(QStringLiteral("PLEINECRAN")));
    QVERIFY(Partage::FichierPleinEcran().isEmpty());
}

void TestPlaylist::unites()
{
    m_programme->reglages().ecrire(QStringLiteral("Playlist"), QStringLiteral("Drive"), QStringLiteral("-1"));
    Playlist &p = page(QStringLiteral("1:a"));
    executer(QStringLiteral("UPDATE FichiersFilm SET Nom = 'd:\\Films\\La mer.avi'"));
    choisir(1);
    QVERIFY(p.ListeDrive()->isChecked());
    // The stored "c:" names no volume: the first one is chosen.
    QVERIFY(p.Drive1()->count() > 0);
    QCOMPARE(p.Drive1()->currentIndex(), 0);
    const int systeme = p.Drive1()->findData(QStringLiteral("/"));
    QVERIFY(systeme >= 0);
    p.Drive1()->setCurrentIndex(systeme);
    emit p.Drive1()->activated(systeme);
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Playlist"), QStringLiteral("Unité")), QStringLiteral("/"));
    p.Fichiers_Click(0);
    QCOMPARE(m_lecteur->Fichier(), QStringLiteral("/Films/La mer.avi"));

    p.ListeDrive()->click();
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Playlist"), QStringLiteral("Drive")), QStringLiteral("0"));
    p.Fichiers_Click(0);
    QCOMPARE(m_lecteur->Fichier(), QStringLiteral("d:/Films/La mer.avi"));

    // The chosen volume is kept at the next start.
    m_page.reset();
    Playlist autre(*m_programme, std::make_unique<LecteurFactice>());
    QCOMPARE(autre.Drive1()->currentData().toString(), QStringLiteral("/"));
    QVERIFY(!autre.ListeDrive()->isChecked());
}

void TestPlaylist::accessibilite()
{
    Playlist &p = page(QStringLiteral("1:a,b"));
    p.Fichiers_Click(0);
    QStringList sansNom;
    const QList<QWidget *> controles = p.findChildren<QWidget *>();
    for (QWidget *w : controles) {
        // Shown controls only: the drop-down list of the drive list belongs to its pop-up.
        if (!w->isVisibleTo(&p) || (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QAbstractItemView *>(w) &&
                                    !qobject_cast<QComboBox *>(w) && !qobject_cast<QVideoWidget *>(w)))
            continue;
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        if (!i || i->text(QAccessible::Name).trimmed().isEmpty())
            sansNom << QLatin1String(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    }
    QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(QLatin1Char(' '))));
    QCOMPARE(p.Maxim()->text(), QStringLiteral("Agrandir"));
    QCOMPARE(p.findChild<Panneau3D *>(QStringLiteral("TitreFichiers"))->Caption(),
             QStringLiteral("  Liste des fichiers"));
    QCOMPARE(p.findChild<Panneau3D *>(QStringLiteral("TitrePlylist"))->Caption(), QStringLiteral(" Playlist "));
}

QTEST_MAIN(TestPlaylist)
#include "tst_playlist.moc"
