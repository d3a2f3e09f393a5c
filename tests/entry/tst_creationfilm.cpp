/*
 * Checks what CreationFilm writes into the catalogue Video.ctg and AjouterBasePerso into the
 * personal base Perso.qpl. The tests start from the form given by filmType, change a few fields,
 * make the call and read the tables back with SQL. The helpers catalogue and perso open the file
 * afresh for a single value, and longer checks keep a Base of their own. For each test and data
 * row, init builds a new program folder with an empty catalogue and an empty personal base, so
 * film numbers start again at 1, and cleanup drops it.
 */
#include "Base.h"
#include "BasePerso.h"
#include "ChargementFiche.h"
#include "CreationFilm.h"
#include "DossierProgramme.h"
#include "Libelles.h"
#include "OutilsReference.h"
#include "OutilsTest.h"
#include "Vb.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTest>

// The film typed by hand, written into the catalogue and copied into the personal base.
class TestCreationFilm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void filmComplet();
    void carteDuFilm();
    void codeCouleur_data();
    void codeCouleur();
    void morceaux_data();
    void morceaux();
    void longuesHistoires_data();
    void longuesHistoires();
    void supportExistantInchange();
    void liensSansNumero_data();
    void liensSansNumero();
    void fichiers();
    void catalogueVerrouille();
    void copiePerso();
    void copiePersoNumeroPris();

private:
    static FilmSaisi filmType();
    QVariant catalogue(const QString &sql, const QVariantList &valeurs = {});
    QVariant perso(const QString &sql, const QVariantList &valeurs = {});
    // Reads the label table that init has loaded, so it must not be called before init; the texts
    // of messages are compared through it.
    QString libelle(int n) const { return DeclarationLibelles::Libelles()[n]; }

    // An emptied personal base, made once and copied for each test.
    QTemporaryDir m_modeles;
    QString m_persoVide;
    // Held by pointer so that init can build a new environment for each test. It is declared
    // before m_dossier, so at destruction it goes last and the folder outlives the object that
    // refers to it.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<DossierProgramme> m_dossier;
};

// Runs once before the first test. The emptied base is kept outside the test folders, because
// those vanish after each test.
void TestCreationFilm::initTestCase()
{
    m_persoVide = m_modeles.filePath(QStringLiteral("Perso.qpl"));
    QVERIFY(BaseReferenceVide(QStringLiteral("Perso.qpl"), m_persoVide));
}

// The order matters: the folder must exist before files are copied into it, and the
// DossierProgramme before the labels and paths are taken from it.
void TestCreationFilm::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    const QString dossier = m_env->dossierProgramme();
    QVERIFY(QDir().mkpath(dossier));
    m_dossier = std::make_unique<DossierProgramme>(dossier);
    // Loaded before any film is created, since the success message is compared with one of these
    // labels.
    DeclarationLibelles::ChargerLibelles(*m_dossier);
    // QFile::copy refuses to overwrite a file, which works here because the folder is new for each
    // test.
    QVERIFY(QFile::copy(m_persoVide, m_dossier->fichier(QStringLiteral("Perso.qpl"))));
    QVERIFY(!CopierCatalogueVide(m_dossier->fichier(QStringLiteral("Video.ctg"))).isEmpty());
}

// Qt Test calls this after a failed test too, so the next one starts from a new folder in either
// case. The DossierProgramme goes before the environment that owns its folder.
void TestCreationFilm::cleanup()
{
    m_dossier.reset();
    m_env.reset();
}

// A complete form with awkward values: blanks around texts, a lower-case title and names in
// capitals. Tests that change a field work on their own copy.
FilmSaisi TestCreationFilm::filmType()
{
    FilmSaisi f;
    f.titre = QStringLiteral("  le mépris ");
    f.titreOriginal = QStringLiteral(" contempt");
    f.format43 = true;
    // The order is colour, black and white, colourised, as CodeCouleur takes them.
    f.couleurs = {true, false, false};
    f.support = QStringLiteral("Étagère du salon");
    f.minutes = 95;
    f.annee = 1963;
    // As the page's lists show them: upper case, the catalogue's rows in mixed case.
    f.genre = QStringLiteral("DRAME");
    f.audio = QStringLiteral("FRANÇAIS");
    f.typeSon = QStringLiteral("MONO");
    // A single blank stands for no subtitle chosen, and must create no link.
    f.sousTitre = QStringLiteral(" ");
    f.pays = QStringLiteral("FRANCE");
    f.standard = QStringLiteral("SECAM");
    f.formatCinema = QStringLiteral("2.35:1");
    // The outer blanks are trimmed in the catalogue, while the line break and the ampersand inside
    // the text must survive.
    f.histoire = QStringLiteral("  Un scénariste & sa femme.\nÀ Capri. ");
    f.infos = QStringLiteral("Copie restaurée");
    return f;
}

