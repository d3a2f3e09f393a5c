#include "ChargementFiche.h"
#include "FixtureCatalogue.h"
#include "Libelles.h"
#include "Partage.h"

#include <QTest>

class TestChargementFiche : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void filmComplet();
    void filmPresqueVide();
    void sansLigneFilm();
    void qualite_data();
    void qualite();
    void couleur_data();
    void couleur();
    void formatEtStandard_data();
    void formatEtStandard();
    void lectureSansEcriture();

private:
    std::unique_ptr<EnvironnementTest> m_env;
    QString m_catalogue;
    TableLibelles m_libelles;
};

void TestChargementFiche::initTestCase()
{
    m_env = std::make_unique<EnvironnementTest>();
    m_catalogue = CreerCatalogueEssai(m_env->racine() + QStringLiteral("/essai.ctg"), QStringLiteral("/photos"));
    QVERIFY(!m_catalogue.isEmpty());
    m_libelles.LibellesParDefaut();
}

void TestChargementFiche::filmComplet()
{
    Base base = Base::ouvrir(m_catalogue);
    bool ok = false;
    const FicheAffichee f = ChargerFiche(base, 1, m_libelles, &ok);
    QVERIFY(ok);
    QVERIFY(f.filmTrouve);
    QCOMPARE(f.duree, QStringLiteral("130"));
    QCOMPARE(f.annee, QStringLiteral("1983"));
    QCOMPARE(f.titreOriginal, QStringLiteral("The Sea"));
    QCOMPARE(f.qualite, 5);
    QCOMPARE(f.couleur, QStringLiteral("Colorisé, Couleur"));
    QCOMPARE(f.couleurCode, QStringLiteral("5"));
    QCOMPARE(f.formatVideo, QStringLiteral("16/9 compatible 4/3"));
    // Actors and directors newest entry first, the others in ascending number; a link
    // row listed twice shows twice and a link to a missing entry adds nothing.
    QCOMPARE(f.acteurs, QStringLiteral("Michèle Morgan, Jean Gabin, Jean Gabin"));
    QCOMPARE(f.realisateurs, QStringLiteral("Marcel Carné"));
    QCOMPARE(f.genres, QStringLiteral("Drame, Film noir"));
    QCOMPARE(f.pays, QStringLiteral("France"));
    QCOMPARE(f.collections, QStringLiteral("Classiques"));
    QCOMPARE(f.equipes[size_t(Equipe::Distributeur)], QStringLiteral("Pathé, Gaumont"));
    QCOMPARE(f.equipes[size_t(Equipe::Musicien)], QStringLiteral("Maurice Jaubert"));
    QCOMPARE(f.equipes[size_t(Equipe::Costumier)], Partage::PointsVides());
    // Title row: texts trimmed, the covers as stored.
    QCOMPARE(f.histoire, QStringLiteral("Une histoire & des « guillemets »."));
    QCOMPARE(f.commentaire, QStringLiteral("Note"));
    QCOMPARE(f.photo1, QStringLiteral("/photos/recto.png"));
    QCOMPARE(f.photo2, QStringLiteral("/nulle/part/verso.jpg"));
    QCOMPARE(f.bandesAnnonces[0], QStringLiteral("/films/ba.avi"));
    QCOMPARE(f.bandesAnnonces[1], QString());
    QCOMPARE(f.liens[0], QStringLiteral("https://example.org/mer"));
    QCOMPARE(f.musiques[1], QStringLiteral("/musique/mer.mp3"));
    // The medium with the lowest number; languages found, tracks without a language left out.
    QCOMPARE(f.nomSupport, QStringLiteral("DVD La Mer"));
    QCOMPARE(f.standard, QStringLiteral("  SECAM"));
    QCOMPARE(f.standardCode, QStringLiteral("2"));
    QCOMPARE(f.sousTitres, (QStringList{QStringLiteral("Français"), QStringLiteral("Anglais")}));
    QCOMPARE(f.pistes, (QStringList{QStringLiteral("FRANÇAIS -  STÉRÉO"), QStringLiteral("ANGLAIS -  ")}));
    QCOMPARE(f.formatCinema, QStringLiteral("1.85:1"));
}

void TestChargementFiche::filmPresqueVide()
{
    Base base = Base::ouvrir(m_catalogue);
    const FicheAffichee f = ChargerFiche(base, 2, m_libelles);
    QCOMPARE(f.duree, QStringLiteral("0"));
    QCOMPARE(f.annee, QStringLiteral("0"));
    QCOMPARE(f.titreOriginal, QString());
    QCOMPARE(f.qualite, 1);
    QCOMPARE(f.couleur, Partage::PointsVides());
    QCOMPARE(f.formatVideo, Partage::PointsVides());
    QCOMPARE(f.formatVideoCode, QStringLiteral("8"));
    QCOMPARE(f.acteurs, QStringLiteral("Jean Gabin"));
    QCOMPARE(f.realisateurs, Partage::PointsVides());
    QCOMPARE(f.histoire, QString());
    QCOMPARE(f.nomSupport, QStringLiteral("Coffret"));
    QCOMPARE(f.standard, QStringLiteral("  NTSC"));
    QVERIFY(f.sousTitres.isEmpty());
    QVERIFY(f.pistes.isEmpty());
    QCOMPARE(f.formatCinema, Partage::PointsVides());
}

