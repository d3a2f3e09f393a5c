#include "ClasseurXlsx.h"
#include "OutilsClasseur.h"
#include "OutilsTest.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestClasseurXlsx : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cellulesEnTexte();
    void entiersEnNombres_data();
    void entiersEnNombres();
    void celluleTropLongue();
    void remplacement();
    void destinationImpossible();

private:
    // The files of the test's folder, the workbook aside.
    QStringList autresFichiers() const;
    std::unique_ptr<EnvironnementTest> m_env;
    QString m_chemin;
};

void TestClasseurXlsx::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    m_chemin = m_env->racine() + QStringLiteral("/Liste.xlsx");
}

QStringList TestClasseurXlsx::autresFichiers() const
{
    QStringList noms = QDir(m_env->racine()).entryList(QDir::Files | QDir::Hidden);
    noms.removeAll(QStringLiteral("Liste.xlsx"));
    return noms;
}

void TestClasseurXlsx::cellulesEnTexte()
{
    ClasseurXlsx classeur(m_chemin);
    QVERIFY(classeur.ouvrir());
    classeur.ecrire(0, 0, QStringLiteral("Titre du film"));
    classeur.ecrire(0, 1, QStringLiteral("Acteur(s)"));
    classeur.ecrire(2, 0, QStringLiteral("=1+1"));
    classeur.ecrire(2, 1, QStringLiteral("A - B"));
    classeur.ecrire(3, 0, QStringLiteral("L'été & <b>東京</b>"));
    classeur.ecrire(3, 1, QStringLiteral("1983"));
    classeur.ecrire(3, 2, QString());
    QString erreur;
    QVERIFY2(classeur.terminer(&erreur), qPrintable(erreur));
    QVERIFY(autresFichiers().isEmpty());

    const FeuilleLue feuille = LireFeuilleXlsx(m_chemin);
    QVERIFY2(feuille.ok, qPrintable(feuille.erreur));
    const QMap<QString, QString> attendu = {
        {QStringLiteral("A1"), QStringLiteral("Titre du film")},
        {QStringLiteral("B1"), QStringLiteral("Acteur(s)")},
        {QStringLiteral("A3"), QStringLiteral("=1+1")},
        {QStringLiteral("B3"), QStringLiteral("A - B")},
        {QStringLiteral("A4"), QStringLiteral("L'été & <b>東京</b>")},
    };
    QCOMPARE(feuille.textes, attendu);
    // Never a formula: what was written is what is read; the year is a number.
    QCOMPARE(feuille.nombres, (QMap<QString, QString>{{QStringLiteral("B4"), QStringLiteral("1983")}}));
    QVERIFY(feuille.formules.isEmpty());
    QVERIFY(feuille.autres.isEmpty());
}

void TestClasseurXlsx::entiersEnNombres_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<bool>("nombre");
    QTest::newRow("year") << "1957" << true;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("negative") << "-12" << true;
    QTest::newRow("15 digits") << "123456789012345" << true;
    QTest::newRow("16 digits") << "1234567890123456" << false;
    QTest::newRow("leading zero") << "007" << false;
    QTest::newRow("plus sign") << "+5" << false;
    QTest::newRow("minus zero") << "-0" << false;
    QTest::newRow("lone minus") << "-" << false;
    QTest::newRow("exponent") << "1e5" << false;
    QTest::newRow("decimal") << "12.0" << false;
    QTest::newRow("decimal comma") << "12,5" << false;
    QTest::newRow("grouped") << "1 000" << false;
    QTest::newRow("blank before") << " 1957" << false;
    QTest::newRow("duration") << "95 min" << false;
    QTest::newRow("other digits") << "١٩٥٧" << false;
    QTest::newRow("formula") << "=1957" << false;
}

