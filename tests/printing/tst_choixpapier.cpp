#include "ChoixPapier.h"
#include "GenrePapierEssai.h"
#include "OutilsTest.h"
#include "Reglages.h"
#include "VisibiliteMaquette.h"

#include <QTest>

Q_DECLARE_METATYPE(DessinChoisi)
Q_DECLARE_METATYPE(ModesPapier)

namespace {

QStringList trie(QStringList l)
{
    l.sort();
    return l;
}

} // namespace

class TestChoixPapier : public QObject {
    Q_OBJECT
private slots:
    void choix_data();
    void choix();
    void modesLusParLaRegleDesDeuxEtats_data();
    void modesLusParLaRegleDesDeuxEtats();
    void dessins_data();
    void dessins();
    void maquettes_data();
    void maquettes();

private:
    const CataloguePapier &c() { return CataloguePapier::Integre(); }
};

void TestChoixPapier::choix_data()
{
    QTest::addColumn<QString>("categorieStockee");
    QTest::addColumn<QString>("referenceStockee");
    QTest::addColumn<int>("categorie");
    QTest::addColumn<QString>("reference");
    QTest::newRow("premier démarrage") << "1"
                                       << "" << 1 << "A5014";
    QTest::newRow("de 1 à 2 avec A5014") << "2"
                                         << "A5014" << 2 << "A5085";
    QTest::newRow("référence de sa catégorie") << "2"
                                               << "A5059" << 2 << "A5059";
    QTest::newRow("référence hors de sa catégorie") << "3"
                                                    << "A5014" << 3 << "A5070";
    QTest::newRow("clé inconnue") << "5"
                                  << "A9999" << 5 << "A5088";
    QTest::newRow("catégorie 9") << "9"
                                 << "A5070" << 1 << "A5014";
    QTest::newRow("catégorie 0") << "0"
                                 << "" << 1 << "A5014";
    QTest::newRow("catégorie illisible") << "deux"
                                         << "A5046" << 1 << "A5046";
    QTest::newRow("blancs autour") << " 4 "
                                   << "" << 4 << "A5062";
}

void TestChoixPapier::choix()
{
    QFETCH(QString, categorieStockee);
    QFETCH(QString, referenceStockee);
    QFETCH(int, categorie);
    QFETCH(QString, reference);
    QCOMPARE(CategorieChoisie(c(), categorieStockee), categorie);
    QCOMPARE(ReferenceChoisie(c(), categorie, referenceStockee), reference);
}

void TestChoixPapier::modesLusParLaRegleDesDeuxEtats_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<bool>("jaquette");
    QTest::newRow("absente") << QString() << true;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("illisible: le défaut") << "oui" << true;
}

void TestChoixPapier::modesLusParLaRegleDesDeuxEtats()
{
    QFETCH(QString, valeur);
    QFETCH(bool, jaquette);
    EnvironnementTest env;
    Reglages r(Reglages::fichierDe("Cinelarix"));
    for (const char *cle : {"A5085", "A5062"}) {
        const ReferencePapier *reference = c().reference(cle);
        QString section = reference->reglageMode.section('\\', 0, 0), nom = reference->reglageMode.section('\\', 1);
        if (!valeur.isNull())
            r.ecrire(section, nom, valeur);
        QCOMPARE(LireModesPapier(r, reference).jaquette, jaquette);
    }
    // A sheet with one product has no mode of its own.
    r.ecrire("DVD", "EtiquetteDVD", "False");
    QVERIFY(LireModesPapier(r, c().reference("A5014")).jaquette);
    QVERIFY(!LireModesPapier(r, nullptr).etiquetteImage);
    r.ecrire("Impression", "Etiquette", "1");
    QVERIFY(LireModesPapier(r, nullptr).etiquetteImage);
    // Writing goes through the reference's own setting.
    EcrireModeJaquette(r, *c().reference("A5085"), true);
    QCOMPARE(r.lire("DVD", "EtiquetteDVD"), "True");
    EcrireModeJaquette(r, *c().reference("A5062"), false);
    QCOMPARE(r.lire("DVD", "EtiquetteDVDLivret"), "False");
}

void TestChoixPapier::dessins_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<bool>("jaquette");
    QTest::addColumn<DessinChoisi>("dessin");
    QTest::newRow("A5014") << "A5014" << true << DessinChoisi{"FJaquette"};
    QTest::newRow("A5046") << "A5046" << true << DessinChoisi{"FJaquette"};
    QTest::newRow("A5015 trous normaux") << "A5015" << true << DessinChoisi{"FEtiquette"};
    QTest::newRow("A5025 petits trous") << "A5025" << true << DessinChoisi{"FEtiquette", true};
    QTest::newRow("A5040 petits trous") << "A5040" << true << DessinChoisi{"FEtiquette", true};
    QTest::newRow("A5085 jaquette") << "A5085" << true << DessinChoisi{"FDVD", true, true, true};
    QTest::newRow("A5085 étiquettes") << "A5085" << false << DessinChoisi{"FEtiquette", true, true, true};
    QTest::newRow("A5059") << "A5059" << true << DessinChoisi{"FDVD"};
    QTest::newRow("A5070") << "A5070" << true << DessinChoisi{"FEtiquetVHS"};
    QTest::newRow("A5062 jaquettes") << "A5062" << true << DessinChoisi{"FJaquette2"};
    QTest::newRow("A5062 livret") << "A5062" << false << DessinChoisi{"FLivret"};
    QTest::newRow("A5088") << "A5088" << true << DessinChoisi{"FPochette"};
}