// The Base is local to the call, so the value is what the file holds now and no connection stays
// open during the next write.
QVariant TestCreationFilm::catalogue(const QString &sql, const QVariantList &valeurs)
{
    Base base = Base::ouvrir(m_dossier->fichier(QStringLiteral("Video.ctg")));
    return base.valeur(sql, valeurs);
}

QVariant TestCreationFilm::perso(const QString &sql, const QVariantList &valeurs)
{
    Base base = Base::ouvrir(m_dossier->fichier(QStringLiteral("Perso.qpl")));
    return base.valeur(sql, valeurs);
}

// Follows one film into each table it touches, then adds it a second time to see what is shared
// and what is new.
void TestCreationFilm::filmComplet()
{
    // Counted before the film is written, to show later that no genre was added.
    const qint64 genres = catalogue(QStringLiteral("SELECT count(*) FROM Genre")).toLongLong();
    const ResultatImport r = CreationFilm(*m_dossier, filmType());
    QVERIFY2(r.reussi, qPrintable(r.message));
    QCOMPARE(r.nFilm, 1);
    // Label 159 is the message of a complete success; when a link is missing the text differs, as
    // liensSansNumero checks.
    QCOMPARE(r.message, libelle(159));

    Base base = Base::ouvrir(m_dossier->fichier(QStringLiteral("Video.ctg")));
    // The columns are listed in the order of the expected values below, so a change to one list
    // needs the same change in the other.
    Requete film = base.requete(QStringLiteral("SELECT Original, Vitesse, Duree, DPret, PPret, TOriginal, DSalle, "
                                               "QualiteFilm, Couleur, FormatVideo, Synopsis1, Synopsis2, commentaire1 "
                                               "FROM Film WHERE NFilm = 1"));
    QVERIFY(film.suivant());
    const QVariantList attendu{1,
                               0,
                               95,
                               QString(),
                               0,
                               QStringLiteral("CONTEMPT"),
                               1963,
                               5,
                               1,
                               1,
                               QStringLiteral("Un scénariste & sa femme.\nÀ Capri."),
                               QString(),
                               QStringLiteral("Copie restaurée")};
    // Numbers and texts are compared as strings so that one loop serves both; a NULL column and an
    // empty one look the same here.
    for (int i = 0; i < attendu.size(); ++i)
        QCOMPARE(film.valeur(i).toString(), attendu[i].toString());
    // The title is kept in LFilms, trimmed and in capitals, accents included: "  le mépris "
    // becomes "LE MÉPRIS".
    QCOMPARE(base.valeur(QStringLiteral("SELECT TFilm FROM LFilms WHERE NFilm = 1")).toString(),
             QStringLiteral("LE MÉPRIS"));

    // The type of medium "Fichiers vidéo", and a new medium with the chosen standard.
    QCOMPARE(base.valeur(QStringLiteral("SELECT NTSupport FROM TSupportFilms WHERE NFilm = 1")).toInt(), 1);
    Requete support =
        base.requete(QStringLiteral("SELECT s.Nom, s.Standard, s.NTSupport, s.dtotale, s.NbDisks "
                                    "FROM SupportFilms l JOIN Support s USING (NSupport) WHERE l.NFilm = 1"));
    QVERIFY(support.suivant());
    QCOMPARE(support.valeur(0).toString(), QStringLiteral("Étagère du salon"));
    // SECAM was chosen on the form and is stored as code 2.
    QCOMPARE(support.valeur(1).toInt(), 2);
    QCOMPARE(support.valeur(2).toInt(), 1);
    // The 95 minutes of the film are not added to the total of the new medium, which starts at 0.
    QCOMPARE(support.valeur(3).toInt(), 0);
    QCOMPARE(support.valeur(4).toInt(), 0);

    // The lists' upper-case names link the catalogue's own rows; none is added.
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Genre")).toLongLong(), genres);
    // "DRAME" from the form has to find the row "Drame", so the lookup ignores case; the name read
    // back keeps the case of the table.
    QCOMPARE(base.valeur(QStringLiteral("SELECT g.Nom FROM GenreFilms l JOIN Genre g USING (NGenre) "
                                        "WHERE l.NFilm = 1"))
                 .toString(),
             QStringLiteral("Drame"));
    QCOMPARE(base.valeur(QStringLiteral("SELECT p.Nom FROM PaysFilms l JOIN Pays p USING (NPays) WHERE l.NFilm = 1"))
                 .toString(),
             QStringLiteral("France"));
    QCOMPARE(base.valeur(QStringLiteral("SELECT n.Nom FROM FormatCinemaFilms l JOIN FormatCinema n "
                                        "USING (NFormatCinema) WHERE l.NFilm = 1"))
                 .toString(),
             QStringLiteral("2.35:1"));
    // The audio track in both tables, each mirroring the other.
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM TSonoreFilms t JOIN LangueFilms l ON "
                                        "l.NFilm = t.NFilm AND l.NLangue = t.NLangue AND l.NtSonore = t.NtSonore "
                                        "JOIN Pays p ON p.NPays = t.NLangue JOIN TSonore s ON s.NTSonore = t.NtSonore "
                                        "WHERE t.NFilm = 1 AND p.Nom = 'Français' AND s.Nom = 'Mono'"))
                 .toInt(),
             1);
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM SousTitreFilms")).toInt(), 0);
    // Closed before CreationFilm writes to the same file again.
    base.fermer();

    // The same title again is another film, on the same medium.
    const ResultatImport deuxieme = CreationFilm(*m_dossier, filmType());
    QVERIFY(deuxieme.reussi);
    QCOMPARE(deuxieme.nFilm, 2);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Support")).toInt(), 1);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(DISTINCT NSupport) FROM SupportFilms")).toInt(), 1);
}

