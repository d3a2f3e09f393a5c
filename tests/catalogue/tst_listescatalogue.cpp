#include "Comparaison.h"
#include "EntreesChoix.h"
#include "FixtureCatalogue.h"
#include "GenerateurCatalogue.h"
#include "LecteurListes.h"
#include "ListesCatalogue.h"
#include "VerrouExterne.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

QList<qint64> numeros(const ElementsListe &elements)
{
    QList<qint64> n;
    for (const ElementListe &e : elements)
        n << e.numero;
    return n;
}

ElementsListe lire(Base &base, int index, bool *ok = nullptr)
{
    ListeLue lue = LireListeSuivie(base, index);
    if (ok)
        *ok = lue.ok;
    return std::move(lue.elements);
}

// The six lists as the catalogue page reads them: the film list on base, the five others on
// the reader thread.
std::array<ListeLue, kNombreListes> lireCommeLaPage(Base &base)
{
    QObject contexte;
    LecteurListes lecteur(&contexte, [](int) {});
    lecteur.lancer(base.chemin(), {1, 2, 3, 4, 5});
    std::array<ListeLue, kNombreListes> listes;
    listes[kEntiteFilms] = LireListeSuivie(base, kEntiteFilms);
    for (int i = 1; i < kNombreListes; ++i)
        listes[size_t(i)] = lecteur.prendre(i).value_or(ListeLue());
    return listes;
}

} // namespace

class TestListesCatalogue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cles();
    void listeDesFilms();
    void rechercher_data();
    void rechercher();
    void filmsLies_data();
    void filmsLies();
    void emprunteur_data();
    void emprunteur();
    void catalogueGenere();
    void tableIlisible();
    void listesAcoteDUneEcriture();
    void ecrituresPendantUneLectureLente();
    void rechercheDansUneLongueListe();
    void placeFrancaise_data();
    void placeFrancaise();
    void ajoutsSuivis();
    void tableSansRowid();
    void valeursGeantes();
    void lecteurRetenuParUnVerrou();

private:
    std::unique_ptr<EnvironnementTest> m_env;
    QString m_catalogue;
};

void TestListesCatalogue::initTestCase()
{
    m_env = std::make_unique<EnvironnementTest>();
    m_catalogue = CreerCatalogueEssai(m_env->racine() + QStringLiteral("/essai.ctg"));
    QVERIFY(!m_catalogue.isEmpty());
}

void TestListesCatalogue::cles()
{
    QCOMPARE(CleListe(42), QStringLiteral("N  42"));
    QCOMPARE(CleListe(0), QStringLiteral("N  0"));
    QCOMPARE(NumeroDeCle(QStringLiteral("N  42")), std::optional<qint64>(42));
    QCOMPARE(NumeroDeCle(QStringLiteral("N 7")), std::optional<qint64>(7));
    QCOMPARE(NumeroDeCle(QStringLiteral("N ")), std::nullopt);
    QCOMPARE(NumeroDeCle(QStringLiteral("N abc")), std::nullopt);
}

void TestListesCatalogue::listeDesFilms()
{
    Base base = Base::ouvrir(m_catalogue);
    bool ok = false;
    const ElementsListe films = lire(base, kEntiteFilms, &ok);
    QVERIFY(ok);
    // French order: the Null title (a blank) first, digits before letters, "_" and "'" before
    // letters, case ignored (ties by number), accents only after the letters.
    QCOMPARE(numeros(films), (QList<qint64>{7, 8, 9, 3, 6, 5, 1, 11, 2, 4, 12, 10}));
    QCOMPARE(films.front().texte, QStringLiteral(" "));
    QCOMPARE(films[5].texte, QStringLiteral("L'ÉTÉ"));

    // Other lists: their own table, by name.
    const ElementsListe acteurs = lire(base, kEntiteActeurs);
    QCOMPARE(numeros(acteurs), (QList<qint64>{3, 7, 9}));
    const ElementsListe medias = lire(base, kEntiteMedias);
    QCOMPARE(numeros(medias), (QList<qint64>{9, 3, 7}));
    QCOMPARE(int(lire(base, kEntiteGenres).size()), base.valeur(QStringLiteral("SELECT count(*) FROM Genre")).toInt());

    // A number listed twice keeps one item: one key, one item.
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Realis (NReal, Nom) VALUES (1, 'Autre nom')")));
    QCOMPARE(int(lire(base, kEntiteRealisateurs).size()), 1);
    QVERIFY(base.executer(QStringLiteral("DELETE FROM Realis WHERE Nom = 'Autre nom'")));
}

