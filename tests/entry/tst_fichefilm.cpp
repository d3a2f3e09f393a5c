#include "DossierProgramme.h"
#include "FicheFilm.h"
#include "OutilsArchives.h"
#include "OutilsTest.h"
#include "Texte1252.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {

QImage Image(Qt::GlobalColor couleur)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

ContenuFiche FicheExemple(const QString &titre = QStringLiteral("Amélie"))
{
    ContenuFiche c;
    c.titre = titre;
    c.realisateurs = QStringLiteral("Jean-Pierre Jeunet");
    c.annee = QStringLiteral("2001");
    c.pays = QStringLiteral("France");
    c.genre = QStringLiteral("Comédie");
    c.duree = QStringLiteral("2h02");
    c.acteurs = QStringLiteral("Audrey Tautou; Mathieu Kassovitz");
    c.histoire = QStringLiteral("Une jeune serveuse.");
    c.editeur = QStringLiteral("UGC");
    c.titreOriginal = QStringLiteral("Le Fabuleux Destin d'Amélie Poulain");
    c.standard = QStringLiteral("PAL");
    c.langues = QStringLiteral("Français");
    c.formatCinema = QStringLiteral("1.85");
    return c;
}

} // namespace

class TestFicheFilm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void octetsDeLaFiche();
    void lignesSelonImages_data();
    void lignesSelonImages();
    void regleDuTitre_data();
    void regleDuTitre();
    void titreVide();
    void remplacement();
    void lecture_data();
    void lecture();
    void couvertures_data();
    void couvertures();
    void allerRetour();
    void ficheAbsente();
    void couvertureDuService();
    void fichesRefusees_data();
    void fichesRefusees();
    void lignesCoupees();

private:
    QString programme(const QString &nom = {}) const { return m_env.dossierProgramme() + QLatin1Char('/') + nom; }
    EcritureFiche ecrire(const ContenuFiche &contenu, const std::array<QImage, kImagesFiche> &images = {},
                         const QuestionRemplacerFiche &remplacer = {})
    {
        return EcrireFicheFilm(DossierProgramme(m_env.dossierProgramme()), contenu, images, remplacer);
    }

    EnvironnementTest m_env;
};

void TestFicheFilm::init()
{
    QDir(m_env.dossierProgramme()).removeRecursively();
    QVERIFY(QDir().mkpath(m_env.dossierProgramme()));
}

void TestFicheFilm::octetsDeLaFiche()
{
    ContenuFiche contenu = FicheExemple();
    contenu.histoire = QStringLiteral("  Premier paragraphe.\r\nSecond paragraphe.\nTroisième.  ");
    contenu.acteurs = QStringLiteral("\u2022 Audrey Tautou \u2022 Mathieu Kassovitz");
    const EcritureFiche ecriture =
        ecrire(contenu, {Image(Qt::red), Image(Qt::green), Image(Qt::blue), Image(Qt::gray)});
    QCOMPARE(ecriture.etat, EtatFiche::Ecrite);
    QCOMPARE(ecriture.nomFiche, QStringLiteral("Amélie.FILM"));
    QCOMPARE(ecriture.chemin, programme(QStringLiteral("movies/Amélie.FILM")));
    // The form shows the actors as written.
    QCOMPARE(ecriture.acteurs, QStringLiteral(", Audrey Tautou , Mathieu Kassovitz"));

    QStringList attendu{QStringLiteral("Amélie"),
                        QStringLiteral("Jean-Pierre Jeunet"),
                        QStringLiteral("2001"),
                        QStringLiteral("France"),
                        QStringLiteral("Comédie"),
                        QStringLiteral("2h02"),
                        QStringLiteral(", Audrey Tautou , Mathieu Kassovitz"),
                        QStringLiteral("Premier paragraphe.Second paragraphe.Troisième."),
                        QStringLiteral("UGC"),
                        QStringLiteral("Le Fabuleux Destin d'Amélie Poulain")};
    for (int k = 0; k < 4; ++k)
        attendu << programme(QStringLiteral("covers/Amélie_%1.JPG").arg(k));
    attendu << QStringLiteral("PAL") << QStringLiteral("Français") << QStringLiteral("1.85");
    QByteArray octets;
    for (const QString &ligne : attendu)
        octets += VersWindows1252(ligne) + "\r\n";
    QCOMPARE(LireFichierTest(ecriture.chemin), octets);
    QVERIFY(octets.contains("Am\xE9lie\r\n"));

    QCOMPARE(ecriture.couvertures, attendu.mid(10, 4));
    for (const QString &couverture : ecriture.couvertures) {
        QCOMPARE(QImageReader(couverture).format(), QByteArray("jpeg"));
        QCOMPARE(QImage(couverture).size(), QSize(40, 30));
    }
}

