// The program's speed at 10,000 and 100,000 films in one table: each figure beside the
// bare SQLite work that returns or writes the same rows (its floor) and their ratio.
// Catalogues are taken from the folder CINELARIX_BANC_CATALOGUES (catalogue-10000.ctg,
// catalogue-100000.ctg, made by bench/run.sh) or generated here.

#include "BarreCommandes.h"
#include "Base.h"
#include "ContextePartage.h"
#include "CreationFilm.h"
#include "Demarrage.h"
#include "DossierProgramme.h"
#include "FabriquePages.h"
#include "FilsProgramme.h"
#include "FrmMain.h"
#include "GenerateurCatalogue.h"
#include "LecteurListes.h"
#include "Libelles.h"
#include "MesuresBanc.h"
#include "ModeleListe.h"
#include "ModeleResultats.h"
#include "PageWeb.h"
#include "Panneau3D.h"
#include "PreparationInterface.h"
#include "Questions.h"
#include "RapportStatistiques.h"
#include "SaisieAuto.h"
#include "SaisieManuelle.h"
#include "SondeFenetre.h"
#include "VueListe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>
#include <QWindow>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>

namespace {

constexpr int kTailles[] = {10000, 100000};
constexpr int kFilmsImportes = 1000;
constexpr int kPasses = 7;

struct Ligne {
    QString mesure, travail;
    double ms[2] = {-1, -1}, nu[2] = {-1, -1};
    double cpu[2] = {-1, -1}; // processor time of the process (user and system), ms
    QString cible;            // the target at 100,000 films
    double limite = -1;       // in ms at 100,000 films; -1 when the row has none
    double limiteCpu = -1;    // the same for the processor time
    // When set, the processor time the target counts is this row's plus that of this measure.
    QString avecCpuDe;
    bool memoire = false;
    // A target set against another row at 100,000 films: its processor time (or memory)
    // times facteur, plus ecart.
    QString selon;
    double facteur = 1, ecart = 0;
};

double maintenant()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The median of the passes: a moment of a busy machine moves it less than the mean.
double mediane(QList<double> v)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The value below which that share of v lies (1: the largest); -1 for none.
double centile(QList<double> v, double part)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[qsizetype(double(v.size() - 1) * part)];
}

// A film's row written and committed by the window's connection, the catalogue opened and
// closed as the card does: how long the write took (ms), -1 when it was refused.
double ecrireUnFilm(const QString &catalogue, int k)
{
    Base base = Base::ouvrir(catalogue);
    const double debut = maintenant();
    Transaction tr(base);
    const bool ok =
        base.executer(QStringLiteral("UPDATE Film SET Duree = ? WHERE NFilm = ?"), {90 + k % 60, 1 + k % 100}) &&
        tr.valider();
    return ok ? maintenant() - debut : -1.0;
}

// Writes of ecrireUnFilm, one every pauseMs while encore() holds: the times of those that
// went through, and how many were refused.
struct Ecritures {
    QList<double> ms;
    int refusees = 0;
};
Ecritures ecrireTantQue(const QString &catalogue, int pauseMs, const std::function<bool()> &encore)
{
    Ecritures e;
    for (int k = 0; encore(); ++k) {
        QThread::msleep(pauseMs);
        const double ms = ecrireUnFilm(catalogue, k);
        if (ms < 0)
            ++e.refusees;
        else
            e.ms << ms;
    }
    return e;
}

// Processor time of the process so far, user and system, every thread counted (ms).
double processeur()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The machine's load average over the last minute.
double charge()
{
    double c[1] = {-1};
    return getloadavg(c, 1) == 1 ? c[0] : -1;
}

// A figure: the median of its passes' wall times and that of their processor times.
struct Mesure {
    double ms = -1, cpu = -1;
};

template <typename Avant, typename Corps> Mesure mesurer(int passes, Avant avant, Corps corps)
{
    QList<double> temps, cpu;
    for (int i = 0; i <= passes; ++i) {
        avant();
        const double debut = maintenant(), debutCpu = processeur();
        corps();
        if (i > 0) { // the first pass only warms the caches
            temps << maintenant() - debut;
            cpu << processeur() - debutCpu;
        }
    }
    return {mediane(temps), mediane(cpu)};
}

bool copier(const QString &source, const QString &cible)
{
    QFile::remove(cible);
    return QFile::copy(source, cible) &&
           QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner);
}