// Writes a film and reads it back through ChargerFiche, so that the writing and the reading side
// are held to the same codes and columns.
void TestCreationFilm::carteDuFilm()
{
    FilmSaisi f = filmType();
    // Black and white plus colourised gives code 2 + 4 = 6, which the card returns as text.
    f.couleurs = {false, true, true};
    f.sousTitre = QStringLiteral("ANGLAIS");
    const ResultatImport r = CreationFilm(*m_dossier, f);
    QVERIFY(r.reussi);

    // What the catalogue's card reads of it: everything that was typed.
    Base base = Base::ouvrir(m_dossier->fichier(QStringLiteral("Video.ctg")));
    bool ok = false;
    const FicheAffichee fiche = ChargerFiche(base, r.nFilm, DeclarationLibelles::Libelles(), &ok);
    QVERIFY(ok);
    QCOMPARE(fiche.histoire, QStringLiteral("Un scénariste & sa femme.\nÀ Capri."));
    QCOMPARE(fiche.commentaire, QStringLiteral("Copie restaurée"));
    QCOMPARE(fiche.duree, QStringLiteral("95"));
    QCOMPARE(fiche.annee, QStringLiteral("1963"));
    QCOMPARE(fiche.titreOriginal, QStringLiteral("CONTEMPT"));
    QCOMPARE(fiche.couleurCode, QStringLiteral("6"));
    QCOMPARE(fiche.formatVideo, QStringLiteral("4/3"));
    QCOMPARE(fiche.genres, QStringLiteral("Drame"));
    QCOMPARE(fiche.pays, QStringLiteral("France"));
    QCOMPARE(fiche.nomSupport, QStringLiteral("Étagère du salon"));
    // The card puts two blanks before the name of the standard, and they are part of the expected
    // text.
    QCOMPARE(fiche.standard, QStringLiteral("  SECAM"));
    QCOMPARE(fiche.sousTitres, QStringList{QStringLiteral("Anglais")});
    // The audio track is shown in capitals with two blanks after the dash, whereas the subtitle
    // above keeps the case of its table.
    QCOMPARE(fiche.pistes, QStringList{QStringLiteral("FRANÇAIS -  MONO")});
    QCOMPARE(fiche.formatCinema, QStringLiteral("2.35:1"));
}

