/*
 * Runs downloads against a small HTTP server inside the test and checks what comes back: the kind
 * of error, the HTTP status, the bytes and the message. A test first tells the server what to
 * answer, then calls Telecharger, which returns only when the transfer is over but keeps the event
 * loop turning meanwhile. Timers set before the call can therefore click, cancel or ask for a
 * second download in the middle of it. The server is made anew before each test and each data row,
 * so the list of requests it received concerns that row alone. One test drives a Telechargement
 * object directly, with its server on another thread.
 */
#include "AttenteSansSaisie.h"
#include "OutilsArchives.h"
#include "OutilsTest.h"
#include "Reglages.h"
#include "ServeurHttpTest.h"
#include "Telechargement.h"

#include <QEventLoop>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QTimer>

// Lets the error kind travel in a QVariant, which is how QTest stores its columns. The macro has
// to stand outside any namespace, before the type is first used in a column.
Q_DECLARE_METATYPE(ErreurTelechargement)

namespace {

// Starts with a slash because the server knows its answers by path. The server's address already
// ends with one, so the tests append kChemin.mid(1).
const QByteArray kChemin = "/DATA/movies.zip";

QByteArray Octets(qsizetype taille)
{
    QByteArray octets(taille, '\0');
    // The values go 3, 10, 17 and so on, wrapping at 256: index 36 gives 255 and index 37 gives 6.
    // As 7 and 256 have no common factor, the pattern repeats only after 256 bytes, so a small
    // loss or shift in the received bytes is noticed.
    for (qsizetype i = 0; i < taille; ++i)
        octets[i] = char(i * 7 + 3);
    return octets;
}

DemandeTelechargement Demande(const QByteArray &adresse, int delaiMs = 10000)
{
    DemandeTelechargement demande;
    demande.adresse = QUrl(QString::fromLatin1(adresse));
    // The time of silence allowed, long enough by default not to matter; tests about delays pass
    // their own.
    demande.delaiMs = delaiMs;
    return demande;
}

// A window that counts what reaches it.
class Fenetre : public QRasterWindow {
public:
    // Raised only by the handlers below, so a count that stays at 0 means that the event did not
    // get as far as the window.
    int peintures = 0, clics = 0, touches = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++peintures; }
    void mousePressEvent(QMouseEvent *) override { ++clics; }
    void keyPressEvent(QKeyEvent *) override { ++touches; }
};

// The proxy variables of the machine would send the requests elsewhere than to the test's server.
// Both spellings are removed, since either may be set.
void SansProxy()
{
    for (const char *nom :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"})
        qunsetenv(nom);
}

} // namespace

class TestTelechargement : public QObject {
    Q_OBJECT
private slots:
    void init();
    void reponses_data();
    void reponses();
    void etapes();
    void delaiDepasse();
    void adressesRefusees_data();
    void adressesRefusees();
    void renvois_data();
    void renvois();
    void serveurAbsent();
    void identifiantsProxy_data();
    void identifiantsProxy();
    void jamaisAuServeur();
    void saisieBloqueeFenetreVivante();
    void saisiePermise();
    void dureeTotale();
    void annulation();
    void reponseSansFin();
    void corpsIndecompressable_data();
    void corpsIndecompressable();

private:
    EnvironnementTest m_env;
    // Child of the test object, and replaced by init before each row.
    ServeurHttpTest *m_serveur = nullptr;
};

void TestTelechargement::init()
{
    // Also undoes the http_proxy that identifiantsProxy sets, which would otherwise lead the
    // following tests through a server that is gone.
    SansProxy();
    // The first time the pointer is null, and deleting it does nothing.
    delete m_serveur;
    m_serveur = new ServeurHttpTest(this);
    QVERIFY(m_serveur->demarrer());
}