// The bare write of the rows a piece of work added: every row of apres beyond the last row
// (by rowid) of the same table in avant, written into a copy of avant in one transaction.
double memesLignesNues(const QString &avant, const QString &apres, const QString &copie)
{
    copier(avant, copie);
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(copie).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    QList<QPair<QByteArray, qint64>> tables;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'", -1, &s,
                       nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        tables.append({reinterpret_cast<const char *>(sqlite3_column_text(s, 0)), 0});
    sqlite3_finalize(s);
    for (auto &[table, dernier] : tables) {
        sqlite3_prepare_v2(db, "SELECT coalesce(max(rowid), 0) FROM \"" + table + '"', -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW)
            dernier = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    const QByteArray attache = "ATTACH '" + QFile::encodeName(apres).replace('\'', "''") + "' AS apres";
    sqlite3_exec(db, attache.constData(), nullptr, nullptr, nullptr);
    const double debut = maintenant();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const auto &[table, dernier] : std::as_const(tables)) {
        const QByteArray sql = "INSERT INTO main.\"" + table + "\" SELECT * FROM apres.\"" + table +
                               "\" WHERE rowid > " + QByteArray::number(dernier);
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = maintenant() - debut;
    sqlite3_close(db);
    return ms;
}

// One size: the generated catalogue, with a genre linked to every third film and one film
// linked in every table of its card.
struct Taille {
    int films = 0;
    QString catalogue; // the prepared catalogue, never written by the measures
    qint64 filmComplet = 0, genreTiers = 0;
};

std::optional<Taille> preparer(int films, const QTemporaryDir &tmp)
{
    Taille t;
    t.films = films;
    t.catalogue = tmp.filePath(QStringLiteral("catalogue-%1.ctg").arg(films));
    const QString fait = qEnvironmentVariable("CINELARIX_BANC_CATALOGUES");
    const QString source = fait.isEmpty() ? QString() : fait + QStringLiteral("/catalogue-%1.ctg").arg(films);
    if (!source.isEmpty() && QFileInfo::exists(source) ? !copier(source, t.catalogue)
                                                       : !GenererCatalogue(t.catalogue, films))
        return std::nullopt;
    Base base = Base::ouvrir(t.catalogue);
    Transaction tr(base);
    t.genreTiers = base.valeur(QStringLiteral("SELECT max(NGenre) + 1 FROM Genre")).toLongLong();
    base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (?, 'Tiers des films')"), {t.genreTiers});
    base.executer(QStringLiteral("INSERT INTO GenreFilms SELECT ?, NFilm FROM LFilms WHERE NFilm % 3 = 0"),
                  {t.genreTiers});
    t.filmComplet = films / 2 + 1;
    for (const auto &l : kLiensFiche) {
        const QString table = QLatin1String(l[1]), cle = QLatin1String(l[2]);
        const qint64 n =
            base.valeur(QStringLiteral("SELECT coalesce(max(%1), 0) + 1 FROM %2").arg(cle, table)).toLongLong();
        for (int k = 0; k < 3; ++k) {
            base.executer(QStringLiteral("INSERT INTO %1 (%2, Nom) VALUES (?, ?)").arg(table, cle),
                          {n + k, QStringLiteral("%1 complet %2").arg(table).arg(k + 1)});
            base.executer(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(QLatin1String(l[0])),
                          {n + k, t.filmComplet});
        }
    }
    base.executer(QStringLiteral("INSERT INTO SousTitreFilms SELECT NPays, ? FROM Pays LIMIT 3"), {t.filmComplet});
    base.executer(QStringLiteral("INSERT INTO FormatCinemaFilms SELECT NFormatCinema, ? FROM FormatCinema LIMIT 1"),
                  {t.filmComplet});
    if (!tr.valider())
        return std::nullopt;
    return t;
}

// A program folder holding a copy of the size's catalogue as its own.
QString dossierProgramme(const Taille &t, const QTemporaryDir &tmp, const QString &nom)
{
    const QString d = tmp.filePath(nom + QString::number(t.films));
    QDir().mkpath(d);
    copier(t.catalogue, d + QStringLiteral("/Video.ctg"));
    return d;
}

// Start-up of the real program, timed from outside: from the start of the process to its
// word that the window is painted with its first list, with the processor time it says the
// window took (the list reader's apart), then to its word that the lists read behind the
// window are in place, with the processor time of the whole process then. The peak memory is
// the process's own.
struct Demarrage {
    double ms = -1, cpu = -1, mo = -1;
    double msListes = -1, cpuListes = -1;
};
Demarrage demarrer(const QString &dossier, const QString &reglages)
{
    int tube[2];
    if (pipe(tube) != 0)
        return {};
    const QByteArray programme = CINELARIX_PROGRAMME, argDossier = QFile::encodeName(dossier);
    const QByteArray envReglages = "CINELARIX_REGLAGES=" + QFile::encodeName(reglages);
    const double debut = maintenant();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(tube[1], STDOUT_FILENO);
        close(tube[0]);
        // Under an X display (bench/run.sh starts one) as a user's start, with its OpenGL.
        setenv("QT_QPA_PLATFORM", getenv("DISPLAY") ? "xcb" : "offscreen", 1);
        setenv("CINELARIX_MESURE_DEMARRAGE", "listes", 1);
        putenv(const_cast<char *>(envReglages.constData()));
        execl(programme.constData(), programme.constData(), "--dossier", argDossier.constData(), nullptr);
        _exit(127);
    }
    close(tube[1]);
    Demarrage d;
    char tampon[64];
    QByteArray lu;
    pollfd p{tube[0], POLLIN, 0};
    while (lu.count('\n') < 2 && poll(&p, 1, 120000) > 0) {
        const ssize_t n = read(tube[0], tampon, sizeof tampon);
        if (n <= 0)
            break;
        lu.append(tampon, n);
        const QList<QByteArray> lignes = lu.split('\n');
        if (d.ms < 0 && lignes.size() > 1 && lignes[0].startsWith("affiche")) {
            d.ms = maintenant() - debut;
            d.cpu = lignes[0].mid(7).trimmed().toDouble();
        }
        if (d.msListes < 0 && lignes.size() > 2 && lignes[1].startsWith("listes")) {
            d.msListes = maintenant() - debut;
            d.cpuListes = lignes[1].mid(6).trimmed().toDouble();
        }
    }
    if (d.msListes < 0) {
        d.ms = -1;
        kill(pid, SIGKILL);
    }
    close(tube[0]);
    int etat = 0;
    rusage usage{};
    wait4(pid, &etat, 0, &usage);
    if (d.ms >= 0)
        d.mo = double(usage.ru_maxrss) / 1024.0;
    return d;
}

// A user's session, in a process of its own under the X display: the program's main window
// with all its pages on the size's catalogue; kCreations times a film typed on the manual
// entry page, "Valider", and back to the catalogue page, timed until it is painted. It ends
// by one line: "seance", the resident memory (MB), the median return (ms) and its processor
// time (ms), the last rowid of each list's table before the last film, and 1 when every new
// film was listed at once.
constexpr int kCreations = 20;

// The sum of those lines of the process's status (in MB), -1 when there is none.
double memoire(std::initializer_list<QByteArrayView> cles)
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return -1;
    double mo = -1;
    for (const QByteArray &ligne : statut.readAll().split('\n'))
        for (const QByteArrayView cle : cles)
            if (ligne.startsWith(cle) && ligne.indexOf(':') == cle.size())
                mo = std::max(mo, 0.0) + ligne.mid(cle.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return mo;
}

double memoireResidente() { return memoire({"VmRSS"}); }