void TestFicheFilm::lignesSelonImages_data()
{
    QTest::addColumn<QList<int>>("cadres");
    QTest::addColumn<int>("lignes");
    // A line per frame up to the last picture, empty for an empty frame.
    QTest::newRow("four pictures") << QList<int>{0, 1, 2, 3} << 17;
    QTest::newRow("frames 1 and 2") << QList<int>{0, 1} << 15;
    QTest::newRow("frames 1 and 3") << QList<int>{0, 2} << 16;
    QTest::newRow("frame 4 only") << QList<int>{3} << 17;
    QTest::newRow("no picture") << QList<int>{} << 13;
}

void TestFicheFilm::lignesSelonImages()
{
    QFETCH(QList<int>, cadres);
    QFETCH(int, lignes);
    std::array<QImage, kImagesFiche> images;
    for (int k : cadres)
        images[size_t(k)] = Image(Qt::yellow);
    const EcritureFiche ecriture = ecrire(FicheExemple(QStringLiteral("Brazil")), images);
    QCOMPARE(ecriture.etat, EtatFiche::Ecrite);
    const QStringList lues = DecouperLignes(DepuisWindows1252(LireFichierTest(ecriture.chemin)));
    QCOMPARE(lues.size(), lignes);
    // Frame k's line is line 11 + k, then standard, languages, cinema format.
    for (int k = 0; k < lignes - 13; ++k)
        QCOMPARE(lues[10 + k],
                 cadres.contains(k) ? programme(QStringLiteral("covers/Brazil_%1.JPG").arg(k)) : QString());
    QCOMPARE(lues.mid(lignes - 3),
             (QStringList{QStringLiteral("PAL"), QStringLiteral("Français"), QStringLiteral("1.85")}));
    QCOMPARE(QDir(programme(QStringLiteral("covers"))).entryList(QDir::Files).size(), cadres.size());
}

void TestFicheFilm::regleDuTitre_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("regle");
    QTest::newRow("colon and blank") << QStringLiteral("Alien: le huitième passager")
                                     << QStringLiteral("Alien_ le huitième passager");
    QTest::newRow("slash") << QStringLiteral("AC/DC") << QStringLiteral("AC_DC");
    QTest::newRow("backslash and star") << QStringLiteral("..\\..\\x*") << QStringLiteral(".._.._x_");
    QTest::newRow("outer blanks") << QStringLiteral("  Brazil  ") << QStringLiteral("  Brazil  ");
}