// The code adds 1 for colour, 2 for black and white and 4 for colourised: colour and colourised
// make 1 + 4 = 5, all three make 7.
void TestCreationFilm::codeCouleur_data()
{
    QTest::addColumn<bool>("couleur");
    QTest::addColumn<bool>("noirEtBlanc");
    QTest::addColumn<bool>("colorise");
    QTest::addColumn<int>("code");
    QTest::newRow("colour") << true << false << false << 1;
    QTest::newRow("black and white") << false << true << false << 2;
    QTest::newRow("both") << true << true << false << 3;
    QTest::newRow("colour, colourised") << true << false << true << 5;
    QTest::newRow("black and white, colourised") << false << true << true << 6;
    QTest::newRow("all three") << true << true << true << 7;
}

void TestCreationFilm::codeCouleur()
{
    QFETCH(bool, couleur);
    QFETCH(bool, noirEtBlanc);
    QFETCH(bool, colorise);
    QFETCH(int, code);
    QCOMPARE(CodeCouleur({couleur, noirEtBlanc, colorise}), code);
}

// The first three pieces hold at most 255 characters and fill up in turn; the fourth takes what is
// left, without that limit. For 2000 characters this is 2000 - 3 × 255 = 1235. The rows sit on
// both sides of each border, where an error of one would show.
void TestCreationFilm::morceaux_data()
{
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QList<int>>("tailles");
    QTest::newRow("empty") << 0 << QList<int>{0, 0, 0, 0};
    QTest::newRow("255") << 255 << QList<int>{255, 0, 0, 0};
    QTest::newRow("256") << 256 << QList<int>{255, 1, 0, 0};
    QTest::newRow("510") << 510 << QList<int>{255, 255, 0, 0};
    QTest::newRow("511") << 511 << QList<int>{255, 255, 1, 0};
    QTest::newRow("600") << 600 << QList<int>{255, 255, 90, 0};
    QTest::newRow("735") << 735 << QList<int>{255, 255, 225, 0};
    QTest::newRow("765: the third piece full") << 765 << QList<int>{255, 255, 255, 0};
    QTest::newRow("766") << 766 << QList<int>{255, 255, 255, 1};
    QTest::newRow("2000: the rest in the fourth") << 2000 << QList<int>{255, 255, 255, 1235};
}

void TestCreationFilm::morceaux()
{
    QFETCH(int, longueur);
    QFETCH(QList<int>, tailles);
    QString texte;
    // The alphabet repeats every 26 letters, which does not divide 255, so pieces that were
    // swapped or cut at the wrong place would not join up to the same text.
    for (int i = 0; i < longueur; ++i)
        texte += QChar(u'a' + i % 26);
    const auto m = DecouperMorceaux(texte);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(m[size_t(i)].size()), tailles[i]);
    // The sizes alone would not reveal a character lost or doubled at a cut; joining the pieces
    // does.
    QCOMPARE(m[0] + m[1] + m[2] + m[3], texte);
}

void TestCreationFilm::longuesHistoires_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QList<int>>("tailles");
    QString longue;
    for (int i = 0; i < 2000; ++i)
        longue += QChar(u'a' + i % 26);
    // Characters outside the basic plane count as one, as the database counts them.
    QString sourires;
    // One such character is four bytes in UTF-8 and two QChar. The 300 of them are 600 QChar, yet
    // the expected cut is 255 and then 300 - 255 = 45.
    for (int i = 0; i < 300; ++i)
        sourires += QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("2,000 characters") << longue << QList<int>{255, 255, 255, 1235};
    QTest::newRow("300 emoji") << sourires << QList<int>{255, 45, 0, 0};
}

