/*
 * Drives the film card of a real page and checks that what is typed, clicked or chosen reaches the
 * catalogue, and nowhere else. The usual path is the same: build a PageEssai, show a film with
 * choisir, act on a control found by name, then read the stored value back by SQL and compare it
 * with the control, the shared current film and the lists. Text is stored as it is typed, while a
 * number waits for Enter, for the focus to leave or for a pause. The later tests hold the file
 * locked or remove it, to see what is kept, retried, refused or told to the user. Messages gather
 * in p.messages and status lines in a listener, so that silence can be checked too.
 */
#include "BureauFactice.h"
#include "EditionFiche.h"
#include "EditionListes.h"
#include "FichiersEtLiens.h"
#include "GenerateurCatalogue.h"
#include "PageEssai.h"
#include "SaisieAchevee.h"
#include "Vb.h"
#include "VerrouExterne.h"
#include "XdgEmailFactice.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test: it fills the rows for the slot of the same name without the suffix, which then runs once
// for each row. Film numbers, medium numbers and starting values such as 130 or 1983 come from the
// catalogue PageEssai opens, so a change there moves many of the expectations below.
class TestEditionFiche : public QObject {
    Q_OBJECT
private slots:
    void nombreSaisi_data();
    void nombreSaisi();
    void dureeEtAnnee_data();
    void dureeEtAnnee();
    void nombreTapeEnEntier_data();
    void nombreTapeEnEntier();
    void nombreEnCoursQuandLaCarteChange();
    void nomDUnAutreSupport_data();
    void nomDUnAutreSupport();
    void qualite();
    void couleur();
    void formatVideo();
    void sansSupport();
    void support();
    void textes_data();
    void textes();
    void filmSansLigneFilm();
    void filmCourantSuitLaCarte();
    void texteTropLong();
    void fichiersChoisis();
    void ouvrir();
    void bandeAnnonceSansLecteur();
    void dialogueDeFichier_data();
    void dialogueDeFichier();
    void echecDitUneFois();
    void saisieSousVerrou_data();
    void saisieSousVerrou();
    void saisieGardeeQuandLaCarteChange();
    void filmSupprimeAvantLEcriture();
    void suppressionSousVerrou();
    void attenteEcriteALaFermeture();
    void affichageSansEcriture();
    void retrouveApresRedemarrage();
};

// Rows for the parser alone, with no page. -1 can stand for a refusal because negative input is
// itself refused, so it never collides with an accepted number.
void TestEditionFiche::nombreSaisi_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("nombre"); // -1: refused
    QTest::newRow("whole") << QStringLiteral("120") << 120;
    QTest::newRow("blanks around") << QStringLiteral(" 120 ") << 120;
    QTest::newRow("zero") << QStringLiteral("0") << 0;
    // 32767 is the last number accepted, and 40000 on the next row lies beyond it. The refusal
    // message tested further down quotes the same range.
    QTest::newRow("highest") << QStringLiteral("32767") << 32767;
    QTest::newRow("too high") << QStringLiteral("40000") << -1;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("blanks") << QStringLiteral("   ") << -1;
    QTest::newRow("letters") << QStringLiteral("abc") << -1;
    QTest::newRow("decimal comma") << QStringLiteral("12,5") << -1;
    // The text must be plain digits once the spaces around it are gone. "1e5" and "+5" are refused
    // although they can be read as numbers, and a tab, unlike a space, is not trimmed.
    QTest::newRow("exponent") << QStringLiteral("1e5") << -1;
    QTest::newRow("negative") << QStringLiteral("-3") << -1;
    QTest::newRow("sign") << QStringLiteral("+5") << -1;
    QTest::newRow("tab") << QStringLiteral("\t5") << -1;
}

void TestEditionFiche::nombreSaisi()
{
    QFETCH(QString, texte);
    QFETCH(int, nombre);
    // value_or folds the empty optional into -1, so one comparison covers both the accepted and
    // the refused rows.
    QCOMPARE(NombreSaisi(texte).value_or(-1), nombre);
}

// The last column is what the catalogue holds after Enter. For a refused entry that is film 1's
// own value, 130 for the duration or 1983 for the year, which shows that nothing was written.
void TestEditionFiche::dureeEtAnnee_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("stocke");
    QTest::newRow("120") << QStringLiteral("Duree") << QStringLiteral("120") << QStringLiteral("120");
    QTest::newRow(" 120 ") << QStringLiteral("Duree") << QStringLiteral(" 120 ") << QStringLiteral("120");
    // The number is stored, not the text: "0120" becomes 120, and the box is then expected to show
    // 120 as well.
    QTest::newRow("0120") << QStringLiteral("Duree") << QStringLiteral("0120") << QStringLiteral("120");
    // The refused text goes into the row's name between quotes, so that the empty row can still be
    // told from the others when one fails.
    for (const char *refuse : {"", "abc", "12,5", "1e5", "-3", "40000"})
        QTest::newRow(qPrintable(QStringLiteral("refused '%1'").arg(QLatin1String(refuse))))
            << QStringLiteral("Duree") << QString::fromLatin1(refuse) << QStringLiteral("130");
    QTest::newRow("year") << QStringLiteral("Annee") << QStringLiteral("1999") << QStringLiteral("1999");
    // Clearing the year does not erase it: an empty box is refused on Enter like any other text
    // that is not a number.
    QTest::newRow("year cleared") << QStringLiteral("Annee") << QString() << QStringLiteral("1983");
}

// Takes one entry through both stages: typed, when nothing may move, then confirmed, when the
// catalogue, the box, its Tag and the shared film must all agree.
void TestEditionFiche::dureeEtAnnee()
{
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    QFETCH(QString, stocke);
    PageEssai p;
    p.choisir(0, 1);
    // The year box is stored in the column DSalle, so the box's name cannot serve as the column's
    // name.
    const QString colonne = champ == QLatin1String("Duree") ? QStringLiteral("Duree") : QStringLiteral("DSalle");
    const QString sql = QStringLiteral("SELECT %1 FROM Film WHERE NFilm = 1").arg(colonne);
    const QString avant = p.champ(champ)->text();
    Taper(p.champ(champ), texte);
    // Nothing is taken while the value may still be typed.
    QCOMPARE(p.valeur(sql), avant);
    QVERIFY(p.messages.isEmpty());
    Valider(p.champ(champ));
    // The parser tested above decides which outcome to expect, so the card is held to the same
    // rule as NombreSaisi rather than to a second list of cases.
    const bool accepte = NombreSaisi(texte).has_value();
    QCOMPARE(p.valeur(sql), stocke);
    // The box shows what is stored.
    const QString montre = accepte ? stocke : avant;
    QCOMPARE(p.champ(champ)->text(), montre);
    // Tag follows the text in both outcomes: the new number once accepted, the earlier one once
    // refused. For " 120 " both read "120", without the blanks.
    QCOMPARE(p.champ(champ)->property("Tag").toString(), montre);
    // Film 1 was picked in list 0, which makes it the shared current film, so the copy kept there
    // has to follow the card.
    const Partage::FicheFilm &f = Partage::FilmCourant();
    QCOMPARE(champ == QLatin1String("Duree") ? f.Duree : f.Annee, montre);
    if (accepte) {
        QVERIFY(p.messages.isEmpty());
    } else {
        // Comparing whole lists also proves that there was exactly one message, shown in one mode.
        QCOMPARE(p.messages, QStringList{kMessageNumerique});
        QCOMPARE(p.modes, QStringList{QStringLiteral("I")});
        QVERIFY(kMessageNumerique.contains(QStringLiteral("0 à 32767")));
    }
}

