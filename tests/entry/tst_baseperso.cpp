/*
 * Checks how films are copied into the personal base "Perso.qpl" and removed from it. init()
 * prepares the bases and puts one film in each zone base; AjouterBasePerso then copies from such a
 * base, or from a FilmTrouve filled in by the test. A film becomes a DVD row, names in shared
 * tables, and link rows joining the two, which perso() and noms() read back. One test takes a
 * personal film on into the catalogue "Video.ctg", and the last two cover deletion and refused
 * operations.
 */
#include "BasePerso.h"
#include "DossierProgramme.h"
#include "Libelles.h"
#include "OutilsReference.h"

#include <QDir>
#include <QTest>

class TestBasePerso : public QObject {
    Q_OBJECT
private slots:
    void init();
    void deuxCopiesPartagentLeursNoms();
    void copieZone1();
    void copieServiceFiches();
    void copieCaptureWeb();
    void filmPersonnelImporte();
    void suppression();
    void echecs();

private:
    DossierProgramme dossier() const { return DossierProgramme(m_env.dossierProgramme()); }
    QString chemin(const char *nom) const { return m_env.dossierProgramme() + QLatin1Char('/') + QLatin1String(nom); }
    QVariant perso(const QString &sql, const QVariantList &valeurs = {});
    QStringList noms(const TableNomsReference &genre, qint64 nFilm);

    EnvironnementTest m_env;
};

