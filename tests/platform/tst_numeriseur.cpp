#include "ConfigurationSane.h"
#include "EchangesNumeriseur.h"
#include "Numeriseur.h"
#include "TrameSane.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(TrameSane)

namespace {

struct Fin {
    ResultatSane resultat;
    QImage image;
};

Fin numeriser(Numeriseur &n, const ReglagesNumerisation &reglages)
{
    QSignalSpy fin(&n, &Numeriseur::numerisationTerminee);
    n.numeriser(reglages);
    if (!fin.wait(120000))
        return {{-1, QStringLiteral("pas de réponse")}, {}};
    return {fin.at(0).at(0).value<ResultatSane>(), fin.at(0).at(1).value<QImage>()};
}

QByteArray octets(std::initializer_list<int> valeurs)
{
    QByteArray b;
    for (int v : valeurs)
        b.append(char(v));
    return b;
}

QByteArray mots16(std::initializer_list<quint16> valeurs)
{
    QByteArray b;
    for (quint16 v : valeurs)
        b.append(reinterpret_cast<const char *>(&v), sizeof v);
    return b;
}

} // namespace

class TestNumeriseur : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_sane = std::make_unique<ConfigurationSane>(); }
    void trames_data();
    void trames();
    void tramesRefusees_data();
    void tramesRefusees();
    void peripheriques_data();
    void peripheriques();
    void options();
    void numerisation_data();
    void numerisation();
    void troisPassesCommeUnePasse();
    void annulationPuisNouvelleNumerisation();
    void annulationsRepetees();
    void imageApresAnnulation();
    void programmeDefaillant_data();
    void programmeDefaillant();
    void statutsDuScanner_data();
    void statutsDuScanner();

private:
    std::unique_ptr<ConfigurationSane> m_sane;
};

void TestNumeriseur::trames_data()
{
    QTest::addColumn<QList<TrameSane>>("trames");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QList<QRgb>>("premiereLigne");

    using G = TrameSane::Genre;
    const QRgb noir = qRgb(0, 0, 0), blanc = qRgb(255, 255, 255);
    // A grey 1 is black; bits are read from the high one; the line's padding is skipped.
    QTest::newRow("gris 1 bit") << QList<TrameSane>{{G::Gris, 2, 10, 1, 1, octets({0b10100000, 0b01000000})}}
                                << QSize(10, 1)
                                << QList<QRgb>{noir, blanc, noir, blanc, blanc, blanc, blanc, blanc, blanc, noir};
    QTest::newRow("gris 16 bits, octet haut")
        << QList<TrameSane>{{G::Gris, 4, 2, 1, 16, mots16({0x12FF, 0xA000})}} << QSize(2, 1)
        << QList<QRgb>{qRgb(0x12, 0x12, 0x12), qRgb(0xA0, 0xA0, 0xA0)};
    QTest::newRow("couleur 8 bits, reste de ligne ignoré")
        << QList<TrameSane>{{G::Rvb, 7, 2, 1, 8, octets({1, 2, 3, 4, 5, 6, 99})}} << QSize(2, 1)
        << QList<QRgb>{qRgb(1, 2, 3), qRgb(4, 5, 6)};
    QTest::newRow("couleur 1 bit: 1 = pleine intensité")
        << QList<TrameSane>{{G::Rvb, 1, 2, 1, 1, octets({0b10001100})}} << QSize(2, 1)
        << QList<QRgb>{qRgb(255, 0, 0), qRgb(0, 255, 255)};
    QTest::newRow("hauteur inconnue: lignes entières reçues")
        << QList<TrameSane>{{G::Gris, 2, 2, -1, 8, octets({7, 8, 9, 10, 11})}} << QSize(2, 2)
        << QList<QRgb>{qRgb(7, 7, 7), qRgb(8, 8, 8)};
    QTest::newRow("jamais plus de lignes qu'annoncé")
        << QList<TrameSane>{{G::Gris, 1, 1, 1, 8, octets({5, 6})}} << QSize(1, 1) << QList<QRgb>{qRgb(5, 5, 5)};
    QTest::newRow("trois passes dans le désordre") << QList<TrameSane>{{G::Bleu, 2, 2, 1, 8, octets({30, 31})},
                                                                       {G::Rouge, 2, 2, 1, 8, octets({10, 11})},
                                                                       {G::Vert, 4, 2, 1, 16, mots16({0x1400, 0x15FF})}}
                                                   << QSize(2, 1) << QList<QRgb>{qRgb(10, 20, 30), qRgb(11, 21, 31)};
}