void TestListesCatalogue::rechercher_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QList<qint64>>("trouves");
    QTest::newRow("blanks around, accent counts") << QStringLiteral("  mer ") << QList<qint64>{3, 1, 11, 2};
    QTest::newRow("capitals typed") << QStringLiteral("MER") << QList<qint64>{3, 1, 11, 2};
    QTest::newRow("accented letters") << QStringLiteral("été") << QList<qint64>{6, 5};
    QTest::newRow("accent missing finds nothing") << QStringLiteral("ete") << QList<qint64>{};
    QTest::newRow("apostrophe") << QStringLiteral("l'") << QList<qint64>{5};
    QTest::newRow("percent is a character") << QStringLiteral("%") << QList<qint64>{8};
    QTest::newRow("underscore is a character") << QStringLiteral("_") << QList<qint64>{9};
    QTest::newRow("star is a character") << QStringLiteral("*") << QList<qint64>{10};
    QTest::newRow("empty: every text, the blank one too")
        << QString() << QList<qint64>{7, 8, 9, 3, 6, 5, 1, 11, 2, 4, 12, 10};
    QTest::newRow("inner blank kept") << QStringLiteral("a m") << QList<qint64>{1, 11};
}

void TestListesCatalogue::rechercher()
{
    QFETCH(QString, texte);
    QFETCH(QList<qint64>, trouves);
    Base base = Base::ouvrir(m_catalogue);
    const ElementsListe films = lire(base, kEntiteFilms);
    QList<qint64> n;
    for (const int i : Rechercher(films, texte))
        n << films[size_t(i)].numero;
    QCOMPARE(n, trouves);
}

void TestListesCatalogue::filmsLies_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<qint64>("numero");
    QTest::addColumn<QList<qint64>>("films");
    // Links to film 1 twice, to a film without its title row and to a Null title.
    QTest::newRow("actor") << int(kEntiteActeurs) << qint64(3) << QList<qint64>{1, 2};
    QTest::newRow("genre") << int(kEntiteGenres) << qint64(12) << QList<qint64>{1, 2};
    QTest::newRow("medium") << int(kEntiteMedias) << qint64(9) << QList<qint64>{2};
    QTest::newRow("medium without film") << int(kEntiteMedias) << qint64(8) << QList<qint64>{};
    QTest::newRow("type of medium") << int(kEntiteTypesSupport) << qint64(8) << QList<qint64>{1};
    QTest::newRow("films have none") << int(kEntiteFilms) << qint64(1) << QList<qint64>{};
}

void TestListesCatalogue::filmsLies()
{
    QFETCH(int, liste);
    QFETCH(qint64, numero);
    QFETCH(QList<qint64>, films);
    Base base = Base::ouvrir(m_catalogue);
    bool ok = false;
    QCOMPARE(numeros(LireFilmsLies(base, liste, numero, &ok)), films);
    QVERIFY(ok);
}

void TestListesCatalogue::emprunteur_data()
{
    QTest::addColumn<qint64>("support");
    QTest::addColumn<QString>("emprunteur");
    QTest::newRow("lent") << qint64(3) << QStringLiteral("5");
    QTest::newRow("blank") << qint64(7) << QString();
    QTest::newRow("Null") << qint64(9) << QString();
    QTest::newRow("no such medium") << qint64(404) << QString();
}

void TestListesCatalogue::emprunteur()
{
    QFETCH(qint64, support);
    QFETCH(QString, emprunteur);
    Base base = Base::ouvrir(m_catalogue);
    QCOMPARE(LireEmprunteur(base, support), emprunteur);
}

void TestListesCatalogue::catalogueGenere()
{
    const QString chemin = m_env->racine() + QStringLiteral("/genere.ctg");
    QVERIFY(GenererCatalogue(chemin, 2000));
    Base base = Base::ouvrir(chemin);
    const std::array<ListeLue, kNombreListes> listes = lireCommeLaPage(base);
    for (int i = 0; i < kNombreListes; ++i) {
        const ListeLue &lue = listes[size_t(i)];
        QVERIFY(lue.ok);
        QVERIFY(lue.suivie);
        const DefinitionListe &d = DefinitionDeListe(i);
        QCOMPARE(qsizetype(lue.elements.size()),
                 base.valeur(QStringLiteral("SELECT count(DISTINCT %1) FROM %2")
                                 .arg(QLatin1String(d.colonneNumero), QLatin1String(d.table)))
                     .toLongLong());
        QCOMPARE(lue.derniereLigne,
                 base.valeur(QStringLiteral("SELECT max(rowid) FROM %1").arg(QLatin1String(d.table))).toLongLong());
        for (size_t k = 1; k < lue.elements.size(); ++k)
            QVERIFY(ComparerTextes(lue.elements[k - 1].texte, lue.elements[k].texte) <= 0);
        // The reader's thread and connection give what the window's connection reads.
        QCOMPARE(numeros(lue.elements), numeros(lire(base, i)));
    }
}

