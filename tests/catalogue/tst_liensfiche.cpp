/*
 * Checks what happens when a link button on a film's card is clicked. The page calls a chooser
 * handler, the handler leaves its answer in Partage, and the page then rewrites the film's link
 * rows and the button captions. Partage is shared static state that carries data both ways: the
 * table, caption and numbers going in, the chosen key and text coming back. The tests therefore
 * select a film first, install a handler second and click last. Stub handlers supply fixed
 * answers, while one data-driven test runs the real choosers.
 */
#include "FrmModif.h"
#include "FrmModifMultiple.h"
#include "FrmModifMultipleBis.h"
#include "LiensFiche.h"
#include "PageEssai.h"

#include <QTest>

namespace {

// Extra rows for the tests that need more than the base data. Film 2 gets two distributors, one
// with a comma in its name, two sound tracks and one subtitle language. Rows that link to a film
// also depend on the names inserted here, such as distributor 3 and language 200. In TSonoreFilms
// the film is the middle value: (1, 2, 200) is sound 1, film 2, language 200.
const QString kEntrees = QStringLiteral(R"(
INSERT INTO Scen (NScen, Nom) VALUES (1, 'Jacques Prévert');
INSERT INTO Prod (NProd, Nom) VALUES (1, 'Gregor Rabinovitch');
INSERT INTO Monteur (NMonteur, Nom) VALUES (1, 'René Le Hénaff');
INSERT INTO Decor (NDecor, Nom) VALUES (1, 'Alexandre Trauner');
INSERT INTO Costume (NCostume, Nom) VALUES (1, 'Coco Chanel');
INSERT INTO Effets (NEffets, Nom) VALUES (1, 'Eugen Schüfftan');
INSERT INTO Distr (NDistr, Nom) VALUES (3, 'A, B Ltd');
INSERT INTO Pays (NPays, Nom) VALUES (200, 'Serbo-Croate');
INSERT INTO DistrFilms VALUES (3, 2), (1, 2);
INSERT INTO TSonoreFilms VALUES (1, 2, 200), (3, 2, 79);
INSERT INTO SousTitreFilms VALUES (200, 2);
)");

// What a chooser received, and the answer it gives.
struct Choix {
    // Value-initialised, so a test whose handler never ran still compares a defined value.
    GenreChoix genre{};
    // liste is the caption as the chooser receives it, cles the numbers behind it, and valeur the
    // current value. They are copies taken before the answer overwrites the shared state.
    QString table, liste, cles, valeur;
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Every test builds its own PageEssai, so none relies on links written by
// another.
class TestLiensFiche : public QObject {
    Q_OBJECT
private slots:
    void champs_data();
    void champs();
    void deuxActeurs();
    void annuler();
    void choixSimpleVide();
    void entreesInconnuesIgnorees();
    void pistes();
    void accepteSansChangement_data();
    void accepteSansChangement();
    void boutonMarqueurDeSousTitre();
    void carteRemontreSonFilm();
};

namespace {

// Replaces the chooser: records what it got and answers cle and valeur.
void repondre(PageEssai &p, Choix &recu, const QString &cle, const QString &valeur = {})
{
    // recu is captured by reference and must outlive every click made with this handler. cle and
    // valeur are captured by copy, so temporaries may be passed. Calling this again on the same
    // page installs a new answer for later clicks.
    p.page->DefinirMontrerChoix([&recu, cle, valeur](GenreChoix genre) {
        // Read everything before writing the answer: DefinirValeurCourante below replaces the
        // value that is being recorded here.
        recu = {genre, Partage::TableModif(), Partage::ListeCourante(), Partage::ClesCourantes(),
                Partage::ValeurCourante()};
        Partage::DefinirCleChoisie(cle);
        Partage::DefinirValeurCourante(valeur);
    });
}

// Joins one link column of a film into a string such as "9,3". The inner query sorts by rowid so
// that the order in which links were written is tested too. Table and column names cannot be bound
// as SQL parameters, so they go in through arg(), while the film number is bound.
QString liens(const PageEssai &p, const QString &table, const QString &colonne, qint64 film)
{
    return p.valeur(QStringLiteral("SELECT group_concat(%1, ',') FROM (SELECT %1 FROM %2 WHERE NFilm = ? "
                                   "ORDER BY rowid)")
                        .arg(colonne, table),
                    {film});
}

} // namespace

void TestLiensFiche::champs_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("tableLien");
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("nom");
    const int simple = int(GenreChoix::Simple), multiple = int(GenreChoix::Multiple);
    // Plain UTF-8 literals keep the table compact; the loop below converts them with fromUtf8
    // because several names have accents.
    struct Ligne {
        const char *bouton;
        int genre;
        const char *table, *lien, *colonne, *numero, *nom;
    };
    // Button, table and column names don't follow one pattern: the button FCinema edits
    // FormatCinema, and Realis links through NReal. Spell each one out when adding a field. The
    // row numbers must exist in the catalogue, either in the base data or in kEntrees.
    const Ligne lignes[] = {
        {"Coll", simple, "Coll", "CollFilms", "NColl", "1", "Classiques"},
        {"FCinema", simple, "FormatCinema", "FormatCinemaFilms", "NFormatCinema", "7", "2.35:1"},
        {"Genre", simple, "Genre", "GenreFilms", "NGenre", "12", "Drame"},
        {"Realis", multiple, "Realis", "RealisFilms", "NReal", "1", "Marcel Carné"},
        {"Acteurs", multiple, "Acteur", "ActeurFilms", "NActeur", "9", "Zoé Zèbre"},
        {"Pays", multiple, "Pays", "PaysFilms", "NPays", "2", "Allemagne"},
        {"Distributeur", multiple, "Distr", "DistrFilms", "NDistr", "3", "A, B Ltd"},
        {"Musicien", multiple, "Musicien", "MusicienFilms", "NMusicien", "1", "Maurice Jaubert"},
        {"Scenariste", multiple, "Scen", "ScenFilms", "NScen", "1", "Jacques Prévert"},
        {"Producteur", multiple, "Prod", "ProdFilms", "NProd", "1", "Gregor Rabinovitch"},
        {"Monteur", multiple, "Monteur", "MonteurFilms", "NMonteur", "1", "René Le Hénaff"},
        {"Decorateur", multiple, "Decor", "DecorFilms", "NDecor", "1", "Alexandre Trauner"},
        {"Costumier", multiple, "Costume", "CostumeFilms", "NCostume", "1", "Coco Chanel"},
        {"EffSpe", multiple, "Effets", "EffetsFilms", "NEffets", "1", "Eugen Schüfftan"},
    };
    // The button name doubles as the row name, so a failure report says which field broke.
    for (const Ligne &l : lignes)
        QTest::newRow(l.bouton) << QString::fromUtf8(l.bouton) << l.genre << QString::fromUtf8(l.table)
                                << QString::fromUtf8(l.lien) << QString::fromUtf8(l.colonne)
                                << QString::fromUtf8(l.numero) << QString::fromUtf8(l.nom);
}

void TestLiensFiche::champs()
{
    QFETCH(QString, bouton);
    QFETCH(int, genre);
    QFETCH(QString, table);
    QFETCH(QString, tableLien);
    QFETCH(QString, colonne);
    QFETCH(QString, numero);
    QFETCH(QString, nom);
    PageEssai p(kEntrees);
    // Film 3 starts without links in these fields, which is why each button must first show the
    // empty marker and the chooser must receive no numbers.
    p.choisir(0, 3);
    Choix recu;
    repondre(p, recu, numero, nom);
    // The same pointer is read again after the click, so this also requires that the button
    // survive the update.
    BoutonValeur *b = p.bouton(bouton);
    QCOMPARE(b->Legende(), Partage::PointsVides());
    b->click();
    QCOMPARE(int(recu.genre), genre);
    QCOMPARE(recu.table, table);
    QCOMPARE(recu.valeur, Partage::PointsVides());
    // The caption list is only checked for the multiple choosers; the simple ones are checked
    // through valeur alone.
    if (genre == int(GenreChoix::Multiple))
        QCOMPARE(recu.liste, QString());
    QCOMPARE(recu.cles, QString());
    QCOMPARE(liens(p, tableLien, colonne, 3), numero);
    QCOMPARE(b->Legende(), nom);
    QCOMPARE(b->toolTip(), nom);
    QVERIFY(!b->Value());
    QVERIFY(p.messages.isEmpty());
}

void TestLiensFiche::deuxActeurs()
{
    PageEssai p;
    p.choisir(0, 1);
    Choix recu;
    // 9 before 3 is deliberate: neither sorted order nor the old links "7,3" would give the
    // expected result, so the stored order must come from the answer.
    repondre(p, recu, QStringLiteral("9,3"), QStringLiteral("Zoé Zèbre, Jean Gabin"));
    p.bouton(QStringLiteral("Acteurs"))->click();
    // The chooser got the caption and the numbers behind it (the missing actor 42 left out).
    QCOMPARE(recu.liste, QStringLiteral("Michèle Morgan, Jean Gabin, Jean Gabin"));
    QCOMPARE(recu.cles, QStringLiteral("7,3"));
    QCOMPARE(liens(p, QStringLiteral("ActeurFilms"), QStringLiteral("NActeur"), 1), QStringLiteral("9,3"));
    QCOMPARE(p.bouton(QStringLiteral("Acteurs"))->Legende(), QStringLiteral("Zoé Zèbre, Jean Gabin"));
    // The film record held in Partage has to follow the catalogue and the button, otherwise later
    // readers would see the old cast.
    QCOMPARE(Partage::FilmCourant().Acteurs, QStringLiteral("Zoé Zèbre, Jean Gabin"));
    // Other films keep theirs.
    QCOMPARE(liens(p, QStringLiteral("ActeurFilms"), QStringLiteral("NActeur"), 2), QStringLiteral("3"));
}

void TestLiensFiche::annuler()
{
    PageEssai p;
    p.choisir(0, 1);
    // Comparing a fingerprint of the whole catalogue file catches a write to any table, not just
    // to GenreFilms.
    const QByteArray avant = EmpreinteFichier(p.programme->catalogue());
    const QString legende = p.bouton(QStringLiteral("Genre"))->Legende();
    Choix recu;
    // The key "-1" means cancelled. A different text is supplied with it to prove that the text is
    // ignored as well.
    repondre(p, recu, QStringLiteral("-1"), QStringLiteral("Autre"));
    p.bouton(QStringLiteral("Genre"))->click();
    QCOMPARE(recu.valeur, legende);
    QCOMPARE(recu.cles, QStringLiteral("12,16"));
    QCOMPARE(EmpreinteFichier(p.programme->catalogue()), avant);
    QCOMPARE(p.bouton(QStringLiteral("Genre"))->Legende(), legende);
}

void TestLiensFiche::choixSimpleVide()
{
    PageEssai p;
    p.choisir(0, 1);
    Choix recu;
    // An empty key is an answer, unlike "-1": it removes the links. Film 1 goes from collection 1
    // to no row, and the button returns to the empty marker with no tooltip.
    repondre(p, recu, QString(), QString());
    p.bouton(QStringLiteral("Coll"))->click();
    QCOMPARE(recu.cles, QStringLiteral("1"));
    QCOMPARE(p.valeur(QStringLiteral("SELECT count(*) FROM CollFilms WHERE NFilm = 1")), QStringLiteral("0"));
    QCOMPARE(p.bouton(QStringLiteral("Coll"))->Legende(), Partage::PointsVides());
    QCOMPARE(p.bouton(QStringLiteral("Coll"))->toolTip(), QString());
}

void TestLiensFiche::entreesInconnuesIgnorees()
{
    PageEssai p;
    p.choisir(0, 2);
    Choix recu;
    // Of the four entries, 999 and x are dropped, and the space before 7 is tolerated, leaving
    // "7,3". One bad entry must not discard the valid ones around it.
    repondre(p, recu, QStringLiteral("999, 7,x,3"), QStringLiteral("Michèle Morgan, Jean Gabin"));
    p.bouton(QStringLiteral("Acteurs"))->click();
    QCOMPARE(liens(p, QStringLiteral("ActeurFilms"), QStringLiteral("NActeur"), 2), QStringLiteral("7,3"));
}

void TestLiensFiche::pistes()
{
    PageEssai p;
    p.choisir(0, 1);
    p.page->carte()->ChoisirOnglet(1);
    Choix recu;
    // Each track is written language-sound, with spaces allowed around the dash. "3- 2" is
    // language 3 with sound 2, and "5 - 1" is language 5 with sound 1.
    repondre(p, recu, QStringLiteral("3- 2,5 - 1"));
    p.bouton(QStringLiteral("Piste(0)"))->click();
    QCOMPARE(int(recu.genre), int(GenreChoix::Pistes));
    QCOMPARE(recu.table, QStringLiteral("Piste"));
    QCOMPARE(recu.liste, QStringLiteral("FRANÇAIS -  STÉRÉO#ANGLAIS -  "));
    // The caption holds two tracks separated by '#', but the second has no sound, and only the
    // complete one yields a pair.
    QCOMPARE(recu.cles, QStringLiteral("79-2"));
    // The answer replaces the film's tracks instead of adding to them. The same two tracks must
    // reach both TSonoreFilms and LangueFilms, whose columns are concatenated here in opposite
    // orders: 2-1-3 in one is 3-1-2 in the other.
    QCOMPARE(p.valeur(QStringLiteral("SELECT group_concat(NtSonore || '-' || NFilm || '-' || NLangue, ',') FROM "
                                     "TSonoreFilms WHERE NFilm = 1")),
             QStringLiteral("2-1-3,1-1-5"));
    QCOMPARE(p.valeur(QStringLiteral("SELECT group_concat(NLangue || '-' || NFilm || '-' || NtSonore, ',') FROM "
                                     "LangueFilms WHERE NFilm = 1")),
             QStringLiteral("3-1-2,5-1-1"));
    // Shown again from the catalogue: two tracks and the marker to add one.
    QCOMPARE(p.page->carte()->LegendesBoutons(QStringLiteral("Piste")),
             (QStringList{QStringLiteral("HOLLANDE -  MONO"), QStringLiteral("ANGLETERRE -  STÉRÉO")}));
    // Two tracks occupy indexes 0 and 1, so the marker sits at index 2 and nothing may exist at
    // index 3.
    QVERIFY(p.bouton(QStringLiteral("Piste(2)")));
    QCOMPARE(p.bouton(QStringLiteral("Piste(2)"))->Legende(), Partage::PointsVides());
    QVERIFY(!p.bouton(QStringLiteral("Piste(3)")));
    QVERIFY(p.bouton(QStringLiteral("Piste(2)"))->isEnabled());
}

void TestLiensFiche::accepteSansChangement_data()
{
    QTest::addColumn<QString>("bouton");
    // Captions join names with a comma, so "A, B Ltd" cannot be recovered by splitting the
    // caption. The numbers have to carry the links.
    QTest::newRow("a distributor holding a comma") << QStringLiteral("Distributeur");
    // Language 200, Serbo-Croate, contains the dash that also separates language from sound in a
    // track caption.
    QTest::newRow("a language holding a dash") << QStringLiteral("Piste(0)");
    QTest::newRow("subtitles") << QStringLiteral("STitre(0)");
    QTest::newRow("actors") << QStringLiteral("Acteurs");
}

void TestLiensFiche::accepteSansChangement()
{
    // The real choosers, accepted as they open: every row stays as it was.
    QFETCH(QString, bouton);
    PageEssai p(kEntrees);
    p.choisir(0, 2);
    // Taken after the film is selected, so that only the click and the chooser can account for a
    // difference.
    const QByteArray avant = EmpreinteFichier(p.programme->catalogue());
    const QString legende = p.bouton(bouton)->Legende();
    // Builds the chooser that matches the requested kind and presses its accept button directly,
    // without showing a window. The chooser is destroyed when the handler returns, so its answer
    // has to be in Partage by then.
    p.page->DefinirMontrerChoix([&p](GenreChoix genre) {
        std::unique_ptr<FenetreChoix> f;
        if (genre == GenreChoix::Multiple)
            f = std::make_unique<FrmModifMultiple>(*p.programme, p.page.get());
        else if (genre == GenreChoix::Pistes)
            f = std::make_unique<FrmModifMultipleBis>(*p.programme, p.page.get());
        else
            f = std::make_unique<FrmModif>(*p.programme, p.page.get());
        f->Boutons_Click(2);
    });
    p.bouton(bouton)->click();
    // An empty key would unlink everything, so the chooser must have handed back the existing
    // numbers.
    QCOMPARE(Partage::CleChoisie().isEmpty(), false);
    QCOMPARE(EmpreinteFichier(p.programme->catalogue()), avant);
    QCOMPARE(p.bouton(bouton)->Legende(), legende);
    QVERIFY(p.messages.isEmpty());
}

void TestLiensFiche::boutonMarqueurDeSousTitre()
{
    PageEssai p(kEntrees);
    p.choisir(0, 1);
    p.page->carte()->ChoisirOnglet(1);
    // LegendesBoutons leaves out the marker: two languages are listed although STitre(2) exists as
    // the third button.
    QCOMPARE(p.page->carte()->LegendesBoutons(QStringLiteral("STitre")),
             (QStringList{QStringLiteral("Français"), QStringLiteral("Anglais")}));
    Choix recu;
    // The answer is the full new list, not an addition: 79 and 80 are repeated to keep them, and
    // 200 is the new one.
    repondre(p, recu, QStringLiteral("79,80,200"));
    // A QPointer becomes null when its object is destroyed, which lets the end of this test
    // observe the deletion without touching freed memory.
    QPointer<BoutonValeur> marqueur = p.bouton(QStringLiteral("STitre(2)"));
    marqueur->click();
    QCOMPARE(recu.table, QStringLiteral("Pays"));
    QCOMPARE(recu.liste, QStringLiteral("Français,Anglais"));
    QCOMPARE(recu.cles, QStringLiteral("79,80"));
    QCOMPARE(liens(p, QStringLiteral("SousTitreFilms"), QStringLiteral("NSousTitre"), 1), QStringLiteral("79,80,200"));
    // The clicked button now shows the third language and is released.
    QCOMPARE(marqueur->Legende(), QStringLiteral("Serbo-Croate"));
    QVERIFY(!marqueur->Value());
    QCOMPARE(p.bouton(QStringLiteral("STitre(3)"))->Legende(), Partage::PointsVides());

    // Its own click removes it: it goes once the click is over.
    repondre(p, recu, QString());
    marqueur->click();
    QCOMPARE(p.valeur(QStringLiteral("SELECT count(*) FROM SousTitreFilms WHERE NFilm = 1")), QStringLiteral("0"));
    QCOMPARE(p.page->carte()->LegendesBoutons(QStringLiteral("STitre")), QStringList());
    QVERIFY(!p.bouton(QStringLiteral("STitre(2)")));
    // No event loop runs inside the test, so a deferred deletion stays queued until it is
    // delivered explicitly. The button cannot be deleted during its own click because its signal
    // is still being handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!marqueur);

    // A film with one language gives its name alone.
    p.choisir(0, 2);
    // Cancelling suffices here, since only what the chooser receives is examined. Film 2 has one
    // subtitle, so STitre(1) is its marker.
    repondre(p, recu, QStringLiteral("-1"));
    p.bouton(QStringLiteral("STitre(1)"))->click();
    QCOMPARE(recu.liste, QStringLiteral("Serbo-Croate"));
}

void TestLiensFiche::carteRemontreSonFilm()
{
    // Film 2 is on the card below actor 3; after its tracks the card shows film 2 again,
    // whatever the lists' selections.
    PageEssai p(kEntrees);
    p.choisir(0, 1);
    p.page->BoutonFC(kEntiteActeurs);
    p.choisir(kEntiteActeurs, 3);
    p.choisir(-1, 2);
    Choix recu;
    // One track replaces the two that kEntrees gave film 2: language 80 with sound 1, shown as
    // "ANGLAIS -  MONO".
    repondre(p, recu, QStringLiteral("80-1"));
    p.bouton(QStringLiteral("Piste(0)"))->click();
    QCOMPARE(p.page->carte()->numero(), qint64(2));
    QCOMPARE(p.page->carte()->LegendesBoutons(QStringLiteral("Piste")), QStringList{QStringLiteral("ANGLAIS -  MONO")});
    // The current film key still names film 1 while the card shows film 2. The update must use the
    // card's own number; film 1 keeping its three tracks confirms that it did.
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("1"));
    QCOMPARE(p.valeur(QStringLiteral("SELECT count(*) FROM TSonoreFilms WHERE NFilm = 1")), QStringLiteral("3"));
}

// The class is declared with Q_OBJECT in a .cpp, so the code moc generates for it must be included
// here, after the declaration.
QTEST_MAIN(TestLiensFiche)
#include "tst_liensfiche.moc"
