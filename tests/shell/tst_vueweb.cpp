#include "BureauFactice.h"
#include "ContextePartage.h"
#include "OutilsTest.h"
#include "PagesEnParties.h"
#include "PreparationInterface.h"
#include "VueWeb.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QOpenGLContext>
#include <QTcpServer>
#include <QTest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

namespace {

void Ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Runs action and waits for the view to finish loading that page. A refused link also
// reports a (failed) load of its own, so loads are told apart by their address.
bool AttendreChargement(QWebEngineView &vue, const QUrl &url, const std::function<void()> &action)
{
    auto etat = std::make_shared<std::optional<bool>>();
    const QMetaObject::Connection c =
        QObject::connect(vue.page(), &QWebEnginePage::loadingChanged, [url, etat](const QWebEngineLoadingInfo &info) {
            if (info.url() == url && info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                *etat = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
        });
    action();
    const bool fini = QTest::qWaitFor([&] { return etat->has_value(); }, 30000);
    QObject::disconnect(c);
    return fini && etat->value();
}

bool AttendreChargement(QWebEngineView &vue, const QString &chemin, const std::function<void()> &action)
{
    return AttendreChargement(vue, QUrl::fromLocalFile(chemin), action);
}

bool Charger(QWebEngineView &vue, const QString &chemin)
{
    return AttendreChargement(vue, chemin, [&] { AfficherPageLocale(&vue, chemin); });
}

QString TexteDe(QWebEngineView &vue)
{
    // Shared with the callback, which may come after a timeout.
    auto texte = std::make_shared<std::optional<QString>>();
    vue.page()->toPlainText([texte](const QString &t) { *texte = t; });
    return QTest::qWaitFor([&] { return texte->has_value(); }, 10000) ? texte->value() : QString();
}

// Runs a script of the test itself, apart from the page's own (which cannot run).
QVariant Evaluer(QWebEngineView &vue, const QString &script)
{
    auto resultat = std::make_shared<std::optional<QVariant>>();
    vue.page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                              [resultat](const QVariant &r) { *resultat = r; });
    return QTest::qWaitFor([&] { return resultat->has_value(); }, 10000) ? resultat->value() : QVariant();
}

// Clicks the link with that id, where the page lays it out.
void Cliquer(QWebEngineView &vue, const QString &id)
{
    const QVariantList r =
        Evaluer(vue, QStringLiteral("(function(){var r=document.getElementById('%1')"
                                    ".getBoundingClientRect();return [r.x+r.width/2,r.y+r.height/2];})()")
                         .arg(id))
            .toList();
    QCOMPARE(r.size(), 2);
    QTest::mouseClick(vue.focusProxy(), Qt::LeftButton, {}, QPoint(r[0].toInt(), r[1].toInt()));
}

// The system's OpenGL drivers are among the program's libraries.
bool PileGLChargee()
{
    QFile cartes(QStringLiteral("/proc/self/maps"));
    if (!cartes.open(QIODevice::ReadOnly))
        return false;
    const QByteArray texte = cartes.readAll();
    for (const char *pilote : {"_dri.so", "libGLX_mesa", "libEGL_mesa", "libGLX_nvidia", "libnvidia-glcore"})
        if (texte.contains(pilote))
            return true;
    return false;
}

// Clicks the link that shows that text.
void CliquerTexte(QWebEngineView &vue, const QString &texte)
{
    const QVariantList r =
        Evaluer(vue, QStringLiteral("(function(){for (const a of document.querySelectorAll('a')) if (a.textContent "
                                    "== '%1') { a.scrollIntoView(); var r = a.getBoundingClientRect(); "
                                    "return [r.x+r.width/2,r.y+r.height/2]; } return []; })()")
                         .arg(texte))
            .toList();
    QCOMPARE(r.size(), 2);
    QTest::mouseClick(vue.focusProxy(), Qt::LeftButton, {}, QPoint(r[0].toInt(), r[1].toInt()));
}

// A page cut in parts: "HE" then the links' place, "AD|", the items, "|TAIL".
struct PetitePage {
    QByteArray octets;
    DecoupagePage decoupage;
};
PetitePage Decouper(const QList<QByteArray> &elements, qint64 taillePartie)
{
    PetitePage p;
    DecoupeurPage decoupeur(taillePartie);
    p.octets = "HE";
    decoupeur.navigation(p.octets.size());
    p.octets += "AD|";
    decoupeur.finEntete(p.octets.size());
    for (const QByteArray &e : elements) {
        decoupeur.element(p.octets.size());
        p.octets += e;
    }
    const qint64 debutFin = p.octets.size();
    p.octets += "|TAIL";
    decoupeur.fin(debutFin, p.octets.size());
    p.decoupage = decoupeur.decoupage();
    return p;
}

} // namespace

