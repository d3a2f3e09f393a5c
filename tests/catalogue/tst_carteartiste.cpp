#include "BoutonValeur.h"
#include "CarteArtiste.h"
#include "FicheArtiste.h"
#include "PageEssai.h"
#include "Panneau3D.h"
#include "PanneauDate.h"
#include "VerrouExterne.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QTest>

class TestCarteArtiste : public QObject {
    Q_OBJECT
private slots:
    void dateVide_data();
    void dateVide();
    void morceauxJoints();
    void champs();
    void listeInconnue_data();
    void listeInconnue();
    void biographieLongue();
    void saisieSousVerrou();
    void dateChoisie();
    void affichageSansEcriture();
    void lireDate_data();
    void lireDate();
};

void TestCarteArtiste::dateVide_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::newRow("Null") << QStringLiteral("NULL");
    QTest::newRow("empty") << QStringLiteral("''");
    QTest::newRow("blanks") << QStringLiteral("'   '");
}

void TestCarteArtiste::dateVide()
{
    QFETCH(QString, valeur);
    PageEssai e(QStringLiteral("UPDATE Acteur SET DateNaissance = %1 WHERE NActeur = 3;").arg(valeur));
    e.page->BoutonFC(1);
    e.choisir(1, 3);
    auto *date = e.bouton(QStringLiteral("DNaiss"));
    QCOMPARE(date->Legende(), Partage::PointsVides());
    // The calendar opens with no date, over a disabled page.
    QDate demandee(2000, 1, 1);
    connect(e.page->carteArtiste(), &CarteArtiste::dateDemandee, this, [&](const QDate &d) { demandee = d; });
    date->click();
    QVERIFY(!demandee.isValid());
    QVERIFY(e.page->PanelPret()->isVisible());
    QVERIFY(!e.page->fondCentre()->isEnabled());
    QVERIFY(e.page->PanelPret()->isEnabled());
    QVERIFY(!date->Value());
    // Closed without a pick: nothing written.
    e.page->PanelPret()->findChild<QAbstractButton *>(QStringLiteral("Im_Commande(0)"))->click();
    QVERIFY(!e.page->PanelPret()->isVisible());
    QVERIFY(e.page->fondCentre()->isEnabled());
    QCOMPARE(e.valeur(QStringLiteral("SELECT quote(DateNaissance) FROM Acteur WHERE NActeur = 3")),
             valeur == QLatin1String("NULL") ? QStringLiteral("NULL") : valeur);
}

void TestCarteArtiste::morceauxJoints()
{
    PageEssai e(QStringLiteral("UPDATE Realis SET Bio1 = '  Né à Paris. ', Bio2 = NULL, Bio = ' Cinéaste.', "
                               "Observ1 = 'a', Observ2 = ' b ', Observ = 'c', LieuNaissance = 'Paris', "
                               "Site1 = ' https://example.org ', BA2 = '/ba/carne.avi' WHERE NReal = 1;"));
    e.page->BoutonFC(2);
    e.choisir(2, 1);
    QCOMPARE(e.controle<QPlainTextEdit>(QStringLiteral("Biog"))->toPlainText(),
             QStringLiteral("Né à Paris. Cinéaste."));
    QCOMPARE(e.controle<QPlainTextEdit>(QStringLiteral("Obs"))->toPlainText(), QStringLiteral("abc"));
    QCOMPARE(e.champ(QStringLiteral("Lieu"))->text(), QStringLiteral("Paris"));
    QCOMPARE(e.champ(QStringLiteral("Liens(0)"))->text(), QStringLiteral("https://example.org"));
    QVERIFY(e.bouton(QStringLiteral("B_Actions(0)"))->isEnabled());
    QVERIFY(!e.bouton(QStringLiteral("B_Actions(1)"))->isEnabled());
    QVERIFY(!e.bouton(QStringLiteral("B_B(0)"))->isEnabled());
    QVERIFY(e.bouton(QStringLiteral("B_B(1)"))->isEnabled());
    QVERIFY(e.bouton(QStringLiteral("B_AArtiste(1)"))->isEnabled());
    // An edit stores the whole text and empties the older pieces: they are not shown twice.
    Taper(e.controle<QPlainTextEdit>(QStringLiteral("Biog")), QStringLiteral("Réalisateur."));
    QCOMPARE(e.valeur(QStringLiteral("SELECT Bio || '|' || Bio1 || '|' || Bio2 FROM Realis WHERE NReal = 1")),
             QStringLiteral("Réalisateur.||"));
    e.choisir(2, 1);
    QCOMPARE(e.controle<QPlainTextEdit>(QStringLiteral("Biog"))->toPlainText(), QStringLiteral("Réalisateur."));
}