// The three endings after which a typed number is taken. 130 is the film's old duration and marks
// the refused rows; no accepted row stores 130, and the test relies on that to tell the two apart.
void TestEditionFiche::nombreTapeEnEntier_data()
{
    QTest::addColumn<QString>("touches");
    QTest::addColumn<QString>("fin"); // Enter, the focus leaving the box, or a pause
    QTest::addColumn<QString>("stocke");
    QTest::newRow("40000, Enter") << QStringLiteral("40000") << QStringLiteral("Entrée") << QStringLiteral("130");
    QTest::newRow("12,5, Enter") << QStringLiteral("12,5") << QStringLiteral("Entrée") << QStringLiteral("130");
    QTest::newRow("32767, Enter") << QStringLiteral("32767") << QStringLiteral("Entrée") << QStringLiteral("32767");
    QTest::newRow("40000, leaving") << QStringLiteral("40000") << QStringLiteral("sortie") << QStringLiteral("130");
    QTest::newRow("95, leaving") << QStringLiteral("95") << QStringLiteral("sortie") << QStringLiteral("95");
    QTest::newRow("95, pause") << QStringLiteral("95") << QStringLiteral("pause") << QStringLiteral("95");
    QTest::newRow("40000, pause") << QStringLiteral("40000") << QStringLiteral("pause") << QStringLiteral("130");
}

// Uses real key events, unlike the test above, because the risk lies in the moments between two
// keys.
void TestEditionFiche::nombreTapeEnEntier()
{
    QFETCH(QString, touches);
    QFETCH(QString, fin);
    QFETCH(QString, stocke);
    PageEssai p;
    p.choisir(0, 1);
    QLineEdit *duree = p.champ(QStringLiteral("Duree"));
    const QString sql = QStringLiteral("SELECT Duree FROM Film WHERE NFilm = 1");
    // Key by key over the old value: no start of the number is stored or refused.
    duree->selectAll();
    QTest::keyClicks(duree, touches);
    QCOMPARE(duree->text(), touches);
    // 40000 passes through 4, 40, 400 and 4000, each a number the parser accepts. If keys were
    // taken one by one, 4000 would be left in the catalogue instead of 130.
    QCOMPARE(p.valeur(sql), QStringLiteral("130"));
    QVERIFY(p.messages.isEmpty());
    // The "pause" rows match neither branch: nothing more is sent, and the box must take its value
    // by itself while QTRY_COMPARE runs the event loop.
    if (fin == QLatin1String("Entrée")) {
        Valider(duree);
    } else if (fin == QLatin1String("sortie")) {
        // The event is sent straight to the box, so the case does not depend on which window is
        // active or on which control would receive the focus.
        QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(duree, &sortie);
    }
    QTRY_COMPARE(p.valeur(sql), stocke);
    // A stored 130 means the entry was refused, hence one message; an accepted entry gives none.
    QTRY_COMPARE(p.messages.size(), stocke == QLatin1String("130") ? 1 : 0);
    QCOMPARE(duree->text(), stocke);
    // Taken once: Enter or leaving afterwards says nothing more.
    Valider(duree);
    QCOMPARE(p.messages.size(), stocke == QLatin1String("130") ? 1 : 0);
}

// Follows numbers left unconfirmed through the three things that can happen to them: a pause, a
// change of film and a deletion.
void TestEditionFiche::nombreEnCoursQuandLaCarteChange()
{
    PageEssai p;
    p.choisir(0, 1);
    // An emptied box waits through a pause: the user is about to type.
    Taper(p.champ(QStringLiteral("Annee")), QString());
    // Waits half a second beyond the pause after which a number is taken, so a refusal of the
    // empty box would already have shown up.
    QTest::qWait(SaisieAchevee::kPauseMs + 500);
    QVERIFY(p.messages.isEmpty());
    QCOMPARE(p.valeur(QStringLiteral("SELECT DSalle FROM Film WHERE NFilm = 1")), QStringLiteral("1983"));
    // A whole number typed and not yet taken goes to its own film when another is shown;
    // what cannot be stored is dropped without a word.
    Taper(p.champ(QStringLiteral("Duree")), QStringLiteral("95"));
    p.choisir(0, 2);
    // Two values were pending on film 1 when film 2 was shown. The duration 95 is valid and is
    // written to film 1; the emptied year cannot be stored, so 1983 stays and no message appears.
    QCOMPARE(p.valeur(QStringLiteral("SELECT Duree FROM Film WHERE NFilm = 1")), QStringLiteral("95"));
    QCOMPARE(p.valeur(QStringLiteral("SELECT DSalle FROM Film WHERE NFilm = 1")), QStringLiteral("1983"));
    QCOMPARE(p.page->carte()->numero(), qint64(2));
    // The same box now serves film 2, so finding 95 in it would mean that film 1's pending text
    // had been carried over.
    QVERIFY(p.champ(QStringLiteral("Duree"))->text() != QStringLiteral("95"));
    QVERIFY(p.messages.isEmpty());
    // The film deleted meanwhile: nothing brings its row back.
    Taper(p.champ(QStringLiteral("Duree")), QStringLiteral("96"));
    // 96 is still pending for film 2 here. A first edit adds a missing Film row, as
    // filmSansLigneFilm shows, so writing 96 after the deletion would bring back a row for a film
    // that is gone.
    p.page->Supprimer_Click();
    QCOMPARE(p.valeur(QStringLiteral("SELECT count(*) FROM Film WHERE NFilm = 2")), QStringLiteral("0"));
    QCOMPARE(p.messages, QStringList{DeclarationLibelles::Libelles()[205]});
}

// Film 1's medium is number 3, "DVD La Mer", and medium 7 already bears the name "VHS". The
// columns give the text typed, whether a question is expected, the answer to it, and the name
// medium 3 ends with.
void TestEditionFiche::nomDUnAutreSupport_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("reponse");
    QTest::addColumn<QString>("stocke");
    QTest::newRow("another's name, yes") << QStringLiteral("VHS") << true << true << QStringLiteral("VHS");
    QTest::newRow("another's name, no") << QStringLiteral("VHS") << true << false << QStringLiteral("DVD La Mer");
    QTest::newRow("case and blanks aside") << QStringLiteral(" vhs ") << true << false << QStringLiteral("DVD La Mer");
    // A medium is not compared with itself: changing only the case of its own name asks nothing,
    // and the new case is stored.
    QTest::newRow("its own name") << QStringLiteral("dvd la mer") << false << true << QStringLiteral("dvd la mer");
    QTest::newRow("a new name") << QStringLiteral("VHS 2") << false << true << QStringLiteral("VHS 2");
}