void TestTelechargement::reponses_data()
{
    QTest::addColumn<int>("statut");
    QTest::addColumn<int>("taille");
    QTest::addColumn<bool>("annoncerTaille");
    QTest::addColumn<int>("morceaux");
    QTest::addColumn<int>("intervalleMs");
    QTest::addColumn<int>("tailleMax");
    QTest::addColumn<int>("delaiMs");
    QTest::addColumn<ErreurTelechargement>("erreur");

    const auto aucune = ErreurTelechargement::Aucune;
    QTest::newRow("archive") << 200 << 5000 << true << 1 << 0 << 100000 << 10000 << aucune;
    // An empty body with status 200 is a success with no bytes, not an error.
    QTest::newRow("empty answer") << 200 << 0 << true << 1 << 0 << 100000 << 10000 << aucune;
    QTest::newRow("size not announced") << 200 << 5000 << false << 1 << 0 << 100000 << 10000 << aucune;
    // A server's error page is a failure whatever its length.
    QTest::newRow("404 with a long page")
        << 404 << 5000 << true << 1 << 0 << 100000 << 10000 << ErreurTelechargement::StatutHttp;
    QTest::newRow("500") << 500 << 400 << true << 1 << 0 << 100000 << 10000 << ErreurTelechargement::StatutHttp;
    // The server announces 5000 bytes against a limit of 1000, so the announced size alone is
    // enough to refuse.
    QTest::newRow("too large, announced")
        << 200 << 5000 << true << 1 << 0 << 1000 << 10000 << ErreurTelechargement::TropVolumineux;
    // Here no size is announced: the limit can only be noticed by counting the bytes as they come
    // in.
    QTest::newRow("too large, not announced")
        << 200 << 5000 << false << 4 << 10 << 1000 << 10000 << ErreurTelechargement::TropVolumineux;
    // The time-out counts silence, not the whole transfer: 8 pieces 300 ms apart outlast it.
    QTest::newRow("slow but alive") << 200 << 4000 << true << 8 << 300 << 100000 << 1500 << aucune;
}

void TestTelechargement::reponses()
{
    QFETCH(int, statut);
    QFETCH(int, taille);
    QFETCH(bool, annoncerTaille);
    QFETCH(int, morceaux);
    QFETCH(int, intervalleMs);
    QFETCH(int, tailleMax);
    QFETCH(int, delaiMs);
    QFETCH(ErreurTelechargement, erreur);

    ReponseHttpTest reponse;
    reponse.statut = statut;
    reponse.corps = Octets(taille);
    reponse.annoncerTaille = annoncerTaille;
    reponse.morceaux = morceaux;
    // In the slow row, 8 pieces leave 7 gaps of 300 ms, so 2100 ms in all against a delay of 1500
    // ms. It succeeds only if the delay starts again whenever something arrives.
    reponse.intervalleMs = intervalleMs;
    m_serveur->servir(kChemin, reponse);

    DemandeTelechargement demande = Demande(m_serveur->adresse() + kChemin.mid(1), delaiMs);
    demande.tailleMax = tailleMax;
    const ResultatTelechargement resultat = Telecharger(demande);
    QCOMPARE(resultat.erreur, erreur);
    QCOMPARE(resultat.reussi(), erreur == ErreurTelechargement::Aucune);
    if (resultat.reussi()) {
        QCOMPARE(resultat.statutHttp, statut);
        QCOMPARE(resultat.octets, reponse.corps);
    } else {
        // A failure hands out no bytes at all, not even those received before it, so a caller
        // cannot take a cut-off archive for a whole one.
        QVERIFY(resultat.octets.isEmpty());
        QVERIFY(!resultat.description.isEmpty());
    }
    // The status must be given twice, as a number for the code and within the message for the
    // user.
    if (erreur == ErreurTelechargement::StatutHttp) {
        QCOMPARE(resultat.statutHttp, statut);
        QVERIFY(resultat.description.contains(QString::number(statut)));
    }
    // Qt asks once more when the server closed the connection before Qt had read its answer
    // (seen on a loaded machine with an answer of unannounced size): the same request.
    QVERIFY(!m_serveur->requetes().isEmpty());
    QVERIFY(m_serveur->requetes().size() <= (annoncerTaille ? 1 : 2));
    for (const RequeteHttpTest &requete : m_serveur->requetes()) {
        QCOMPARE(requete.methode, QByteArray("GET"));
        QCOMPARE(requete.cible, kChemin);
    }
}