// The window's ease of use, as the session measures it before any web page and after one.
struct Aisance {
    double survolMs = -1, survolCpu = -1;   // kSurvols repaints of a toolbar button, all of them
    double basculeMs = -1, basculeCpu = -1; // one switch between the catalogue's lists (median)
    double mo = -1;                         // resident memory of the process (MB)
    double prive = -1;                      // the same without the pages of files mapped (the libraries' code)
};
constexpr int kSurvols = 30;
// Thirty repaints take a few milliseconds: one round alone moved by half from run to run. The
// figure is the mean of the middle half of 40 rounds spread over two seconds.
constexpr int kRondesSurvol = 40;
constexpr int kPauseRondes = 50; // ms

// The mean of the middle half of the values: neither a quiet round nor a burst moves it.
double moyenneCentrale(QList<double> v)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    const qsizetype debut = v.size() / 4, fin = v.size() - v.size() / 4;
    double somme = 0;
    for (qsizetype i = debut; i < fin; ++i)
        somme += v[i];
    return somme / double(fin - debut);
}
constexpr int kBascules = 15;

// Lets the event loop run for that long, as an idle user would.
void laisser(int ms)
{
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < ms)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// The pointer goes over a toolbar button and off it kSurvols times, each painted; then the
// catalogue page goes from list to list, each switch painted.
Aisance mesurerAisance(FrmMain &fenetre)
{
    Aisance a;
    QWindow *fenetreX = fenetre.windowHandle();
    QToolButton *bouton = nullptr;
    for (QToolButton *b : fenetre.cmdBar(0)->findChildren<QToolButton *>())
        if (b->isVisible() && b->width() > 8 && (!bouton || b->x() > bouton->x()))
            bouton = b;
    if (bouton && fenetreX) {
        const QPoint dessus = fenetre.mapFromGlobal(bouton->mapToGlobal(bouton->rect().center()));
        const QPoint aCote = fenetre.mapFromGlobal(fenetre.SB()->mapToGlobal(fenetre.SB()->rect().center()));
        QTest::mouseMove(fenetreX, aCote);
        laisser(300);
        QList<double> temps, cpu;
        for (int r = 0; r < kRondesSurvol; ++r) {
            laisser(kPauseRondes);
            const double debut = maintenant(), debutCpu = processeur();
            for (int i = 0; i < kSurvols; ++i) {
                QTest::mouseMove(fenetreX, i % 2 == 0 ? dessus : aCote);
                QApplication::processEvents();
            }
            temps << maintenant() - debut;
            cpu << processeur() - debutCpu;
        }
        a.survolMs = moyenneCentrale(temps);
        a.survolCpu = moyenneCentrale(cpu);
    }
    QList<double> temps, cpu;
    for (int i = 0; i <= kBascules; ++i) {
        const double debut = maintenant(), debutCpu = processeur();
        fenetre.ExecuterCommande(QStringLiteral("T:%1").arg(i % 5));
        QApplication::processEvents();
        if (i > 0) { // the first switch only finds the catalogue page
            temps << maintenant() - debut;
            cpu << processeur() - debutCpu;
        }
    }
    a.basculeMs = mediane(temps);
    a.basculeCpu = mediane(cpu);
    laisser(500);
    a.mo = memoireResidente();
    a.prive = memoire({"RssAnon", "RssShmem"});
    return a;
}

// The command shows a page with a web view; true once one is on screen with its page loaded
// (and given a moment to draw it).
bool montrerPageWeb(FrmMain &fenetre, const QString &cle)
{
    QSet<QWebEngineView *> suivies;
    bool chargee = false;
    fenetre.ExecuterCommande(cle);
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < 300000) {
        for (QWidget *w : QApplication::allWidgets())
            if (auto *vue = qobject_cast<QWebEngineView *>(w); vue && !suivies.contains(vue)) {
                suivies.insert(vue);
                QObject::connect(vue, &QWebEngineView::loadFinished, vue, [&chargee] { chargee = true; });
            }
        bool visible = false;
        for (QWebEngineView *vue : std::as_const(suivies))
            visible = visible || vue->isVisible();
        if (chargee && visible)
            break;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    laisser(1500);
    return chargee;
}

void jouerSeance(FrmMain &fenetre)
{
    const QString catalogue = fenetre.programme().catalogue();
    QList<double> temps, cpu;
    std::array<qint64, kNombreListes> avantDernier{};
    bool listes = true;
    for (int k = 1; k <= kCreations; ++k) {
        fenetre.ExecuterCommande(QStringLiteral("SM:0"));
        QApplication::processEvents();
        auto *saisie = qobject_cast<SaisieManuelle *>(fenetre.page(10));
        auto *video = qobject_cast<FondCentre *>(fenetre.page(0));
        if (!saisie || !video)
            break;
        const QString titre = QStringLiteral("FILM DE LA SÉANCE %1").arg(k);
        saisie->findChild<QLineEdit *>(QStringLiteral("Saisie(0)"))->setText(titre);
        saisie->findChild<QComboBox *>(QStringLiteral("Liste(0)"))
            ->setEditText(QStringLiteral("Support de la séance %1").arg(k));
        saisie->findChild<QCheckBox *>(QStringLiteral("Couleur(0)"))->setChecked(true);
        if (k == kCreations) {
            Base base = Base::ouvrir(catalogue);
            for (int i = 0; i < kNombreListes; ++i)
                avantDernier[size_t(i)] = DerniereLigne(base, i).value_or(0);
        }
        saisie->Valider_Click();
        QApplication::processEvents();
        const double debut = maintenant(), debutCpu = processeur();
        // The event loop then paints what the switch changed, as the user sees it.
        fenetre.ExecuterCommande(QStringLiteral("A:0"));
        QApplication::processEvents();
        temps << maintenant() - debut;
        cpu << processeur() - debutCpu;
        const ModeleListe *films = video->findChild<VueListe *>(QStringLiteral("Liste(0)"))->modele();
        bool vu = false;
        for (const ElementListe &e : films->elements())
            vu = vu || e.texte == titre;
        listes = listes && vu;
    }
    const double memoire = memoireResidente();

    // The window before any web page, then back on the catalogue after the help page.
    fenetre.ExecuterCommande(QStringLiteral("A:0"));
    laisser(1000);
    const Aisance avant = mesurerAisance(fenetre);
    // The first web page of the session: the longest the window went without running its
    // events, from the command until the page is shown.
    SondeFenetre sonde;
    sonde.demarrer();
    const bool aide = montrerPageWeb(fenetre, QStringLiteral("A:7"));
    const double arretPremierePage = sonde.arreter();
    fenetre.ExecuterCommande(QStringLiteral("A:0"));
    laisser(3000);
    const Aisance apres = mesurerAisance(fenetre);

    std::printf("seance %.1f %.2f %.2f", memoire, mediane(temps), mediane(cpu));
    for (const qint64 ligne : avantDernier)
        std::printf(" %lld", static_cast<long long>(ligne));
    std::printf(" %d", listes ? 1 : 0);
    for (const Aisance &a : {avant, apres})
        std::printf(" %.2f %.2f %.2f %.2f %.1f %.1f", a.survolMs, a.survolCpu, a.basculeMs, a.basculeCpu,
                    aide ? a.mo : -1, aide ? a.prive : -1);
    std::printf(" %.1f\n", aide ? arretPremierePage : -1);
    std::fflush(stdout);
    QApplication::exit(0);
}