// Repeats the check of the pieces through the database, with the same long text in both the story
// and the notes.
void TestCreationFilm::longuesHistoires()
{
    QFETCH(QString, texte);
    QFETCH(QList<int>, tailles);
    FilmSaisi f = filmType();
    f.histoire = texte;
    f.infos = texte;
    const ResultatImport r = CreationFilm(*m_dossier, f);
    QVERIFY2(r.reussi, qPrintable(r.message));
    // Each group names its four columns in the order of the pieces; it is split again below to
    // query them one at a time.
    const QStringList colonnes{QStringLiteral("Synopsis1, Synopsis2, Synopsis3, Synopsis4"),
                               QStringLiteral("commentaire1, commentaire2, commentaire3, commentaire4")};
    for (const QString &groupe : colonnes) {
        const QStringList c = groupe.split(QStringLiteral(", "));
        QString recolle;
        for (int i = 0; i < 4; ++i) {
            // SQLite's length counts characters and not bytes or QChar, so an emoji counts as one.
            // No film number is needed, as the catalogue holds a single film.
            QCOMPARE(catalogue(QStringLiteral("SELECT length(%1) FROM Film").arg(c[i])).toInt(), tailles[i]);
            recolle += catalogue(QStringLiteral("SELECT %1 FROM Film").arg(c[i])).toString();
        }
        // Joining the columns must give the exact text, which would fail if a cut fell between the
        // two halves of an emoji.
        QCOMPARE(recolle, texte);
    }
    // Whole in the title record, which the card shows.
    QCOMPARE(catalogue(QStringLiteral("SELECT Histoire FROM LFilms")).toString(), texte);
    QCOMPARE(catalogue(QStringLiteral("SELECT Commentaire FROM LFilms")).toString(), texte);
}

// A film put on a medium that already exists must link to it without touching its row, even where
// the form says something else.
void TestCreationFilm::supportExistantInchange()
{
    const QString ligne = QStringLiteral("SELECT NSupport, Nom, dtotale, drestante, Standard, Photo1, NTSupport, "
                                         "NbDisks, NbFaces, NbCouche, Zone, cavclv FROM Support");
    // The row is filled with values that a new medium would not have, such as a total of 300 and
    // two disks, so that any rewriting would show.
    QVERIFY(Executer(m_dossier->fichier(QStringLiteral("Video.ctg")),
                     QStringLiteral("INSERT INTO Support (NSupport, Nom, dtotale, drestante, Standard, Photo1, "
                                    "NTSupport, NbDisks, NbFaces, NbCouche, Zone, cavclv) VALUES "
                                    "(4, 'L''étagère', 300, 20, 3, 'boite.jpg', 8, 2, 1, 2, 2, 1);")));
    // Reads all rows of Support into one list: a changed value and an added medium both make it
    // differ from the first reading.
    auto lire = [this, &ligne] {
        Base base = Base::ouvrir(m_dossier->fichier(QStringLiteral("Video.ctg")));
        Requete r = base.requete(ligne);
        QVariantList v;
        while (r.suivant())
            for (int i = 0; i < r.nombreColonnes(); ++i)
                v << r.valeur(i);
        return v;
    };
    const QVariantList avant = lire();
    FilmSaisi f = filmType();
    // Blanks, case and accents all differ from the stored "L'étagère", and the name must still be
    // recognised.
    f.support = QStringLiteral(" l'ÉTAGÈRE ");
    // PAL does not match the standard code 3 of the stored medium, which has to stay as it is.
    f.standard = QStringLiteral("PAL");
    const ResultatImport r = CreationFilm(*m_dossier, f);
    QVERIFY(r.reussi);
    QCOMPARE(lire(), avant);
    // The film is linked to number 4, the one given to the medium above.
    QCOMPARE(catalogue(QStringLiteral("SELECT NSupport FROM SupportFilms WHERE NFilm = ?"), {r.nFilm}).toInt(), 4);
}