void TestTelechargement::etapes()
{
    m_serveur->servir(kChemin, Octets(3000));
    QList<EtapeTelechargement> etapes;
    qint64 dernier = 0;
    const ResultatTelechargement resultat = Telecharger(Demande(m_serveur->adresse() + kChemin.mid(1)),
                                                        [&](EtapeTelechargement etape, qint64 recus, qint64) {
                                                            // Reception may be reported many times as bytes come
                                                            // in, so a step is noted only when it differs from
                                                            // the one before. The list then shows the order of
                                                            // the steps, whatever the number of pieces.
                                                            if (etapes.isEmpty() || etapes.last() != etape)
                                                                etapes << etape;
                                                            // The highest count seen; it must end at the full
                                                            // 3000 bytes.
                                                            dernier = qMax(dernier, recus);
                                                        });
    QVERIFY(resultat.reussi());
    QCOMPARE(etapes, (QList<EtapeTelechargement>{EtapeTelechargement::Connexion, EtapeTelechargement::Demande,
                                                 EtapeTelechargement::Reception, EtapeTelechargement::Termine}));
    QCOMPARE(dernier, qint64(3000));

    // A failure never reports the end of the transfer.
    etapes.clear();
    // No answer was set for this path, so the download fails. Here each report is noted, repeats
    // included, as only the absence of Termine matters.
    QVERIFY(!Telecharger(Demande(m_serveur->adresse() + "absent.zip"), [&](EtapeTelechargement etape, qint64, qint64) {
                 etapes << etape;
             }).reussi());
    QVERIFY(!etapes.contains(EtapeTelechargement::Termine));
}

void TestTelechargement::delaiDepasse()
{
    ReponseHttpTest muet;
    // The server stays silent for a minute while the request allows 300 ms, so the delay is what
    // ends the wait.
    muet.attenteMs = 60000;
    muet.corps = Octets(1000);
    m_serveur->servir(kChemin, muet);
    const ResultatTelechargement resultat = Telecharger(Demande(m_serveur->adresse() + kChemin.mid(1), 300));
    QCOMPARE(resultat.erreur, ErreurTelechargement::Delai);
    QVERIFY(resultat.octets.isEmpty());
    // The message speaks of the delay in seconds, although the request gives it in milliseconds.
    QVERIFY(resultat.description.contains(QStringLiteral("secondes")));
}

void TestTelechargement::adressesRefusees_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::newRow("empty") << QString();
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd");
    QTest::newRow("other scheme") << QStringLiteral("ftp://127.0.0.1/movies.zip");
    // The scheme is a permitted one, but three slashes leave the host empty.
    QTest::newRow("no host") << QStringLiteral("http:///movies.zip");
}

void TestTelechargement::adressesRefusees()
{
    QFETCH(QString, adresse);
    DemandeTelechargement demande;
    demande.adresse = QUrl(adresse);
    const ResultatTelechargement resultat = Telecharger(demande);
    // These addresses have an error of their own, distinct from Reseau, which stands for a
    // connection that was tried and failed.
    QCOMPARE(resultat.erreur, ErreurTelechargement::AdresseInvalide);
    QVERIFY(m_serveur->requetes().isEmpty());
}

void TestTelechargement::renvois_data()
{
    QTest::addColumn<QByteArray>("lieu"); // the Location header; "%P" the port of another server
    QTest::addColumn<ErreurTelechargement>("erreur");
    QTest::addColumn<QString>("message"); // "%A" this server's address
    const auto aucune = ErreurTelechargement::Aucune;
    const auto renvoi = ErreurTelechargement::Renvoi;
    QTest::newRow("on the same server") << QByteArray("/ailleurs/movies.zip") << aucune << QString();
    QTest::newRow("to another port") << QByteArray("http://127.0.0.1:%P/ailleurs/movies.zip") << aucune << QString();
    QTest::newRow("to a local file") << QByteArray("file:///etc/passwd") << renvoi
                                     << "Le serveur renvoie vers « file:///etc/passwd » : le programme ne suit que "
                                        "les renvois vers une adresse http ou https.";
    QTest::newRow("to another scheme") << QByteArray("ftp://127.0.0.1/movies.zip") << renvoi
                                       << "Le serveur renvoie vers « ftp://127.0.0.1/movies.zip » : le programme ne "
                                          "suit que les renvois vers une adresse http ou https.";
    // The server sends back to the very path that was asked for, so following it would go round
    // without end.
    QTest::newRow("to itself, without end")
        << kChemin << renvoi
        << "Le serveur renvoie sans fin d'une adresse à une autre (en dernier vers « %ADATA/movies.zip ») : vérifiez "
           "l'adresse du site.";
}