int seance(int argc, char **argv)
{
    // As the program starts its web views (app/main.cpp).
    ReserverContextePartage();
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cinelarix"));
    QApplication::setQuitOnLastWindowClosed(false);
    mMain::PreparerInterface(application);
    // The messages of the creations are answered as the user does.
    mMain::DefinirRepondeur([](const QString &, const QString &) { return true; });
    QTimer attente;
    QObject::connect(&attente, &QTimer::timeout, &attente, [&attente] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *fenetre = qobject_cast<FrmMain *>(w); fenetre && fenetre->isVisible()) {
                attente.stop();
                jouerSeance(*fenetre);
                return;
            }
    });
    attente.start(20);
    const QByteArrayList arguments{QByteArray(argv[0]), QByteArrayLiteral("--dossier"), QByteArray(argv[2])};
    return mMain::Main(application, arguments, FabriquerPage, {});
}

struct Seance {
    double mo = -1, ms = -1, cpu = -1;
    std::array<qint64, kNombreListes> avantDernier{};
    bool listes = false;
    Aisance avantWeb, apresWeb;
    double arretPremierePage = -1; // ms
};
Seance lancerSeance(const QString &dossier, const QString &reglages)
{
    int tube[2];
    if (pipe(tube) != 0)
        return {};
    const QByteArray soi = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray argDossier = QFile::encodeName(dossier);
    const QByteArray envReglages = "CINELARIX_REGLAGES=" + QFile::encodeName(reglages);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(tube[1], STDOUT_FILENO);
        close(tube[0]);
        setenv("QT_QPA_PLATFORM", getenv("DISPLAY") ? "xcb" : "offscreen", 1);
        putenv(const_cast<char *>(envReglages.constData()));
        execl(soi.constData(), soi.constData(), "--seance", argDossier.constData(), nullptr);
        _exit(127);
    }
    close(tube[1]);
    char tampon[256];
    QByteArray lu;
    pollfd p{tube[0], POLLIN, 0};
    while (!lu.contains('\n') && poll(&p, 1, 600000) > 0) {
        const ssize_t n = read(tube[0], tampon, sizeof tampon);
        if (n <= 0)
            break;
        lu.append(tampon, n);
    }
    close(tube[0]);
    Seance s;
    const QList<QByteArray> champs = lu.trimmed().split(' ');
    if (champs.size() == 18 + kNombreListes && champs[0] == "seance") {
        s.mo = champs[1].toDouble();
        s.ms = champs[2].toDouble();
        s.cpu = champs[3].toDouble();
        for (int i = 0; i < kNombreListes; ++i)
            s.avantDernier[size_t(i)] = champs[4 + i].toLongLong();
        s.listes = champs[4 + kNombreListes] == "1";
        qsizetype k = 5 + kNombreListes;
        for (Aisance *a : {&s.avantWeb, &s.apresWeb})
            for (double *v : {&a->survolMs, &a->survolCpu, &a->basculeMs, &a->basculeCpu, &a->mo, &a->prive})
                *v = champs[k++].toDouble();
        s.arretPremierePage = champs[k].toDouble();
    } else {
        kill(pid, SIGKILL);
    }
    int etat = 0;
    waitpid(pid, &etat, 0);
    return s;
}

struct Resultats {
    QList<Ligne> lignes;
    std::array<std::pair<double, double>, 2> charges{}; // load average at the start and end of each size
    QStringList remarques;
    Ligne &ligne(const QString &mesure, const QString &travail, const QString &cible = {}, double limite = -1)
    {
        for (Ligne &l : lignes)
            if (l.mesure == mesure)
                return l;
        Ligne l;
        l.mesure = mesure;
        l.travail = travail;
        l.cible = cible;
        l.limite = limite;
        lignes.append(l);
        return lignes.last();
    }
};