void TestEditionFiche::nomDUnAutreSupport()
{
    QFETCH(QString, texte);
    QFETCH(bool, question);
    QFETCH(bool, reponse);
    QFETCH(QString, stocke);
    PageEssai p;
    // The answer has to be in place before Enter, since the question is raised and answered inside
    // that call.
    p.reponse = reponse;
    p.choisir(0, 1);
    const QString sql = QStringLiteral("SELECT Nom FROM Support WHERE NSupport = 3");
    QLineEdit *nom = p.champ(QStringLiteral("Nom"));
    Taper(nom, texte);
    // A new name is stored as it is typed; another medium's waits for the whole name.
    QCOMPARE(p.valeur(sql), question ? QStringLiteral("DVD La Mer") : stocke);
    QVERIFY(p.messages.isEmpty());
    Valider(nom);
    QCOMPARE(p.messages, question ? QStringList{QuestionSupportHomonyme(texte)} : QStringList());
    if (question)
        QCOMPARE(p.modes, QStringList{QStringLiteral("R")});
    QCOMPARE(p.valeur(sql), stocke);
    // After a "no" the box goes back to "DVD La Mer", so the typed name does not linger on the
    // card as if it had been stored.
    QCOMPARE(nom->text(), stocke);
    QCOMPARE(p.texteDansListe(kEntiteMedias, 3), stocke);
    // Medium 7 is left alone whatever the answer: after a "yes" two media simply share one name,
    // and they are neither merged nor renamed.
    QCOMPARE(p.valeur(QStringLiteral("SELECT Nom FROM Support WHERE NSupport = 7")), QStringLiteral("VHS"));
}

// The SQL given to the constructor sets the rating before the film is shown, so the cycle starts
// from a known value.
void TestEditionFiche::qualite()
{
    PageEssai p(QStringLiteral("UPDATE Film SET QualiteFilm = 3 WHERE NFilm = 1"));
    p.choisir(0, 1);
    auto *barre = p.controle<QAbstractButton>(QStringLiteral("Qualite"));
    // From 3 the clicks give 4 and 5, then wrap to 1 and climb to 4 again: a full turn, including
    // the step from 5 back to 1.
    for (int attendu : {4, 5, 1, 2, 3, 4}) {
        barre->click();
        QCOMPARE(p.valeur(QStringLiteral("SELECT QualiteFilm FROM Film WHERE NFilm = 1")).toInt(), attendu);
        // The rating is drawn by the control's width, given in twips and converted to pixels, so
        // the width is part of what has to follow the stored value.
        QCOMPARE(barre->width(), PixelsDepuisTwips(QualiteAffichee(attendu).largeur));
        QCOMPARE(barre->toolTip(), QualiteAffichee(attendu).infobulle);
    }
    // A new layout keeps the rating's width.
    p.page->resize(1300, 800);
    // 4 is the value the loop ended on. The resize lays the page out again, which must not put the
    // control back to some fixed width.
    QCOMPARE(barre->width(), PixelsDepuisTwips(QualiteAffichee(4).largeur));
}

// Starts from 7, so the first click tests the wrap to 1, and the seventh brings the colour back to
// 7.
void TestEditionFiche::couleur()
{
    PageEssai p(QStringLiteral("UPDATE Film SET Couleur = 7 WHERE NFilm = 1"));
    p.choisir(0, 1);
    BoutonValeur *b = p.bouton(QStringLiteral("Couleur"));
    for (int attendu = 1; attendu <= 7; ++attendu) {
        b->click();
        QCOMPARE(p.valeur(QStringLiteral("SELECT Couleur FROM Film WHERE NFilm = 1")).toInt(), attendu);
        QCOMPARE(b->Legende(), CouleurAffichee(attendu, DeclarationLibelles::Libelles()));
        QCOMPARE(b->Tag(), QString::number(attendu));
        // The button must come back up after each click; its state is carried by Tag and its
        // caption, not by staying pressed.
        QVERIFY(!b->Value());
    }
}

// Film 3 starts with no format at all, shown by an empty Tag. The first click stores 1 and the
// second 0, so a stored 0 is a real choice and must not be read as "no value".
void TestEditionFiche::formatVideo()
{
    PageEssai p;
    p.choisir(0, 3);
    BoutonValeur *b = p.bouton(QStringLiteral("FVideo"));
    QCOMPARE(b->Tag(), QString());
    b->click();
    QCOMPARE(b->Legende(), QStringLiteral("4/3"));
    QCOMPARE(p.valeur(QStringLiteral("SELECT FormatVideo FROM Film WHERE NFilm = 3")), QStringLiteral("1"));
    b->click();
    QCOMPARE(b->Legende(), QStringLiteral("16/9 compatible 4/3"));
    QCOMPARE(p.valeur(QStringLiteral("SELECT FormatVideo FROM Film WHERE NFilm = 3")), QStringLiteral("0"));
}

void TestEditionFiche::sansSupport()
{
    // Film 1's medium first, then film 3, which has none: its edits never reach film 1's medium.
    PageEssai p;
    p.choisir(0, 1);
    QCOMPARE(p.bouton(QStringLiteral("Standard"))->Legende(), QStringLiteral("  SECAM"));
    p.choisir(0, 3);
    // The fingerprint is taken once film 3 is on screen, so it covers the edits that follow and
    // nothing else.
    const QByteArray avant = EmpreinteFichier(p.programme->catalogue());
    BoutonValeur *standard = p.bouton(QStringLiteral("Standard"));
    // With no medium to write to, the button still goes through its values on screen: PAL, then
    // SECAM. Only the display changes.
    standard->click();
    QCOMPARE(standard->Legende(), QStringLiteral("  PAL"));
    standard->click();
    QCOMPARE(standard->Legende(), QStringLiteral("  SECAM"));
    Taper(p.champ(QStringLiteral("Nom")), QStringLiteral("Coffret"));
    // An unchanged file shows that no medium was altered and also that none was created to receive
    // the typed name.
    QCOMPARE(EmpreinteFichier(p.programme->catalogue()), avant);
    QVERIFY(p.messages.isEmpty());
}

// The counterpart of sansSupport: here the film has media, so the same two controls do write, to
// one medium only.
void TestEditionFiche::support()
{
    PageEssai p;
    p.choisir(0, 1);
    // The film's medium is the lowest of its media: 3, not 7.
    Taper(p.champ(QStringLiteral("Nom")), QStringLiteral("  DVD Bleu "));
    // The blanks around the name are dropped: "  DVD Bleu " is stored as "DVD Bleu". Medium 7, the
    // film's other one, must keep its name.
    QCOMPARE(p.valeur(QStringLiteral("SELECT Nom FROM Support WHERE NSupport = 3")), QStringLiteral("DVD Bleu"));
    QCOMPARE(p.valeur(QStringLiteral("SELECT Nom FROM Support WHERE NSupport = 7")), QStringLiteral("VHS"));
    // The list of media shows the new name at once, with no need to reload the page.
    QCOMPARE(p.texteDansListe(kEntiteMedias, 3), QStringLiteral("DVD Bleu"));
    QCOMPARE(Partage::MediasAMettreAJour(), -1);
    BoutonValeur *standard = p.bouton(QStringLiteral("Standard"));
    // Film 1's medium starts at SECAM. One click gives NTSC, stored as 3, and the next wraps round
    // to 1.
    standard->click();
    QCOMPARE(standard->Legende(), QStringLiteral("  NTSC"));
    QCOMPARE(p.valeur(QStringLiteral("SELECT Standard FROM Support WHERE NSupport = 3")), QStringLiteral("3"));
    standard->click();
    QCOMPARE(p.valeur(QStringLiteral("SELECT Standard FROM Support WHERE NSupport = 3")), QStringLiteral("1"));
}

