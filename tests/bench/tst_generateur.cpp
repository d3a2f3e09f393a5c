/*
 * Generates catalogue files under the root of m_env with GenererCatalogue, then opens them through
 * Base and checks them in SQL. One test looks at row counts, ratios and links in a catalogue of
 * 200 films. The other compares the titles of small catalogues to show that they follow the seed.
 */
#include "Base.h"
#include "GenerateurCatalogue.h"
#include "OutilsTest.h"

#include <QTest>

class TestGenerateur : public QObject {
    Q_OBJECT
private slots:
    void catalogueRealiste();
    void memeGraineMemeCatalogue();

private:
    EnvironnementTest m_env;
};

void TestGenerateur::catalogueRealiste()
{
    const QString chemin = m_env.racine() + QStringLiteral("/g.ctg");
    QVERIFY(GenererCatalogue(chemin, 200));
    Base base = Base::ouvrir(chemin);
    auto compte = [&base](const char *sql) { return base.valeur(QString::fromUtf8(sql)).toDouble(); };
    QCOMPARE(compte("SELECT count(*) FROM Film"), 200.0);
    QCOMPARE(compte("SELECT count(*) FROM LFilms f JOIN Film USING (NFilm)"), 200.0);
    // The average must lie strictly between 8.5 and 11.5, so 1701 to 2299 rows pass for 200 films.
    QVERIFY(qAbs(compte("SELECT count(*) FROM ActeurFilms") / 200 - 10) < 1.5);
    QVERIFY(compte("SELECT min(c) FROM (SELECT count(*) c FROM RealisFilms GROUP BY NFilm)") >= 1);
    QVERIFY(compte("SELECT max(c) FROM (SELECT count(*) c FROM RealisFilms GROUP BY NFilm)") <= 2);
    QCOMPARE(compte("SELECT count(*) FROM GenreFilms"), 400.0);
    QCOMPARE(compte("SELECT count(DISTINCT NFilm) FROM SupportFilms"), 200.0);
    QCOMPARE(compte("SELECT count(*) FROM TSonoreFilms"), compte("SELECT count(*) FROM LangueFilms"));
    // Every link points at an existing entry.
    QCOMPARE(compte("SELECT count(*) FROM ActeurFilms WHERE NActeur NOT IN (SELECT NActeur FROM Acteur)"), 0.0);
    QCOMPARE(compte("SELECT count(*) FROM PaysFilms WHERE NPays NOT IN (SELECT NPays FROM Pays)"), 0.0);
    QCOMPARE(compte("SELECT max(length(TFilm)) <= 50 FROM LFilms"), 1.0);
    // Equal counts mean that no two actors share a name and that none is NULL, since
    // count(DISTINCT) skips NULL.
    QCOMPARE(compte("SELECT count(*) FROM Acteur"), compte("SELECT count(DISTINCT Nom) FROM Acteur"));
}

void TestGenerateur::memeGraineMemeCatalogue()
{
    auto titres = [this](const QString &nom, quint32 graine) {
        const QString chemin = m_env.racine() + QLatin1Char('/') + nom;
        if (!GenererCatalogue(chemin, 30, graine))
            return QString();
        Base base = Base::ouvrir(chemin);
        return base.valeur(QStringLiteral("SELECT group_concat(TFilm, '|') FROM LFilms")).toString();
    };
    const QString a = titres(QStringLiteral("a.ctg"), 7);
    // A failed generation gives an empty string. Without this check two failures would compare
    // equal on the next line.
    QVERIFY(!a.isEmpty());
    QCOMPARE(titres(QStringLiteral("b.ctg"), 7), a);
    QVERIFY(titres(QStringLiteral("c.ctg"), 8) != a);
}

QTEST_GUILESS_MAIN(TestGenerateur)
#include "tst_generateur.moc"
