#include "Base.h"
#include "OutilsTest.h"
#include "ReparationCatalogue.h"

#include <QTest>

namespace {

// One untidy catalogue holding every case of the repair, on top of the empty catalogue
// (its genres, countries and sound formats, none of them used).
const char *const kFixture[] = {
    // Films 1, 2, 5, 6 are whole; 3 has lost its title row; 4 its title.
    "INSERT INTO Film (NFilm, Vitesse, Duree, TOriginal, DSalle) VALUES (1, 0, 95, 'Alien', 1979), "
    "(2, 0, 100, 'Brazil', 1985), (3, 0, 120, 'Casino', 1995), (5, 0, 137, NULL, NULL), (6, 1, 100, 'E', 1977)",
    "INSERT INTO LFilms (NFilm, TFilm, Photo1) VALUES (1, 'ALIEN', 'a.jpg'), (2, 'BRAZIL', 'b.jpg'), "
    "(4, NULL, 'd.jpg'), (5, 'DUNE', NULL), (6, 'ERASERHEAD', 'e.jpg')",
    // Three spellings of one genre; two genres with one apostrophe name.
    "INSERT INTO Genre VALUES (101, 'DRAME'), (102, 'Drame'), (103, 'DRAME'), (110, 'L''AMOUR'), (111, 'L''AMOUR')",
    "INSERT INTO GenreFilms VALUES (101, 1), (102, 2), (103, 5), (110, 1), (111, 2), (101, 3)",
    // Actors: 2 is 1 in capitals, 3 is used by no film, 4 has no name; links to actor 99 and to
    // film 77 lead nowhere. Galleries follow their artist; director 3 keeps his.
    "INSERT INTO Acteur (NActeur, Nom) VALUES (1, 'Jean Martin'), (2, 'JEAN MARTIN'), (3, 'Personne'), (4, NULL)",
    "INSERT INTO ActeurFilms VALUES (1, 1), (2, 2), (4, 1), (99, 1), (1, 77), (1, 3)",
    "INSERT INTO Realis (NReal, Nom) VALUES (3, 'Terry Gilliam')",
    "INSERT INTO RealisFilms VALUES (3, 2)",
    "INSERT INTO GalerieArtiste VALUES (1, 1, 1, 'j1.jpg'), (2, 1, 1, 'j2.jpg'), (2, 1, 2, 'j3.jpg'), "
    "(3, 1, 1, 'p.jpg'), (3, 2, 1, 'tg.jpg')",
    // Countries: France twice; French only a subtitle language, English only an audio track's
    // language, German only in LangueFilms; "Allemagne" used by nothing.
    "INSERT INTO Pays VALUES (120, 'FRANCE')",
    "INSERT INTO PaysFilms VALUES (20, 1), (120, 2)",
    "INSERT INTO SousTitreFilms VALUES (79, 1), (120, 2), (79, 3)",
    "INSERT INTO TSonoreFilms VALUES (2, 1, 80), (13, 2, 120)",
    "INSERT INTO LangueFilms VALUES (81, 5, 1), (120, 2, 13)",
    // A sound format written twice.
    "INSERT INTO TSonore VALUES (13, 'MONO')",
    // Media: 180 minutes holding 95 + 100; 180 holding 95 + 100 at half speed; no length.
    "INSERT INTO Support (NSupport, Nom, dtotale, drestante) VALUES (1, 'ALIEN', 180, 85), "
    "(2, 'BRAZIL', 180, 0), (3, 'DUNE', NULL, NULL)",
    "INSERT INTO SupportFilms VALUES (1, 1), (1, 2), (2, 1), (2, 6), (3, 5), (3, 3)",
    "INSERT INTO TSupportFilms VALUES (8, 1), (1, 3)",
    // The other film-keyed tables.
    "INSERT INTO Galerie VALUES (1, 1, 'g1.jpg'), (3, 1, 'g3.jpg')",
    "INSERT INTO FichiersFilm VALUES (1, 1, 'alien.avi', ''), (3, 1, 'casino.avi', '')",
    "INSERT INTO Playlist VALUES (1), (3)",
};

QString Valeur(Base &base, const QString &sql)
{
    Requete r = base.requete(sql);
    QStringList valeurs;
    while (r.suivant())
        valeurs << (r.valeur(0).isNull() ? QStringLiteral("NULL") : r.valeur(0).toString());
    return valeurs.join(QLatin1Char(','));
}

} // namespace