// Each row ties a box to its column and to the button that uses its content. Box indexes start at
// 0 and column numbers at 1: LiensFilm(1) is Site2 and BaFilm(1) is BA2.
void TestEditionFiche::textes_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<QString>("bouton"); // enabled exactly when something is stored
    // The original title is stored exactly as typed, whereas links and file paths lose the blanks
    // around them. No button depends on it, so the last column is empty and that check is skipped.
    QTest::newRow("original title keeps its blanks")
        << QStringLiteral("TOriginal") << QStringLiteral("  The Sea  ")
        << QStringLiteral("SELECT TOriginal FROM Film WHERE NFilm = 1") << QStringLiteral("  The Sea  ") << QString();
    QTest::newRow("link trimmed") << QStringLiteral("LiensFilm(1)") << QStringLiteral("  www.example.org ")
                                  << QStringLiteral("SELECT Site2 FROM LFilms WHERE NFilm = 1")
                                  << QStringLiteral("www.example.org") << QStringLiteral("B_Actions(6)");
    // Blanks alone count as nothing once trimmed: the stored link is empty, and its button goes
    // off with it.
    QTest::newRow("link cleared") << QStringLiteral("LiensFilm(0)") << QStringLiteral("   ")
                                  << QStringLiteral("SELECT Site1 FROM LFilms WHERE NFilm = 1") << QString()
                                  << QStringLiteral("B_Actions(5)");
    QTest::newRow("trailer") << QStringLiteral("BaFilm(1)") << QStringLiteral(" /films/b.avi")
                             << QStringLiteral("SELECT BA2 FROM LFilms WHERE NFilm = 1")
                             << QStringLiteral("/films/b.avi") << QStringLiteral("B_AFilm(1)");
    // The trailers and the music share one array of buttons: B_AFilm(1) goes with the second
    // trailer and B_AFilm(3) with the second music file.
    QTest::newRow("music cleared") << QStringLiteral("Musique(1)") << QString()
                                   << QStringLiteral("SELECT Son2 FROM LFilms WHERE NFilm = 1") << QString()
                                   << QStringLiteral("B_AFilm(3)");
}

void TestEditionFiche::textes()
{
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    QFETCH(QString, sql);
    QFETCH(QString, stocke);
    QFETCH(QString, bouton);
    PageEssai p;
    p.choisir(0, 1);
    // The box itself stops at 255 characters, so typing cannot exceed what is accepted; a path set
    // by the file chooser needs its own check, tested in fichiersChoisis.
    QCOMPARE(p.champ(champ)->maxLength(), 255);
    Taper(p.champ(champ), texte);
    // No Enter is sent: unlike the numbers, text reaches the catalogue as soon as it is typed.
    QCOMPARE(p.valeur(sql), stocke);
    if (!bouton.isEmpty())
        QCOMPARE(p.controle(bouton)->isEnabled(), !stocke.isEmpty());
    QVERIFY(p.messages.isEmpty());
}

void TestEditionFiche::filmSansLigneFilm()
{
    // Film 12 has a title row only: its first edit adds its Film row, and its story goes
    // into the title row.
    PageEssai p;
    p.choisir(0, 12);
    Taper(p.champ(QStringLiteral("Duree")), QStringLiteral("95"));
    Valider(p.champ(QStringLiteral("Duree")));
    // One string checks both facts: "1-95" means a single Film row that holds 95. A row added
    // twice would read "2-95".
    QCOMPARE(p.valeur(QStringLiteral("SELECT count(*) || '-' || Duree FROM Film WHERE NFilm = 12")),
             QStringLiteral("1-95"));
    // Infos is stored in the column Commentaire of LFilms, a row that exists already, so this edit
    // has nothing to add.
    Taper(p.controle<QPlainTextEdit>(QStringLiteral("Infos")), QStringLiteral("Copie de travail"));
    QCOMPARE(p.valeur(QStringLiteral("SELECT Commentaire FROM LFilms WHERE NFilm = 12")),
             QStringLiteral("Copie de travail"));
    QVERIFY(p.messages.isEmpty());
}

void TestEditionFiche::filmCourantSuitLaCarte()
{
    PageEssai p;
    p.choisir(0, 1);
    // 3000 characters go well beyond the 255 of the single-line boxes, which shows that the story
    // is not held to their limit.
    const QString histoire(3000, QLatin1Char('h'));
    Taper(p.controle<QPlainTextEdit>(QStringLiteral("Hist")), histoire);
    QCOMPARE(p.valeur(QStringLiteral("SELECT length(Histoire) FROM LFilms WHERE NFilm = 1")), QStringLiteral("3000"));
    QCOMPARE(Partage::FilmCourant().Histoire, histoire);
    // Film 2 shown below an actor: the card writes film 2, the shared film stays film 1's.
    p.page->BoutonFC(kEntiteActeurs);
    p.choisir(kEntiteActeurs, 3);
    p.choisir(-1, 2);
    QCOMPARE(p.page->carte()->numero(), qint64(2));
    Taper(p.champ(QStringLiteral("Duree")), QStringLiteral("88"));
    Valider(p.champ(QStringLiteral("Duree")));
    Taper(p.controle<QPlainTextEdit>(QStringLiteral("Hist")), QStringLiteral("Autre"));
    QCOMPARE(p.valeur(QStringLiteral("SELECT Duree FROM Film WHERE NFilm = 2")), QStringLiteral("88"));
    // The shared key and values still belong to film 1. If the card copied its edits there without
    // looking at the number, the duration would read 88 and the story "Autre".
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("1"));
    QCOMPARE(Partage::FilmCourant().Duree, QStringLiteral("130"));
    QCOMPARE(Partage::FilmCourant().Histoire, histoire);
}

void TestEditionFiche::texteTropLong()
{
    // A story of 200,000 characters on one line, as another program may write it: the card
    // shows its start read-only, and a key typed there never cuts the stored story.
    PageEssai p(QStringLiteral("UPDATE LFilms SET Histoire = printf('%.*c', 200000, 'h') WHERE NFilm = 1;"));
    p.choisir(0, 1);
    auto *histoire = p.controle<QPlainTextEdit>(QStringLiteral("Hist"));
    // The box holds only the first kTexteLongAffiche characters. Storing the box's text would
    // replace 200,000 characters with that start, which is why the field is locked.
    QCOMPARE(histoire->toPlainText().size(), kTexteLongAffiche);
    QVERIFY(histoire->isReadOnly());
    QVERIFY(histoire->toolTip().contains(QStringLiteral("trop long")));
    // The lock applies to the field that is too long and not to the whole card.
    QVERIFY(!p.controle<QPlainTextEdit>(QStringLiteral("Infos"))->isReadOnly());
    // Tries both ways in, real key events and the Taper helper, before measuring the stored story
    // again.
    QTest::keyClicks(histoire, QStringLiteral("x"));
    Taper(histoire, QStringLiteral("x"));
    QCOMPARE(p.valeur(QStringLiteral("SELECT length(Histoire) FROM LFilms WHERE NFilm = 1")), QStringLiteral("200000"));
    // The next film's story is editable again.
    p.choisir(0, 2);
    // The widget is the same for both films, so its read-only state and its tooltip have to be
    // undone when a shorter story arrives.
    QVERIFY(!histoire->isReadOnly());
    QVERIFY(histoire->toolTip().isEmpty());
    QVERIFY(p.messages.isEmpty());
}