// The session's window before any web page and back on the catalogue page after the help
// page: each row after is held against its row before.
void lignesAisance(Resultats &r, int rang, const Aisance &avantWeb, const Aisance &apresWeb)
{
    struct Genre {
        QString mesure, travail, cible;
        double facteur, ecart;
        double Aisance::*ms;
        double Aisance::*cpu; // none for the memory
    };
    const Genre genres[] = {
        {QStringLiteral("Survol d'un bouton (%1 fois)").arg(kSurvols),
         QStringLiteral("in that session's window, the pointer moved %1 times onto a button of the main toolbar "
                        "and off it, each repaint painted; mean of the middle half of %2 rounds")
             .arg(kSurvols)
             .arg(kRondesSurvol),
         QStringLiteral("CPU ≤ 1.5 × before"), 1.5, 0, &Aisance::survolMs, &Aisance::survolCpu},
        {QStringLiteral("Changement de liste"),
         QStringLiteral("in that window, the catalogue page's list commands \"T:0\" to \"T:4\" in turn, each "
                        "painted; median of %1")
             .arg(kBascules),
         QStringLiteral("CPU ≤ 1.5 × before"), 1.5, 0, &Aisance::basculeMs, &Aisance::basculeCpu},
        {QStringLiteral("Mémoire"), QStringLiteral("resident memory of that window's process then (MB)"),
         QStringLiteral("≤ before + 100 MB"), 1, 100, &Aisance::mo, nullptr},
        {QStringLiteral("Mémoire hors code"),
         QStringLiteral("the same without the pages of mapped files, the libraries' code (MB)"),
         QStringLiteral("≤ before + 100 MB"), 1, 100, &Aisance::prive, nullptr},
    };
    const QString avant = QStringLiteral(" avant une page web");
    for (const Genre &g : genres) {
        // A row is filled before the next is made: making one may move the others.
        Ligne &a = r.ligne(g.mesure + avant, g.travail + QStringLiteral(", before any web page"));
        a.memoire = !g.cpu;
        a.ms[rang] = avantWeb.*g.ms;
        a.cpu[rang] = g.cpu ? avantWeb.*g.cpu : -1;
        Ligne &b =
            r.ligne(g.mesure + QStringLiteral(" après une page web"),
                    QStringLiteral("the same, back on the catalogue page after the help page was shown"), g.cible);
        b.memoire = !g.cpu;
        b.ms[rang] = apresWeb.*g.ms;
        b.cpu[rang] = g.cpu ? apresWeb.*g.cpu : -1;
        b.selon = g.mesure + avant;
        b.facteur = g.facteur;
        b.ecart = g.ecart;
    }
}

QString nombre(double v)
{
    if (v < 0)
        return QStringLiteral("—");
    return v >= 100 ? QString::number(v, 'f', 0) : QString::number(v, 'g', 3);
}