void TestBasePerso::init()
{
    // The bases are prepared again before each test, which is what lets the tests expect exact
    // film numbers and row counts whatever ran before.
    QVERIFY(PreparerBasesVides(m_env.dossierProgramme()));
    // Link rows give the name's number first, then the film's number as text. Some values carry
    // blanks on purpose, such as ' anglais ' and ' Version restaurée ', to show what the copy does
    // with them. The NULL genre is linked to no film.
    QVERIFY(Executer(chemin("DvdZone2.dvd"), QStringLiteral(R"(
        INSERT INTO DVD VALUES (12, 'Le Mépris', '103 min', 'Le Mépris', '1963', 'covers/zone2/0012.jpg', ' ',
                                ' Version restaurée ', 'Un scénariste à Rome.');
        INSERT INTO realis VALUES (1, 'Jean-Luc Godard');
        INSERT INTO realisdvd VALUES (1, '12');
        INSERT INTO acteur VALUES (1, 'Michel Piccoli'), (2, 'Brigitte Bardot');
        INSERT INTO acteurdvd VALUES (1, '12'), (2, '12');
        INSERT INTO soustitre VALUES (3, ' anglais ');
        INSERT INTO soustitredvd VALUES (3, '12');
        INSERT INTO audio VALUES (1, 'Français - Mono');
        INSERT INTO audiodvd VALUES (1, '12');
        INSERT INTO inter VALUES (1, 'Bande-annonce');
        INSERT INTO interdvd VALUES (1, '12');
        INSERT INTO Genre VALUES (1, 'Drame'), (2, NULL);
        INSERT INTO Genredvd VALUES (1, '12');
        INSERT INTO distr VALUES (1, 'StudioCanal');
        INSERT INTO distrdvd VALUES (1, '12');
        INSERT INTO video VALUES (1, '2.35:1');
        INSERT INTO videodvd VALUES (1, '12');
        INSERT INTO pays VALUES (1, 'France'), (2, 'Italie');
        INSERT INTO paysdvd VALUES (1, '12'), (2, '12');
    )")));
    // A zone 1 film has just five columns, with no photos or story texts. Its publisher sits in
    // studio instead of distr, and its link rows hold the film number as an integer.
    QVERIFY(Executer(chemin("DvdZone1.dvd"), QStringLiteral(R"(
        INSERT INTO DVD VALUES (5, 'Inception', '147 min', 'Inception', '2010');
        INSERT INTO realis VALUES (1, 'Christopher Nolan');
        INSERT INTO realisdvd VALUES (1, 5);
        INSERT INTO studio VALUES (3, 'Warner Bros.');
        INSERT INTO studiodvd VALUES (3, 5);
    )")));
}

// Opens the base for each call, so a test can query it between two copies without holding a
// connection of its own.
QVariant TestBasePerso::perso(const QString &sql, const QVariantList &valeurs)
{
    Base base = Base::ouvrir(chemin("Perso.qpl"));
    return base.valeur(sql, valeurs);
}

// Returns the names linked to one film, going from the link rows to the name table described by
// genre. Sorting on the link's rowid gives the order in which the links were added, so callers can
// compare ordered lists.
QStringList TestBasePerso::noms(const TableNomsReference &genre, qint64 nFilm)
{
    Base base = Base::ouvrir(chemin("Perso.qpl"));
    // Table and column names cannot be bound as values, so arg() inserts them into the text, while
    // the film number is bound, as text.
    Requete r = base.requete(
        QStringLiteral("SELECT t.Nom FROM %1 l JOIN %2 t ON t.%3 = l.Num WHERE l.NFilm = ? ORDER BY l.rowid")
            .arg(QLatin1String(genre.lien), QLatin1String(genre.table), QLatin1String(genre.idAutres)),
        {QString::number(nFilm)});
    QStringList t;
    while (r.suivant())
        t << r.valeur(0).toString();
    return t;
}

void TestBasePerso::deuxCopiesPartagentLeursNoms()
{
    // The entry is in place before any copy, under number 5, while the zone base calls its own 3.
    // The copy must therefore match by name and not by number.
    QVERIFY(Executer(chemin("Perso.qpl"), QStringLiteral("INSERT INTO soustitre VALUES (5, 'Anglais');")));
    // The blank before 12 is deliberate: both spellings of the number must find the same film.
    const ResultatCopie premiere = AjouterBasePerso(dossier(), BaseReference::Zone2, QStringLiteral(" 12"));
    const ResultatCopie seconde = AjouterBasePerso(dossier(), BaseReference::Zone2, QStringLiteral("12"));
    QVERIFY2(premiere.reussi, qPrintable(premiere.erreur));
    QCOMPARE(premiere.nFilm, 1);
    QCOMPARE(seconde.nFilm, 2);
    // Two copies of the same film make two DVD rows and two links to the director, but the
    // director's name is stored once.
    QCOMPARE(perso(QStringLiteral("SELECT count(*) FROM realis")).toInt(), 1);
    QCOMPARE(perso(QStringLiteral("SELECT count(*) FROM acteur")).toInt(), 2);
    QCOMPARE(perso(QStringLiteral("SELECT count(*) FROM realisdvd")).toInt(), 2);
    // A subtitle language that differs only in case and blanks is the one already there.
    QCOMPARE(perso(QStringLiteral("SELECT count(*) FROM soustitre")).toInt(), 1);
    // The spelling already in the personal base wins over the ' anglais ' of the zone base.
    QCOMPARE(noms(kNomsSousTitres, 2), QStringList{QStringLiteral("Anglais")});

    QCOMPARE(noms(kNomsActeurs, 2), (QStringList{QStringLiteral("Michel Piccoli"), QStringLiteral("Brigitte Bardot")}));
    QCOMPARE(noms(kNomsGenres, 1), QStringList{QStringLiteral("Drame")});
    QCOMPARE(noms(kNomsDistributeurs, 1), QStringList{QStringLiteral("StudioCanal")});
    QCOMPARE(noms(kNomsFormats, 1), QStringList{QStringLiteral("2.35:1")});
    QCOMPARE(noms(kNomsAudio, 1), QStringList{QStringLiteral("Français - Mono")});
    QCOMPARE(noms(kNomsBonus, 1), QStringList{QStringLiteral("Bande-annonce")});
    QCOMPARE(noms(kNomsPays, 1), (QStringList{QStringLiteral("France"), QStringLiteral("Italie")}));
    Base base = Base::ouvrir(chemin("Perso.qpl"));
    Requete dvd =
        base.requete(QStringLiteral("SELECT Titre, Duree, Photo1, histoire1, histoire2 FROM DVD WHERE NFilm = 1"));
    QVERIFY(dvd.suivant());
    QCOMPARE(dvd.valeur(1).toString(), QStringLiteral("103 min"));
    QCOMPARE(dvd.valeur(2).toString(), QStringLiteral("covers/zone2/0012.jpg"));
    // A story text loses its outer blanks and then gets one at the end: ' Version restaurée '
    // comes back without its first blank, and the second text, stored without a final blank, gains
    // one.
    QCOMPARE(dvd.valeur(3).toString(), QStringLiteral("Version restaurée "));
    QCOMPARE(dvd.valeur(4).toString(), QStringLiteral("Un scénariste à Rome. "));
}

void TestBasePerso::copieZone1()
{
    const ResultatCopie r = AjouterBasePerso(dossier(), BaseReference::Zone1, QStringLiteral("5"));
    QVERIFY(r.reussi);
    // The two photos and two story texts missing from zone 1 each become one blank, hence four
    // blanks before the bar. Joining with || would give NULL if one of them were NULL, so this
    // rules that out too.
    QCOMPARE(
        perso(QStringLiteral("SELECT Photo1 || Photo2 || histoire1 || histoire2 || '|' || Duree FROM DVD")).toString(),
        QStringLiteral("    |147 min"));
    // The zone 1 studio ends up among the distributors of the personal base.
    QCOMPARE(noms(kNomsDistributeurs, r.nFilm), QStringList{QStringLiteral("Warner Bros.")});
    QCOMPARE(noms(kNomsRealisateurs, r.nFilm), QStringList{QStringLiteral("Christopher Nolan")});
    // Counts cannot be negative, so a sum of 0 means that both link tables are empty: this film
    // has no genre or country, and no blank entry is linked in their place.
    QCOMPARE(perso(QStringLiteral("SELECT count(*) FROM Genredvd")).toInt() +
                 perso(QStringLiteral("SELECT count(*) FROM paysdvd")).toInt(),
             0);
}

void TestBasePerso::copieServiceFiches()
{
    FilmTrouve film;
    film.saisie[kChampTitre] = QStringLiteral("Le Grand Blond");
    film.saisie[kChampDuree] = QStringLiteral("1h30");
    film.saisie[kChampTitreOriginal] = QStringLiteral("  ");
    // Slash, comma and backslash all separate genres. The backslash at the end must not add an
    // empty fourth name to the three expected.
    film.saisie[kChampGenre] = QStringLiteral("Comédie/Policier,Espionnage\\");
    film.saisie[kChampPays] = QStringLiteral("Français");
    // For this page the directors and actors come from the lists, whereas copieCaptureWeb()
    // supplies them as text fields to be split.
    film.liste[kListeRealisateurs] = {QStringLiteral("Yves Robert")};
    film.liste[kListeActeurs] = {QStringLiteral("Pierre Richard"), QStringLiteral("Jean-Pierre L'Oiseau")};
    film.photo1 = QStringLiteral("/covers/blond.jpg");
    const ResultatCopie r = AjouterBasePerso(dossier(), film, PageImport::ServiceFiches);
    QVERIFY2(r.reussi, qPrintable(r.erreur));
    QCOMPARE(noms(kNomsGenres, r.nFilm),
             (QStringList{QStringLiteral("Comédie"), QStringLiteral("Policier"), QStringLiteral("Espionnage")}));
    QCOMPARE(noms(kNomsPays, r.nFilm), QStringList{QStringLiteral("Français")});
    // An empty publisher still links the film, to an entry named with a blank.
    QCOMPARE(noms(kNomsDistributeurs, r.nFilm), QStringList{QStringLiteral(" ")});
    // "1h30" is stored as 90 minutes (60 + 30), the original title made of two blanks shrinks to
    // one, and the second photo, never set, becomes a blank.
    QCOMPARE(perso(QStringLiteral("SELECT Duree || '|' || TitreOriginal || '|' || Photo1 || '|' || Photo2 FROM DVD"))
                 .toString(),
             QStringLiteral("90| |/covers/blond.jpg| "));

    // The next copy finds the name with its apostrophe again.
    film.liste[kListeActeurs] = {QStringLiteral("jean-pierre l'oiseau")};
    // The lower-case name must find the actor stored by the first copy, so noms() gives back the
    // first spelling and the table stays at two actors. The blank publisher is reused in the same
    // way, leaving one row in distr.
    const ResultatCopie r2 = AjouterBasePerso(dossier(), film, PageImport::ServiceFiches);
    QCOMPARE(noms(kNomsActeurs, r2.nFilm), QStringList{QStringLiteral("Jean-Pierre L'Oiseau")});
    QCOMPARE(perso(QStringLiteral("SELECT count(*) FROM acteur")).toInt(), 2);
    QCOMPARE(perso(QStringLiteral("SELECT count(*) FROM distr")).toInt(), 1);
}

void TestBasePerso::copieCaptureWeb()
{
    FilmTrouve film;
    film.saisie[kChampTitre] = QStringLiteral("Capturé");
    // Names typed in one field are split into separate entries: "A/B" gives A and B, and "C, D"
    // gives C and D without the blank that follows the comma.
    film.saisie[kChampRealisateurs] = QStringLiteral("A/B");
    film.saisie[kChampActeurs] = QStringLiteral("C, D");
    film.saisie[kChampFormatsCinema] = QStringLiteral("1.85:1");
    film.saisie[kChampEditeur] = QStringLiteral("Pathé");
    const ResultatCopie r = AjouterBasePerso(dossier(), film, PageImport::CaptureWeb);
    QVERIFY(r.reussi);
    QCOMPARE(noms(kNomsRealisateurs, r.nFilm), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    QCOMPARE(noms(kNomsActeurs, r.nFilm), (QStringList{QStringLiteral("C"), QStringLiteral("D")}));
    QCOMPARE(noms(kNomsAudio, r.nFilm), QStringList{QStringLiteral(" ")}); // empty languages field
    QCOMPARE(noms(kNomsFormats, r.nFilm), QStringList{QStringLiteral("1.85:1")});
    QCOMPARE(noms(kNomsDistributeurs, r.nFilm), QStringList{QStringLiteral("Pathé")});
    // Neither story text was set, so each is stored as a single blank around the bar.
    QCOMPARE(perso(QStringLiteral("SELECT histoire1 || '|' || histoire2 FROM DVD")).toString(), QStringLiteral(" | "));

    // The pages without a copy of their own are refused, not silently ignored.
    QVERIFY(!AjouterBasePerso(dossier(), film, PageImport::Facile).reussi);
}

void TestBasePerso::filmPersonnelImporte()
{
    // InsererFilmZone writes into this catalogue further down, so an empty one has to be in the
    // program folder first.
    QVERIFY(!CopierCatalogueVide(chemin("Video.ctg")).isEmpty());
    // From here on the film is known by the number it received in the personal base, not by the 12
    // of the zone base.
    const qint64 n = AjouterBasePerso(dossier(), BaseReference::Zone2, QStringLiteral("12")).nFilm;
    const ResultatLecture lecture =
        ChercherDataZone(dossier(), QString::number(n), BaseReference::Personnelle, PageLecture::SaisieAuto);
    QVERIFY(lecture.ok);
    // The two linked countries are read back as one text joined by a comma. The import splits it
    // again, which gives the two PaysFilms rows counted below.
    QCOMPARE(lecture.film.saisie[kChampPays], QStringLiteral("France,Italie"));
    const ResultatImport r = InsererFilmZone(dossier(), lecture.film, QStringLiteral("1"), PageImport::BasesReference);
    QVERIFY(r.reussi);
    Base catalogue = Base::ouvrir(chemin("Video.ctg"));
    QCOMPARE(catalogue.valeur(QStringLiteral("SELECT count(*) FROM ActeurFilms WHERE NFilm = ?"), {r.nFilm}).toInt(),
             2);
    QCOMPARE(catalogue.valeur(QStringLiteral("SELECT count(*) FROM PaysFilms WHERE NFilm = ?"), {r.nFilm}).toInt(), 2);
    QCOMPARE(catalogue.valeur(QStringLiteral("SELECT count(*) FROM BonusFilms WHERE NFilm = ?"), {r.nFilm}).toInt(), 1);
    // The film began in the zone 2 base, yet the support is in zone 1, matching the "1" handed to
    // InsererFilmZone.
    QCOMPARE(catalogue.valeur(QStringLiteral("SELECT Zone FROM Support")).toInt(), 1);
    // The cover kept relative to the program folder is found in it.
    QCOMPARE(catalogue.valeur(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = ?"), {r.nFilm}).toString(),
             m_env.dossierProgramme() + QStringLiteral("/covers/zone2/0012.jpg"));
}

void TestBasePerso::suppression()
{
    const qint64 n = AjouterBasePerso(dossier(), BaseReference::Zone2, QStringLiteral("12")).nFilm;
    // The zone 2 film has no row of this kind, so one is added by hand; otherwise the count of 0
    // after the deletion would prove nothing for this table.
    QVERIFY(Executer(chemin("Perso.qpl"), QStringLiteral("INSERT INTO CinemaDvd VALUES (1, '%1');").arg(n)));
    // The second copy shares its names with the first, so it would show at once if the deletion
    // removed names still in use.
    const qint64 autre = AjouterBasePerso(dossier(), BaseReference::Zone2, QStringLiteral("12")).nFilm;
    QVERIFY(SupprimerFilmPerso(dossier(), QString::number(n)));
    Base base = Base::ouvrir(chemin("Perso.qpl"));
    // No link of the deleted film may remain in these tables. The table name is inserted into the
    // text and the film number bound as text, as in noms().
    for (const char *lien : {"acteurdvd", "audiodvd", "CinemaDvd", "distrdvd", "Genredvd", "interdvd", "paysdvd",
                             "realisdvd", "soustitredvd", "videodvd"})
        QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM %1 WHERE NFilm = ?").arg(QLatin1String(lien)),
                             {QString::number(n)})
                     .toInt(),
                 0);
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM DVD")).toInt(), 1);
    QCOMPARE(noms(kNomsActeurs, autre).size(), 2); // the other film and the names stay
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM acteur")).toInt(), 2);
}

void TestBasePerso::echecs()
{
    // A film the zone base does not hold, and a personal film, are not copied.
    QVERIFY(!AjouterBasePerso(dossier(), BaseReference::Zone2, QStringLiteral("77")).reussi);
    QVERIFY(!AjouterBasePerso(dossier(), BaseReference::Personnelle, QStringLiteral("1")).reussi);
    // A refused copy must not leave a DVD row behind.
    QCOMPARE(perso(QStringLiteral("SELECT count(*) FROM DVD")).toInt(), 0);

    // With the base gone, copying and deleting must both fail and give a message, and the copy's
    // message must name the file.
    QVERIFY(QFile::remove(chemin("Perso.qpl")));
    const ResultatCopie r = AjouterBasePerso(dossier(), BaseReference::Zone2, QStringLiteral("12"));
    QVERIFY(!r.reussi);
    QVERIFY(r.erreur.contains(QLatin1String("Perso.qpl")));
    QString erreur;
    QVERIFY(!SupprimerFilmPerso(dossier(), QStringLiteral("1"), &erreur));
    QVERIFY(!erreur.isEmpty());
    // Neither call may create the base again: an empty file left there would hide that the real
    // one is missing.
    QVERIFY(!QFile::exists(chemin("Perso.qpl")));
}

QTEST_GUILESS_MAIN(TestBasePerso)
#include "tst_baseperso.moc"