class TestReparationCatalogue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void reparation_data();
    void reparation();
    void tablesAbsentes();

private:
    EnvironnementTest m_env;
    QString m_catalogue;
};

void TestReparationCatalogue::initTestCase()
{
    m_catalogue = CopierCatalogueVide(m_env.racine() + QStringLiteral("/Video.ctg"));
    QVERIFY(!m_catalogue.isEmpty());
    Base base = Base::ouvrir(m_catalogue);
    for (const char *sql : kFixture)
        QVERIFY2(base.executer(QString::fromUtf8(sql)), sql);
    // Every box, in the page's order: the films first.
    QVERIFY(ReparerDatabaseFilms(base));
    for (int i = 0; i < kNombreRubriques; ++i)
        if (i != kRubriqueFilm)
            QVERIFY2(ReparerDatabaseTotal(base, QLatin1String(kRubriques[size_t(i)])), kRubriques[size_t(i)]);
}

// What the catalogue holds after the repair: each row is a query and its values, in order.
void TestReparationCatalogue::reparation_data()
{
    QTest::addColumn<QString>("requete");
    QTest::addColumn<QString>("attendu");
    auto ligne = [](const char *nom, const char *requete, const char *attendu) {
        QTest::newRow(nom) << QString::fromUtf8(requete) << QString::fromUtf8(attendu);
    };
    ligne("title rows without a title go", "SELECT NFilm FROM LFilms ORDER BY NFilm", "1,2,5,6");
    ligne("films without a title row go", "SELECT NFilm FROM Film ORDER BY NFilm", "1,2,5,6");
    ligne("empty texts become a blank", "SELECT '[' || Photo1 || '|' || BA1 || ']' FROM LFilms WHERE NFilm = 5",
          "[ | ]");
    ligne("numbers keep their Null", "SELECT quote(TOriginal) || quote(DSalle) FROM Film WHERE NFilm = 5", "' 'NULL");
    ligne(
        "film-keyed rows of a lost film go",
        "SELECT (SELECT count(*) FROM Galerie WHERE NumFilm = 3) + (SELECT count(*) FROM FichiersFilm WHERE NFilm = "
        "3) + (SELECT count(*) FROM Playlist WHERE Cle = 3) + (SELECT count(*) FROM SousTitreFilms WHERE NFilm = 3) "
        "+ (SELECT count(*) FROM TSupportFilms WHERE NFilm = 3) + (SELECT count(*) FROM SupportFilms WHERE NFilm = 3)",
        "0");
    ligne("rows of the other films stay", "SELECT count(*) FROM Galerie", "1");
    ligne("same genre in other capitals merged into the first", "SELECT NGenre FROM GenreFilms ORDER BY NFilm, NGenre",
          "101,110,101,111,101");
    ligne("unused and merged genres go", "SELECT NGenre FROM Genre ORDER BY NGenre", "101,110,111");
    ligne("orphan and nameless actors' links go", "SELECT NActeur || '-' || NFilm FROM ActeurFilms ORDER BY NFilm",
          "1-1,1-2");
    ligne("unused, merged and nameless actors go", "SELECT NActeur FROM Acteur", "1");
    ligne("a used actor's empty texts become a blank", "SELECT quote(LieuNaissance) FROM Acteur", "' '");
    ligne("a merged actor's gallery follows him",
          "SELECT NumArtiste || '/' || NumPhoto || '/' || NomPhoto FROM GalerieArtiste WHERE CodeArtiste = 1 ORDER BY "
          "NumPhoto",
          "1/1/j1.jpg,1/2/j2.jpg,1/3/j3.jpg");
    ligne("a director's gallery is not an actor's", "SELECT NomPhoto FROM GalerieArtiste WHERE CodeArtiste = 2",
          "tg.jpg");
    ligne("countries in use, as languages too, stay; the others go",
          "SELECT NPays FROM Pays WHERE NPays IN (2, 20, 79, 80, 81, 120) ORDER BY NPays", "20,79,80,81");
    ligne("a merged country is renumbered in every language column",
          "SELECT (SELECT group_concat(NPays) FROM (SELECT NPays FROM PaysFilms ORDER BY NFilm)) || '|' || (SELECT "
          "group_concat(NSousTitre) FROM (SELECT NSousTitre FROM SousTitreFilms ORDER BY NFilm)) || '|' || (SELECT "
          "group_concat(NLangue) FROM (SELECT NLangue FROM TSonoreFilms ORDER BY NFilm)) || '|' || (SELECT "
          "group_concat(NLangue) FROM (SELECT NLangue FROM LangueFilms ORDER BY NFilm))",
          "20,20|79,20|80,20|20,81");
    ligne("sound formats no film uses stay", "SELECT count(*) FROM TSonore WHERE NTSonore BETWEEN 2 AND 12", "11");
    ligne("a merged sound format is renumbered in both track tables",
          "SELECT (SELECT group_concat(NtSonore) FROM (SELECT NtSonore FROM TSonoreFilms ORDER BY NFilm)) || '|' || "
          "(SELECT group_concat(NtSonore) FROM (SELECT NtSonore FROM LangueFilms ORDER BY NFilm)) || '|' || (SELECT "
          "count(*) FROM TSonore WHERE NTSonore = 13)",
          "2,1|1,1|0");
    ligne("a medium too short is stretched", "SELECT dtotale || '/' || drestante FROM Support WHERE NSupport = 1",
          "195/0");
    ligne("a film at half speed counts half", "SELECT dtotale || '/' || drestante FROM Support WHERE NSupport = 2",
          "180/35");
    ligne("a medium without length stays so",
          "SELECT quote(dtotale) || quote(drestante) FROM Support WHERE NSupport = 3", "NULLNULL");
    ligne("types of medium of lost films go", "SELECT NFilm FROM TSupportFilms", "1");
}