class TestVueWeb : public QObject {
    Q_OBJECT
public:
    // As the program does, before the application is made, and on the X display when there
    // is one: there the views' drawing meets the window's.
    static void initMain()
    {
        ReserverContextePartage();
        if (qEnvironmentVariableIsSet("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "xcb");
    }

private slots:
    void initTestCase()
    {
        // The window system's OpenGL stack waits for the first view.
        QVERIFY(!PileGLChargee());
        QVERIFY(QOpenGLContext::globalShareContext());
        QVERIFY(!QOpenGLContext::globalShareContext()->isValid());
        QVERIFY(m_serveur.listen(QHostAddress::LocalHost));
        m_page = m_env.racine() + QStringLiteral("/temp.htm");
        Ecrire(m_env.racine() + QStringLiteral("/bande annonce.avi"), "film");
        Ecrire(m_env.racine() + QStringLiteral("/style.css"), "#titre { color: rgb(1, 2, 3); }");
        QImage couverture(40, 30, QImage::Format_RGB32);
        couverture.fill(Qt::darkGreen);
        QVERIFY(couverture.save(m_env.racine() + QStringLiteral("/couverture.png")));
        // A generated page: Windows-1252 bytes and no charset.
        const QByteArray distant = "http://127.0.0.1:" + QByteArray::number(m_serveur.serverPort()) + "/distant.png";
        Ecrire(m_page, "<html><head><title>Am\xe9lie, c\x9cur l\x92\xe9t\xe9 \x80</title><link rel=\"stylesheet\" "
                       "href=\"style.css\">"
                       "<style>body { margin: 0 } a { display: block; height: 40px }</style></head><body>"
                       "<a id=\"web\" href=\"http://example.org/film?id=1&amp;v=2\">Site</a>"
                       "<a id=\"fichier\" href=\"bande%20annonce.avi\">Bande annonce</a>"
                       "<a id=\"absent\" href=\"absente.avi\">Absente</a>"
                       "<a id=\"courriel\" href=\"mailto:ami@example.org\">Courriel</a>"
                       "<a id=\"fenetre\" href=\"https://example.org/nouvelle\" target=\"_blank\">Nouvelle</a>"
                       "<a id=\"temoin\" href=\"http://example.org/temoin\">T\xe9moin</a>"
                       "<h1 id=\"titre\">Le Fabuleux Destin d'Am\xe9lie Poulain</h1>"
                       "<img id=\"couverture\" src=\"couverture.png\"><img src=\"" +
                           distant +
                           "\">"
                           "<p id=\"script\">Sans script</p>"
                           "<script>document.getElementById('script').textContent = 'Script ex\xe9"
                           "cut\xe9';</script>"
                           "</body></html>");
        m_vue.reset(NouvelleVueWeb(nullptr));
        // Where the system has OpenGL (an X display), the first view made the shared context.
        QCOMPARE(QOpenGLContext::globalShareContext()->isValid(), PileGLChargee());
        m_vue->resize(800, 600);
        m_vue->show();
        QVERIFY(Charger(*m_vue, m_page));
    }

    // The page shows its accented text, its own style sheet and picture, and nothing else runs or loads.
    void pageGeneree()
    {
        const QString texte = TexteDe(*m_vue);
        QVERIFY2(texte.contains(QStringLiteral("Le Fabuleux Destin d'Amélie Poulain")), qPrintable(texte));
        QCOMPARE(m_vue->title(), QStringLiteral("Amélie, cœur l’été €"));
        QVERIFY(texte.contains(QStringLiteral("Sans script")));
        QVERIFY(!texte.contains(QStringLiteral("Script exécuté")));
        QCOMPARE(Evaluer(*m_vue, QStringLiteral("getComputedStyle(document.getElementById('titre')).color")).toString(),
                 QStringLiteral("rgb(1, 2, 3)"));
        QCOMPARE(Evaluer(*m_vue, QStringLiteral("document.getElementById('couverture').naturalWidth")).toInt(), 40);
        // The view draws the page, through the context made at its start: the cover is on screen.
        const QVariantList r =
            Evaluer(*m_vue, QStringLiteral("(function(){var r=document.getElementById('couverture')"
                                           ".getBoundingClientRect();return [r.x+r.width/2,r.y+r.height/2];})()"))
                .toList();
        QCOMPARE(r.size(), 2);
        const QPoint centre(r[0].toInt(), r[1].toInt());
        QTRY_COMPARE_WITH_TIMEOUT(m_vue->grab().toImage().pixelColor(centre), QColor(Qt::darkGreen), 10000);
        QVERIFY(!m_serveur.hasPendingConnections());
        QCOMPARE(m_vue->page()->settings()->defaultTextEncoding(), QStringLiteral("windows-1252"));
    }

    // Each click is followed by one on a web link, so that what the first one opened
    // (or did not) is known once the second arrives.
    void lienClique_data()
    {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<QString>("ouvert");
        QTest::newRow("web address") << "web"
                                     << "http://example.org/film?id=1&v=2";
        QTest::newRow("existing file") << "fichier"
                                       << "file://%R/bande%20annonce.avi";
        QTest::newRow("missing file") << "absent"
                                      << "";
        QTest::newRow("mailto") << "courriel"
                                << "";
        QTest::newRow("new window") << "fenetre"
                                    << "https://example.org/nouvelle";
    }
    void lienClique()
    {
        QFETCH(QString, lien);
        QFETCH(QString, ouvert);
        ouvert.replace(QLatin1String("%R"), m_env.racine());
        m_bureau.ouverts.clear();
        Cliquer(*m_vue, lien);
        Cliquer(*m_vue, QStringLiteral("temoin"));
        const QUrl temoin(QStringLiteral("http://example.org/temoin"));
        QTRY_VERIFY_WITH_TIMEOUT(m_bureau.ouverts.contains(temoin), 10000);
        QList<QUrl> attendus;
        if (!ouvert.isEmpty())
            attendus << QUrl::fromEncoded(ouvert.toUtf8());
        attendus << temoin;
        QCOMPARE(m_bureau.ouverts, attendus);
        QCOMPARE(m_vue->url(), QUrl::fromLocalFile(m_page));
    }

    // A new generation at the same place shows, with its style sheet, not the copies the view had.
    // The engine's own page for an address that does not answer speaks French.
    void pageInaccessibleEnFrancais()
    {
        QTcpServer ferme;
        QVERIFY(ferme.listen(QHostAddress::LocalHost));
        const QUrl adresse(QStringLiteral("http://127.0.0.1:%1/").arg(ferme.serverPort()));
        ferme.close();
        QWebEngineView vue;
        vue.resize(400, 300);
        vue.show();
        vue.load(adresse);
        QString texte;
        QVERIFY(QTest::qWaitFor(
            [&] {
                texte = TexteDe(vue);
                return texte.contains(QStringLiteral("127.0.0.1"));
            },
            30000));
        QVERIFY2(texte.contains(QStringLiteral("Ce site est inaccessible")), qPrintable(texte));
    }

    void nouvelleGeneration()
    {
        Ecrire(m_env.racine() + QStringLiteral("/style.css"), "#titre { color: rgb(4, 5, 6); }");
        Ecrire(m_page, "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head><body>"
                       "<p id=\"titre\">Nouvelle g\xe9n\xe9ration</p></body></html>");
        QVERIFY(Charger(*m_vue, m_page));
        QVERIFY(TexteDe(*m_vue).contains(QStringLiteral("Nouvelle génération")));
        QCOMPARE(Evaluer(*m_vue, QStringLiteral("getComputedStyle(document.getElementById('titre')).color")).toString(),
                 QStringLiteral("rgb(4, 5, 6)"));
    }

    // The help follows its own pages; a web link still opens outside.
    void pagesNavigables()
    {
        const QString aide = m_env.racine() + QStringLiteral("/aide");
        QVERIFY(QDir().mkpath(aide));
        Ecrire(aide + QStringLiteral("/index.htm"),
               "<html><head><meta charset=\"utf-8\"><style>body { margin: 0 } a { display: block; height: 40px }"
               "</style></head><body><a id=\"suite\" href=\"prets.htm\">Prêts</a>"
               "<a id=\"dehors\" href=\"https://example.org/aide\">Site</a>"
               "<a id=\"voisin\" href=\"../temp.htm\">Voisin</a></body></html>");
        Ecrire(aide + QStringLiteral("/prets.htm"), "<html><body><p>Les pr\xc3\xaats</p></body></html>");
        QWebEngineView vue;
        PreparerVueWeb(&vue, aide);
        vue.resize(800, 600);
        vue.show();
        QVERIFY(Charger(vue, aide + QStringLiteral("/index.htm")));

        m_bureau.ouverts.clear();
        Cliquer(vue, QStringLiteral("voisin"));
        Cliquer(vue, QStringLiteral("dehors"));
        QTRY_COMPARE_WITH_TIMEOUT(m_bureau.ouverts.size(), 2, 10000);
        QCOMPARE(m_bureau.ouverts.first(), QUrl::fromLocalFile(m_page));
        QCOMPARE(m_bureau.ouverts.last(), QUrl(QStringLiteral("https://example.org/aide")));

        QVERIFY(AttendreChargement(vue, aide + QStringLiteral("/prets.htm"),
                                   [&] { Cliquer(vue, QStringLiteral("suite")); }));
        QCOMPARE(vue.url(), QUrl::fromLocalFile(aide + QStringLiteral("/prets.htm")));
        QVERIFY(TexteDe(vue).contains(QStringLiteral("Les prêts")));
    }

    // A window that showed a web view keeps its plain painting where the system's OpenGL is
    // drawn in software; a view hidden with its page lets the page go, not one hidden by
    // its page while it loads, and it shows its page again when it comes back.
    void fenetreApresUneVue()
    {
        QWidget fenetre;
        fenetre.resize(600, 400);
        auto *page = new QWidget(&fenetre);
        page->resize(600, 400);
        QWebEngineView *vue = NouvelleVueWeb(page);
        vue->resize(600, 400);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QVERIFY(Charger(*vue, m_page));
        // The widget that draws the page is there.
        QTRY_VERIFY_WITH_TIMEOUT(vue->focusProxy() && vue->focusProxy()->isVisible(), 10000);
        if (ContextePartageLogiciel())
            QCOMPARE(fenetre.windowHandle()->surfaceType(), QSurface::RasterSurface);

        using Etat = QWebEnginePage::LifecycleState;
        vue->hide();
        QTest::qWait(100);
        QCOMPARE(vue->page()->lifecycleState(), Etat::Active);
        vue->show();
        page->hide();
        QTRY_COMPARE_WITH_TIMEOUT(vue->page()->lifecycleState(), Etat::Discarded, 10000);
        QVERIFY(AttendreChargement(*vue, m_page, [&] { page->show(); }));
        QCOMPARE(vue->page()->lifecycleState(), Etat::Active);
        QVERIFY(TexteDe(*vue).contains(QStringLiteral("Nouvelle génération")));
    }

    // A part starts at the first item past the size of a part; a part holds at least one item.
    void decoupage_data()
    {
        QTest::addColumn<QList<int>>("tailles");
        QTest::addColumn<QList<qint64>>("premiers");
        QTest::newRow("one part") << QList<int>{10, 10, 10} << QList<qint64>{0};
        QTest::newRow("one item a part") << QList<int>{100, 100, 100} << QList<qint64>{0, 1, 2};
        QTest::newRow("parts of several items") << QList<int>{40, 40, 40, 40, 40} << QList<qint64>{0, 3};
        QTest::newRow("a large item") << QList<int>{10, 500, 10, 10} << QList<qint64>{0, 2};
        QTest::newRow("no item") << QList<int>{} << QList<qint64>{0};
    }
    void decoupage()
    {
        QFETCH(QList<int>, tailles);
        QList<QByteArray> elements;
        for (const int t : std::as_const(tailles))
            elements << QByteArray(t, 'x');
        const PetitePage p = Decouper(elements, 100);
        QTEST(p.decoupage.premiers, "premiers");
        QCOMPARE(p.decoupage.elements, tailles.size());
        QCOMPARE(p.decoupage.parts.size(), p.decoupage.premiers.size());
        qint64 position = 5;
        for (qsizetype i = 0, k = 0; i < tailles.size(); position += tailles[i++])
            if (k < p.decoupage.premiers.size() && p.decoupage.premiers[k] == i)
                QCOMPARE(p.decoupage.parts[k++], position);
        QCOMPARE(p.decoupage.debutFin, position);
        QCOMPARE(p.decoupage.taille, p.octets.size());
    }

    // A part: the page's head with the links at their place, its items, the links, the tail.
    void partieDePage()
    {
        const PetitePage p = Decouper({"a1;", "bb2;", "c3;"}, 4);
        QCOMPARE(p.decoupage.nombreParties(), 2);
        QBuffer fichier;
        fichier.setData(p.octets);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const LiensParties liens{QStringLiteral("cinelarix:/essai/"), QStringLiteral("file:///l%C3%A0/page.htm"),
                                 QStringLiteral("films")};
        const QByteArray premiere = PartieDePage(fichier, p.decoupage, 1, liens);
        QVERIFY(premiere.startsWith("<BASE href=\"file:///l%C3%A0/page.htm\">HE\r\n<div "));
        QVERIFY(premiere.endsWith("</div>\r\n|TAIL"));
        const qsizetype milieu = premiere.indexOf("</div>\r\nAD|a1;bb2;\r\n<div ");
        QVERIFY2(milieu > 0, premiere.constData());
        // Both lists of links are the same; the part shown and the links that lead nowhere are not links.
        const QByteArray liensHaut = premiere.mid(premiere.indexOf("<div "), milieu + 8 - premiere.indexOf("<div "));
        QCOMPARE(premiere.count(liensHaut), 2);
        QVERIFY(liensHaut.contains("Partie 1 sur 2 : films 1 \xe0 2 sur 3"));
        QVERIFY(liensHaut.contains("<a style=\"color: #003399\" href=\"cinelarix:/essai/2\">Suivante \x9b</a>"));
        QVERIFY(liensHaut.contains("<a style=\"color: #003399\" href=\"cinelarix:/essai/2\">Derni\xe8re \xbb</a>"));
        QVERIFY(!liensHaut.contains("href=\"cinelarix:/essai/1\""));
        QVERIFY(liensHaut.contains("[1]"));

        const QByteArray seconde = PartieDePage(fichier, p.decoupage, 2, liens);
        QVERIFY(seconde.contains("</div>\r\nAD|c3;\r\n<div "));
        QVERIFY(seconde.contains("Partie 2 sur 2 : films 3 \xe0 3 sur 3"));
        QVERIFY(seconde.contains("href=\"cinelarix:/essai/1\">\xab Premi\xe8re</a>"));
        QVERIFY(!seconde.contains("a1;"));
        QVERIFY(PartieDePage(fichier, p.decoupage, 0, liens).isEmpty());
        QVERIFY(PartieDePage(fichier, p.decoupage, 3, liens).isEmpty());
        // A file shorter than its cut gives nothing.
        QBuffer court;
        court.setData(p.octets.chopped(3));
        QVERIFY(court.open(QIODevice::ReadOnly));
        QVERIFY(PartieDePage(court, p.decoupage, 2, liens).isEmpty());
    }

    // A page of three parts shows its first part, with the page's own style sheet and links;
    // the links between parts lead from one to another; a page of one part shows its file.
    void pageEnParties()
    {
        const QString chemin = m_env.racine() + QStringLiteral("/parties.htm");
        Ecrire(m_env.racine() + QStringLiteral("/parties.css"), ".film { color: rgb(7, 8, 9); }");
        QByteArray octets = "<html><head><title>Parties</title><link rel=\"stylesheet\" href=\"parties.css\">"
                            "</head><body>\r\n";
        DecoupeurPage decoupeur;
        decoupeur.navigation(octets.size());
        decoupeur.finEntete(octets.size());
        const QByteArray garniture(1000, 'x');
        for (int i = 1; i <= 3000; ++i) {
            decoupeur.element(octets.size());
            octets += "<p class=\"film\">Film " + QByteArray::number(i) +
                      (i == 1 ? " <a id=\"bande\" "
                                "href=\"bande%20annonce.avi\">Bande annonce</a>"
                              : "") +
                      "</p><!--" + garniture + "-->\r\n";
        }
        const qint64 debutFin = octets.size();
        octets += "</body></html>\r\n";
        decoupeur.fin(debutFin, octets.size());
        Ecrire(chemin, octets);
        const DecoupagePage d = decoupeur.decoupage();
        QCOMPARE(d.nombreParties(), 3);

        const auto partie = [](int n) { return QUrl(QStringLiteral("cinelarix:/essai/%1").arg(n)); };
        const auto attendre = [&](const QUrl &url, const std::function<void()> &action) {
            return AttendreChargement(*m_vue, url, action);
        };
        QVERIFY(attendre(partie(1), [&] {
            AfficherPageEnParties(m_vue.get(), QStringLiteral("essai"), chemin, d, QStringLiteral("films"));
        }));
        QString texte = TexteDe(*m_vue);
        QVERIFY2(texte.contains(QStringLiteral("Film 1 ")), qPrintable(texte.left(300)));
        QVERIFY(!texte.contains(QStringLiteral("Film 3000")));
        // Counts are written with no-break spaces between thousands.
        QVERIFY(texte.contains(QStringLiteral("Partie 1 sur 3 : films 1 à %1\u00a0%2 sur 3\u00a0000")
                                   .arg(d.premiers[1] / 1000)
                                   .arg(d.premiers[1] % 1000, 3, 10, QLatin1Char('0'))));
        QCOMPARE(m_vue->title(), QStringLiteral("Parties"));
        QCOMPARE(Evaluer(*m_vue, QStringLiteral("getComputedStyle(document.querySelector('.film')).color")).toString(),
                 QStringLiteral("rgb(7, 8, 9)"));
        // A link of the page is read from its file's folder.
        m_bureau.ouverts.clear();
        Cliquer(*m_vue, QStringLiteral("bande"));
        QTRY_COMPARE_WITH_TIMEOUT(m_bureau.ouverts.size(), 1, 10000);
        QCOMPARE(m_bureau.ouverts.first(), QUrl::fromLocalFile(m_env.racine() + QStringLiteral("/bande annonce.avi")));

        QVERIFY(attendre(partie(2), [&] { CliquerTexte(*m_vue, QStringLiteral("Suivante ›")); }));
        texte = TexteDe(*m_vue);
        QVERIFY(texte.contains(QStringLiteral("Film %1\n").arg(d.premiers[1] + 1)));
        QVERIFY(!texte.contains(QStringLiteral("Film 1 ")));
        QVERIFY(attendre(partie(3), [&] { CliquerTexte(*m_vue, QStringLiteral("3")); }));
        QVERIFY(TexteDe(*m_vue).contains(QStringLiteral("Film 3000")));
        QVERIFY(attendre(partie(1), [&] { CliquerTexte(*m_vue, QStringLiteral("« Première")); }));
        QVERIFY(m_bureau.ouverts.size() == 1);

        // An address that names no part loads nothing.
        QVERIFY(!attendre(partie(4), [&] { m_vue->setUrl(partie(4)); }));

        // A page of one part is its file.
        DecoupeurPage seul;
        seul.finEntete(0);
        seul.element(0);
        seul.fin(QFileInfo(m_page).size(), QFileInfo(m_page).size());
        QVERIFY(AttendreChargement(*m_vue, m_page, [&] {
            AfficherPageEnParties(m_vue.get(), QStringLiteral("seule"), m_page, seul.decoupage(),
                                  QStringLiteral("films"));
        }));
        QCOMPARE(m_vue->url(), QUrl::fromLocalFile(m_page));
    }

private:
    // A desktop in English; the program's locale is in force before the first view, whose
    // engine takes it when it starts.
    struct LangueDuProgramme {
        LangueDuProgramme()
        {
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            mMain::InstallerTraductionsQt(*qApp);
        }
    } m_langue;
    EnvironnementTest m_env;
    BureauFactice m_bureau{{"http", "https", "file", "mailto"}};
    QTcpServer m_serveur;
    QString m_page;
    std::unique_ptr<QWebEngineView> m_vue;
};

QTEST_MAIN(TestVueWeb)
#include "tst_vueweb.moc"