// Each row names the field to change, its new value, the link table that must stay empty for the
// film, and whether the message must report it.
void TestCreationFilm::liensSansNumero_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("lien");
    QTest::addColumn<bool>("signale");
    // A list without a choice says nothing; a name gone from its table is reported.
    QTest::newRow("no genre chosen") << "genre"
                                     << ""
                                     << "GenreFilms" << false;
    QTest::newRow("genre gone") << "genre"
                                << "POLAR"
                                << "GenreFilms" << true;
    QTest::newRow("country gone") << "pays"
                                  << "ATLANTIDE"
                                  << "PaysFilms" << true;
    QTest::newRow("no cinema format chosen") << "formatCinema"
                                             << ""
                                             << "FormatCinemaFilms" << false;
    QTest::newRow("cinema format gone") << "formatCinema"
                                        << "3:1"
                                        << "FormatCinemaFilms" << true;
    QTest::newRow("blank subtitle") << "sousTitre"
                                    << " "
                                    << "SousTitreFilms" << false;
    QTest::newRow("subtitle gone") << "sousTitre"
                                   << "KLINGON"
                                   << "SousTitreFilms" << true;
    // The audio track needs both a language and a type of sound. FRANÇAIS is known, but without
    // its type of sound no link is made at all.
    QTest::newRow("sound type gone") << "typeSon"
                                     << "QUADRIPHONIE"
                                     << "LangueFilms" << true;
    // Leaving the type of sound empty is reported, unlike the other empty choices, because a
    // language was chosen and its track is lost.
    QTest::newRow("language without sound type") << "typeSon"
                                                 << ""
                                                 << "TSonoreFilms" << true;
}

void TestCreationFilm::liensSansNumero()
{
    QFETCH(QString, champ);
    QFETCH(QString, valeur);
    QFETCH(QString, lien);
    QFETCH(bool, signale);
    // An earlier film looked every name up: its numbers are never reused for this one.
    QVERIFY(CreationFilm(*m_dossier, filmType()).reussi);
    FilmSaisi f = filmType();
    // Filled in here so that the film has a subtitle link unless the row under test takes it away.
    f.sousTitre = QStringLiteral("ANGLAIS");
    // Maps the column "champ" to the field of f itself, so the value is written straight into the
    // form. A new field name in the data needs an entry here, since an unknown one gives a null
    // pointer.
    QHash<QString, QString *> champs{{QStringLiteral("genre"), &f.genre},
                                     {QStringLiteral("pays"), &f.pays},
                                     {QStringLiteral("formatCinema"), &f.formatCinema},
                                     {QStringLiteral("sousTitre"), &f.sousTitre},
                                     {QStringLiteral("typeSon"), &f.typeSon}};
    *champs.value(champ) = valeur;
    // One sum over the four lookup tables is enough to notice a name added to them by mistake.
    const qint64 noms =
        catalogue(QStringLiteral("SELECT (SELECT count(*) FROM Genre) + (SELECT count(*) FROM Pays) + "
                                 "(SELECT count(*) FROM FormatCinema) + (SELECT count(*) FROM TSonore)"))
            .toLongLong();

    // The film is still created when a name is missing; only the link is left out.
    const ResultatImport r = CreationFilm(*m_dossier, f);
    QVERIFY(r.reussi);
    QCOMPARE(r.nFilm, 2);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM %1 WHERE NFilm = 2").arg(lien)).toInt(), 0);
    // The plain success message appears exactly when nothing had to be reported.
    QCOMPARE(r.message == libelle(159), !signale);
    // The report must quote the missing name. An empty value has no name to quote, so for that row
    // the different message is enough.
    if (signale)
        QVERIFY2(r.message.contains(TrimVb(valeur)) || valeur.isEmpty(), qPrintable(r.message));
    // Nothing is added to the lookup tables, and the other links are there.
    QCOMPARE(catalogue(QStringLiteral("SELECT (SELECT count(*) FROM Genre) + (SELECT count(*) FROM Pays) + "
                                      "(SELECT count(*) FROM FormatCinema) + (SELECT count(*) FROM TSonore)"))
                 .toLongLong(),
             noms);
    // The medium is linked as usual: one missing name must not hold back the other links.
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM SupportFilms WHERE NFilm = 2")).toInt(), 1);
}