void TestNumeriseur::trames()
{
    QFETCH(QList<TrameSane>, trames);
    QFETCH(QSize, taille);
    QFETCH(QList<QRgb>, premiereLigne);
    QString raison;
    const QImage image = ImageDepuisTrames(trames, &raison);
    QVERIFY2(!image.isNull(), qPrintable(raison));
    QCOMPARE(image.size(), taille);
    for (int x = 0; x < premiereLigne.size(); ++x)
        QCOMPARE(image.pixel(x, 0), premiereLigne.at(x));
}

void TestNumeriseur::tramesRefusees_data()
{
    QTest::addColumn<QList<TrameSane>>("trames");
    using G = TrameSane::Genre;
    QTest::newRow("aucune") << QList<TrameSane>{};
    QTest::newRow("profondeur 4") << QList<TrameSane>{{G::Gris, 1, 2, 1, 4, octets({0})}};
    QTest::newRow("ligne plus courte que ses points")
        << QList<TrameSane>{{G::Rvb, 5, 2, 1, 8, octets({0, 0, 0, 0, 0})}};
    QTest::newRow("aucune ligne entière") << QList<TrameSane>{{G::Gris, 4, 4, -1, 8, octets({1, 2})}};
    QTest::newRow("deux passes rouges") << QList<TrameSane>{
        {G::Rouge, 1, 1, 1, 8, octets({1})}, {G::Rouge, 1, 1, 1, 8, octets({1})}, {G::Bleu, 1, 1, 1, 8, octets({1})}};
    QTest::newRow("passe seule") << QList<TrameSane>{{G::Vert, 1, 1, 1, 8, octets({1})}};
}

void TestNumeriseur::tramesRefusees()
{
    QFETCH(QList<TrameSane>, trames);
    QString raison;
    QVERIFY(ImageDepuisTrames(trames, &raison).isNull());
    QVERIFY(!raison.isEmpty());
}

void TestNumeriseur::peripheriques_data()
{
    QTest::addColumn<QString>("dll");
    QTest::addColumn<int>("nombre");
    QTest::newRow("backend test") << "test\n" << 2;
    QTest::newRow("dll.conf vide: aucun scanner") << "" << 0;
}

void TestNumeriseur::peripheriques()
{
    QFETCH(QString, dll);
    QFETCH(int, nombre);
    QVERIFY(m_sane->ecrire(dll));
    Numeriseur n;
    QSignalSpy liste(&n, &Numeriseur::peripheriquesListes);
    n.listerPeripheriques();
    QVERIFY(liste.wait(60000));
    QVERIFY(liste.at(0).at(0).value<ResultatSane>().ok());
    const auto peripheriques = liste.at(0).at(1).value<QList<PeripheriqueSane>>();
    QCOMPARE(peripheriques.size(), nombre);
    if (nombre > 0) {
        QCOMPARE(peripheriques.at(0).nom, "test:0");
        QCOMPARE(peripheriques.at(0).fabricant, "Noname");
        QCOMPARE(peripheriques.at(0).modele, "frontend-tester");
        QCOMPARE(peripheriques.at(0).genre, "virtual device");
    }
}

void TestNumeriseur::options()
{
    QVERIFY(m_sane->ecrire());
    Numeriseur n;
    QSignalSpy lues(&n, &Numeriseur::optionsLues);
    n.lireOptions(QStringLiteral("test:1"));
    QVERIFY(lues.wait(60000));
    QCOMPARE(lues.at(0).at(0).toString(), "test:1");
    QVERIFY(lues.at(0).at(1).value<ResultatSane>().ok());
    const auto o = lues.at(0).at(2).value<OptionsNumerisation>();
    QCOMPARE(o.mode, "Gray");
    QCOMPARE(o.modes, QStringList({"Gray", "Color"}));
    // The device's range 1..1200 offers the usual values and the one in force.
    QCOMPARE(o.resolution, 50);
    QCOMPARE(o.resolutions, QList<int>({50, 75, 100, 150, 200, 300, 400, 600, 1200}));

    n.lireOptions(QStringLiteral("test:9"));
    QVERIFY(lues.wait(60000));
    QVERIFY(!lues.at(1).at(1).value<ResultatSane>().ok());
}