void TestListesCatalogue::tableIlisible()
{
    const QString chemin = m_env->racine() + QStringLiteral("/sans-genres.ctg");
    QVERIFY(!CopierCatalogueVide(chemin).isEmpty());
    Base base = Base::ouvrir(chemin);
    QVERIFY(base.executer(QStringLiteral("DROP TABLE Genre")));
    const std::array<ListeLue, kNombreListes> listes = lireCommeLaPage(base);
    for (int i = 0; i < kNombreListes; ++i)
        QCOMPARE(listes[size_t(i)].ok, i != kEntiteGenres);
}

void TestListesCatalogue::listesAcoteDUneEcriture()
{
    // A write of the window's connection in progress: the reader reads beside it, without its
    // rows, and the write commits after.
    Base base = Base::ouvrir(m_catalogue);
    Transaction t(base);
    QVERIFY(t.active());
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Acteur (NActeur, Nom) VALUES (900, 'Nouvel acteur')")));
    const std::array<ListeLue, kNombreListes> listes = lireCommeLaPage(base);
    QVERIFY(listes[kEntiteActeurs].ok);
    QVERIFY(!numeros(listes[kEntiteActeurs].elements).contains(900));
    QCOMPARE(numeros(listes[kEntiteActeurs].elements), (QList<qint64>{3, 7, 9}));
    QVERIFY(t.valider());
    QVERIFY(base.executer(QStringLiteral("DELETE FROM Acteur WHERE NActeur = 900")));
}

void TestListesCatalogue::ecrituresPendantUneLectureLente()
{
    // A read as slow as on a busy disk (a pause every few hundred rows: 80,000 rows would take
    // three seconds) while the window's connection writes: each write waits for a short part of
    // the read at most, never for the whole of it, which would outlast its wait and fail it.
    const QString chemin = CreerCatalogueEssai(m_env->racine() + QStringLiteral("/lente.ctg"));
    Base base = Base::ouvrir(chemin);
    QVERIFY(base.executer(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n "
                                         "WHERE i < 80999) INSERT INTO Acteur (NActeur, Nom) "
                                         "SELECT i, 'Acteur ' || i FROM n")));
    std::atomic<bool> enCours{false}, ecrit{false};
    ListeLue lue;
    std::thread lecteur([&] {
        Base aPart = Base::ouvrirAPart(chemin);
        lue = LireListeSuivie(aPart, kEntiteActeurs, [&] {
            enCours = true;
            if (!ecrit)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return false;
        });
        enCours = false;
    });
    QTRY_VERIFY_WITH_TIMEOUT(enCours, 60000);
    QStringList echecs;
    for (int i = 0; i < 5; ++i) {
        Transaction t(base);
        if (!base.executer(QStringLiteral("UPDATE Acteur SET Nom = ? WHERE NActeur = 3"),
                           {QStringLiteral("Nom %1").arg(i)}) ||
            !t.valider())
            echecs << base.derniereErreur();
    }
    // The writes ran beside the read, which was still going on.
    const bool pendant = enCours;
    ecrit = true;
    lecteur.join();
    QCOMPARE(echecs, QStringList());
    QVERIFY(pendant);
    QVERIFY(lue.ok);
    QCOMPARE(int(lue.elements.size()), 80003);
}

void TestListesCatalogue::rechercheDansUneLongueListe()
{
    // A long list is searched in parts: the finds come in list order, each once.
    ElementsListe elements;
    std::vector<int> attendus;
    for (int i = 0; i < 50001; ++i) {
        const bool trouve = i % 7 == 0 || i == 50000;
        elements.push_back({i, trouve ? QStringLiteral("Film %1 Zq").arg(i) : QStringLiteral("Film %1").arg(i)});
        if (trouve)
            attendus.push_back(i);
    }
    QCOMPARE(Rechercher(elements, QStringLiteral("zQ")), attendus);
    QCOMPARE(int(Rechercher(elements, QString()).size()), 50001);
}