void TestEditionFiche::fichiersChoisis()
{
    PageEssai p;
    p.choisir(0, 1);
    QStringList filtres, departs;
    QString reponse = QStringLiteral("/films/La Mer (bande-annonce).AVI");
    // Replaces the file dialog with an answer given at once, and records the filter and the
    // starting place asked for. The lambda reads reponse by reference, so changing that variable
    // changes the next answer.
    DefinirChoixFichier([&](const QString &filtre, const QString &depart) {
        filtres << filtre;
        departs << depart;
        return reponse;
    });
    QLineEdit *ba = p.champ(QStringLiteral("BaFilm(0)"));
    p.bouton(QStringLiteral("B_A(0)"))->click();
    // The blanks, brackets and capital letters of the path must come through unchanged, in the box
    // and in the catalogue alike.
    QCOMPARE(ba->text(), reponse);
    QCOMPARE(p.valeur(QStringLiteral("SELECT BA1 FROM LFilms WHERE NFilm = 1")), reponse);
    QVERIFY(p.controle(QStringLiteral("B_AFilm(0)"))->isEnabled());
    QCOMPARE(filtres.last(), kFiltresVideosDialogue);
    // The dialog starts from the path the box held before the choice, so the user lands next to
    // the present file.
    QCOMPARE(departs.last(), QStringLiteral("/films/ba.avi"));
    // The box's own chooser at its end does the same.
    p.champ(QStringLiteral("BaFilm(1)"))->findChild<QAction *>(QStringLiteral("Parcourir(1)"))->trigger();
    QCOMPARE(p.valeur(QStringLiteral("SELECT BA2 FROM LFilms WHERE NFilm = 1")), reponse);
    // Cancelled: nothing changes.
    reponse.clear();
    // An empty answer is how a cancelled dialog appears. It must not be taken for an emptied box,
    // which would clear the stored path.
    p.bouton(QStringLiteral("B_A(0)"))->click();
    QCOMPARE(ba->text(), QStringLiteral("/films/La Mer (bande-annonce).AVI"));
    // Too long for its column: refused whole, never cut.
    reponse = QStringLiteral("/") + QString(255, QLatin1Char('m')) + QStringLiteral(".mp3");
    // The path has 1 + 255 + 4 = 260 characters, over the limit of 255. Cut to fit, it would lose
    // its ending and name another file, so the old path has to stay in the box and in the
    // catalogue.
    p.bouton(QStringLiteral("B_A(3)"))->click();
    QCOMPARE(filtres.last(), QStringLiteral("*.wav *.mid *.mp3 *.wma"));
    QCOMPARE(p.messages, QStringList{kMessageCheminTropLong});
    QCOMPARE(p.champ(QStringLiteral("Musique(1)"))->text(), QStringLiteral("/musique/mer.mp3"));
    QCOMPARE(p.valeur(QStringLiteral("SELECT Son2 FROM LFilms WHERE NFilm = 1")), QStringLiteral("/musique/mer.mp3"));
    // Withdraws the lambda, which refers to this function's local variables.
    DefinirChoixFichier({});
}