void TestNumeriseur::numerisation_data()
{
    QTest::addColumn<QStringList>("reglages");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<bool>("gris");
    QTest::addColumn<QRgb>("point"); // the pixel at (0, 0); 1 when not checked

    // 80 x 100 mm: 157 x 196 points at 50 dpi, 314 x 393 at 100.
    QTest::newRow("couleur 8 bits") << QStringList{} << "Color" << 100 << QSize(314, 393) << false << QRgb(1);
    QTest::newRow("gris 1 bit, noir") << QStringList{"depth 1", "test-picture \"Solid black\""} << "Gray" << 50
                                      << QSize(157, 196) << true << qRgb(0, 0, 0);
    QTest::newRow("gris 16 bits, blanc") << QStringList{"depth 16", "test-picture \"Solid white\""} << "" << 0
                                         << QSize(157, 196) << true << qRgb(255, 255, 255);
    QTest::newRow("trois passes, blanc") << QStringList{"three-pass true", "three-pass-order GBR",
                                                        "test-picture \"Solid white\""}
                                         << "Color" << 50 << QSize(157, 196) << false << qRgb(255, 255, 255);
    // 11 cm wide; the height is what arrives.
    QTest::newRow("scanner à main: hauteur inconnue")
        << QStringList{"hand-scanner true"} << "Gray" << 50 << QSize(216, 334) << true << QRgb(1);
    QTest::newRow("résolution ramenée dans les limites")
        << QStringList{"br_x 10.0", "br_y 5.0"} << "Gray" << 5000 << QSize(472, 236) << true << QRgb(1);
}