// A redirect is followed over http, never elsewhere nor in a loop; one that is not followed
// is no error of the server's: the message says where it sent.
void TestTelechargement::renvois()
{
    QFETCH(QByteArray, lieu);
    QFETCH(ErreurTelechargement, erreur);
    QFETCH(QString, message);
    ServeurHttpTest autre;
    QVERIFY(autre.demarrer());
    lieu.replace("%P", QByteArray::number(autre.port()));
    message.replace(QLatin1String("%A"), QString::fromLatin1(m_serveur->adresse()));
    ReponseHttpTest renvoi;
    renvoi.statut = 302;
    // A redirect may carry a page of its own, which must not be mistaken for the archive; the
    // checks below compare the bytes with the archive.
    renvoi.corps = "<html>Moved</html>";
    renvoi.entetes.append(qMakePair(QByteArray("Location"), lieu));
    m_serveur->servir(kChemin, renvoi);
    const QByteArray archive = Octets(4000);
    m_serveur->servir("/ailleurs/movies.zip", archive);
    // Both servers offer the same archive under the same path, so one check serves for the
    // redirect on the spot and for the one to another port.
    autre.servir("/ailleurs/movies.zip", archive);

    const ResultatTelechargement resultat = Telecharger(Demande(m_serveur->adresse() + kChemin.mid(1)));
    QCOMPARE(resultat.erreur, erreur);
    if (erreur == ErreurTelechargement::Aucune) {
        QCOMPARE(resultat.octets, archive);
        return;
    }
    QCOMPARE(resultat.description, message);
    // A redirect that was not followed keeps its own status, 302, although the error kind is
    // Renvoi and not StatutHttp.
    QCOMPARE(resultat.statutHttp, 302);
    QVERIFY(resultat.octets.isEmpty());
}

void TestTelechargement::serveurAbsent()
{
    QTcpServer ferme;
    // Port 0 lets the system choose a free port. Once the number is noted and the server closed,
    // nothing listens there and the connection is refused.
    QVERIFY(ferme.listen(QHostAddress::LocalHost, 0));
    const quint16 port = ferme.serverPort();
    ferme.close();
    const ResultatTelechargement resultat =
        Telecharger(Demande("http://127.0.0.1:" + QByteArray::number(port) + "/DATA/movies.zip"));
    QCOMPARE(resultat.erreur, ErreurTelechargement::Reseau);
    QVERIFY(!resultat.description.isEmpty());
}

void TestTelechargement::identifiantsProxy_data()
{
    QTest::addColumn<QString>("util");
    QTest::addColumn<bool>("reussi");
    QTest::newRow("not used (0)") << QStringLiteral("0") << false;
    QTest::newRow("used (-1)") << QStringLiteral("-1") << true;
    // Only a value that reads as true switches the credentials on; a text that cannot be read
    // leaves them unused.
    QTest::newRow("unreadable") << QStringLiteral("oui") << false;
}

void TestTelechargement::identifiantsProxy()
{
    QFETCH(QString, util);
    QFETCH(bool, reussi);
    // The value is part of the file name, so each row has settings of its own.
    Reglages reglages(Reglages::fichierDe(QStringLiteral("Proxy") + util));
    reglages.ecrire(QStringLiteral("Proxy"), QStringLiteral("Util"), util);
    // Mind the key names: "Key" holds the login and "user" the password. The blanks around the
    // login must be dropped, as the proxy expects "jean".
    reglages.ecrire(QStringLiteral("Proxy"), QStringLiteral("Key"), QStringLiteral(" jean "));
    reglages.ecrire(QStringLiteral("Proxy"), QStringLiteral("user"), QStringLiteral("s3cret"));

    m_serveur->exigerProxy("jean", "s3cret");
    m_serveur->servir(kChemin, Octets(2000));
    // The test's server plays the proxy, and this variable is how the download learns of it.
    qputenv("http_proxy", m_serveur->adresse());

    // The host need not exist: with a proxy, the request goes to the proxy with the whole address
    // in it, and no name is looked up here.
    DemandeTelechargement demande = Demande("http://fiches.exemple" + kChemin);
    demande.proxy = LireIdentifiantsProxy(reglages);
    QCOMPARE(demande.proxy.presents(), reussi);
    const ResultatTelechargement resultat = Telecharger(demande);
    QCOMPARE(resultat.reussi(), reussi);
    // 407 is the proxy's own demand for a login, left unanswered since the credentials are not in
    // use.
    if (!reussi)
        QCOMPARE(resultat.statutHttp, 407);

    const QList<RequeteHttpTest> &requetes = m_serveur->requetes();
    QVERIFY(!requetes.isEmpty());
    const QByteArray attendu = "Basic " + QByteArray("jean:s3cret").toBase64();
    for (const RequeteHttpTest &requete : requetes) {
        // Through the proxy: the whole address, never a user part in it.
        QCOMPARE(requete.cible, "http://fiches.exemple" + kChemin);
        // That header is meant for the site itself, so the proxy's login must not appear in it.
        QVERIFY(!requete.aEntete("Authorization"));
        if (!reussi)
            QVERIFY(!requete.aEntete("Proxy-Authorization"));
    }
    // Only the last request is sure to carry the login: a client may first ask without it and add
    // it once the proxy has answered 407.
    if (reussi)
        QCOMPARE(requetes.last().entete("Proxy-Authorization"), attendu);
}