void TestChargementFiche::sansLigneFilm()
{
    // No Film row: the defaults, never the values of the film read before.
    Base base = Base::ouvrir(m_catalogue);
    ChargerFiche(base, 1, m_libelles);
    const FicheAffichee f = ChargerFiche(base, 12, m_libelles);
    QVERIFY(!f.filmTrouve);
    QVERIFY(f.titreTrouve);
    QCOMPARE(f.duree, QStringLiteral("0"));
    QCOMPARE(f.annee, QStringLiteral("0"));
    QCOMPARE(f.titreOriginal, QString());
    QCOMPARE(f.qualite, 1);
    QCOMPARE(f.couleur, Partage::PointsVides());
    QCOMPARE(f.nomSupport, QString());
    QCOMPARE(f.standard, QStringLiteral("  PAL"));
    QCOMPARE(f.acteurs, Partage::PointsVides());
}

void TestChargementFiche::qualite_data()
{
    QTest::addColumn<QVariant>("valeur");
    QTest::addColumn<qint64>("largeur");
    QTest::addColumn<QString>("infobulle");
    QTest::newRow("1") << QVariant(1) << qint64(250) << QStringLiteral(" Très Mauvaise ");
    QTest::newRow("2") << QVariant(2) << qint64(500) << QStringLiteral(" Mauvaise ");
    QTest::newRow("3") << QVariant(3) << qint64(700) << QStringLiteral(" Moyenne ");
    QTest::newRow("4") << QVariant(4) << qint64(950) << QStringLiteral(" Passable ");
    QTest::newRow("5") << QVariant(5) << qint64(1155) << QStringLiteral("Excellente ");
    QTest::newRow("0") << QVariant(0) << qint64(250) << QStringLiteral(" Très Mauvaise ");
    QTest::newRow("empty") << QVariant() << qint64(250) << QStringLiteral(" Très Mauvaise ");
    QTest::newRow("6") << QVariant(6) << qint64(250) << QStringLiteral(" Très Mauvaise ");
}

void TestChargementFiche::qualite()
{
    QFETCH(QVariant, valeur);
    QFETCH(qint64, largeur);
    QFETCH(QString, infobulle);
    const Qualite q = QualiteAffichee(QualiteDepuisValeur(valeur));
    QCOMPARE(q.largeur, largeur);
    QCOMPARE(q.infobulle, infobulle);
}

void TestChargementFiche::couleur_data()
{
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<QString>("legende");
    QTest::newRow("1") << QVariant(1) << QStringLiteral("Couleur");
    QTest::newRow("2") << QVariant(2) << QStringLiteral("Noir & Blanc");
    QTest::newRow("3") << QVariant(3) << QStringLiteral("Couleur, Noir & Blanc");
    QTest::newRow("4") << QVariant(4) << QStringLiteral("Colorisé");
    QTest::newRow("5") << QVariant(5) << QStringLiteral("Colorisé, Couleur");
    QTest::newRow("6") << QVariant(6) << QStringLiteral("Colorisé, Noir & Blanc");
    QTest::newRow("7") << QVariant(7) << QStringLiteral("Colorisé, Couleur, Noir & Blanc");
    QTest::newRow("0") << QVariant(0) << Partage::PointsVides();
    QTest::newRow("8") << QVariant(8) << Partage::PointsVides();
    QTest::newRow("Null") << QVariant() << Partage::PointsVides();
}

void TestChargementFiche::couleur()
{
    QFETCH(QVariant, code);
    QFETCH(QString, legende);
    QCOMPARE(CouleurAffichee(code, m_libelles), legende);
}

void TestChargementFiche::formatEtStandard_data()
{
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("standard");
    QTest::newRow("0") << QVariant(0) << QStringLiteral("16/9 compatible 4/3") << QStringLiteral("  PAL");
    QTest::newRow("1") << QVariant(1) << QStringLiteral("4/3") << QStringLiteral("  PAL");
    QTest::newRow("2") << QVariant(2) << Partage::PointsVides() << QStringLiteral("  SECAM");
    QTest::newRow("3") << QVariant(3) << Partage::PointsVides() << QStringLiteral("  NTSC");
    QTest::newRow("Null") << QVariant() << Partage::PointsVides() << QStringLiteral("  PAL");
}

void TestChargementFiche::formatEtStandard()
{
    QFETCH(QVariant, code);
    QFETCH(QString, format);
    QFETCH(QString, standard);
    QCOMPARE(FormatVideoAffiche(code), format);
    QCOMPARE(StandardAffiche(code), standard);
}

void TestChargementFiche::lectureSansEcriture()
{
    // Showing every film of the catalogue writes nothing.
    const QByteArray avant = EmpreinteFichier(m_catalogue);
    {
        Base base = Base::ouvrir(m_catalogue);
        for (qint64 n = 0; n <= 13; ++n)
            ChargerFiche(base, n, m_libelles);
    }
    QCOMPARE(EmpreinteFichier(m_catalogue), avant);
}

QTEST_GUILESS_MAIN(TestChargementFiche)
#include "tst_chargementfiche.moc"