void TestNumeriseur::numerisation()
{
    QFETCH(QStringList, reglages);
    QFETCH(QString, mode);
    QFETCH(int, resolution);
    QFETCH(QSize, taille);
    QFETCH(bool, gris);
    QFETCH(QRgb, point);
    QVERIFY(m_sane->ecrire(QStringLiteral("test\n"), reglages));
    Numeriseur n;
    QSignalSpy progression(&n, &Numeriseur::progression);
    const Fin fin = numeriser(n, {QStringLiteral("test:0"), mode, resolution});
    QVERIFY2(fin.resultat.ok(), qPrintable(fin.resultat.raison));
    QCOMPARE(fin.image.size(), taille);
    QCOMPARE(fin.image.format(), gris ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (point != QRgb(1))
        QCOMPARE(fin.image.pixel(0, 0), point);
    QVERIFY(!progression.isEmpty());
}

// Three single-colour frames give the same picture as one colour frame.
void TestNumeriseur::troisPassesCommeUnePasse()
{
    QImage images[2];
    for (int troisPasses = 0; troisPasses < 2; ++troisPasses) {
        QVERIFY(m_sane->ecrire(QStringLiteral("test\n"),
                               {troisPasses ? QStringLiteral("three-pass true") : QStringLiteral("three-pass false"),
                                QStringLiteral("three-pass-order BRG")}));
        Numeriseur n;
        const Fin fin = numeriser(n, {QStringLiteral("test:0"), QStringLiteral("Color"), 50});
        QVERIFY2(fin.resultat.ok(), qPrintable(fin.resultat.raison));
        images[troisPasses] = fin.image;
    }
    QCOMPARE(images[1].size(), QSize(157, 196));
    QCOMPARE(images[1], images[0]);
}

void TestNumeriseur::annulationPuisNouvelleNumerisation()
{
    // Small, slow reads: the scan is still running when the user cancels.
    QVERIFY(m_sane->ecrire(QStringLiteral("test\n"),
                           {"read-limit true", "read-limit-size 512", "read-delay true", "read-delay-duration 50000"}));
    Numeriseur n;
    QSignalSpy progression(&n, &Numeriseur::progression);
    QSignalSpy fin(&n, &Numeriseur::numerisationTerminee);
    n.numeriser({QStringLiteral("test:0"), QStringLiteral("Gray"), 200});
    QVERIFY(progression.wait(60000));
    n.annuler();
    QVERIFY(fin.wait(60000));
    const auto resultat = fin.at(0).at(0).value<ResultatSane>();
    QCOMPARE(resultat.statut, StatutSane::Annule);
    QCOMPARE(resultat.raison, "La numérisation a été annulée.");
    QVERIFY(fin.at(0).at(1).value<QImage>().isNull());

    // The device is free again; a cancel before the start stops at once too.
    n.numeriser({QStringLiteral("test:0"), QStringLiteral("Gray"), 10});
    QVERIFY(fin.wait(60000));
    QVERIFY2(fin.at(1).at(0).value<ResultatSane>().ok(), qPrintable(fin.at(1).at(0).value<ResultatSane>().raison));
    QCOMPARE(fin.at(1).at(1).value<QImage>().size(), QSize(31, 39));
    n.numeriser({QStringLiteral("test:0"), QStringLiteral("Gray"), 10});
    n.annuler();
    QVERIFY(fin.wait(60000));
    QCOMPARE(fin.at(2).at(0).value<ResultatSane>().statut, StatutSane::Annule);
}

// A cancel stops the backend's reader under it, which may leave the scanning program
// stuck: each answer still comes, and the next scan starts.
void TestNumeriseur::annulationsRepetees()
{
    QVERIFY(m_sane->ecrire(QStringLiteral("test\n"),
                           {"read-limit true", "read-limit-size 256", "read-delay true", "read-delay-duration 20000"}));
    Numeriseur n;
    QSignalSpy progression(&n, &Numeriseur::progression);
    QSignalSpy fin(&n, &Numeriseur::numerisationTerminee);
    for (int essai = 0; essai < 6; ++essai) {
        progression.clear();
        n.numeriser({QStringLiteral("test:0"), QStringLiteral("Color"), 300});
        QVERIFY(progression.wait(60000));
        n.annuler();
        QVERIFY(fin.wait(60000));
        QCOMPARE(fin.constLast().at(0).value<ResultatSane>().statut, StatutSane::Annule);
    }
    QCOMPARE(fin.size(), 6);
}

// A device that has read the whole picture while it is still on its way: the cancel is
// answered at once, the picture that arrives afterwards is dropped, and the next request
// gets its answer from a new scanning program.
void TestNumeriseur::imageApresAnnulation()
{
    namespace E = EchangesNumeriseur;
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const auto ecrire = [&dossier](const char *nom, const QByteArray &octets) {
        QFile f(dossier.filePath(QLatin1String(nom)));
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
    };
    QVERIFY(ecrire("progression", E::Message(E::Progression, qint32(1000))));
    QVERIFY(ecrire("fin", E::Message(E::Fin, ResultatSane{}, E::ImageBrute{image})));
    QVERIFY(ecrire("liste", E::Message(E::Peripheriques, ResultatSane{}, QList<PeripheriqueSane>{})));
    // The first program has read its picture and sends it only once its input is closed;
    // the next one answers the listing.
    const QString script = QStringLiteral(R"(cd "%1" || exit 1
if [ -e deja ]; then cat liste; exec cat >/dev/null; fi
: > deja; cat progression; cat >/dev/null; cat fin)")
                               .arg(dossier.path());
    Numeriseur n(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    QSignalSpy progression(&n, &Numeriseur::progression);
    QSignalSpy fin(&n, &Numeriseur::numerisationTerminee);
    QSignalSpy liste(&n, &Numeriseur::peripheriquesListes);
    n.numeriser({QStringLiteral("test:0"), QStringLiteral("Color"), 300});
    QVERIFY(progression.wait(60000));
    n.annuler();
    QCOMPARE(fin.size(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(fin.size(), 1);
    QCOMPARE(fin.at(0).at(0).value<ResultatSane>().statut, StatutSane::Annule);
    QVERIFY(fin.at(0).at(1).value<QImage>().isNull());

    n.listerPeripheriques();
    QVERIFY(liste.wait(60000));
    QVERIFY(liste.at(0).at(0).value<ResultatSane>().ok());
    QCOMPARE(fin.size(), 1);
}

// Stand-ins for a scanning program that fails: each request still gets one answer, in
// French, and a length or a count beyond reason is refused before anything is read for it.
void TestNumeriseur::programmeDefaillant_data()
{
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("lister");
    QTest::addColumn<bool>("annuler");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("raison");

    const QString illisible = QStringLiteral("Le programme de numérisation a envoyé une réponse illisible.");
    QTest::newRow("introuvable") << "/nonexistent/cinelarix-numeriseur"
                                 << "" << false << false << StatutSane::ErreurES
                                 << "Le programme de numérisation (cinelarix-numeriseur) n'a pas pu être lancé : "
                                    "réinstallez Cinelarix.";
    QTest::newRow("arrêté sans réponse") << "/bin/sh"
                                         << "exit 3" << true << false << StatutSane::ErreurES
                                         << "Le programme de numérisation s'est arrêté sans répondre.";
    QTest::newRow("longueur de 16 Eio") << "/bin/sh"
                                        << R"(printf '\377\377\377\377\377\377\377\377'; exec sleep 600)" << false
                                        << false << StatutSane::ErreurES << illisible;
    // A list of peripherals said to hold 4 billion entries, in 13 bytes.
    QTest::newRow("liste de 4 milliards")
        << "/bin/sh"
        << R"(printf '\0\0\0\0\0\0\0\15\13\0\0\0\0\377\377\377\377\377\377\377\360'; exec sleep 600)" << true << false
        << StatutSane::ErreurES << illisible;
    QTest::newRow("réponse d'un autre genre") << "/bin/sh"
                                              << R"(printf '\0\0\0\0\0\0\0\5\15\0\0\0\1'; exec sleep 600)" << true
                                              << false << StatutSane::ErreurES << illisible;
    // It takes the requests and the cancel and never answers: the cancel is answered anyway.
    QTest::newRow("sourd à l'annulation")
        << "/bin/sh"
        << "exec cat >/dev/null" << false << true << StatutSane::Annule << "La numérisation a été annulée.";
}

void TestNumeriseur::programmeDefaillant()
{
    QFETCH(QString, programme);
    QFETCH(QString, script);
    QFETCH(bool, lister);
    QFETCH(bool, annuler);
    QFETCH(int, statut);
    QFETCH(QString, raison);
    Numeriseur n(programme, {QStringLiteral("-c"), script});
    QSignalSpy liste(&n, &Numeriseur::peripheriquesListes);
    QSignalSpy fin(&n, &Numeriseur::numerisationTerminee);
    QSignalSpy &reponse = lister ? liste : fin;
    if (lister)
        n.listerPeripheriques();
    else
        n.numeriser({QStringLiteral("test:0"), QStringLiteral("Gray"), 50});
    if (annuler)
        n.annuler();
    QVERIFY(reponse.wait(60000));
    const auto resultat = reponse.at(0).at(0).value<ResultatSane>();
    QCOMPARE(resultat.statut, statut);
    QCOMPARE(resultat.raison, raison);
    QCOMPARE(liste.size() + fin.size(), 1);
}

void TestNumeriseur::statutsDuScanner_data()
{
    QTest::addColumn<QStringList>("reglages");
    QTest::addColumn<QString>("peripherique");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("raison");
    QTest::newRow("chargeur bloqué") << QStringList{"read-status-code \"SANE_STATUS_JAMMED\""} << "test:0"
                                     << StatutSane::Bloque << "Le chargeur de documents est bloqué.";
    QTest::newRow("capot ouvert") << QStringList{"read-status-code \"SANE_STATUS_COVER_OPEN\""} << "test:0"
                                  << StatutSane::CapotOuvert << "Le capot du scanner est ouvert.";
    QTest::newRow("scanner absent") << QStringList{} << "test:7" << StatutSane::Invalide
                                    << "Le scanner a refusé ce réglage ou n'est plus disponible.";
}

void TestNumeriseur::statutsDuScanner()
{
    QFETCH(QStringList, reglages);
    QFETCH(QString, peripherique);
    QFETCH(int, statut);
    QFETCH(QString, raison);
    QVERIFY(m_sane->ecrire(QStringLiteral("test\n"), reglages));
    Numeriseur n;
    const Fin fin = numeriser(n, {peripherique, QStringLiteral("Gray"), 50});
    QCOMPARE(fin.resultat.statut, statut);
    QCOMPARE(fin.resultat.raison, raison);
    QVERIFY(fin.image.isNull());
}

QTEST_GUILESS_MAIN(TestNumeriseur)
#include "tst_numeriseur.moc"