void mesurerTaille(const Taille &t, int rang, const QTemporaryDir &tmp, Resultats &r)
{
    r.charges[size_t(rang)].first = charge();
    // Start-up: a first run prepares the program folder and warms the disk cache; each later
    // one finds the catalogue as the program left it, as a user's next start does.
    {
        const QString d = dossierProgramme(t, tmp, QStringLiteral("demarrage-"));
        const QString reglages = tmp.filePath(QStringLiteral("reglages-demarrage-%1").arg(t.films));
        demarrer(d, reglages);
        QList<double> temps, cpu, tempsListes, cpuListes, verifies, verifiesCpu;
        double memoire = -1;
        for (int i = 0; i < 3; ++i) {
            const Demarrage m = demarrer(d, reglages);
            if (m.ms >= 0) {
                temps << m.ms;
                cpu << m.cpu;
                tempsListes << m.msListes;
                cpuListes << m.cpuListes - m.cpu;
            }
            memoire = std::max(memoire, m.mo);
        }
        // Written meanwhile by another program: the catalogue is read through before use.
        const QString sceau = d + QStringLiteral("/.Video.ctg.verifie");
        for (int i = 0; i < 3; ++i) {
            QFile::remove(sceau);
            const Demarrage m = demarrer(d, reglages);
            if (m.ms >= 0) {
                verifies << m.ms;
                verifiesCpu << m.cpu;
            }
            memoire = std::max(memoire, m.mo);
        }
        // The window shows with the film list; the other lists are read after.
        const QStringList premiereListe{RequetesListes().first()};
        Ligne &l = r.ligne(QStringLiteral("Démarrage"),
                           QStringLiteral("the program started until its window is painted with its first list, "
                                          "the film list; CPU: the window's, the list reader's apart (floor: that "
                                          "list's query)"),
                           QStringLiteral("< 1 s, CPU ≤ 1.5 s"), 1000);
        l.limiteCpu = 1500;
        l.ms[rang] = mediane(temps);
        l.cpu[rang] = mediane(cpu);
        l.nu[rang] = MeilleurNu(t.catalogue, premiereListe);
        Ligne &listes = r.ligne(QStringLiteral("Démarrage, listes lues derrière la fenêtre"),
                                QStringLiteral("the same start until the five other lists, read behind the window, "
                                               "are in their views; CPU: what the process took after the window's "
                                               "(floor: the five lists' queries)"),
                                QStringLiteral("CPU with the window's ≤ 1.5 s"));
        listes.limiteCpu = 1500;
        listes.avecCpuDe = QStringLiteral("Démarrage");
        listes.ms[rang] = mediane(tempsListes);
        listes.cpu[rang] = mediane(cpuListes);
        listes.nu[rang] = MeilleurNu(t.catalogue, RequetesListes().mid(1));
        Ligne &v = r.ligne(QStringLiteral("Démarrage, catalogue vérifié"),
                           QStringLiteral("the same start after another program wrote the catalogue: its whole "
                                          "check first (floor: the film list and SQLite's quick_check)"));
        v.ms[rang] = mediane(verifies);
        v.cpu[rang] = mediane(verifiesCpu);
        v.nu[rang] = MeilleurNu(t.catalogue, QStringList(premiereListe) << QStringLiteral("PRAGMA quick_check"));
        Ligne &m = r.ligne(QStringLiteral("Démarrage, mémoire"), QStringLiteral("peak resident memory (MB)"),
                           QStringLiteral("< 300 MB"), 300);
        m.memoire = true;
        m.ms[rang] = memoire;
    }

    const QString dossier = dossierProgramme(t, tmp, QStringLiteral("page-"));
    auto p = OuvrirPage(dossier);
    FondCentre &page = *p->page;
    // A pass ends once the event loop has painted what changed, as the user then sees it.
    const auto peindre = [] { QApplication::processEvents(); };

    const char *noms[] = {"films", "acteurs", "réalisateurs", "genres", "supports", "types de support"};
    for (int i = 0; i < kNombreListes; ++i) {
        const int autre = (i + 1) % kNombreListes;
        const Mesure ms = mesurer(
            kPasses,
            [&] {
                page.BoutonFC(autre);
                peindre();
            },
            [&] {
                page.BoutonFC(i);
                peindre();
            });
        const ModeleListe *modele = page.Liste(i)->modele();
        const qint64 premier = modele->nombre() > 0 ? modele->element(0)->numero : 0;
        const QStringList nu = i == kEntiteFilms ? RequetesFiche(premier) : QStringList{RequeteFilmsLies(i, premier)};
        Ligne &l = r.ligne(QStringLiteral("Liste des %1").arg(QString::fromUtf8(noms[i])),
                           QStringLiteral("switch to the list, its first entry's lower list (or card) shown"),
                           QStringLiteral("< 100 ms"), 100);
        l.ms[rang] = ms.ms;
        l.cpu[rang] = ms.cpu;
        l.nu[rang] = MeilleurNu(t.catalogue, nu);
    }

    {
        page.BoutonFC(kEntiteFilms);
        page.saisie()->setText(QStringLiteral("mer"));
        const Mesure ms = mesurer(
            kPasses, [] {},
            [&] {
                page.B_Recherche_Click(0);
                peindre();
            });
        Ligne &l = r.ligne(QStringLiteral("Recherche"),
                           QStringLiteral("\"mer\" searched in the film list, results shown, the first one's card"),
                           QStringLiteral("< 30 ms"), 30);
        l.ms[rang] = ms.ms;
        l.cpu[rang] = ms.cpu;
        l.nu[rang] = MeilleurNu(t.catalogue, {QStringLiteral("SELECT NFilm, TFilm FROM LFilms WHERE "
                                                             "instr(lower(TFilm), 'mer') > 0 ORDER BY TFilm")});
    }

    {
        page.BoutonFC(kEntiteFilms);
        VueListe *films = page.Liste(kEntiteFilms);
        const int ligneComplet = films->modele()->LigneDeNumero(t.filmComplet);
        const Mesure ms = mesurer(
            kPasses,
            [&] {
                films->choisirLigne(ligneComplet == 0 ? 1 : 0);
                page.Liste_Click(kEntiteFilms);
                peindre();
            },
            [&] {
                films->choisirLigne(ligneComplet);
                page.Liste_Click(kEntiteFilms);
                peindre();
            });
        Ligne &l = r.ligne(QStringLiteral("Fiche complète"),
                           QStringLiteral("a click on a film linked in every table of its card, the card shown"),
                           QStringLiteral("< 30 ms"), 30);
        l.ms[rang] = ms.ms;
        l.cpu[rang] = ms.cpu;
        l.nu[rang] = MeilleurNu(t.catalogue, RequetesFiche(t.filmComplet));
    }

    {
        page.BoutonFC(kEntiteGenres);
        VueListe *genres = page.Liste(kEntiteGenres);
        const int ligneTiers = genres->modele()->LigneDeNumero(t.genreTiers);
        const Mesure ms = mesurer(
            kPasses,
            [&] {
                genres->choisirLigne(ligneTiers == 0 ? 1 : 0);
                page.Liste_Click(kEntiteGenres);
                peindre();
            },
            [&] {
                genres->choisirLigne(ligneTiers);
                page.Liste_Click(kEntiteGenres);
                peindre();
            });
        Ligne &l = r.ligne(QStringLiteral("Genre d'un tiers des films"),
                           QStringLiteral("the lower list of a genre linked to a third of the films"),
                           QStringLiteral("< 100 ms"), 100);
        l.ms[rang] = ms.ms;
        l.cpu[rang] = ms.cpu;
        l.nu[rang] = MeilleurNu(t.catalogue, {RequeteFilmsLies(kEntiteGenres, t.genreTiers)});
    }
    p.reset();

    {
        // A row of a card written by the window's connection every few milliseconds (someone
        // typing) while the reader reads the five lists behind the window, the catalogue opened
        // and closed each time as the card does; the floor: the same writes with nothing read.
        // The commits do not wait for the disk here, so that only the wait for the reader shows.
        const QString catalogue = dossierProgramme(t, tmp, QStringLiteral("ecriture-")) + QStringLiteral("/Video.ctg");
        Base::ouvrir(catalogue).executer(QStringLiteral("PRAGMA synchronous = OFF"));
        QList<double> pendant, seules;
        int refusees = 0;
        {
            QObject contexte;
            LecteurListes lecteur(&contexte, [](int) {});
            lecteur.lancer(catalogue, {1, 2, 3, 4, 5});
            const Ecritures e = ecrireTantQue(catalogue, 5, [] { return FilsProgramme::LectureEnCours(); });
            pendant = e.ms;
            refusees = e.refusees;
        }
        for (int k = 0; k < std::max(int(pendant.size()), 20); ++k) {
            QThread::msleep(5);
            seules << ecrireUnFilm(catalogue, k);
        }
        Ligne &l = r.ligne(QStringLiteral("Écriture pendant la lecture des listes"),
                           QStringLiteral("a film's row written and committed by the window's connection every 5 ms "
                                          "while the reader reads the five lists behind the window, the commit not "
                                          "waiting for the disk (floor: the same writes with nothing read)"),
                           QStringLiteral("none refused"));
        l.ms[rang] = mediane(pendant);
        l.nu[rang] = mediane(seules);
        r.remarques << QStringLiteral("At %1 films, %2 writes beside the lists' reads: 95 % of them within %3 ms "
                                      "(with nothing read: %4 ms); %5 refused.")
                           .arg(t.films)
                           .arg(pendant.size())
                           .arg(nombre(centile(pendant, 0.95)), nombre(centile(seules, 0.95)))
                           .arg(refusees);
    }

    {
        // The same writes, one every 20 ms, while the seven statistics reports and then the HTML
        // catalogue (template "01") are made on a thread of their own, as their pages make them:
        // the longest write is the longest the reports' reads held the window's writes.
        const QString d = dossierProgramme(t, tmp, QStringLiteral("rapports-"));
        const DossierProgramme dp(d);
        dp.amorcer(QStringLiteral(CINELARIX_PARTAGE_BUILD));
        const QString catalogue = dp.fichier(QStringLiteral("Video.ctg"));
        Base::ouvrir(catalogue).executer(QStringLiteral("PRAGMA synchronous = OFF"));
        std::atomic<bool> faits{false};
        std::thread rapports([&] {
            TableLibelles libelles;
            libelles.LibellesParDefaut();
            for (int n = 0; n < kNombreRapports; ++n)
                CalculerStatistiques(n, catalogue, libelles);
            GenererPageWeb(dp, QStringLiteral("01"), catalogue, libelles);
            faits = true;
        });
        const Ecritures e = ecrireTantQue(catalogue, 20, [&faits] { return !faits; });
        const QList<double> &pendant = e.ms;
        const int refusees = e.refusees;
        QList<double> seules;
        rapports.join();
        for (int k = 0; k < 100; ++k) {
            QThread::msleep(5);
            seules << ecrireUnFilm(catalogue, k);
        }
        Ligne &l = r.ligne(QStringLiteral("Écriture pendant un rapport"),
                           QStringLiteral("the longest of the same writes, one every 20 ms, while the seven "
                                          "statistics reports and the HTML catalogue are made on their thread"),
                           QStringLiteral("≤ 50 ms"), 50);
        l.ms[rang] = pendant.isEmpty() ? -1 : centile(pendant, 1);
        r.remarques << QStringLiteral("At %1 films, %2 writes beside the reports: the longest %3 ms, 95 % of them "
                                      "within %4 ms (with nothing read: the longest %5 ms, 95 % within %6 ms); %7 "
                                      "refused.")
                           .arg(t.films)
                           .arg(pendant.size())
                           .arg(nombre(centile(pendant, 1)), nombre(centile(pendant, 0.95)), nombre(centile(seules, 1)),
                                nombre(centile(seules, 0.95)))
                           .arg(refusees);
    }

    {
        // The reference page's export of 1,000 ticked zone-1 results, each copied into the
        // personal base, as the user runs it.
        const QString d = dossierProgramme(t, tmp, QStringLiteral("import-"));
        const DossierProgramme dp(d);
        const QString livre = QStringLiteral(CINELARIX_PARTAGE_BUILD);
        copier(livre + QStringLiteral("/DvdZone1.dvd"), dp.fichier(QStringLiteral("DvdZone1.dvd")));
        Programme programme(dp, std::make_unique<Reglages>(d + QStringLiteral("/reglages.ini")));
        Reglages &reg = programme.reglages();
        reg.ecrire(QStringLiteral("Bases"), QStringLiteral("Base 0"), QStringLiteral("0"));
        reg.ecrire(QStringLiteral("Bases"), QStringLiteral("Base 1"), QStringLiteral("-1"));
        reg.ecrire(QStringLiteral("Bases"), QStringLiteral("Base 2"), QStringLiteral("0"));
        reg.ecrire(QStringLiteral("Bases"), QStringLiteral("BasePerso"), QStringLiteral("-1"));
        reg.ecrire(QStringLiteral("Bases"), QStringLiteral("saisie"), QString());
        mMain::DefinirRepondeur([](const QString &, const QString &) { return true; });
        std::unique_ptr<SaisieAuto> saisie;
        const Mesure ms = mesurer(
            3,
            [&] {
                saisie.reset();
                copier(t.catalogue, programme.catalogue());
                copier(livre + QStringLiteral("/Perso.qpl"), dp.fichier(QStringLiteral("Perso.qpl")));
                saisie = std::make_unique<SaisieAuto>(programme);
                saisie->show();
                for (int i = 0; i < kFilmsImportes; ++i)
                    saisie->resultats()->definirCoche(i, true);
            },
            [&] { saisie->Boutons_Click(1); });
        saisie.reset();
        mMain::DefinirRepondeur({});
        // The catalogue and the personal base hold the last pass's import and copies.
        QList<double> nu;
        for (int i = 0; i < 3; ++i)
            nu << memesLignesNues(t.catalogue, programme.catalogue(), tmp.filePath(QStringLiteral("nu.ctg"))) +
                      memesLignesNues(livre + QStringLiteral("/Perso.qpl"), dp.fichier(QStringLiteral("Perso.qpl")),
                                      tmp.filePath(QStringLiteral("nu.qpl")));
        Ligne &l = r.ligne(QStringLiteral("Import de 1 000 films"),
                           QStringLiteral("1,000 zone-1 results exported from the reference page, each also copied "
                                          "into the personal base (floor: the rows added to both, each written in "
                                          "one transaction)"),
                           QStringLiteral("< 3 s"), 3000);
        l.ms[rang] = ms.ms;
        l.cpu[rang] = ms.cpu;
        l.nu[rang] = mediane(nu);
    }

    {
        const QString d = dossierProgramme(t, tmp, QStringLiteral("creation-"));
        const DossierProgramme dp(d);
        FilmSaisi film;
        film.titre = QStringLiteral("LE FILM SAISI");
        film.couleurs = {true, false, false};
        film.support = QStringLiteral("Support saisi");
        film.minutes = 95;
        film.annee = 2024;
        film.genre = QStringLiteral("Action");
        film.pays = QStringLiteral("France");
        film.histoire = QStringLiteral("Une histoire.");
        const QString avant = tmp.filePath(QStringLiteral("avant-creation.ctg"));
        const Mesure ms = mesurer(
            kPasses, [] {}, [&] { CreationFilm(dp, film); });
        copier(dp.fichier(QStringLiteral("Video.ctg")), avant);
        CreationFilm(dp, film);
        QList<double> nu;
        for (int i = 0; i < 3; ++i)
            nu << memesLignesNues(avant, dp.fichier(QStringLiteral("Video.ctg")),
                                  tmp.filePath(QStringLiteral("nu.ctg")));
        Ligne &l = r.ligne(QStringLiteral("Création d'un film"),
                           QStringLiteral("a film typed on the manual page written (floor: the rows it added, in "
                                          "one transaction)"));
        l.ms[rang] = ms.ms;
        l.cpu[rang] = ms.cpu;
        l.nu[rang] = mediane(nu);
    }

    {
        const QString d = dossierProgramme(t, tmp, QStringLiteral("seance-"));
        const Seance seance = lancerSeance(d, tmp.filePath(QStringLiteral("reglages-seance-%1").arg(t.films)));
        QStringList ajouts;
        for (int i = 0; i < kNombreListes; ++i) {
            const DefinitionListe &def = DefinitionDeListe(i);
            ajouts << QStringLiteral("SELECT rowid, %1, %2 FROM %3 WHERE rowid > %4")
                          .arg(QLatin1String(def.colonneNumero), QLatin1String(def.colonneNom),
                               QLatin1String(def.table))
                          .arg(seance.avantDernier[size_t(i)]);
        }
        Ligne &l = r.ligne(QStringLiteral("Retour au catalogue après une création"),
                           QStringLiteral("in the real window under the X display, back on the catalogue page after "
                                          "\"Valider\" on the manual page, until painted; median of %1 rounds "
                                          "(floor: the rows the film added to the lists' tables read)")
                               .arg(kCreations),
                           QStringLiteral("< 100 ms"), 100);
        l.ms[rang] = seance.ms;
        l.cpu[rang] = seance.cpu;
        l.nu[rang] = seance.ms >= 0 ? MeilleurNu(d + QStringLiteral("/Video.ctg"), ajouts) : -1;
        Ligne &m = r.ligne(QStringLiteral("Mémoire après 20 créations"),
                           QStringLiteral("resident memory of that session after its %1 rounds (MB)").arg(kCreations),
                           QStringLiteral("≤ 250 MB"), 250);
        m.memoire = true;
        m.ms[rang] = seance.mo;
        if (seance.ms >= 0 && !seance.listes)
            r.remarques
                << QStringLiteral("At %1 films a new film was not listed at once after its creation.").arg(t.films);

        Ligne &w = r.ligne(QStringLiteral("Première page web, plus long arrêt"),
                           QStringLiteral("in that window, the help page opened (the session's first web page, the "
                                          "web engine started for it): the longest time the window's thread went "
                                          "without running its events, from the command until the page is shown"),
                           QStringLiteral("≤ 100 ms at load 2"), 100);
        w.ms[rang] = seance.arretPremierePage;
        lignesAisance(r, rang, seance.avantWeb, seance.apresWeb);
    }
    r.charges[size_t(rang)].second = charge();
}

