// The reference bases as shipped, imported into a catalogue made from NEW.Z.

#include "Base.h"
#include "BasesReference.h"
#include "DossierProgramme.h"
#include "ImportFilm.h"
#include "Libelles.h"
#include "OutilsReference.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTest>

// Lets the search option be a column in the title table below.
Q_DECLARE_METATYPE(OptionRecherche)

namespace {

// A name once accents, case, blanks and punctuation are set aside: "Suède" and "Suede",
// "Warner Bros" and "Warner Bros." fold alike.
QString Replie(const QString &nom)
{
    QString r;
    // Canonical decomposition splits "è" into "e" and a combining accent. The accent is neither
    // letter nor number, so the filter drops it along with blanks and full stops: "Warner Bros."
    // becomes "warnerbros". A name made only of punctuation folds to an empty string.
    for (const QChar c : nom.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber())
            r += c.toCaseFolded();
    return r;
}

} // namespace

class TestDonneesLivrees : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other tests and fills the catalogue they all read. If it fails, Qt Test
    // skips the rest, so they can rely on every import having succeeded.
    void initTestCase();
    void titresZone1_data();
    void titresZone1();
    void zone2AtteintChaqueTable();
    void nomsEcritsCommeNewZ_data();
    void nomsEcritsCommeNewZ();
    void aucunQuasiDoublon_data();
    void aucunQuasiDoublon();

private:
    void importer(BaseReference quelle, const QString &id, const QString &zone);

    // Must stay declared before m_dossier, whose initialiser asks it for the program folder;
    // members are built in declaration order.
    EnvironnementTest m_env;
    DossierProgramme m_dossier{m_env.dossierProgramme()};
    QString m_catalogue;
    // Number of the last zone-2 film imported, used as an upper bound to pick out the zone-2 rows.
    // This needs zone 2 to be imported first and the film numbers to grow with each import.
    qint64 m_dernierFilmZone2 = 0;
    QHash<QString, qint64> m_maxNewZ; // highest number of each lookup table in NEW.Z
};

// Reads one film from a reference base and inserts it into the catalogue. A warning counts as a
// failure, just like a refused import. The QVERIFY2 macros only leave this method, so a caller has
// to check currentTestFailed() itself.
void TestDonneesLivrees::importer(BaseReference quelle, const QString &id, const QString &zone)
{
    const ResultatLecture lecture = ChercherDataZone(m_dossier, id, quelle, PageLecture::SaisieAuto);
    QVERIFY2(lecture.ok, qPrintable(lecture.erreur));
    const ResultatImport r = InsererFilmZone(m_dossier, lecture.film, zone, PageImport::BasesReference);
    QVERIFY2(r.reussi && r.avertissements.isEmpty(), qPrintable(lecture.film.saisie[kChampTitre] + QLatin1String(": ") +
                                                                r.message + r.avertissements.join(QLatin1Char(' '))));
    if (quelle == BaseReference::Zone2)
        m_dernierFilmZone2 = r.nFilm;
}