void TestCreationFilm::fichiers()
{
    // Rows a deleted film of the same number left behind.
    QVERIFY(Executer(m_dossier->fichier(QStringLiteral("Video.ctg")),
                     QStringLiteral("INSERT INTO FichiersFilm VALUES (1, 1, '/ancien/film.avi', '');")));
    FilmSaisi f = filmType();
    // Ranks are given from 1, and the last name has an apostrophe and accents to pass through the
    // SQL unchanged.
    f.fichiers = {{1, QStringLiteral("/films/a.avi")},
                  {2, QStringLiteral("/films/b.mpg")},
                  {3, QStringLiteral("/films/c d'été.divx")}};
    QVERIFY(CreationFilm(*m_dossier, f).reussi);
    Base base = Base::ouvrir(m_dossier->fichier(QStringLiteral("Video.ctg")));
    Requete r =
        base.requete(QStringLiteral("SELECT Rang, Nom, Chemin FROM FichiersFilm WHERE NFilm = 1 ORDER BY Rang"));
    // Rows are read by rank and matched one by one with the form. The old row had rank 1 as well,
    // so if it had stayed it would upset this sequence.
    for (const FichierVideo &attendu : std::as_const(f.fichiers)) {
        QVERIFY(r.suivant());
        QCOMPARE(r.valeur(0).toInt(), attendu.rang);
        QCOMPARE(r.valeur(1).toString(), attendu.nom);
        // The whole path goes into Nom, and Chemin stays empty.
        QCOMPARE(r.valeur(2).toString(), QString());
    }
    // No further row: the one left by the earlier film is gone.
    QVERIFY(!r.suivant());
    base.fermer();

    // A film without a file has no file row.
    QVERIFY(CreationFilm(*m_dossier, filmType()).reussi);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM FichiersFilm WHERE NFilm = 2")).toInt(), 0);
}

// When the catalogue cannot be written, the call must fail with a message and leave no part of the
// film behind. This needs the sqlite3 command on the machine, as a lock held by a separate process
// is what is tested.
void TestCreationFilm::catalogueVerrouille()
{
    // Another program holds the catalogue for writing.
    // It tells when it has the lock by making a file.
    const QString signal = m_env->racine() + QStringLiteral("/verrou");
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {m_dossier->fichier(QStringLiteral("Video.ctg"))});
    QVERIFY(sqlite.waitForStarted());
    // The shell reads its input in order, so the file is made only after the exclusive lock has
    // been taken.
    sqlite.write("BEGIN EXCLUSIVE;\n.shell touch '" + signal.toUtf8() + "'\n");
    // Polls for the file, as the other process works at its own pace; going on too early would let
    // the film be written.
    QTRY_VERIFY(QFile::exists(signal));

    const ResultatImport r = CreationFilm(*m_dossier, filmType());
    QVERIFY(!r.reussi);
    QVERIFY(r.message.startsWith(QStringLiteral("Le film n'a pas été ajouté au catalogue")));
    QVERIFY(r.message != libelle(159));

    // Ends the transaction and the process, because the counts below could not be read while the
    // lock is held.
    sqlite.write("COMMIT;\n.quit\n");
    sqlite.closeWriteChannel();
    QVERIFY(sqlite.waitForFinished());
    // Film and LFilms are both checked, since a write stopped halfway could leave a row in one of
    // them.
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 0);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM LFilms")).toInt(), 0);
}