void TestListesCatalogue::placeFrancaise_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<qint64>("numero");
    QTest::addColumn<int>("place");
    // Into the films as LireListe orders them: " ", "100% COTON", "A_B", "AMERICA", "ÉTÉ 85",
    // "L'ÉTÉ", "LA MER" (1), "la mer" (11), "MERCURE", "MÈRE", "SANS FICHE", "STAR*WARS".
    QTest::newRow("before every text") << QStringLiteral(" ") << qint64(1) << 0;
    QTest::newRow("equal blank, higher number") << QStringLiteral(" ") << qint64(8) << 1;
    QTest::newRow("after the last") << QStringLiteral("Zorro") << qint64(13) << 12;
    QTest::newRow("case ignored, between by number") << QStringLiteral("La Mer") << qint64(5) << 7;
    QTest::newRow("case ignored, after by number") << QStringLiteral("LA MER") << qint64(20) << 8;
    QTest::newRow("accent after the plain letter") << QStringLiteral("Ete") << qint64(20) << 4;
    QTest::newRow("accent among its letter") << QStringLiteral("été 2") << qint64(20) << 4;
    QTest::newRow("accent breaks ties only") << QStringLiteral("MERE") << qint64(20) << 9;
}

void TestListesCatalogue::placeFrancaise()
{
    QFETCH(QString, texte);
    QFETCH(qint64, numero);
    QFETCH(int, place);
    Base base = Base::ouvrir(m_catalogue);
    ElementsListe films = lire(base, kEntiteFilms);
    QCOMPARE(PlaceFrancaise(films, {numero, texte}), place);
    // Where a whole sort puts it.
    films.insert(films.begin() + place, {numero, texte});
    ElementsListe triee = films;
    TrierFrancais(triee);
    QCOMPARE(numeros(triee), numeros(films));
    QCOMPARE(PlaceFrancaise({}, {numero, texte}), 0);
}

void TestListesCatalogue::ajoutsSuivis()
{
    // A list read with its table's last rowid; the rows added after it are read alone, a row
    // without a number moving the last rowid all the same.
    const QString copie = CreerCatalogueEssai(m_env->racine() + QStringLiteral("/ajouts.ctg"));
    Base base = Base::ouvrir(copie);
    const ListeLue acteurs = LireListeSuivie(base, kEntiteActeurs);
    QVERIFY(acteurs.ok);
    QVERIFY(acteurs.suivie);
    QCOMPARE(numeros(acteurs.elements), numeros(lire(base, kEntiteActeurs)));
    QCOMPARE(acteurs.derniereLigne, base.valeur(QStringLiteral("SELECT max(rowid) FROM Acteur")).toLongLong());

    const ListeLue rien = LireAjouts(base, kEntiteActeurs, acteurs.derniereLigne);
    QVERIFY(rien.ok);
    QVERIFY(rien.elements.empty());
    QCOMPARE(rien.derniereLigne, acteurs.derniereLigne);

    QVERIFY(base.executerScript(QStringLiteral("INSERT INTO Acteur (NActeur, Nom) VALUES (20, 'Arletty');"
                                               "INSERT INTO Acteur (NActeur, Nom) VALUES (NULL, 'Sans numéro');"
                                               "INSERT INTO Acteur (NActeur, Nom) VALUES (21, NULL);")));
    const ListeLue ajouts = LireAjouts(base, kEntiteActeurs, acteurs.derniereLigne);
    QVERIFY(ajouts.ok);
    QCOMPARE(numeros(ajouts.elements), (QList<qint64>{20, 21}));
    QCOMPARE(ajouts.elements[1].texte, QStringLiteral(" "));
    QCOMPARE(ajouts.derniereLigne, acteurs.derniereLigne + 3);
    QCOMPARE(DerniereLigne(base, kEntiteActeurs), std::optional<qint64>(acteurs.derniereLigne + 3));
}

void TestListesCatalogue::tableSansRowid()
{
    // A table made without rowid by another program is still listed; it cannot be followed.
    const QString copie = CreerCatalogueEssai(m_env->racine() + QStringLiteral("/sansrowid.ctg"));
    Base base = Base::ouvrir(copie);
    QVERIFY(base.executerScript(QStringLiteral(
        "DROP TABLE TSupport; CREATE TABLE TSupport (NTSupport INTEGER PRIMARY KEY, Nom TEXT) WITHOUT ROWID;"
        "INSERT INTO TSupport VALUES (2, 'VHS'), (1, 'DVD');")));
    const ListeLue types = LireListeSuivie(base, kEntiteTypesSupport);
    QVERIFY(types.ok);
    QVERIFY(!types.suivie);
    QCOMPARE(numeros(types.elements), (QList<qint64>{1, 2}));
    QVERIFY(!LireAjouts(base, kEntiteTypesSupport, 0).ok);
}

