#include "BoutonRuban.h"
#include "FixtureCatalogue.h"
#include "FrmModif.h"
#include "FrmModifMultiple.h"
#include "FrmModifMultipleBis.h"
#include "Libelles.h"
#include "ModeleListe.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "VueListe.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QTest>

namespace {

QStringList textes(VueListe *vue)
{
    QStringList t;
    for (const ElementListe &e : vue->modele()->elements())
        t << e.texte;
    return t;
}

// Selects the item with that text and runs the click handler.
template <typename Clic> void cliquer(VueListe *vue, const QString &texte, Clic clic)
{
    const QStringList t = textes(vue);
    QVERIFY2(t.contains(texte), qPrintable(texte));
    vue->choisirLigne(int(t.indexOf(texte)));
    clic();
}

// What the user types replaces the input field's text.
void taper(QLineEdit *saisie, const QString &texte)
{
    saisie->selectAll();
    saisie->insert(texte);
    if (texte.isEmpty())
        saisie->del();
}

void exchange(const QString &table, const QString &liste, const QString &cles, const QString &valeur)
{
    Partage::DefinirTableModif(table);
    Partage::DefinirListeCourante(liste);
    Partage::DefinirClesCourantes(cles);
    Partage::DefinirValeurCourante(valeur);
    Partage::DefinirCleChoisie(QStringLiteral("-1"));
}

} // namespace

class TestChoix : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void preselection_data();
    void preselection();
    void tableVideEtPremierNumero();
    void accepter_data();
    void accepter();
    void ajouterPuisAnnuler();
    void numeroPrisAuMomentDEcrire();
    void nomsVidesRefuses_data();
    void nomsVidesRefuses();
    void renommer();
    void catalogueIlisible();

    void multipleDepuisLesValeurs_data();
    void multipleDepuisLesValeurs();
    void multipleDeplacements();
    void multipleVide();

    void pistesDepuisLesValeurs_data();
    void pistesDepuisLesValeurs();
    void pistesChoisies();
    void pistesAjoutSelonLaListeActive();
    void saisieCommeLesAutresChamps_data();
    void saisieCommeLesAutresChamps();

private:
    QString valeur(const QString &sql);

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    QStringList m_messages;
};

void TestChoix::initTestCase()
{
    mMain::DefinirRepondeur([this](const QString &message, const QString &) {
        m_messages << message;
        return true;
    });
}