void TestChoixPapier::dessins()
{
    QFETCH(QString, cle);
    QFETCH(bool, jaquette);
    QFETCH(DessinChoisi, dessin);
    QCOMPARE(DessinDeReference(c().genre(cle), ModesPapier{jaquette, false}), dessin);
}

void TestChoixPapier::maquettes_data()
{
    QTest::addColumn<GenrePapier>("genre");
    QTest::addColumn<ModesPapier>("modes");
    QTest::addColumn<QStringList>("montrer");
    QTest::addColumn<QStringList>("cacher");
    using G = GenrePapier;
    const ModesPapier jaquette{true, false}, autre{false, false}, image{true, true};
    const QStringList dvd = {"DVD", "Dividi", "Rectoverso"};
    const QStringList sansDvd = {"VCD", "Etiquette", "TPapier", "Jaq", "Etiq"};
    QTest::newRow("DVD jaquette") << G::FeuilleDvdVhs << jaquette << dvd << sansDvd;
    QTest::newRow("DVD photo") << G::JaquetteDvdPhoto << autre << dvd << sansDvd;
    QTest::newRow("DVD étiquettes") << G::FeuilleDvdVhs << autre
                                    << QStringList{"VCD", "cacheGauche", "cercle", "TPapier", "Etiq"}
                                    << QStringList{"DVD",         "Dividi",    "Rectoverso", "TitreVCD(0)",
                                                   "TitreVCD(1)", "Etiquette", "Jaq"};
    const QStringList cd = {"VCD", "TitreVCD(0)", "TitreVCD(1)", "TPapier"};
    const QStringList sansCd = {"DVD", "Etiquette", "Dividi", "Rectoverso", "cacheGauche", "cercle", "Etiq"};
    QTest::newRow("jaquette CD") << G::JaquetteCd << jaquette << cd << sansCd + QStringList{"CacheDroit", "Jaq"};
    QTest::newRow("pochette") << G::PochetteCd << jaquette << cd << sansCd + QStringList{"CacheDroit", "Jaq"};
    QTest::newRow("livret") << G::LivretCd << autre << cd << sansCd + QStringList{"CacheDroit", "Jaq"};
    QTest::newRow("livret jaquettes") << G::LivretCd << jaquette << cd + QStringList{"CacheDroit", "Jaq"} << sansCd;
    const QStringList etiquette = {"VCD", "TitreVCD(0)", "TitreVCD(1)", "cacheGauche", "cercle", "TPapier", "Etiq"};
    const QStringList sansEtiquette = {"DVD", "Etiquette", "Dividi", "Rectoverso", "CacheDroit", "Jaq"};
    QTest::newRow("étiquette CD") << G::EtiquetteCd << jaquette << etiquette << sansEtiquette;
    QTest::newRow("étiquette CD petit trou") << G::EtiquetteCdPetitTrou << autre << etiquette << sansEtiquette;
    const QStringList sansK7 = {"DVD", "VCD", "Dividi", "Rectoverso", "Jaq", "Etiq"};
    QTest::newRow("K7 texte") << G::EtiquettesK7 << jaquette << QStringList{"TPapier", "FondSaisie"}
                              << sansK7 + QStringList{"Etiquette"};
    QTest::newRow("K7 image") << G::EtiquettesK7 << image << QStringList{"TPapier", "Etiquette"}
                              << sansK7 + QStringList{"FondSaisie"};
}

void TestChoixPapier::maquettes()
{
    QFETCH(GenrePapier, genre);
    QFETCH(ModesPapier, modes);
    QFETCH(QStringList, montrer);
    QFETCH(QStringList, cacher);
    const Visibilite v = VisibiliteMaquette(genre, modes);
    QCOMPARE(trie(v.montrer), trie(montrer));
    QCOMPARE(trie(v.cacher), trie(cacher));
    // The layout keeps its eight panels in step with the same choice.
    const QStringList suivis = {"DVD", "VCD", "cercle", "Etiquette", "FondSaisie", "TPapier", "Jaq", "Etiq"};
    const Visibilite d = VisibiliteDisposition(genre, modes);
    for (const QString &n : suivis) {
        QCOMPARE(d.montrer.contains(n), montrer.contains(n));
        QCOMPARE(d.cacher.contains(n), cacher.contains(n));
    }
    for (const QString &n : d.montrer + d.cacher)
        QVERIFY(suivis.contains(n));
}

QTEST_GUILESS_MAIN(TestChoixPapier)
#include "tst_choixpapier.moc"