void TestListesCatalogue::valeursGeantes()
{
    // A catalogue changed by another program: nothing there stops a title or a name of a
    // megabyte (its width checks are switched off here as such a program would ignore them).
    const QString chemin = m_env->racine() + QStringLiteral("/geants.ctg");
    QVERIFY(!CopierCatalogueVide(chemin).isEmpty());
    Base base = Base::ouvrir(chemin);
    QVERIFY(base.executer(QStringLiteral("PRAGMA ignore_check_constraints = ON")));
    const QString geant = QStringLiteral("É").repeated(1'000'000);
    QVERIFY(base.executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (1, ?), (2, 'COURT')"), {geant}));
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Film (NFilm) VALUES (1), (2)")));
    for (const char *table : {"Acteur", "Realis", "Genre", "Support", "TSupport"})
        QVERIFY(base.executer(QStringLiteral("INSERT INTO %1 VALUES (999, ?%2)")
                                  .arg(QLatin1String(table), QStringLiteral(", NULL").repeated(
                                                                 int(base.colonnes(QLatin1String(table)).size()) - 2)),
                              {geant}));
    QVERIFY(base.executer(QStringLiteral("INSERT INTO ActeurFilms VALUES (999, 1)")));
    QVERIFY(base.executer(QStringLiteral("PRAGMA ignore_check_constraints = OFF")));

    const QString coupe = geant.left(kLargeurTexteListe);
    const std::array<ListeLue, kNombreListes> listes = lireCommeLaPage(base);
    for (int i = 0; i < kNombreListes; ++i) {
        QVERIFY(listes[size_t(i)].ok);
        bool trouve = false;
        for (const ElementListe &e : listes[size_t(i)].elements) {
            QVERIFY2(e.texte.size() <= kLargeurTexteListe, DefinitionDeListe(i).table);
            trouve = trouve || e.texte == coupe;
        }
        QVERIFY2(trouve, DefinitionDeListe(i).table);
    }
    // Read with their rowids, whole or from a row on, they are cut alike.
    for (int i = 0; i < kNombreListes; ++i)
        for (const ListeLue &lue : {LireListeSuivie(base, i), LireAjouts(base, i, 0)})
            for (const ElementListe &e : lue.elements)
                QVERIFY2(e.texte.size() <= kLargeurTexteListe, DefinitionDeListe(i).table);
    const ElementsListe lies = LireFilmsLies(base, kEntiteActeurs, 999);
    QCOMPARE(int(lies.size()), 1);
    QCOMPARE(lies.front().texte, coupe);
    bool ok = false;
    const ElementsListe entrees = LireEntrees(base, QStringLiteral("Acteur"), &ok);
    QVERIFY(ok);
    QCOMPARE(int(entrees.size()), 1);
    QCOMPARE(entrees.front().texte, coupe);
}

void TestListesCatalogue::lecteurRetenuParUnVerrou()
{
    // Another program's lock holds the reader off: the window's wait for a list ends with its
    // own, never longer; the reader says it is held and reads the lists once the lock goes.
    const QString chemin = CreerCatalogueEssai(m_env->racine() + QStringLiteral("/verrou.ctg"));
    QObject contexte;
    QList<int> livrees;
    LecteurListes lecteur(&contexte, [&livrees](int index) { livrees << index; });
    auto verrou = std::make_unique<VerrouExterne>(chemin, true);
    QVERIFY(verrou->tenu());
    lecteur.lancer(chemin, {kEntiteActeurs, kEntiteRealisateurs});
    QTRY_VERIFY(lecteur.retenu());
    QElapsedTimer chrono;
    chrono.start();
    QVERIFY(!lecteur.prendre(kEntiteActeurs));
    QVERIFY2(chrono.elapsed() < 10000, qPrintable(QString::number(chrono.elapsed())));
    QVERIFY(lecteur.enAttente(kEntiteActeurs));
    // A wait that ran out is not waited again until a list comes.
    chrono.restart();
    QVERIFY(!lecteur.prendre(kEntiteRealisateurs));
    QVERIFY2(chrono.elapsed() < LecteurListes::kAttenteListe, qPrintable(QString::number(chrono.elapsed())));
    QVERIFY(livrees.isEmpty());

    verrou.reset();
    QTRY_COMPARE(livrees, (QList<int>{kEntiteActeurs, kEntiteRealisateurs}));
    const std::optional<ListeLue> acteurs = lecteur.prendre(kEntiteActeurs);
    QVERIFY(acteurs && acteurs->ok);
    QCOMPARE(numeros(acteurs->elements), (QList<qint64>{3, 7, 9}));
    QTRY_VERIFY(!lecteur.retenu());
}

QTEST_GUILESS_MAIN(TestListesCatalogue)
#include "tst_listescatalogue.moc"