void TestEditionFiche::ouvrir()
{
    PageEssai p;
    p.choisir(0, 1);
    // Stands in for the desktop for these three schemes and records the addresses in ouverts
    // instead of opening them.
    BureauFactice bureau({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")});
    const QString fichier = p.env->racine() + QStringLiteral("/ba.avi");
    QFile f(fichier);
    // The file may be empty but has to exist, because a trailer that is not there is refused, as
    // the end of this test shows.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Taper(p.champ(QStringLiteral("LiensFilm(1)")), QStringLiteral("www.example.org/film"));
    Taper(p.champ(QStringLiteral("BaFilm(1)")), fichier);
    p.bouton(QStringLiteral("B_Actions(6)"))->click();
    p.bouton(QStringLiteral("B_Actions(5)"))->click();
    p.bouton(QStringLiteral("B_AFilm(1)"))->click();
    QCOMPARE(bureau.ouverts,
             (QList<QUrl>{QUrl(QStringLiteral("http://www.example.org/film")),
                          QUrl(QStringLiteral("https://example.org/mer")), QUrl::fromLocalFile(fichier)}));
    // A file that is not there, a command: refused and told.
    Taper(p.champ(QStringLiteral("BaFilm(0)")), QStringLiteral("/nulle/part.avi"));
    p.bouton(QStringLiteral("B_AFilm(0)"))->click();
    Taper(p.champ(QStringLiteral("LiensFilm(0)")), QStringLiteral("javascript:alert(1)"));
    p.bouton(QStringLiteral("B_Actions(5)"))->click();
    // Still the three earlier openings: neither the missing file nor the "javascript:" address
    // reached the desktop, and each refusal gave its own message.
    QCOMPARE(bureau.ouverts.size(), 3);
    QCOMPARE(p.messages.size(), 2);
}

// With no player on the desktop, the trailer's button says which file it opens, then that
// nothing could play it.
void TestEditionFiche::bandeAnnonceSansLecteur()
{
    PageEssai p;
    p.choisir(0, 1);
    const QString fichier = p.env->racine() + QStringLiteral("/ba.avi");
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString bin = p.env->racine() + QStringLiteral("/bin");
    XdgEmailFactice seul(bin);
    // An xdg-open that fails with code 3, which the real tool uses when it finds no program able
    // to do the work.
    QVERIFY(seul.ajouterProgramme(QStringLiteral("xdg-open"), "exit 3"));
    QStringList etats;
    mMain::DefinirEcouteEtat([&etats](const QString &texte) { etats << texte; });
    // The listener writes into the local etats. A failed check leaves the function early, and the
    // guard still removes the listener then, so the next test cannot call it.
    const auto rendre = qScopeGuard([] { mMain::DefinirEcouteEtat({}); });
    Taper(p.champ(QStringLiteral("BaFilm(1)")), fichier);
    p.bouton(QStringLiteral("B_AFilm(1)"))->click();
    QCOMPARE(etats, QStringList{QStringLiteral("Ouverture de %1 avec le programme du bureau.").arg(fichier)});
    // The failure is known only when the started program ends, after the click has returned, so
    // the message is waited for and not read at once.
    QTRY_COMPARE_WITH_TIMEOUT(p.messages.size(), 1, 30000);
    QCOMPARE(p.messages[0], QStringLiteral("Aucun programme du bureau n'est associé à %1.").arg(fichier));
}

void TestEditionFiche::dialogueDeFichier_data()
{
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("nom");
    // "%R" stands for the test's folder, which holds "films/ba.avi".
    QTest::newRow("folder not made yet") << "%R/movies"
                                         << "%R"
                                         << "";
    // The search climbs until a folder exists: "movies/sous" is missing, then "movies", so the
    // dialog opens in the test's folder.
    QTest::newRow("folder two levels short") << "%R/movies/sous"
                                             << "%R"
                                             << "";
    QTest::newRow("existing folder") << "%R/films"
                                     << "%R/films"
                                     << "";
    QTest::newRow("existing file") << "%R/films/ba.avi"
                                   << "%R/films"
                                   << "ba.avi";
    // The folder of a missing file is still a good place to start; only the name is dropped.
    QTest::newRow("file gone") << "%R/films/parti.avi"
                               << "%R/films"
                               << "";
}

// The chooser opens in the place asked, or the nearest folder that exists: no name of a
// missing folder or file is left typed in its name box.
void TestEditionFiche::dialogueDeFichier()
{
    QFETCH(QString, depart);
    QFETCH(QString, dossier);
    QFETCH(QString, nom);
    EnvironnementTest env;
    QVERIFY(QDir().mkpath(env.racine() + QStringLiteral("/films")));
    QFile f(env.racine() + QStringLiteral("/films/ba.avi"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    depart.replace(QLatin1String("%R"), env.racine());
    dossier.replace(QLatin1String("%R"), env.racine());
    // "?" tells a name box that was never found from one that was found empty, which several rows
    // expect.
    QString ouvert, tape = QStringLiteral("?");
    // ChoisirFichier blocks until its dialog closes, so the dialog has to be read from inside its
    // own event loop. A timer set to zero beforehand fires there once the dialog is up.
    QTimer::singleShot(0, this, [&] {
        if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            ouvert = d->directory().absolutePath();
            // "fileNameEdit" is the object name that Qt's own file dialog gives to its name box.
            if (auto *saisie = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                tape = saisie->text();
            // Rejecting ends the blocked call, and a rejected dialog gives the empty path checked
            // below.
            d->reject();
        }
    });
    QVERIFY(ChoisirFichier(nullptr, QStringLiteral("Fichiers .FILM de Moviecovers|*.film"), depart).isEmpty());
    QCOMPARE(ouvert, dossier);
    QCOMPARE(tape, nom);
}

void TestEditionFiche::echecDitUneFois()
{
    // A catalogue that refuses every write is told on the status line, once for a field and
    // not at each key, never in a box that would take the next keys; the field keeps what
    // was typed, marked as not saved.
    PageEssai p;
    p.choisir(0, 1);
    QStringList etats;
    mMain::DefinirEcouteEtat([&etats](const QString &texte) { etats << texte; });
    const auto rendre = qScopeGuard([] { mMain::DefinirEcouteEtat({}); });
    // Removing the file is what makes the writes fail, for good this time and not just for as long
    // as a lock is held.
    QVERIFY(QFile::remove(p.programme->catalogue()));
    QLineEdit *titre = p.champ(QStringLiteral("TOriginal"));
    Taper(titre, QStringLiteral("T"));
    Taper(titre, QStringLiteral("Th"));
    QCOMPARE(etats.size(), 1);
    QVERIFY2(etats[0].startsWith(QStringLiteral("La modification n'a pas pu être enregistrée dans le catalogue : ")),
             qPrintable(etats[0]));
    // The second key arrives although the first one failed, and the box is not put back to the
    // stored title, so the user's text is not lost.
    QCOMPARE(titre->text(), QStringLiteral("Th"));
    QCOMPARE(titre->toolTip(), etats[0]);
    QCOMPARE(titre->accessibleDescription(), etats[0]);
    // Another field has its own message; a button that cannot store keeps its value.
    p.controle<QAbstractButton>(QStringLiteral("Qualite"))->click();
    QCOMPARE(etats.size(), 2);
    // The rating stays at 5, film 1's stored value: a click that cannot be stored is undone on
    // screen, whereas typed text is kept.
    QCOMPARE(p.controle(QStringLiteral("Qualite"))->width(), PixelsDepuisTwips(QualiteAffichee(5).largeur));
    QVERIFY(p.messages.isEmpty());
    // SQLite creates a missing database when it is opened for writing by default, so this checks
    // that a failed write did not leave a new, empty catalogue behind.
    QVERIFY(!QFile::exists(p.programme->catalogue()));
    // The next film shows what the catalogue holds, unmarked.
    p.choisir(0, 2);
    QVERIFY(titre->toolTip().isEmpty());
}

void TestEditionFiche::saisieSousVerrou_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("touches");
    QTest::addColumn<bool>("entree"); // Enter after the keys: a number is taken whole
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("stocke");
    QTest::newRow("original title") << "TOriginal"
                                    << "Les enfants du paradis" << false << "SELECT TOriginal FROM Film WHERE NFilm = 1"
                                    << "Les enfants du paradis";
    QTest::newRow("story") << "Hist"
                           << "Garance et Baptiste" << false << "SELECT Histoire FROM LFilms WHERE NFilm = 1"
                           << "Garance et Baptiste";
    // The one row where the keys and the stored value differ: the field must go on showing the
    // blanks while the catalogue receives the trimmed link.
    QTest::newRow("link") << "LiensFilm(1)"
                          << " https://example.org/paradis " << false << "SELECT Site2 FROM LFilms WHERE NFilm = 1"
                          << "https://example.org/paradis";
    QTest::newRow("medium's name") << "Nom"
                                   << "DVD du Paradis" << false << "SELECT Nom FROM Support WHERE NSupport = 3"
                                   << "DVD du Paradis";
    QTest::newRow("duration") << "Duree"
                              << "182" << true << "SELECT Duree FROM Film WHERE NFilm = 1"
                              << "182";
}

// Typed while another program holds the catalogue: the keys all reach the field, the window
// waits for the lock once and not at each key, no box takes them, and the field says that
// its value is not saved until it is, which happens once the catalogue is free.
void TestEditionFiche::saisieSousVerrou()
{
    QFETCH(QString, champ);
    QFETCH(QString, touches);
    QFETCH(bool, entree);
    QFETCH(QString, sql);
    QFETCH(QString, stocke);
    PageEssai p;
    p.choisir(0, 1);
    // The medium's name sits on another tab, which has to be in front for the box to take the
    // focus and the keys.
    if (champ == QLatin1String("Nom"))
        p.page->carte()->ChoisirOnglet(1);
    QStringList etats;
    mMain::DefinirEcouteEtat([&etats](const QString &texte) { etats << texte; });
    const auto rendre = qScopeGuard([] { mMain::DefinirEcouteEtat({}); });
    QWidget *controle = p.controle(champ);
    // One of the two casts gives null, as the control is either a single-line box or a text area.
    // The lambda reads whichever one it is.
    auto *ligne = qobject_cast<QLineEdit *>(controle);
    auto *texte = qobject_cast<QPlainTextEdit *>(controle);
    const auto montre = [&] { return ligne ? ligne->text() : texte->toPlainText(); };
    const QString avant = p.valeur(sql);
    // Fingerprint and stored value are both taken before the lock, to prove afterwards that the
    // file did not move while it was held.
    const QByteArray empreinte = EmpreinteFichier(p.programme->catalogue());
    VerrouExterne verrou(p.programme->catalogue());
    // The lock must really be held before the first key; otherwise the values would be stored at
    // once and there would be nothing to wait for.
    QVERIFY(verrou.tenu());

    controle->setFocus();
    if (ligne)
        ligne->selectAll();
    else
        texte->selectAll();
    // The title has 22 keys: at two seconds for each it would take 44 seconds, while a single wait
    // stays well under the 20 allowed.
    QElapsedTimer duree;
    duree.start();
    QTest::keyClicks(controle, touches);
    if (entree)
        QTest::keyClick(controle, Qt::Key_Return);
    // A wait of seconds at each key would take over forty.
    QVERIFY2(duree.elapsed() < 20000, qPrintable(QString::number(duree.elapsed())));
    QCOMPARE(montre(), touches);
    QCOMPARE(p.valeur(sql), avant);
    QCOMPARE(EmpreinteFichier(p.programme->catalogue()), empreinte);
    QVERIFY(p.messages.isEmpty());
    // One status line for the whole entry, however many keys were typed, and the tooltip and
    // accessible description repeat it word for word.
    QCOMPARE(etats.size(), 1);
    QVERIFY2(etats[0].contains(QStringLiteral("n'est pas encore enregistrée")) &&
                 etats[0].contains(QStringLiteral("verrouillé par un autre programme (sqlite3)")),
             qPrintable(etats[0]));
    QCOMPARE(controle->toolTip(), etats[0]);
    QCOMPARE(controle->accessibleDescription(), etats[0]);

    verrou.liberer();
    // Nothing is typed or clicked after the release: the card must try again by itself while the
    // event loop runs.
    QTRY_COMPARE_WITH_TIMEOUT(p.valeur(sql), stocke, 20000);
    QCOMPARE(montre(), touches);
    QVERIFY(controle->toolTip().isEmpty());
    QVERIFY(controle->accessibleDescription().isEmpty());
    QCOMPARE(etats.last(), QStringLiteral("Les modifications en attente sont enregistrées dans le catalogue."));
    // A late write has to do all that an immediate one does, including updating the shared film
    // and the list of media.
    if (champ == QLatin1String("Duree"))
        QCOMPARE(Partage::FilmCourant().Duree, stocke);
    if (champ == QLatin1String("Nom"))
        QCOMPARE(p.texteDansListe(kEntiteMedias, 3), stocke);
    QVERIFY(p.messages.isEmpty());
}

// What waits for the catalogue belongs to the film it was typed for: another film shown
// meanwhile does not get it, and the first one shows it again, still marked.
void TestEditionFiche::saisieGardeeQuandLaCarteChange()
{
    PageEssai p;
    p.choisir(0, 1);
    QStringList etats;
    mMain::DefinirEcouteEtat([&etats](const QString &texte) { etats << texte; });
    const auto rendre = qScopeGuard([] { mMain::DefinirEcouteEtat({}); });
    VerrouExterne verrou(p.programme->catalogue());
    QVERIFY(verrou.tenu());
    QLineEdit *titre = p.champ(QStringLiteral("TOriginal"));
    Taper(titre, QStringLiteral("Port of Shadows"));
    QVERIFY(!titre->toolTip().isEmpty());
    p.choisir(0, 2);
    // Film 2's stored title is three blanks, as the end of this test checks, yet the box shows it
    // as empty.
    QCOMPARE(titre->text(), QString());
    QVERIFY(titre->toolTip().isEmpty());
    p.choisir(0, 1);
    // The catalogue does not hold this title yet, so the card must take it from what is waiting
    // and not from the stored row.
    QCOMPARE(titre->text(), QStringLiteral("Port of Shadows"));
    QVERIFY(titre->toolTip().contains(QStringLiteral("n'est pas encore enregistrée")));
    // A click while it waits is refused at once, told, and changes nothing.
    QElapsedTimer duree;
    duree.start();
    p.controle<QAbstractButton>(QStringLiteral("Qualite"))->click();
    // The limit leaves no room for another full wait on the lock: with a value already waiting,
    // the click has to give up straight away.
    QVERIFY2(duree.elapsed() < 1900, qPrintable(QString::number(duree.elapsed())));
    QCOMPARE(p.controle(QStringLiteral("Qualite"))->width(), PixelsDepuisTwips(QualiteAffichee(5).largeur));
    QVERIFY2(etats.last().startsWith(QStringLiteral("La modification n'a pas pu être enregistrée")),
             qPrintable(etats.last()));
    p.choisir(0, 2);
    verrou.liberer();
    // Film 2 is on screen when the file is released, so the write has to go by the number kept
    // with the value and not by the film shown.
    QTRY_COMPARE_WITH_TIMEOUT(p.valeur(QStringLiteral("SELECT TOriginal FROM Film WHERE NFilm = 1")),
                              QStringLiteral("Port of Shadows"), 20000);
    QCOMPARE(p.valeur(QStringLiteral("SELECT TOriginal FROM Film WHERE NFilm = 2")), QStringLiteral("   "));
    // The refused click was not put in the queue: the rating is still 5 after the waiting title
    // has been written.
    QCOMPARE(p.valeur(QStringLiteral("SELECT QualiteFilm FROM Film WHERE NFilm = 1")), QStringLiteral("5"));
    QCOMPARE(titre->text(), QString());
    QVERIFY(p.messages.isEmpty());
}

// A film deleted before what waits for it is written gets no row back.
void TestEditionFiche::filmSupprimeAvantLEcriture()
{
    PageEssai p;
    p.choisir(0, 2);
    // An optional lets the lock be dropped in the middle of the test: reset destroys it, and the
    // scope does not have to end.
    std::optional<VerrouExterne> verrou(std::in_place, p.programme->catalogue());
    QVERIFY(verrou->tenu());
    Taper(p.champ(QStringLiteral("TOriginal")), QStringLiteral("Mercury"));
    Taper(p.controle<QPlainTextEdit>(QStringLiteral("Infos")), QStringLiteral("Copie"));
    // The file is freed just before the deletion, so the waiting values could now be written; it
    // is the missing film that must stop them.
    verrou.reset();
    p.page->Supprimer_Click();
    QCOMPARE(p.messages, QStringList{DeclarationLibelles::Libelles()[205]});
    QCOMPARE(p.valeur(QStringLiteral("SELECT count(*) FROM LFilms WHERE NFilm = 2")), QStringLiteral("0"));
    // Three retry intervals give a forgotten write time to run before the rows are counted.
    QTest::qWait(3 * EcrituresCarte::kIntervalleReessai);
    // The two edits concern different tables, the title in Film and the comment in LFilms, so both
    // are counted.
    QCOMPARE(p.valeur(QStringLiteral("SELECT (SELECT count(*) FROM Film WHERE NFilm = 2) + "
                                     "(SELECT count(*) FROM LFilms WHERE NFilm = 2)")),
             QStringLiteral("0"));
    QCOMPARE(p.messages.size(), 1);
}

// A film deleted from its list while another program holds the catalogue stays whole, in the
// list, on the card and in the file, and the user reads one sentence naming the holder.
void TestEditionFiche::suppressionSousVerrou()
{
    PageEssai p;
    p.choisir(0, 1);
    const QByteArray avant = EmpreinteFichier(p.programme->catalogue());
    {
        // The block bounds the lock, which is released at its closing brace, before the checks and
        // the second attempt.
        VerrouExterne verrou(p.programme->catalogue());
        QVERIFY(verrou.tenu());
        p.page->Supprimer_Click();
    }
    // The order matters: first the deletion's own message, then the sentence that tells why it
    // failed.
    QCOMPARE(
        p.messages,
        (QStringList{DeclarationLibelles::Libelles()[205],
                     QStringLiteral("La suppression n'a pas pu être faite : le fichier est verrouillé par un autre "
                                    "programme (sqlite3).")}));
    // The deletion touches several tables. An identical file shows that no part of it was kept
    // when it failed.
    QCOMPARE(EmpreinteFichier(p.programme->catalogue()), avant);
    QCOMPARE(p.texteDansListe(kEntiteFilms, 1), QStringLiteral("LA MER"));
    QCOMPARE(p.page->carte()->numero(), qint64(1));
    // Asked again once the file is free, it goes, whole.
    p.page->Supprimer_Click();
    // Two messages from the first attempt and one from this one: the deletion's own message again,
    // with no failure after it.
    QCOMPARE(p.messages.size(), 3);
    QCOMPARE(p.texteDansListe(kEntiteFilms, 1), QStringLiteral("(absente)"));
    // The sum is zero only if the title, the film and its links to actors have all gone, so no row
    // is left pointing at a missing film.
    QCOMPARE(p.valeur(QStringLiteral("SELECT (SELECT count(*) FROM LFilms WHERE NFilm = 1) + (SELECT count(*) FROM "
                                     "Film WHERE NFilm = 1) + (SELECT count(*) FROM ActeurFilms WHERE NFilm = 1)")),
             QStringLiteral("0"));
}

// The page closed while a value waits for the catalogue: it is written then, once the
// catalogue is free.
void TestEditionFiche::attenteEcriteALaFermeture()
{
    PageEssai p;
    p.choisir(0, 1);
    std::optional<VerrouExterne> verrou(std::in_place, p.programme->catalogue());
    QVERIFY(verrou->tenu());
    Taper(p.champ(QStringLiteral("TOriginal")), QStringLiteral("Remorques"));
    // The lock goes first and the page second: the write made while the page is destroyed is the
    // last chance for this value, and it needs a free file.
    verrou.reset();
    p.page.reset();
    QCOMPARE(p.valeur(QStringLiteral("SELECT TOriginal FROM Film WHERE NFilm = 1")), QStringLiteral("Remorques"));
}

void TestEditionFiche::affichageSansEcriture()
{
    // Twenty films shown in turn, on every tab: the file stays as it was, byte for byte.
    PageEssai p;
    const QString catalogue = p.programme->catalogue();
    // The page is closed before its catalogue is replaced, so that it neither reads nor writes the
    // file while it is being changed.
    p.page.reset();
    QVERIFY(QFile::remove(catalogue));
    QVERIFY(GenererCatalogue(catalogue, 20, 7));
    // Taken before the new page is built, so opening the catalogue and filling the lists must
    // leave the file unchanged too.
    const QByteArray avant = EmpreinteFichier(catalogue);
    p.page = std::make_unique<FondCentre>(*p.programme);
    p.page->resize(1200, 790);
    p.page->show();
    p.page->BoutonFC(0);
    for (int i = 0; i < p.page->Liste(0)->modele()->nombre(); ++i) {
        p.page->Liste(0)->choisirLigne(i);
        p.page->Liste_Click(0);
        // The tab changes with each film, 0 to 4 and round again, so twenty films show each of the
        // five tabs four times.
        p.page->carte()->ChoisirOnglet(i % 5);
    }
    // Guards against an empty test: with no film in the list the loop would not run, and the file
    // would be unchanged for the wrong reason.
    QCOMPARE(p.page->Liste(0)->modele()->nombre(), 20);
    QCOMPARE(EmpreinteFichier(catalogue), avant);
    QVERIFY(p.messages.isEmpty());
}

// Changes one value of nearly each kind on film 2, then reads them all from a second page, which
// can know them only through the catalogue.
void TestEditionFiche::retrouveApresRedemarrage()
{
    PageEssai p;
    p.choisir(0, 2);
    Taper(p.champ(QStringLiteral("TOriginal")), QStringLiteral("Mercury"));
    Taper(p.champ(QStringLiteral("Duree")), QStringLiteral("101"));
    Valider(p.champ(QStringLiteral("Duree")));
    Taper(p.champ(QStringLiteral("Annee")), QStringLiteral("1971"));
    Valider(p.champ(QStringLiteral("Annee")));
    Taper(p.controle<QPlainTextEdit>(QStringLiteral("Hist")), QStringLiteral("Une planète."));
    Taper(p.champ(QStringLiteral("Nom")), QStringLiteral("Coffret SF"));
    Taper(p.champ(QStringLiteral("Musique(0)")), QStringLiteral("/son/theme.mp3"));
    p.controle<QAbstractButton>(QStringLiteral("Qualite"))->click();
    p.bouton(QStringLiteral("Couleur"))->click();
    p.bouton(QStringLiteral("Standard"))->click();
    // Replaces the window that picks an actor: it leaves the key and the name where the card looks
    // for them, as if the user had chosen that line.
    p.page->DefinirMontrerChoix([](GenreChoix) {
        Partage::DefinirCleChoisie(QStringLiteral("7"));
        Partage::DefinirValeurCourante(QStringLiteral("Michèle Morgan"));
    });
    p.bouton(QStringLiteral("Acteurs"))->click();

    // The program starts again on the same catalogue.
    p.page = std::make_unique<FondCentre>(*p.programme);
    // The new page was built before the assignment destroyed the old one, so what it reads must
    // have been stored at the time of the edits and not at closing.
    p.page->resize(1200, 790);
    p.page->show();
    p.page->BoutonFC(0);
    p.choisir(0, 2);
    QCOMPARE(p.champ(QStringLiteral("TOriginal"))->text(), QStringLiteral("Mercury"));
    QCOMPARE(p.champ(QStringLiteral("Duree"))->text(), QStringLiteral("101"));
    QCOMPARE(p.champ(QStringLiteral("Annee"))->text(), QStringLiteral("1971"));
    QCOMPARE(p.page->carte()->texte(QStringLiteral("Hist")), QStringLiteral("Une planète."));
    QCOMPARE(p.champ(QStringLiteral("Nom"))->text(), QStringLiteral("Coffret SF"));
    QCOMPARE(p.champ(QStringLiteral("Musique(0)"))->text(), QStringLiteral("/son/theme.mp3"));
    QCOMPARE(p.controle(QStringLiteral("Qualite"))->toolTip(), QStringLiteral(" Mauvaise "));
    QCOMPARE(p.bouton(QStringLiteral("Couleur"))->Legende(), DeclarationLibelles::Libelles()[161]);
    QCOMPARE(p.bouton(QStringLiteral("Standard"))->Legende(), QStringLiteral("  PAL"));
    QCOMPARE(p.bouton(QStringLiteral("Acteurs"))->Legende(), QStringLiteral("Michèle Morgan"));
    // The name typed on the card belongs to medium 9, and the list of media must have been rebuilt
    // with it.
    QCOMPARE(p.texteDansListe(kEntiteMedias, 9), QStringLiteral("Coffret SF"));
}

// Supplies main with a QApplication, which the widgets need. The .moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestEditionFiche)
#include "tst_editionfiche.moc"