void TestChoix::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    const QString catalogue = dossier.fichier(QStringLiteral("Video.ctg"));
    QVERIFY(!CreerCatalogueEssai(catalogue).isEmpty());
    Base base = Base::ouvrir(catalogue);
    QVERIFY(base.executerScript(QStringLiteral(R"(
INSERT INTO Distr (NDistr, Nom) VALUES (3, 'A, B Ltd'), (4, NULL), (6, '   ');
INSERT INTO Pays (NPays, Nom) VALUES (200, 'Serbo-Croate');
)")));
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    m_messages.clear();
}

void TestChoix::cleanup()
{
    m_programme.reset();
    m_env.reset();
}

QString TestChoix::valeur(const QString &sql)
{
    Base base = Base::ouvrir(m_programme->catalogue());
    return base.valeur(sql).toString();
}

void TestChoix::preselection_data()
{
    QTest::addColumn<QString>("cles");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("choisi");
    QTest::newRow("by number") << QStringLiteral("16,12") << QStringLiteral("Drame") << QStringLiteral("Film noir");
    QTest::newRow("by caption") << QString() << QStringLiteral("Drame") << QStringLiteral("Drame");
    QTest::newRow("caption matches nothing: the first")
        << QString() << QStringLiteral("drame") << QStringLiteral("Action");
    QTest::newRow("number matches nothing: the first")
        << QStringLiteral("999") << QStringLiteral("Drame") << QStringLiteral("Action");
}

void TestChoix::preselection()
{
    QFETCH(QString, cles);
    QFETCH(QString, valeur);
    QFETCH(QString, choisi);
    exchange(QStringLiteral("Genre"), {}, cles, valeur);
    FrmModif f(*m_programme);
    QAbstractItemModelTester testeur(f.Liste()->modele(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(textes(f.Liste()).first(), QStringLiteral("Action"));
    QCOMPARE(f.Liste()->modele()->element(f.Liste()->ligneChoisie())->texte, choisi);
    QCOMPARE(f.Txt_Saisie()->text(), choisi);
    QVERIFY(f.Boutons(2)->isEnabled());
    QVERIFY(!f.Boutons(0)->isEnabled());
    QVERIFY(!f.Boutons(1)->isEnabled());
    QCOMPARE(f.Liste()->modele()->data(f.Liste()->modele()->index(0), ModeleListe::RoleCle).toString(),
             QStringLiteral("A- %1").arg(f.Liste()->modele()->element(0)->numero));
}

void TestChoix::tableVideEtPremierNumero()
{
    // Collections: none in the catalogue but one row without a name, whose number counts.
    exchange(QStringLiteral("Coll"), {}, {}, Partage::PointsVides());
    {
        Base base = Base::ouvrir(m_programme->catalogue());
        QVERIFY(base.executer(QStringLiteral("DELETE FROM Coll")));
    }
    FrmModif vide(*m_programme);
    QCOMPARE(vide.Liste()->modele()->nombre(), 0);
    QVERIFY(!vide.Boutons(2)->isEnabled());
    taper(vide.Txt_Saisie(), QStringLiteral("L'Intégrale d'O'Brien"));
    QVERIFY(vide.Boutons(0)->isEnabled());
    QVERIFY(!vide.Boutons(1)->isEnabled());
    vide.Boutons(0)->click();
    QCOMPARE(valeur(QStringLiteral("SELECT group_concat(NColl || ':' || Nom) FROM Coll")),
             QStringLiteral("1:L'Intégrale d'O'Brien"));
    QCOMPARE(textes(vide.Liste()), QStringList{QStringLiteral("L'Intégrale d'O'Brien")});
    QCOMPARE(vide.Liste()->ligneChoisie(), -1);
    QVERIFY(!vide.Boutons(0)->isEnabled());

    // Distributors 4 and 6 have no name: not listed, but the next number is 7.
    exchange(QStringLiteral("Distr"), {}, {}, {});
    FrmModif distributeurs(*m_programme);
    QCOMPARE(textes(distributeurs.Liste()),
             (QStringList{QStringLiteral("A, B Ltd"), QStringLiteral("Gaumont"), QStringLiteral("Pathé")}));
    taper(distributeurs.Txt_Saisie(), QStringLiteral("UGC"));
    distributeurs.Boutons(0)->click();
    QCOMPARE(valeur(QStringLiteral("SELECT NDistr FROM Distr WHERE Nom = 'UGC'")), QStringLiteral("7"));
    QCOMPARE(textes(distributeurs.Liste()).last(), QStringLiteral("UGC"));
}

void TestChoix::accepter_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("valeur");
    QTest::newRow("as selected") << QStringLiteral("Film noir") << QStringLiteral("16") << QStringLiteral("Film noir");
    QTest::newRow("typed, not added: the selected entry, the typed caption")
        << QStringLiteral("Néo-noir") << QStringLiteral("16") << QStringLiteral("Néo-noir");
    QTest::newRow("cleared: no entry") << QString() << QString() << QString();
}

void TestChoix::accepter()
{
    QFETCH(QString, saisie);
    QFETCH(QString, cle);
    QFETCH(QString, valeur);
    exchange(QStringLiteral("Genre"), {}, QStringLiteral("16"), QStringLiteral("Film noir"));
    FrmModif f(*m_programme);
    taper(f.Txt_Saisie(), saisie);
    f.Boutons(2)->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QCOMPARE(Partage::CleChoisie(), cle);
    QCOMPARE(Partage::ValeurCourante(), valeur);
    QCOMPARE(this->valeur(QStringLiteral("SELECT count(*) FROM Genre WHERE Nom = 'Néo-noir'")), QStringLiteral("0"));
}

void TestChoix::ajouterPuisAnnuler()
{
    exchange(QStringLiteral("Genre"), {}, QStringLiteral("16"), QStringLiteral("Film noir"));
    const int genres = valeur(QStringLiteral("SELECT count(*) FROM Genre")).toInt();
    FrmModif f(*m_programme);
    taper(f.Txt_Saisie(), QStringLiteral("Western spaghetti"));
    f.Boutons(0)->click();
    f.Im_Commande()->click();
    QCOMPARE(f.result(), int(QDialog::Rejected));
    QCOMPARE(Partage::CleChoisie(), QStringLiteral("-1"));
    QCOMPARE(Partage::ValeurCourante(), QStringLiteral("Film noir"));
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Genre")).toInt(), genres + 1);
}

void TestChoix::numeroPrisAuMomentDEcrire()
{
    // Another window adds genre 500 while the chooser is open: the new entry takes 501 and
    // no existing entry is renamed.
    exchange(QStringLiteral("Genre"), {}, {}, {});
    FrmModif f(*m_programme);
    {
        Base base = Base::ouvrir(m_programme->catalogue());
        QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (500, 'Péplum')")));
    }
    const QString premier = valeur(QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = 1"));
    taper(f.Txt_Saisie(), QStringLiteral("Giallo"));
    f.Boutons(0)->click();
    QCOMPARE(valeur(QStringLiteral("SELECT NGenre FROM Genre WHERE Nom = 'Giallo'")), QStringLiteral("501"));
    QCOMPARE(valeur(QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = 500")), QStringLiteral("Péplum"));
    QCOMPARE(valeur(QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = 1")), premier);
}

void TestChoix::nomsVidesRefuses_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
}

void TestChoix::nomsVidesRefuses()
{
    QFETCH(QString, saisie);
    exchange(QStringLiteral("Genre"), {}, QStringLiteral("16"), {});
    FrmModif f(*m_programme);
    taper(f.Txt_Saisie(), saisie);
    QVERIFY(!f.Boutons(0)->isEnabled());
    QVERIFY(!f.Boutons(1)->isEnabled());
    const QString avant = valeur(QStringLiteral("SELECT group_concat(Nom) FROM Genre"));
    f.Boutons_Click(0);
    f.Boutons_Click(1);
    QCOMPARE(valeur(QStringLiteral("SELECT group_concat(Nom) FROM Genre")), avant);
}

void TestChoix::renommer()
{
    exchange(QStringLiteral("Genre"), {}, QStringLiteral("16"), {});
    FrmModif f(*m_programme);
    // Another entry's name is accepted: names are not unique.
    taper(f.Txt_Saisie(), QStringLiteral("Drame"));
    QVERIFY(f.Boutons(0)->isEnabled());
    QVERIFY(f.Boutons(1)->isEnabled());
    f.Boutons(1)->click();
    QCOMPARE(valeur(QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = 16")), QStringLiteral("Drame"));
    QCOMPARE(f.Liste()->modele()->element(f.Liste()->ligneChoisie())->texte, QStringLiteral("Drame"));
    QVERIFY(!f.Boutons(1)->isEnabled());
    // "Ajouter" keeps its state.
    QVERIFY(f.Boutons(0)->isEnabled());
}

void TestChoix::catalogueIlisible()
{
    // The catalogue is gone: the user is told, and a name added is not listed.
    QVERIFY(QFile::remove(m_programme->catalogue()));
    exchange(QStringLiteral("Genre"), {}, {}, {});
    FrmModif f(*m_programme);
    QCOMPARE(f.Liste()->modele()->nombre(), 0);
    QCOMPARE(m_messages.size(), 1);
    taper(f.Txt_Saisie(), QStringLiteral("Giallo"));
    f.Boutons(0)->click();
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(f.Liste()->modele()->nombre(), 0);
    QVERIFY(!QFile::exists(m_programme->catalogue()));
}

void TestChoix::multipleDepuisLesValeurs_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("cles");
    QTest::addColumn<QStringList>("choisis");
    QTest::newRow("numbers, caption order")
        << QStringLiteral("Acteur") << QStringLiteral("Michèle Morgan, Jean Gabin") << QStringLiteral("7,3")
        << QStringList{QStringLiteral("Michèle Morgan"), QStringLiteral("Jean Gabin")};
    QTest::newRow("a number twice, one unknown") << QStringLiteral("Acteur") << QString() << QStringLiteral("3,42,3")
                                                 << QStringList{QStringLiteral("Jean Gabin")};
    QTest::newRow("names: case and blanks ignored, the piece kept")
        << QStringLiteral("Acteur") << QStringLiteral(" jean gabin ,MICHÈLE MORGAN,Inconnu") << QString()
        << QStringList{QStringLiteral("jean gabin"), QStringLiteral("MICHÈLE MORGAN")};
    QTest::newRow("a name holding a comma, by number")
        << QStringLiteral("Distr") << QStringLiteral("A, B Ltd, Pathé") << QStringLiteral("3,1")
        << QStringList{QStringLiteral("A, B Ltd"), QStringLiteral("Pathé")};
    QTest::newRow("nothing") << QStringLiteral("Acteur") << QString() << QString() << QStringList();
}

void TestChoix::multipleDepuisLesValeurs()
{
    QFETCH(QString, table);
    QFETCH(QString, liste);
    QFETCH(QString, cles);
    QFETCH(QStringList, choisis);
    exchange(table, liste, cles, {});
    FrmModifMultiple f(*m_programme);
    QAbstractItemModelTester t1(f.Liste()->modele(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t2(f.ListeSel()->modele(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(textes(f.ListeSel()), choisis);
    for (const QString &nom : choisis)
        for (const QString &reste : textes(f.Liste()))
            QVERIFY(QString::compare(reste, nom, Qt::CaseInsensitive) != 0);
    // Accepted unchanged: the same entries in the same order.
    f.Boutons(2)->setEnabled(true);
    f.Boutons(2)->click();
    QStringList attendu;
    for (int i = 0; i < f.ListeSel()->modele()->nombre(); ++i)
        attendu << QString::number(f.ListeSel()->modele()->element(i)->numero);
    QCOMPARE(Partage::CleChoisie(), attendu.join(QLatin1Char(',')));
    QCOMPARE(Partage::ValeurCourante(), choisis.join(QStringLiteral(", ")));
}

void TestChoix::multipleDeplacements()
{
    exchange(QStringLiteral("Acteur"), QString(), QStringLiteral("9,3"), {});
    FrmModifMultiple f(*m_programme);
    QAbstractItemModelTester t1(f.Liste()->modele(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t2(f.ListeSel()->modele(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(textes(f.ListeSel()), (QStringList{QStringLiteral("Zoé Zèbre"), QStringLiteral("Jean Gabin")}));
    QVERIFY(!f.B_Ajouter(1)->isEnabled());
    cliquer(f.Liste(), QStringLiteral("Michèle Morgan"), [&] { f.Liste_Click(); });
    QVERIFY(f.B_Ajouter(1)->isEnabled());
    QVERIFY(!f.B_Ajouter(0)->isEnabled());
    f.B_Ajouter(1)->click();
    // From the first move on, in French order; the table's list is then empty.
    QCOMPARE(textes(f.ListeSel()), (QStringList{QStringLiteral("Jean Gabin"), QStringLiteral("Michèle Morgan"),
                                                QStringLiteral("Zoé Zèbre")}));
    QCOMPARE(f.Liste()->modele()->nombre(), 0);
    QVERIFY(!f.B_Ajouter(1)->isEnabled());
    // Nothing selected: a move changes nothing.
    f.B_Ajouter_Click(1);
    QCOMPARE(f.ListeSel()->modele()->nombre(), 3);

    cliquer(f.ListeSel(), QStringLiteral("Zoé Zèbre"), [&] { f.ListeSel_Click(); });
    QVERIFY(f.B_Ajouter(0)->isEnabled());
    f.B_Ajouter(0)->click();
    QCOMPARE(textes(f.Liste()), QStringList{QStringLiteral("Zoé Zèbre")});

    // A new name goes into the table's list, at its place, and is written at once.
    taper(f.Txt_Saisie(), QStringLiteral("Arletty"));
    f.Boutons(0)->click();
    QCOMPARE(textes(f.Liste()), (QStringList{QStringLiteral("Arletty"), QStringLiteral("Zoé Zèbre")}));
    QCOMPARE(valeur(QStringLiteral("SELECT NActeur FROM Acteur WHERE Nom = 'Arletty'")), QStringLiteral("10"));

    f.Boutons(2)->click();
    QCOMPARE(Partage::CleChoisie(), QStringLiteral("3,7"));
    QCOMPARE(Partage::ValeurCourante(), QStringLiteral("Jean Gabin, Michèle Morgan"));
}

void TestChoix::multipleVide()
{
    exchange(QStringLiteral("Acteur"), QString(), QStringLiteral("3"), {});
    FrmModifMultiple f(*m_programme);
    cliquer(f.ListeSel(), QStringLiteral("Jean Gabin"), [&] { f.ListeSel_Click(); });
    f.B_Ajouter(0)->click();
    QVERIFY(!f.B_Ajouter(0)->isEnabled());
    QVERIFY(f.Boutons(2)->isEnabled());
    f.Boutons(2)->click();
    QCOMPARE(Partage::CleChoisie(), QString());
    QCOMPARE(Partage::ValeurCourante(), QString());
}

void TestChoix::pistesDepuisLesValeurs_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("cles");
    QTest::addColumn<QStringList>("cleItems");
    QTest::newRow("pairs") << QString() << QStringLiteral("79-2,80-3,79-3")
                           << QStringList{QStringLiteral("A- 79- 2"), QStringLiteral("A- 80- 3"),
                                          QStringLiteral("A- 79- 3")};
    QTest::newRow("a language holding a dash, by number")
        << QStringLiteral("SERBO-CROATE -  MONO") << QStringLiteral("200-1")
        << QStringList{QStringLiteral("A- 200- 1")};
    QTest::newRow("captions") << QStringLiteral("FRANÇAIS -  STÉRÉO#ANGLAIS -  DOLBY#FRANÇAIS -  ") << QString()
                              << QStringList{QStringLiteral("A- 79- 2"), QStringLiteral("A- 80- 3")};
    QTest::newRow("a pair twice, unknown halves")
        << QString() << QStringLiteral("79-2,79-2,999-1,80-999") << QStringList{QStringLiteral("A- 79- 2")};
}

void TestChoix::pistesDepuisLesValeurs()
{
    QFETCH(QString, liste);
    QFETCH(QString, cles);
    QFETCH(QStringList, cleItems);
    exchange(QStringLiteral("Piste"), liste, cles, {});
    const int langues = valeur(QStringLiteral("SELECT count(*) FROM Pays WHERE trim(Nom) <> ''")).toInt();
    FrmModifMultipleBis f(*m_programme);
    QAbstractItemModelTester t(f.ListeSel()->modele(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList cleTrouvees;
    for (int i = 0; i < f.ListeSel()->modele()->nombre(); ++i)
        cleTrouvees << f.ListeSel()->modele()->data(f.ListeSel()->modele()->index(i), ModeleListe::RoleCle).toString();
    QCOMPARE(cleTrouvees, cleItems);
    // Choosing takes nothing out of the two lists.
    QCOMPARE(f.Liste()->modele()->nombre(), langues);
    QCOMPARE(f.Liste2()->modele()->nombre(), 12);
}

void TestChoix::pistesChoisies()
{
    exchange(QStringLiteral("Piste"), QString(), QStringLiteral("80-3"), {});
    FrmModifMultipleBis f(*m_programme);
    QVERIFY(!f.B_Ajouter(1)->isEnabled());
    cliquer(f.Liste(), QStringLiteral("Français"), [&] { f.Liste_Click(0); });
    cliquer(f.Liste2(), QStringLiteral("Stéréo"), [&] { f.Liste_Click(1); });
    QVERIFY(f.B_Ajouter(1)->isEnabled());
    f.B_Ajouter(1)->click();
    f.B_Ajouter(1)->click();
    // The same language with another type.
    cliquer(f.Liste2(), QStringLiteral("Mono"), [&] { f.Liste_Click(1); });
    f.B_Ajouter(1)->click();
    QCOMPARE(textes(f.ListeSel()), (QStringList{QStringLiteral("Anglais - Dolby"), QStringLiteral("Français - Mono"),
                                                QStringLiteral("Français - Stéréo")}));
    cliquer(f.ListeSel(), QStringLiteral("Anglais - Dolby"), [&] { f.ListeSel_Click(); });
    f.B_Ajouter(0)->click();
    f.Boutons(2)->click();
    QCOMPARE(Partage::CleChoisie(), QStringLiteral("79- 1,79- 2"));
    QCOMPARE(Partage::ValeurCourante(), QStringLiteral("Français - Mono, Français - Stéréo"));
}

void TestChoix::pistesAjoutSelonLaListeActive()
{
    exchange(QStringLiteral("Piste"), QString(), QString(), {});
    FrmModifMultipleBis f(*m_programme);
    QCOMPARE(f.ListeActive(), 0);
    cliquer(f.Liste(), QStringLiteral("Français"), [&] { f.Liste_Click(0); });
    cliquer(f.Liste2(), QStringLiteral("Mono"), [&] { f.Liste_Click(1); });
    QCOMPARE(f.ListeActive(), 1);
    // Typed after a click in the types: the new name is a type, whatever it looks like.
    taper(f.Txt_Saisie(), QStringLiteral("Occitan"));
    f.Boutons(0)->click();
    QCOMPARE(valeur(QStringLiteral("SELECT NTSonore FROM TSonore WHERE Nom = 'Occitan'")), QStringLiteral("13"));
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Pays WHERE Nom = 'Occitan'")), QStringLiteral("0"));
    QVERIFY(textes(f.Liste2()).contains(QStringLiteral("Occitan")));
    // Renamed in the list clicked last.
    cliquer(f.Liste(), QStringLiteral("Hollande"), [&] { f.Liste_Click(0); });
    taper(f.Txt_Saisie(), QStringLiteral("Pays-Bas"));
    f.Boutons(1)->click();
    QCOMPARE(valeur(QStringLiteral("SELECT Nom FROM Pays WHERE NPays = 5")), QStringLiteral("Pays-Bas"));
}

void TestChoix::saisieCommeLesAutresChamps_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("single choice") << "Genre";
    QTest::newRow("multiple choice") << "Acteur";
    QTest::newRow("audio tracks") << "Piste";
}

// Each chooser's entry box is drawn as the program's other fields, in the interface's text
// colour, and keeps its Verdana 8.25.
void TestChoix::saisieCommeLesAutresChamps()
{
    QFETCH(QString, table);
    exchange(table, QString(), QString(), {});
    std::unique_ptr<FenetreChoix> f;
    if (table == QLatin1String("Genre"))
        f = std::make_unique<FrmModif>(*m_programme);
    else if (table == QLatin1String("Acteur"))
        f = std::make_unique<FrmModifMultiple>(*m_programme);
    else
        f = std::make_unique<FrmModifMultipleBis>(*m_programme);
    QLineEdit *saisie = f->Txt_Saisie();
    QLineEdit champ(f.get());
    const QPalette attendue = champ.palette();
    for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(saisie->palette().color(groupe, QPalette::Base), attendue.color(groupe, QPalette::Base));
        QCOMPARE(saisie->palette().color(groupe, QPalette::Text), attendue.color(groupe, QPalette::Text));
    }
    QVERIFY(saisie->palette().color(QPalette::Base) != QColor(Qt::black));
    QCOMPARE(saisie->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(saisie->font().pointSizeF(), 8.25);
}

QTEST_MAIN(TestChoix)
#include "tst_choix.moc"