// Every zone-2 film, then one zone-1 film for each of its distributors.
void TestDonneesLivrees::initTestCase()
{
    QVERIFY(m_dossier.amorcer(DossierLivreTest()));
    DeclarationLibelles::ChargerLibelles(m_dossier);
    m_catalogue = CopierCatalogueVide(m_dossier.fichier(QStringLiteral("Video.ctg")));
    QVERIFY(!m_catalogue.isEmpty());
    {
        // The highest numbers must be read before the first import, otherwise names added by the
        // imports would pass for names of NEW.Z. The block ends the life of this catalogue object
        // before the imports start.
        Base catalogue = Base::ouvrir(m_catalogue);
        // Only the first entry spells out std::pair; the others take their type from it.
        for (const auto &[table, numero] : {std::pair{"Pays", "NPays"},
                                            {"Genre", "NGenre"},
                                            {"TSonore", "NTSonore"},
                                            {"FormatCinema", "NFormatCinema"}})
            m_maxNewZ.insert(
                QLatin1String(table),
                catalogue.valeur(QStringLiteral("SELECT max(%1) FROM %2").arg(numero, table)).toLongLong());
    }

    const ResultatRecherche zone2 =
        RechercherFilms(m_dossier, BaseReference::Zone2, QString(), OptionRecherche::Contenant);
    // The minimum size keeps an empty or truncated result from passing, since the loop below would
    // then check little or nothing.
    QVERIFY(zone2.erreurs.isEmpty() && zone2.films.size() > 100);
    for (const FilmResultat &film : zone2.films) {
        importer(BaseReference::Zone2, IdDeCle(film.cle), QStringLiteral("2"));
        // Stops at the first film that fails, so that its message is not followed by one for each
        // later film.
        if (QTest::currentTestFailed())
            return;
    }

    Base zone1 = OuvrirBase(m_dossier, BaseReference::Zone1);
    // Grouping by Num and taking the smallest film number gives one film per value: if films 12,
    // 30 and 51 shared a Num, only 12 would be imported. The ids are copied into a list, so the
    // base can be closed before importer() reads from it film by film.
    const QStringList films = Textes(zone1.requete(QStringLiteral("SELECT min(NFilm) FROM studiodvd GROUP BY Num")));
    zone1.fermer();
    QVERIFY(films.size() > 100);
    for (const QString &id : films) {
        importer(BaseReference::Zone1, id, QStringLiteral("1"));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestDonneesLivrees::titresZone1_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<OptionRecherche>("option");
    QTest::addColumn<QString>("titre");
    QTest::newRow("amélie") << "amélie" << OptionRecherche::Contenant << "Le Fabuleux destin d'Amélie Poulain";
    QTest::newRow("la môme") << "la môme" << OptionRecherche::CommencantPar << "La Môme";
    // The capitals are accented too, so ignoring case has to work beyond the ASCII letters.
    QTest::newRow("déjà vu") << "DÉJÀ VU" << OptionRecherche::CommencantPar << "Déjà Vu";
    QTest::newRow("noël") << "noël" << OptionRecherche::Finissant << "Joyeux Noël";
    QTest::newRow("2½") << "2½" << OptionRecherche::Contenant << "The Naked Gun 2½: The Smell of Fear";
    // Characters that were never garbled stay as they are.
    QTest::newRow("alien³") << "alien³" << OptionRecherche::CommencantPar << "Alien³";
    QTest::newRow("ri¢h") << "ri¢h" << OptionRecherche::Finissant << "Ri¢hie Ri¢h";
}

void TestDonneesLivrees::titresZone1()
{
    QFETCH(QString, texte);
    QFETCH(OptionRecherche, option);
    QFETCH(QString, titre);
    const ResultatRecherche r = RechercherFilms(m_dossier, BaseReference::Zone1, texte, option);
    QStringList titres;
    for (const FilmResultat &f : r.films)
        titres << f.texte;
    // Other films may match the same text, so the title only has to be among the results; on
    // failure the message lists what was found.
    QVERIFY2(titres.contains(titre), qPrintable(titres.join(QLatin1String(" | "))));
}

void TestDonneesLivrees::zone2AtteintChaqueTable()
{
    Base catalogue = Base::ouvrir(m_catalogue);
    // A table name cannot be a bound parameter and is therefore written into the query, while the
    // film number is bound. Each table needs at least one zone-2 row, which shows that the import
    // reaches it.
    for (const char *table :
         {"Film", "LFilms", "TSupportFilms", "SupportFilms", "PaysFilms", "DistrFilms", "GenreFilms", "BonusFilms",
          "ActeurFilms", "RealisFilms", "SousTitreFilms", "LangueFilms", "TSonoreFilms", "FormatCinemaFilms"})
        QVERIFY2(catalogue
                         .valeur(QStringLiteral("SELECT count(*) FROM %1 WHERE NFilm <= ?").arg(QLatin1String(table)),
                                 {m_dernierFilmZone2})
                         .toInt() > 0,
                 table);
    QVERIFY(catalogue
                .valeur(QStringLiteral("SELECT count(*) FROM LFilms WHERE Commentaire <> '' AND NFilm <= ?"),
                        {m_dernierFilmZone2})
                .toInt() > 0);

    // Every cover named, front and back, is a picture in the program folder.
    int dos = 0;
    Requete couvertures =
        catalogue.requete(QStringLiteral("SELECT Photo1, Photo2 FROM LFilms WHERE NFilm <= ?"), {m_dernierFilmZone2});
    while (couvertures.suivant()) {
        // The front cover is required for each of these films: an empty path does not exist as a
        // file and fails here. An empty back cover is accepted and skipped.
        QVERIFY(QFile::exists(couvertures.valeur(0).toString()));
        const QString verso = couvertures.valeur(1).toString();
        if (verso.isEmpty())
            continue;
        QVERIFY2(verso.startsWith(m_env.dossierProgramme()) && QFile::exists(verso), qPrintable(verso));
        ++dos;
    }
    // Without this count, the test would also pass if no film had a back cover at all.
    QVERIFY(dos > 0);
}

void TestDonneesLivrees::nomsEcritsCommeNewZ_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("numero");
    QTest::newRow("pays et langues") << "Pays"
                                     << "NPays";
    QTest::newRow("genres") << "Genre"
                            << "NGenre";
    QTest::newRow("types de son") << "TSonore"
                                  << "NTSonore";
    QTest::newRow("formats") << "FormatCinema"
                             << "NFormatCinema";
}