void TestFicheFilm::regleDuTitre()
{
    QFETCH(QString, titre);
    QFETCH(QString, regle);
    const EcritureFiche ecriture = ecrire(FicheExemple(titre), {Image(Qt::red)});
    QCOMPARE(ecriture.etat, EtatFiche::Ecrite);
    QCOMPARE(ecriture.titre, regle);
    const QString nom = regle.trimmed();
    QCOMPARE(ecriture.nomFiche, nom + QStringLiteral(".FILM"));
    // Nothing leaves the two folders; line 1 carries the rule too.
    QCOMPARE(
        QDir(programme(QStringLiteral("movies"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{nom + QStringLiteral(".FILM")});
    QCOMPARE(
        QDir(programme(QStringLiteral("covers"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{nom + QStringLiteral("_0.JPG")});
    QCOMPARE(DecouperLignes(DepuisWindows1252(LireFichierTest(ecriture.chemin))).first(), nom);
}

void TestFicheFilm::titreVide()
{
    bool demande = false;
    const EcritureFiche ecriture = ecrire(FicheExemple(QStringLiteral("   ")), {Image(Qt::red)}, [&](const QString &) {
        demande = true;
        return true;
    });
    QCOMPARE(ecriture.etat, EtatFiche::TitreVide);
    QVERIFY(!demande);
    QVERIFY(QDir(m_env.dossierProgramme()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestFicheFilm::remplacement()
{
    const QByteArray ancien = "Brazil\r\nancienne fiche\r\n";
    QVERIFY(EcrireFichierTest(programme(QStringLiteral("movies/brazil.film")), ancien));
    QStringList questions;
    const auto repondre = [&questions](bool oui) {
        return [&questions, oui](const QString &nom) {
            questions << nom;
            return oui;
        };
    };

    EcritureFiche ecriture = ecrire(FicheExemple(QStringLiteral("Brazil")), {Image(Qt::red)}, repondre(false));
    QCOMPARE(ecriture.etat, EtatFiche::Refusee);
    QCOMPARE(questions, QStringList{QStringLiteral("Brazil.FILM")});
    QCOMPARE(LireFichierTest(programme(QStringLiteral("movies/brazil.film"))), ancien);
    QVERIFY(!QFile::exists(programme(QStringLiteral("covers/Brazil_0.JPG"))));

    // Yes rewrites the sheet already there, whatever the case of its name.
    ecriture = ecrire(FicheExemple(QStringLiteral("Brazil")), {}, repondre(true));
    QCOMPARE(ecriture.etat, EtatFiche::Ecrite);
    QCOMPARE(ecriture.chemin, programme(QStringLiteral("movies/brazil.film")));
    QCOMPARE(QDir(programme(QStringLiteral("movies"))).entryList(QDir::Files), QStringList{"brazil.film"});
    QCOMPARE(DecouperLignes(DepuisWindows1252(LireFichierTest(ecriture.chemin))).size(), 13);
}

void TestFicheFilm::lecture_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("couvertures"); // names in covers
    QTest::addColumn<QStringList>("fin");         // standard, languages, cinema format

    const QStringList dix{"Titre",  "Réal", "1999",     "France",  "Drame",
                          "95 min", "A; B", "Histoire", "Éditeur", "Original"};
    const QStringList fin{"PAL", "Français", "2.35"};
    const QStringList vide{QString(), QString(), QString()};
    QTest::newRow("17 lines") << dix + QStringList{"@a.jpg", "@b.jpg", "@c.jpg", "@d.jpg"} + fin
                              << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"} << fin;
    QTest::newRow("15 lines") << dix + QStringList{"@a.jpg", "@c.jpg"} + fin << QStringList{"a.jpg", "c.jpg"} << fin;
    QTest::newRow("13 lines") << dix + fin << QStringList() << fin;
    QTest::newRow("12 lines: covers only")
        << dix + QStringList{"@a.jpg", "@b.jpg"} << QStringList{"a.jpg", "b.jpg"} << vide;
    QTest::newRow("ten-line service sheet") << dix << QStringList() << vide;
    QTest::newRow("short") << dix.mid(0, 3) << QStringList() << vide;
    // Each cover keeps its line's place; what is no cover leaves its frame empty.
    QTest::newRow("empty lines") << dix + QStringList{QString(), "@b.jpg", QString(), QString(), QString()}
                                 << QStringList{QString(), "b.jpg"} << vide;
    QTest::newRow("empty frame 2") << dix + QStringList{"@a.jpg", QString(), "@c.jpg"} + fin
                                   << QStringList{"a.jpg", QString(), "c.jpg"} << fin;
    QTest::newRow("unknown lines") << dix +
                                          QStringList{"@a.jpg", "n'importe quoi", "@absent.jpg", "@pas-une-image.jpg",
                                                      "@b.jpg"} +
                                          fin
                                   << QStringList{"a.jpg", QString(), QString(), QString(), "b.jpg"} << fin;
}

void TestFicheFilm::lecture()
{
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, couvertures);
    QFETCH(QStringList, fin);
    QVERIFY(QDir().mkpath(programme(QStringLiteral("covers"))));
    for (const char *nom : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        QVERIFY(Image(Qt::red).save(programme(QStringLiteral("covers/")) + QLatin1String(nom), "JPG"));
    QVERIFY(EcrireFichierTest(programme(QStringLiteral("covers/pas-une-image.jpg")), "texte"));
    for (QString &ligne : lignes)
        if (ligne.startsWith(QLatin1Char('@')))
            ligne = programme(QStringLiteral("covers/")) + ligne.mid(1);
    QVERIFY(EcrireLignes8Bits(programme(QStringLiteral("fiche.FILM")), lignes));

    const std::optional<ContenuFiche> lu =
        LireFicheFilm(DossierProgramme(m_env.dossierProgramme()), programme(QStringLiteral("fiche.FILM")));
    QVERIFY(lu);
    const QStringList debut{lu->titre, lu->realisateurs, lu->annee,    lu->pays,    lu->genre,
                            lu->duree, lu->acteurs,      lu->histoire, lu->editeur, lu->titreOriginal};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(debut[i], lignes.value(i));
    QStringList attendues;
    for (const QString &nom : couvertures)
        attendues << (nom.isEmpty() ? QString() : programme(QStringLiteral("covers/")) + nom);
    QCOMPARE(lu->couvertures, attendues);
    QCOMPARE((QStringList{lu->standard, lu->langues, lu->formatCinema}), fin);
}

void TestFicheFilm::couvertures_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("trouve"); // below the program folder, empty for none
    QTest::newRow("full path") << QStringLiteral("@covers/X_0.JPG") << QStringLiteral("covers/X_0.JPG");
    QTest::newRow("Windows program folder")
        << QStringLiteral("C:\\Program Files\\Cinelarix\\COVERS\\x_0.jpg") << QStringLiteral("covers/X_0.JPG");
    QTest::newRow("another program folder")
        << QStringLiteral("/home/autre/.local/share/cinelarix/Covers/X_0.JPG") << QStringLiteral("covers/X_0.JPG");
    QTest::newRow("relative") << QStringLiteral("covers\\X_0.JPG") << QStringLiteral("covers/X_0.JPG");
    QTest::newRow("climbing out of covers") << QStringLiteral("C:\\x\\covers\\..\\secret.jpg") << QString();
    QTest::newRow("link out of covers") << QStringLiteral("C:\\x\\covers\\lien.jpg") << QString();
    QTest::newRow("not a picture") << QStringLiteral("@covers/texte.jpg") << QString();
    QTest::newRow("a folder") << QStringLiteral("@covers/dossier.jpg") << QString();
    QTest::newRow("missing") << QStringLiteral("C:\\covers\\absent.jpg") << QString();
    // By its file name, from this program folder's "covers" only.
    QTest::newRow("another folder, the name in covers")
        << QStringLiteral("C:\\images\\X_0.JPG") << QStringLiteral("covers/X_0.JPG");
    QTest::newRow("a private picture elsewhere") << QStringLiteral("@secret.jpg") << QString();
    QTest::newRow("blank") << QStringLiteral("  ") << QString();
}

void TestFicheFilm::couvertures()
{
    QFETCH(QString, chemin);
    QFETCH(QString, trouve);
    QVERIFY(QDir().mkpath(programme(QStringLiteral("covers/dossier.jpg"))));
    QVERIFY(Image(Qt::red).save(programme(QStringLiteral("covers/X_0.JPG")), "JPG"));
    QVERIFY(Image(Qt::red).save(programme(QStringLiteral("secret.jpg")), "JPG"));
    QVERIFY(QFile::link(programme(QStringLiteral("secret.jpg")), programme(QStringLiteral("covers/lien.jpg"))));
    QVERIFY(EcrireFichierTest(programme(QStringLiteral("covers/texte.jpg")), "pas une image"));
    chemin.replace(QLatin1Char('@'), programme());
    const QString resultat = CouvertureUtilisable(DossierProgramme(m_env.dossierProgramme()), chemin);
    QCOMPARE(resultat, trouve.isEmpty() ? QString() : programme(trouve));
}

void TestFicheFilm::allerRetour()
{
    const ContenuFiche contenu = FicheExemple(QStringLiteral("Léon"));
    const EcritureFiche ecriture = ecrire(contenu, {QImage(), Image(Qt::red), QImage(), Image(Qt::blue)});
    QCOMPARE(ecriture.etat, EtatFiche::Ecrite);
    const std::optional<ContenuFiche> lu = LireFicheFilm(DossierProgramme(m_env.dossierProgramme()), ecriture.chemin);
    QVERIFY(lu);
    QCOMPARE(lu->titre, contenu.titre);
    QCOMPARE(lu->titreOriginal, contenu.titreOriginal);
    QCOMPARE(lu->couvertures, ecriture.couvertures);
    QCOMPARE(lu->standard, contenu.standard);
    QCOMPARE(lu->langues, contenu.langues);
    QCOMPARE(lu->formatCinema, contenu.formatCinema);

    // A sheet saved by another editor (UTF-8, LF) reads the same.
    QByteArray utf8;
    for (const QString &ligne : DecouperLignes(DepuisWindows1252(LireFichierTest(ecriture.chemin))))
        utf8 += ligne.toUtf8() + '\n';
    QVERIFY(EcrireFichierTest(programme(QStringLiteral("utf8.FILM")), utf8));
    const std::optional<ContenuFiche> relu =
        LireFicheFilm(DossierProgramme(m_env.dossierProgramme()), programme(QStringLiteral("utf8.FILM")));
    QVERIFY(relu);
    QCOMPARE(relu->titre, contenu.titre);
    QCOMPARE(relu->couvertures, ecriture.couvertures);
}

void TestFicheFilm::ficheAbsente()
{
    QString erreur;
    QVERIFY(!LireFicheFilm(DossierProgramme(m_env.dossierProgramme()), programme(QStringLiteral("movies/X.FILM")),
                           &erreur));
    QVERIFY(!erreur.isEmpty());
    QVERIFY(QDir().mkpath(programme(QStringLiteral("movies/dossier.FILM"))));
    QVERIFY(
        !LireFicheFilm(DossierProgramme(m_env.dossierProgramme()), programme(QStringLiteral("movies/dossier.FILM"))));
}

void TestFicheFilm::couvertureDuService()
{
    const DossierProgramme dossier(m_env.dossierProgramme());
    QVERIFY(QDir().mkpath(programme(QStringLiteral("covers"))));
    QVERIFY(Image(Qt::red).save(programme(QStringLiteral("covers/STAR WARS- EPISODE I.JPG")), "JPG"));
    QCOMPARE(CouvertureDuTitre(dossier, QStringLiteral("STAR WARS: EPISODE I"), QLatin1Char('-')),
             programme(QStringLiteral("covers/STAR WARS- EPISODE I.JPG")));
    QCOMPARE(CouvertureDuTitre(dossier, QStringLiteral("STAR WARS: EPISODE I"), QLatin1Char('_')), QString());
    QCOMPARE(CouvertureDuTitre(dossier, QStringLiteral(".."), QLatin1Char('-')), QString());
}

void TestFicheFilm::fichesRefusees_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("lue");
    const QString texte = QStringLiteral("Amélie\r\nJean-Pierre Jeunet\r\n2001\r\n");
    QByteArray utf16(reinterpret_cast<const char *>(texte.utf16()), texte.size() * 2);
    QTest::newRow("Windows-1252") << VersWindows1252(texte) << true;
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + texte.toUtf8() << true;
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFE") + utf16 << true;
    QTest::newRow("UTF-16 without its mark") << utf16 << false;
    QTest::newRow("NUL bytes") << QByteArray("Titre\0\r\nJeunet\r\n", 16) << false;
    QTest::newRow("binary junk") << QByteArray("\x89PNG\r\n\x1a\n\x01\x02\x03\x7f\x8d\xfe") << false;
    QTest::newRow("bytes Windows-1252 lacks") << QByteArray("Titre \x81\x8d\r\n") << false;
    QTest::newRow("over the size limit") << QByteArray("Titre\r\n").repeated(kTailleMaxFiche / 7 + 1) << false;
    QTest::newRow("one line of 50 MB") << QByteArray(50 * 1024 * 1024, 'A') << false;
}

void TestFicheFilm::fichesRefusees()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, lue);
    const QString chemin = programme(QStringLiteral("movies/fiche.FILM"));
    QVERIFY(EcrireFichierTest(chemin, octets));
    QString erreur;
    const std::optional<ContenuFiche> fiche =
        LireFicheFilm(DossierProgramme(m_env.dossierProgramme()), chemin, &erreur);
    QCOMPARE(bool(fiche), lue);
    if (lue) {
        QCOMPARE(fiche->titre, QStringLiteral("Amélie"));
        QCOMPARE(fiche->annee, QStringLiteral("2001"));
        return;
    }
    // One sentence naming the file by its name; never a title made of junk.
    QVERIFY2(erreur.contains(QLatin1String("fiche.FILM")), qPrintable(erreur));
    QVERIFY2(!erreur.contains(m_env.dossierProgramme()), qPrintable(erreur));
}

void TestFicheFilm::lignesCoupees()
{
    // A sheet within its size, one line of a value longer than any column: the value is
    // cut at the column's width, the story stays whole.
    const QString titre(300'000, QLatin1Char('T'));
    const QString histoire(300'000, QLatin1Char('h'));
    const QString chemin = programme(QStringLiteral("movies/long.FILM"));
    QVERIFY(QDir().mkpath(programme(QStringLiteral("movies"))));
    QVERIFY(EcrireLignes8Bits(chemin, {titre, QStringLiteral("Réal"), QStringLiteral("1999"), QString(), QString(),
                                       QString(), QString(), histoire}));
    const std::optional<ContenuFiche> fiche = LireFicheFilm(DossierProgramme(m_env.dossierProgramme()), chemin);
    QVERIFY(fiche);
    QCOMPARE(fiche->titre, titre.left(255));
    QCOMPARE(fiche->histoire, histoire);
}

QTEST_GUILESS_MAIN(TestFicheFilm)
#include "tst_fichefilm.moc"