// Copies a film into an empty personal base, then a second one, to see names created the first
// time and shared the next.
void TestCreationFilm::copiePerso()
{
    FilmSaisi f = filmType();
    f.titre = QStringLiteral("Le Mépris, version intégrale restaurée en haute définition (1963)");
    const ResultatCopie c = AjouterBasePerso(*m_dossier, f);
    QVERIFY2(c.reussi, qPrintable(c.erreur));
    QCOMPARE(c.nFilm, 1);
    Base base = Base::ouvrir(m_dossier->fichier(QStringLiteral("Perso.qpl")));
    // The notes go into histoire1 and the story into histoire2. Neither is trimmed: one blank is
    // added at the end, and the duration becomes the text " 95 min".
    Requete dvd = base.requete(
        QStringLiteral("SELECT Titre, Duree, TitreOriginal, Photo1, Photo2, histoire1, histoire2, sortie FROM DVD"));
    QVERIFY(dvd.suivant());
    // Titles as typed, not cut to the catalogue's 50 characters.
    const QStringList attendu{f.titre,
                              QStringLiteral(" 95 min"),
                              f.titreOriginal,
                              QStringLiteral(" "),
                              QStringLiteral(" "),
                              f.infos + QLatin1Char(' '),
                              f.histoire + QLatin1Char(' '),
                              QStringLiteral("1963")};
    for (int i = 0; i < attendu.size(); ++i)
        QCOMPARE(dvd.valeur(i).toString(), attendu[i]);
    // Each name added with the next free number of its empty table, and linked; the blank
    // subtitle adds nothing.
    const QList<std::pair<QString, QString>> noms{
        {QStringLiteral("audio a JOIN audiodvd l ON l.Num = a.Naudio"), QStringLiteral("FRANÇAIS - MONO")},
        {QStringLiteral("Genre a JOIN Genredvd l ON l.Num = a.Num"), QStringLiteral("DRAME")},
        {QStringLiteral("video a JOIN videodvd l ON l.Num = a.NVideo"), QStringLiteral("2.35:1")},
        {QStringLiteral("pays a JOIN paysdvd l ON l.Num = a.Num"), QStringLiteral("FRANCE")}};
    // The number column of the name tables varies (Naudio, NVideo or Num), so each entry brings
    // its own join. The last check of the loop makes sure that there is a single link.
    for (const auto &[jointure, nom] : noms) {
        Requete r = base.requete(QStringLiteral("SELECT a.Nom, l.NFilm FROM %1").arg(jointure));
        QVERIFY2(r.suivant(), qPrintable(jointure));
        // Names are stored in capitals as chosen on the form, and the language and type of sound
        // are joined into one audio name, "FRANÇAIS - MONO".
        QCOMPARE(r.valeur(0).toString(), nom);
        QCOMPARE(r.valeur(1).toString(), QStringLiteral("1"));
        QVERIFY(!r.suivant());
    }
    QCOMPARE(base.valeur(QStringLiteral("SELECT Naudio FROM audio")).toInt(), 1);
    QCOMPARE(base.valeur(QStringLiteral("SELECT Num FROM Genre")).toInt(), 1);
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM soustitre")).toInt(), 0);
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM soustitredvd")).toInt(), 0);
    base.fermer();

    // A second copy shares the names and links its subtitle.
    f.sousTitre = QStringLiteral("ANGLAIS");
    // The base already holds film 1, so this copy takes number 2.
    QCOMPARE(AjouterBasePerso(*m_dossier, f).nFilm, 2);
    QCOMPARE(perso(QStringLiteral("SELECT count(*) FROM audio")).toInt(), 1);
    // One audio name and two links: the second film reuses the row that the first one created.
    QCOMPARE(perso(QStringLiteral("SELECT count(*) FROM audiodvd")).toInt(), 2);
    QCOMPARE(perso(QStringLiteral("SELECT s.Nom FROM soustitre s JOIN soustitredvd l ON l.Num = s.Num "
                                  "WHERE l.NFilm = '2'"))
                 .toString(),
             QStringLiteral("ANGLAIS"));
}

void TestCreationFilm::copiePersoNumeroPris()
{
    // A personal base whose film numbers are text, as other tools write them: "9" is the
    // highest, so the next number, 10, is already a film's.
    const QString chemin = m_dossier->fichier(QStringLiteral("Perso.qpl"));
    // As text, "9" sorts after "10", so a maximum taken on this column gives 9. The table is
    // rebuilt because the type of NFilm decides how its values compare.
    QVERIFY(Executer(chemin, QStringLiteral("DROP TABLE DVD; CREATE TABLE DVD (NFilm TEXT, Titre TEXT, Duree TEXT, "
                                            "TitreOriginal TEXT, sortie TEXT, Photo1 TEXT, Photo2 TEXT, "
                                            "histoire1 TEXT, histoire2 TEXT); "
                                            "INSERT INTO DVD (NFilm, Titre) VALUES ('9', 'Neuf'), ('10', 'Dix');")));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    // A hash of the whole file notices a change in any table, including the link tables, without
    // querying each of them.
    const QByteArray avant = QCryptographicHash::hash(fichier.readAll(), QCryptographicHash::Sha256);
    // Closed before the copy is tried, and opened again afterwards so that the second reading
    // starts at the beginning.
    fichier.close();

    const ResultatCopie c = AjouterBasePerso(*m_dossier, filmType());
    QVERIFY(!c.reussi);
    // The message has to name the number that is already taken.
    QVERIFY2(c.erreur.contains(QStringLiteral("10")), qPrintable(c.erreur));
    // Nothing was attached to the film "Dix".
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(fichier.readAll(), QCryptographicHash::Sha256), avant);
}

// No window is involved, so the tests run on a QCoreApplication.
QTEST_GUILESS_MAIN(TestCreationFilm)
#include "tst_creationfilm.moc"