void imprimer(const Resultats &r)
{
    std::printf("| Measure | 10,000 films | CPU | floor | ratio | 100,000 films | CPU | floor | ratio | target at "
                "100,000 | holds |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const Ligne &l : r.lignes) {
        QString cellules;
        for (int i = 0; i < 2; ++i) {
            const QString unite = l.memoire ? QStringLiteral(" MB") : QStringLiteral(" ms");
            const bool aNu = !l.memoire && l.nu[i] > 0 && l.ms[i] >= 0;
            cellules += QStringLiteral(" %1 | %2 | %3 | %4 |")
                            .arg(l.ms[i] < 0 ? QStringLiteral("—") : nombre(l.ms[i]) + unite,
                                 l.cpu[i] < 0 ? QStringLiteral("—") : nombre(l.cpu[i]) + QStringLiteral(" ms"),
                                 aNu ? nombre(l.nu[i]) + QStringLiteral(" ms") : QStringLiteral("—"),
                                 aNu ? QString::number(l.ms[i] / l.nu[i], 'f', 1) : QStringLiteral("—"));
        }
        QString tient = QStringLiteral("—");
        const Ligne *reference = nullptr;
        for (const Ligne &autre : r.lignes)
            if (!l.selon.isEmpty() && autre.mesure == l.selon)
                reference = &autre;
        if (reference) {
            const double avant = l.memoire ? reference->ms[1] : reference->cpu[1];
            const double apres = l.memoire ? l.ms[1] : l.cpu[1];
            if (avant >= 0 && apres >= 0)
                tient = apres <= avant * l.facteur + l.ecart ? QStringLiteral("yes") : QStringLiteral("no: target");
        } else if (l.ms[1] >= 0 && (!l.cible.isEmpty() || l.nu[1] > 0)) {
            double cpu = l.cpu[1];
            for (const Ligne &autre : r.lignes)
                if (!l.avecCpuDe.isEmpty() && autre.mesure == l.avecCpuDe)
                    cpu += autre.cpu[1];
            const bool cible = (l.limite < 0 || l.ms[1] <= l.limite) && (l.limiteCpu < 0 || cpu <= l.limiteCpu);
            const bool plancher = l.memoire || l.nu[1] <= 0 || l.ms[1] <= 5 * l.nu[1];
            tient = cible && plancher ? QStringLiteral("yes")
                                      : (!cible ? QStringLiteral("no: target") : QStringLiteral("no: 5 × floor"));
        }
        const bool plancher = !l.memoire && l.nu[1] > 0;
        const QString cible = !plancher           ? (l.cible.isEmpty() ? QStringLiteral("—") : l.cible)
                              : l.cible.isEmpty() ? QStringLiteral("≤ 5 × floor")
                                                  : l.cible + QStringLiteral(", ≤ 5 × floor");
        std::printf("| %s |%s %s | %s |\n", qPrintable(l.mesure), qPrintable(cellules), qPrintable(cible),
                    qPrintable(tient));
    }
    std::printf("\nLoad average (1 min) at the start and end of each size: 10,000 films %.1f → %.1f, "
                "100,000 films %.1f → %.1f. CPU: processor time of the process, user and system, all threads.\n\n",
                r.charges[0].first, r.charges[0].second, r.charges[1].first, r.charges[1].second);
    for (const Ligne &l : r.lignes)
        std::printf("- %s: %s\n", qPrintable(l.mesure), qPrintable(l.travail));
    for (const QString &remarque : r.remarques)
        std::printf("\n%s\n", qPrintable(remarque));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--seance") == 0)
        return seance(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The pages look and draw as in the program.
    mMain::PreparerInterface(application);
    QTemporaryDir tmp;
    qputenv("CINELARIX_REGLAGES", QFile::encodeName(tmp.filePath(QStringLiteral("reglages"))));
    DeclarationLibelles::ChargerLibelles(DossierProgramme(tmp.path()));
    Resultats resultats;
    for (int rang = 0; rang < 2; ++rang) {
        const std::optional<Taille> t = preparer(kTailles[rang], tmp);
        if (!t) {
            std::fprintf(stderr, "catalogue de %d films indisponible\n", kTailles[rang]);
            return 1;
        }
        std::fprintf(stderr, "%d films...\n", t->films);
        mesurerTaille(*t, rang, tmp, resultats);
    }
    imprimer(resultats);
    return 0;
}