void TestReparationCatalogue::reparation()
{
    QFETCH(QString, requete);
    QFETCH(QString, attendu);
    Base base = Base::ouvrir(m_catalogue);
    QCOMPARE(Valeur(base, requete), attendu);
}

// A catalogue of an older version may lack a table: its repair does nothing, and entries
// whose link table is missing are kept (nothing tells they are unused).
void TestReparationCatalogue::tablesAbsentes()
{
    const QString chemin = CopierCatalogueVide(m_env.racine() + QStringLiteral("/ancien.ctg"));
    QVERIFY(!chemin.isEmpty());
    Base base = Base::ouvrir(chemin);
    QVERIFY(base.executer(QStringLiteral("DROP TABLE Bonus")));
    QVERIFY(base.executer(QStringLiteral("DROP TABLE GenreFilms")));
    QVERIFY(base.executer(QStringLiteral("DROP TABLE GalerieArtiste")));
    QVERIFY(ReparerDatabaseTotal(base, QStringLiteral("bonus")));
    QVERIFY(ReparerDatabaseTotal(base, QStringLiteral("genre")));
    QVERIFY(ReparerDatabaseTotal(base, QStringLiteral("acteur")));
    QCOMPARE(Valeur(base, QStringLiteral("SELECT count(*) FROM Genre")), QStringLiteral("30"));
}

QTEST_GUILESS_MAIN(TestReparationCatalogue)
#include "tst_reparationcatalogue.moc"