// The countries, languages, genres, sound types and formats of the shipped films are those of NEW.Z.
void TestDonneesLivrees::nomsEcritsCommeNewZ()
{
    QFETCH(QString, table);
    QFETCH(QString, numero);
    Base catalogue = Base::ouvrir(m_catalogue);
    // Rows numbered above the recorded maximum were added by the imports. Joining their names and
    // comparing with an empty string makes a failure show the names themselves. A table added to
    // the data rows must also be recorded in initTestCase(), because a missing entry reads as 0
    // and every name would then count as new.
    QCOMPARE(Textes(catalogue.requete(QStringLiteral("SELECT Nom FROM %1 WHERE %2 > ?").arg(table, numero),
                                      {m_maxNewZ.value(table)}))
                 .join(QLatin1String(" | ")),
             QString());
}

void TestDonneesLivrees::aucunQuasiDoublon_data()
{
    QTest::addColumn<QString>("table");
    // Distr and Bonus are checked here but not against NEW.Z: the films may add names to them, as
    // long as no two differ merely in spelling.
    for (const char *table : {"Pays", "Distr", "Genre", "Bonus", "TSonore", "FormatCinema"})
        QTest::newRow(table) << QString::fromLatin1(table);
}

void TestDonneesLivrees::aucunQuasiDoublon()
{
    QFETCH(QString, table);
    Base catalogue = Base::ouvrir(m_catalogue);
    QHash<QString, QString> vus;
    QStringList doublons;
    for (const QString &nom : Textes(catalogue.requete(QStringLiteral("SELECT Nom FROM %1").arg(table)))) {
        const QString cle = Replie(nom);
        // An exact repeat is reported as well, since it folds to the same key. The insert below
        // replaces the stored name, so a third variant is paired with the second: "Suède / Suede",
        // then "Suede / suede".
        if (vus.contains(cle))
            doublons << vus.value(cle) + QLatin1String(" / ") + nom;
        vus.insert(cle, nom);
    }
    QCOMPARE(doublons.join(QLatin1String(" | ")), QString());
}

// A QCoreApplication is enough, as the covers are only looked up on disk and no image is loaded
// here.
QTEST_GUILESS_MAIN(TestDonneesLivrees)
#include "tst_donneeslivrees.moc"