void TestTelechargement::jamaisAuServeur()
{
    // Proxy credentials without a proxy: a server asking for a login gets none.
    ReponseHttpTest connexion;
    connexion.statut = 401;
    connexion.corps = Octets(600);
    connexion.entetes.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"site\"")));
    m_serveur->servir(kChemin, connexion);
    DemandeTelechargement demande = Demande(m_serveur->adresse() + kChemin.mid(1));
    // Login and password are filled in directly, without settings, and no proxy variable is set.
    // The 401 below comes from the site, which must not be given them.
    demande.proxy = {QStringLiteral("jean"), QStringLiteral("s3cret")};
    const ResultatTelechargement resultat = Telecharger(demande);
    QCOMPARE(resultat.erreur, ErreurTelechargement::StatutHttp);
    QCOMPARE(resultat.statutHttp, 401);
    for (const RequeteHttpTest &requete : m_serveur->requetes()) {
        QVERIFY(!requete.aEntete("Authorization"));
        QVERIFY(!requete.aEntete("Proxy-Authorization"));
    }
}

void TestTelechargement::saisieBloqueeFenetreVivante()
{
    Fenetre fenetre;
    fenetre.resize(200, 100);
    fenetre.show();
    // Painting starts only when the window is really on screen; without this wait the count of
    // paints would mean nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    ReponseHttpTest lente;
    lente.corps = Octets(2000);
    lente.morceaux = 4;
    // Four pieces 100 ms apart keep the transfer going for about 300 ms, time for a good number of
    // beats of the 20 ms timer.
    lente.intervalleMs = 100;
    m_serveur->servir(kChemin, lente);

    int battements = 0;
    int peinturesAvant = 0;
    bool actifPendant = false;
    ErreurTelechargement secondeDemande = ErreurTelechargement::Aucune;
    QTimer battement;
    connect(&battement, &QTimer::timeout, this, [&] {
        // Asks for a repaint at each beat. It is carried out only if the event loop runs during
        // the download, which is what the count of paints shows.
        fenetre.update();
        // The input and the second request are sent once only, on the first beat; the later beats
        // just repaint.
        if (++battements != 1)
            return;
        actifPendant = AttenteSansSaisie::active();
        peinturesAvant = fenetre.peintures;
        // The user clicks and types meanwhile; nothing reaches the window, now or later.
        QTest::mouseClick(&fenetre, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::keyClick(&fenetre, Qt::Key_Space);
        // Called from within the first download's wait. It must come back at once with
        // DejaEnCours, not start a wait inside the other.
        secondeDemande = Telecharger(Demande(m_serveur->adresse() + kChemin.mid(1))).erreur;
    });
    battement.start(20);
    const ResultatTelechargement resultat = Telecharger(Demande(m_serveur->adresse() + kChemin.mid(1)));
    battement.stop();
    QVERIFY(resultat.reussi());
    QVERIFY(actifPendant);
    QVERIFY(fenetre.peintures > peinturesAvant);
    QCOMPARE(secondeDemande, ErreurTelechargement::DejaEnCours);
    // Delivers what may still be queued, so that input merely put off until the end of the wait
    // would be counted too.
    QCoreApplication::processEvents();
    QCOMPARE(fenetre.clics, 0);
    QCOMPARE(fenetre.touches, 0);
    // The refused second request did not get as far as the server.
    QCOMPARE(m_serveur->requetes().size(), 1);

    // Once the transfer is over, the window takes input again.
    QVERIFY(!AttenteSansSaisie::active());
    // The same click and key as before, now counted: the zeros above come from the blocking and
    // not from events that miss the window.
    QTest::mouseClick(&fenetre, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::keyClick(&fenetre, Qt::Key_Space);
    QCOMPARE(fenetre.clics, 1);
    QCOMPARE(fenetre.touches, 1);
}

void TestTelechargement::saisiePermise()
{
    // During a wait, a cancel button still takes its clicks and keys; nothing else does.
    Fenetre bouton, autre;
    for (Fenetre *f : {&bouton, &autre}) {
        f->resize(100, 50);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    ReponseHttpTest lente;
    lente.corps = Octets(2000);
    lente.morceaux = 4;
    lente.intervalleMs = 100;
    m_serveur->servir(kChemin, lente);
    // The permission lasts as long as this object, here until the end of the test. It refers to
    // the button, which is declared earlier and so destroyed later.
    const SaisiePermise permise([&bouton](QObject *receveur, QEvent *) { return receveur == &bouton; });
    // Sent 50 ms into a transfer of about 300 ms, so the events arrive while input is blocked.
    QTimer::singleShot(50, this, [&] {
        QTest::mouseClick(&bouton, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(&bouton, Qt::Key_Space);
        QTest::mouseClick(&autre, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(&autre, Qt::Key_Space);
    });
    QVERIFY(Telecharger(Demande(m_serveur->adresse() + kChemin.mid(1))).reussi());
    QCoreApplication::processEvents();
    QCOMPARE(bouton.clics, 1);
    QCOMPARE(bouton.touches, 1);
    QCOMPARE(autre.clics, 0);
    QCOMPARE(autre.touches, 0);
}

void TestTelechargement::dureeTotale()
{
    // Never silent for long, never done: 30 pieces 200 ms apart outlast the whole duration.
    ReponseHttpTest goutte;
    goutte.corps = Octets(3000);
    goutte.morceaux = 30;
    goutte.intervalleMs = 200;
    m_serveur->servir(kChemin, goutte);
    DemandeTelechargement demande = Demande(m_serveur->adresse() + kChemin.mid(1), 2000);
    // Thirty pieces leave 29 gaps of 200 ms, about 5.8 s. No gap comes near the 2000 ms of silence
    // allowed, so only this limit of 1000 ms on the whole can stop the transfer.
    demande.dureeMaxMs = 1000;
    const ResultatTelechargement resultat = Telecharger(demande);
    QCOMPARE(resultat.erreur, ErreurTelechargement::Delai);
    QVERIFY(resultat.octets.isEmpty());
    QVERIFY(resultat.description.contains(QStringLiteral("secondes")));
}

void TestTelechargement::annulation()
{
    ReponseHttpTest goutte;
    goutte.corps = Octets(3000);
    goutte.morceaux = 30;
    goutte.intervalleMs = 200;
    m_serveur->servir(kChemin, goutte);
    // With no download running there is nothing to cancel, and the call says so by returning
    // false.
    QVERIFY(!AnnulerTelechargement());
    bool annule = false;
    // Fires after 300 ms, well inside a transfer that would last almost 6 s. The variable shows
    // that the cancelling call found the download at work.
    QTimer::singleShot(300, this, [&annule] { annule = AnnulerTelechargement(); });
    const ResultatTelechargement resultat = Telecharger(Demande(m_serveur->adresse() + kChemin.mid(1)));
    QVERIFY(annule);
    // A cancelled download has an error kind of its own, so a caller can tell the user's choice
    // from a network failure; it still comes with a message.
    QCOMPARE(resultat.erreur, ErreurTelechargement::Annule);
    QVERIFY(resultat.octets.isEmpty());
    QVERIFY(!resultat.description.isEmpty());
}

// A server that sends without end and without a length, as fast as the system takes it
// (on a thread of its own): the answer is refused at its size, and the download never held
// much more than that size meanwhile (what the process holds besides is not its doing).
void TestTelechargement::reponseSansFin()
{
    QThread fil;
    QObject contexte;
    // An object that serves only to lead to the thread: a function invoked with it as context runs
    // in "fil". The server is created that way, so its sockets belong to that thread.
    contexte.moveToThread(&fil);
    fil.start();
    ServeurHttpTest *serveur = nullptr;
    // The blocking call returns only when the function has run, so "serveur" can be read
    // afterwards without a lock. It needs the thread started just above, or it would wait for
    // ever.
    QMetaObject::invokeMethod(
        &contexte,
        [&serveur] {
            serveur = new ServeurHttpTest;
            ReponseHttpTest reponse;
            reponse.corps = Octets(256 * 1024);
            reponse.sansFin = true;
            serveur->servir(kChemin, reponse);
            if (!serveur->demarrer())
                serveur->deleteLater();
        },
        Qt::BlockingQueuedConnection);
    // Runs however the test ends. The server is deleted in the thread it lives in, then the thread
    // is stopped and waited for, because a QThread must not be destroyed while it runs. Declared
    // after "contexte" and "fil", the guard acts before they go.
    const auto arret = qScopeGuard([&] {
        QMetaObject::invokeMethod(
            &contexte, [serveur] { delete serveur; }, Qt::BlockingQueuedConnection);
        fil.quit();
        fil.wait();
    });
    QVERIFY(serveur);

    constexpr qint64 kMo = 1024 * 1024;
    DemandeTelechargement demande = Demande(serveur->adresse() + kChemin.mid(1));
    demande.tailleMax = 48 * kMo;
    // Used directly instead of through Telecharger, because the highest number of bytes held is
    // asked of the object after the transfer.
    Telechargement telechargement;
    QEventLoop boucle;
    // Connected before the start, so that an early end is not missed.
    connect(&telechargement, &Telechargement::termine, &boucle, &QEventLoop::quit);
    telechargement.demarrer(demande);
    // The loop is entered only if the transfer is still going: had it ended within demarrer, the
    // signal would already be past and nothing would make the loop quit.
    if (telechargement.enCours())
        boucle.exec();
    const ResultatTelechargement &resultat = telechargement.resultat();
    QCOMPARE(resultat.erreur, ErreurTelechargement::TropVolumineux);
    QVERIFY(resultat.octets.isEmpty());
    const qint64 retenus = telechargement.octetsRetenusMax();
    // The lower bound shows that the measure is real: the limit must have been passed for the
    // answer to be refused.
    QVERIFY2(retenus > demande.tailleMax, qPrintable(QString::number(retenus)));
    // The byte beyond the limit is what reveals the excess, and one response buffer may be filled
    // besides. For 48 MB, or 50331648 bytes, that allows 50331649 plus the buffer.
    QVERIFY2(retenus <= demande.tailleMax + 1 + Telechargement::kTamponReponse,
             qPrintable(QStringLiteral("%1 octets").arg(retenus)));
}

void TestTelechargement::corpsIndecompressable_data()
{
    QTest::addColumn<QByteArray>("corps");
    // 64 MB of zeros in 64 kB: refused once it grows beyond reason.
    QTest::newRow("bomb") << CorpsGzip(QByteArray(1024 * 1024, '\0'), 64);
    // The first 40 bytes of a valid gzip stream, then bytes that do not continue it: expansion
    // begins normally and fails on the way.
    QTest::newRow("damaged") << CorpsGzip("BRAZIL", 2000).left(40) + Octets(2000);
}

// An answer compressed for the transfer that will not expand: the server did answer, and
// the message says what went wrong with what it sent.
void TestTelechargement::corpsIndecompressable()
{
    QFETCH(QByteArray, corps);
    ReponseHttpTest reponse;
    reponse.corps = corps;
    // This header declares the body compressed for the transfer only, to be expanded before it is
    // handed over. Without it the bytes would count as the content itself.
    reponse.entetes.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    m_serveur->servir(kChemin, reponse);
    const ResultatTelechargement resultat = Telecharger(Demande(m_serveur->adresse() + kChemin.mid(1)));
    QCOMPARE(resultat.erreur, ErreurTelechargement::Indecompressable);
    // The status stays 200 although the download failed, since the server's answer did arrive; a
    // caller must look at the error and not at the status alone.
    QCOMPARE(resultat.statutHttp, 200);
    QVERIFY(resultat.octets.isEmpty());
    QVERIFY2(resultat.description.startsWith(QStringLiteral("Le serveur a répondu, mais sa réponse compressée")),
             qPrintable(resultat.description));
}

// Some of these tests show windows, so the full application object is needed here.
QTEST_MAIN(TestTelechargement)
#include "tst_telechargement.moc"