void TestCarteArtiste::champs()
{
    PageEssai e(QStringLiteral("UPDATE Acteur SET Site1 = 'https://example.org/gabin' WHERE NActeur = 3;"));
    e.page->BoutonFC(1);
    e.choisir(1, 3);
    Taper(e.champ(QStringLiteral("Lieu")), QStringLiteral("  Mériel  "));
    QCOMPARE(e.valeur(QStringLiteral("SELECT LieuNaissance FROM Acteur WHERE NActeur = 3")), QStringLiteral("Mériel"));
    // Blanks only: stored empty, the link button off.
    Taper(e.champ(QStringLiteral("Liens(0)")), QStringLiteral("   "));
    QCOMPARE(e.valeur(QStringLiteral("SELECT quote(Site1) FROM Acteur WHERE NActeur = 3")), QStringLiteral("''"));
    QVERIFY(!e.bouton(QStringLiteral("B_Actions(0)"))->isEnabled());
    Taper(e.champ(QStringLiteral("BA(1)")), QStringLiteral("/ba/gabin.avi"));
    QCOMPARE(e.valeur(QStringLiteral("SELECT BA2 FROM Acteur WHERE NActeur = 3")), QStringLiteral("/ba/gabin.avi"));
    QVERIFY(e.bouton(QStringLiteral("B_AArtiste(1)"))->isEnabled());
    QVERIFY(e.bouton(QStringLiteral("B_B(1)"))->isEnabled());
    // The other artists' rows are untouched.
    QCOMPARE(e.valeur(QStringLiteral("SELECT count(*) FROM Acteur WHERE LieuNaissance IS NOT NULL")),
             QStringLiteral("1"));
}

void TestCarteArtiste::listeInconnue_data()
{
    QTest::addColumn<QString>("liste");
    QTest::newRow("genres") << QStringLiteral("3");
    QTest::newRow("not a number") << QStringLiteral("x");
    QTest::newRow("directors' list under an actor") << QStringLiteral("2");
}

void TestCarteArtiste::listeInconnue()
{
    QFETCH(QString, liste);
    PageEssai e;
    e.page->BoutonFC(1);
    e.choisir(1, 3);
    const QByteArray avant = EmpreinteFichier(e.programme->catalogue());
    e.programme->reglages().ecrire(QStringLiteral("Liste"), QStringLiteral("ListeIndex"), liste);
    Taper(e.champ(QStringLiteral("Lieu")), QStringLiteral("Mériel"));
    Taper(e.controle<QPlainTextEdit>(QStringLiteral("Obs")), QStringLiteral("Note"));
    e.page->carteArtiste()->DefinirDateNaissance(QDate(1904, 5, 17));
    QCOMPARE(EmpreinteFichier(e.programme->catalogue()), avant);
    QVERIFY(e.messages.isEmpty());
}

void TestCarteArtiste::biographieLongue()
{
    PageEssai e;
    e.page->BoutonFC(1);
    e.choisir(1, 3);
    auto *biog = e.controle<QPlainTextEdit>(QStringLiteral("Biog"));
    const QString texte(1000, u'é');
    Taper(biog, texte);
    biog->moveCursor(QTextCursor::End);
    QTest::keyClick(biog, Qt::Key_A);
    QCOMPARE(e.valeur(QStringLiteral("SELECT Bio FROM Acteur WHERE NActeur = 3")), texte + QLatin1Char('a'));
}