// A value that is a whole number becomes a number cell holding that number; any other
// stays text as typed.
void TestClasseurXlsx::entiersEnNombres()
{
    QFETCH(QString, valeur);
    QFETCH(bool, nombre);
    QCOMPARE(ClasseurXlsx::EntierDuTableur(valeur).has_value(), nombre);
    ClasseurXlsx classeur(m_chemin);
    QVERIFY(classeur.ouvrir());
    classeur.ecrire(0, 0, valeur);
    QVERIFY(classeur.terminer());
    const FeuilleLue feuille = LireFeuilleXlsx(m_chemin);
    QVERIFY2(feuille.ok, qPrintable(feuille.erreur));
    if (nombre) {
        QCOMPARE(feuille.nombres.value(QStringLiteral("A1")), valeur);
        QVERIFY(feuille.textes.isEmpty());
    } else {
        QCOMPARE(feuille.textes.value(QStringLiteral("A1")), valeur);
        QVERIFY(feuille.nombres.isEmpty());
    }
    QVERIFY(feuille.formules.isEmpty());
    QVERIFY(feuille.autres.isEmpty());
}

void TestClasseurXlsx::celluleTropLongue()
{
    const QString long1 = QString(40000, QLatin1Char('x'));
    // A character of two UTF-16 units across the limit is dropped whole.
    const QString long2 = QString(ClasseurXlsx::kLongueurMaxCellule - 1, QLatin1Char('y')) + QStringLiteral("😀z");
    ClasseurXlsx classeur(m_chemin);
    QVERIFY(classeur.ouvrir());
    classeur.ecrire(0, 0, long1);
    classeur.ecrire(1, 0, long2);
    classeur.ecrire(2, 0, QStringLiteral("suite"));
    QVERIFY(classeur.terminer());
    const FeuilleLue feuille = LireFeuilleXlsx(m_chemin);
    QVERIFY2(feuille.ok, qPrintable(feuille.erreur));
    QCOMPARE(feuille.textes.value(QStringLiteral("A1")), long1.left(ClasseurXlsx::kLongueurMaxCellule));
    QCOMPARE(feuille.textes.value(QStringLiteral("A2")), long2.left(ClasseurXlsx::kLongueurMaxCellule - 1));
    QCOMPARE(feuille.textes.value(QStringLiteral("A3")), QStringLiteral("suite"));
}

void TestClasseurXlsx::remplacement()
{
    for (const QString &texte : {QStringLiteral("premier"), QStringLiteral("second")}) {
        ClasseurXlsx classeur(m_chemin);
        QVERIFY(classeur.ouvrir());
        classeur.ecrire(0, 0, texte);
        QVERIFY(classeur.terminer());
    }
    const FeuilleLue feuille = LireFeuilleXlsx(m_chemin);
    QVERIFY(feuille.ok);
    QCOMPARE(feuille.textes.value(QStringLiteral("A1")), QStringLiteral("second"));
    QVERIFY(autresFichiers().isEmpty());

    // A workbook dropped unfinished leaves the older one in place.
    {
        ClasseurXlsx abandon(m_chemin);
        QVERIFY(abandon.ouvrir());
        abandon.ecrire(0, 0, QStringLiteral("abandon"));
    }
    QCOMPARE(LireFeuilleXlsx(m_chemin).textes.value(QStringLiteral("A1")), QStringLiteral("second"));
    QVERIFY(autresFichiers().isEmpty());
}

void TestClasseurXlsx::destinationImpossible()
{
    // A folder stands where the workbook should go.
    QVERIFY(QDir().mkpath(m_chemin));
    ClasseurXlsx classeur(m_chemin);
    QVERIFY(classeur.ouvrir());
    classeur.ecrire(0, 0, QStringLiteral("x"));
    QString erreur;
    QVERIFY(!classeur.terminer(&erreur));
    QVERIFY(!erreur.isEmpty());
    QVERIFY(QFileInfo(m_chemin).isDir());
    QVERIFY(autresFichiers().isEmpty());

    // A folder that does not exist.
    ClasseurXlsx absent(m_env->racine() + QStringLiteral("/absent/Liste.xlsx"));
    QVERIFY(!absent.ouvrir(&erreur));
    QVERIFY(!erreur.isEmpty());
}

QTEST_GUILESS_MAIN(TestClasseurXlsx)
#include "tst_classeurxlsx.moc"