// Typed while another program holds the catalogue: the field keeps it, marked as not saved,
// with no box to take the keys, and it is written to its artist once the catalogue is free.
void TestCarteArtiste::saisieSousVerrou()
{
    PageEssai e;
    e.page->BoutonFC(1);
    e.choisir(1, 3);
    VerrouExterne verrou(e.programme->catalogue());
    QVERIFY(verrou.tenu());
    QLineEdit *lieu = e.champ(QStringLiteral("Lieu"));
    lieu->setFocus();
    QTest::keyClicks(lieu, QStringLiteral("Pantin"));
    QCOMPARE(lieu->text(), QStringLiteral("Pantin"));
    QVERIFY2(lieu->toolTip().contains(QStringLiteral("n'est pas encore enregistrée")) &&
                 lieu->toolTip().contains(QStringLiteral("(sqlite3)")),
             qPrintable(lieu->toolTip()));
    QCOMPARE(e.valeur(QStringLiteral("SELECT quote(LieuNaissance) FROM Acteur WHERE NActeur = 3")),
             QStringLiteral("NULL"));
    // Another artist shown meanwhile: the value still goes to its own, and shows there again.
    e.choisir(1, 7);
    QVERIFY(lieu->text().isEmpty());
    QVERIFY(lieu->toolTip().isEmpty());
    e.choisir(1, 3);
    QCOMPARE(lieu->text(), QStringLiteral("Pantin"));
    QVERIFY(!lieu->toolTip().isEmpty());
    verrou.liberer();
    QTRY_COMPARE_WITH_TIMEOUT(e.valeur(QStringLiteral("SELECT LieuNaissance FROM Acteur WHERE NActeur = 3")),
                              QStringLiteral("Pantin"), 20000);
    QCOMPARE(e.valeur(QStringLiteral("SELECT count(*) FROM Acteur WHERE LieuNaissance IS NOT NULL")),
             QStringLiteral("1"));
    QVERIFY(lieu->toolTip().isEmpty());
    QVERIFY(e.messages.isEmpty());
}

void TestCarteArtiste::dateChoisie()
{
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    PageEssai e(QStringLiteral("UPDATE Acteur SET DateNaissance = '17/05/1904' WHERE NActeur = 3;"));
    e.page->BoutonFC(1);
    e.choisir(1, 3);
    e.bouton(QStringLiteral("DNaiss"))->click();
    QCalendarWidget *calendrier = e.page->PanelPret()->Calendar1();
    QCOMPARE(calendrier->selectedDate(), QDate(1904, 5, 17));
    emit calendrier->clicked(QDate(1911, 2, 3));
    QLocale::setDefault(avant);
    QCOMPARE(e.valeur(QStringLiteral("SELECT DateNaissance FROM Acteur WHERE NActeur = 3")),
             QStringLiteral("03/02/1911"));
    QCOMPARE(e.bouton(QStringLiteral("DNaiss"))->Legende(), QStringLiteral("03/02/1911"));
    QVERIFY(!e.page->PanelPret()->isVisible());
    QVERIFY(e.page->fondCentre()->isEnabled());
}

void TestCarteArtiste::affichageSansEcriture()
{
    PageEssai e(QStringLiteral("UPDATE Acteur SET Bio1 = 'x', Bio = 'y', Site2 = 'https://example.org', "
                               "DateNaissance = '01/01/1900' WHERE NActeur = 7;"));
    const QByteArray avant = EmpreinteFichier(e.programme->catalogue());
    e.page->BoutonFC(1);
    for (qint64 n : {3, 7, 3, 7})
        e.choisir(1, n);
    QCOMPARE(EmpreinteFichier(e.programme->catalogue()), avant);
    QCOMPARE(e.page->carteArtiste()->numero(), 7);
}

void TestCarteArtiste::lireDate_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QDate>("date");
    QTest::newRow("stored") << QStringLiteral("07/03/1950") << QDate(1950, 3, 7);
    QTest::newRow("short") << QStringLiteral(" 7/3/1950 ") << QDate(1950, 3, 7);
    QTest::newRow("ISO") << QStringLiteral("1950-03-07") << QDate(1950, 3, 7);
    QTest::newRow("two digits") << QStringLiteral("07/03/50") << QDate(1950, 3, 7);
    QTest::newRow("not a date") << QStringLiteral("vers 1950") << QDate();
    QTest::newRow("impossible") << QStringLiteral("31/02/1950") << QDate();
}

void TestCarteArtiste::lireDate()
{
    QFETCH(QString, texte);
    QFETCH(QDate, date);
    QCOMPARE(LireDate(texte), date);
    if (date.isValid())
        QCOMPARE(LireDate(DateStockee(date)), date);
}

QTEST_MAIN(TestCarteArtiste)
#include "tst_carteartiste.moc"
