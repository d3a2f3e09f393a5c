/*
 * Checks the loan register: borrowers added, changed and removed, media lent and returned, and the
 * lists, dates and keys that go with them. init gives each data row a new catalogue, preparer
 * fills it from the row's fixture, and a RegistrePrets then works on the same path. Writes are
 * judged by a separate SQL query on the file rather than by the register's own reading. Lists are
 * flattened to text so that one string holds numbers, names and order.
 */
#include "Base.h"
#include "Emprunts.h"
#include "LignesSql.h"
#include "OutilsTest.h"

#include <QTest>

#include <memory>

namespace {

// Joins the elements as "4:Brazil;5:Casino". A failed reading gets a text of its own, because an
// empty list already gives an empty string and the two must not compare equal.
QString Elements(const std::optional<ElementsEmprunt> &elements)
{
    if (!elements)
        return QStringLiteral("<échec>");
    QStringList l;
    for (const ElementEmprunt &e : *elements)
        l << QStringLiteral("%1:%2").arg(e.numero).arg(e.texte);
    return l.join(QLatin1Char(';'));
}

} // namespace

class TestEmprunts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each data row as well as each plain slot, so what one
    // row writes cannot reach the next.
    void init();
    void cleanup();
    void operations_data();
    void operations();
    void listes_data();
    void listes();
    void lireDatePret();
    void datesPret_data();
    void datesPret();
    void cles();

private:
    // The Base is local and is gone on return, before the register opens the file. An empty
    // fixture counts as success and leaves the catalogue as copied.
    bool preparer(const QString &fixture)
    {
        Base base = Base::ouvrir(m_catalogue);
        return fixture.isEmpty() || base.executerScript(fixture);
    }

    // Held by pointer so that init can build a new environment for each row and cleanup can
    // destroy it.
    std::unique_ptr<EnvironnementTest> m_env;
    QString m_catalogue;
};

void TestEmprunts::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    m_catalogue = CopierCatalogueVide(m_env->dossierProgramme() + QStringLiteral("/Video.ctg"));
    QVERIFY(!m_catalogue.isEmpty());
}

void TestEmprunts::cleanup() { m_env.reset(); }

// Each row: a fixture, one write ("ajout|nom|adresse|email|tel", "modif n|...", "suppr n",
// "total n", "pret support emprunteur date"), whether it succeeds and what the file holds after.
void TestEmprunts::operations_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("reussi");
    QTest::addColumn<QString>("requete");
    QTest::addColumn<QString>("attendu");

    // Borrower 7 holds media 1 and 2, the second stored with a leading blank; 8 holds medium 3,
    // and 4 is free with Null columns.
    const QString supports =
        QStringLiteral("INSERT INTO Support (NSupport, Nom, PersPret, DatePret) VALUES (1, 'A', '7', '01/02/2024'), "
                       "(2, 'B', ' 7', '03/04/2024'), (3, 'C', '8', '05/06/2024'), (4, 'D', NULL, NULL);");
    // quote() shows Null as NULL and empty text as '', two states that would look alike without
    // it.
    const QString rendus =
        QStringLiteral("SELECT NSupport, quote(PersPret), quote(DatePret) FROM Support ORDER BY NSupport");

    QTest::newRow("premier emprunteur, table vide") << QString() << "ajout|Anne|1 rue Haute|anne@exemple.fr|01 02"
                                                    << true << "SELECT NPret, Nom, Adresse, Email, Telephone FROM Pret"
                                                    << "1|Anne|1 rue Haute|anne@exemple.fr|01 02";
    // The new number is the highest plus one: 41 gives 42, and the gaps around 3 and 17 are not
    // filled.
    QTest::newRow("42 après 41, avec des trous")
        << "INSERT INTO Pret (NPret, Nom) VALUES (3, 'X'), (41, 'Y'), (17, NULL);"
        << "ajout|Zoé|||" << true << "SELECT NPret FROM Pret WHERE Nom = 'Zoé'"
        << "42";
    // The doubled apostrophes in the expected text come from quote(); the file holds single ones.
    // Leading and trailing blanks are stored too, even an email made of two blanks.
    QTest::newRow("apostrophes et blancs gardés tels quels")
        << QString() << "ajout|  L'Hôte d'Hiver  | 2 quai d'Orsay |  | 06 " << true
        << "SELECT quote(Nom), quote(Adresse), quote(Email), quote(Telephone) FROM Pret"
        << "'  L''Hôte d''Hiver  '|' 2 quai d''Orsay '|'  '|' 06 '";
    QTest::newRow("modification") << "INSERT INTO Pret (NPret, Nom) VALUES (7, 'Paul'), (8, 'Jean');"
                                  << "modif 7|Paule|Lyon|p@x.fr|04" << true
                                  << "SELECT NPret, Nom, Adresse, Email, Telephone FROM Pret ORDER BY NPret"
                                  << "7|Paule|Lyon|p@x.fr|04;8|Jean|||";
    // Changing a borrower who has no row fails and must not create one.
    QTest::newRow("modification d'un emprunteur disparu")
        << "INSERT INTO Pret (NPret, Nom) VALUES (8, 'Jean');"
        << "modif 7|Paule|||" << false << "SELECT NPret, Nom FROM Pret"
        << "8|Jean";
    // This row and the next run the same removal: here the query looks at the borrowers left,
    // there at the media.
    QTest::newRow("suppression: ses médias rendus en texte vide")
        << "INSERT INTO Pret (NPret, Nom) VALUES (7, 'Paul'), (8, 'Jean');" + supports << "suppr 7" << true
        << "SELECT group_concat(NPret) FROM Pret"
        << "8";
    // Both '7' and ' 7' count as borrower 7, so media 1 and 2 are cleared. Medium 3 keeps its
    // loan, and 4 keeps its Nulls instead of turning to empty text.
    QTest::newRow("suppression: les médias")
        << "INSERT INTO Pret (NPret, Nom) VALUES (7, 'Paul'), (8, 'Jean');" + supports << "suppr 7" << true << rendus
        << "1|''|'';2|''|'';3|'8'|'05/06/2024';4|NULL|NULL";
    // The fixture has no row in Pret: the return works from the number held in Support alone.
    QTest::newRow("tous les médias d'un emprunteur rendus")
        << supports << "total 7" << true << rendus << "1|''|'';2|''|'';3|'8'|'05/06/2024';4|NULL|NULL";
    // The trailing blank matters: "pret 4 7 " splits into four parts, the last one empty, and that
    // is the missing date.
    QTest::newRow("prêt sans date") << supports << "pret 4 7 " << true
                                    << "SELECT quote(PersPret), quote(DatePret) FROM Support WHERE NSupport = 4"
                                    << "'7'|''";
    QTest::newRow("date du prêt") << supports << "pret 1 7 28/02/2025" << true
                                  << "SELECT quote(PersPret), quote(DatePret) FROM Support WHERE NSupport = 1"
                                  << "'7'|'28/02/2025'";
    // Two blanks after the 2 give an empty borrower and an empty date, which is how a return is
    // written.
    QTest::newRow("retour: texte vide, jamais Null")
        << supports << "pret 2  " << true << "SELECT quote(PersPret), quote(DatePret) FROM Support WHERE NSupport = 2"
        << "''|''";
    // The six-digit number is refused as a whole: both columns of medium 4 stay Null.
    QTest::newRow("numéro trop long pour PersPret")
        << supports << "pret 4 123456 " << false
        << "SELECT quote(PersPret), quote(DatePret) FROM Support WHERE NSupport = 4"
        << "NULL|NULL";
    // The count stays at 1 because the SQL comparison is exact: medium 1 holds '7', while medium 2
    // holds ' 7'.
    QTest::newRow("média disparu") << supports << "pret 99 7 " << false
                                   << "SELECT count(*) FROM Support WHERE PersPret = '7'"
                                   << "1";
}

void TestEmprunts::operations()
{
    QFETCH(QString, fixture);
    QFETCH(QString, operation);
    QFETCH(bool, reussi);
    QFETCH(QString, requete);
    QFETCH(QString, attendu);
    QVERIFY(preparer(fixture));
    const RegistrePrets registre(m_catalogue);
    // The bars are split first, so that names and addresses keep their blanks; only the head is
    // then cut at blanks.
    const QStringList champs = operation.split(QLatin1Char('|'));
    const QStringList tete = champs.first().split(QLatin1Char(' '));
    // value() gives an empty string past the end, so an operation without bars still builds a
    // record, with empty fields.
    const FichePret fiche{champs.value(1), champs.value(2), champs.value(3), champs.value(4)};
    IssuePret issue;
    if (tete[0] == QLatin1String("ajout"))
        issue = registre.MajPersonnePret(0, ModePersonne::Ajout, fiche);
    else if (tete[0] == QLatin1String("modif"))
        issue = registre.MajPersonnePret(tete[1].toLongLong(), ModePersonne::Modification, fiche);
    else if (tete[0] == QLatin1String("suppr"))
        issue = registre.MajPersonnePret(tete[1].toLongLong(), ModePersonne::Suppression);
    else if (tete[0] == QLatin1String("total"))
        issue = registre.MajTotalSupport(tete[1].toLongLong());
    else
        issue = registre.MajPret(tete[1].toLongLong(), tete[2], tete[3]);
    QCOMPARE(issue.ok, reussi);
    // A failure says what failed; a success says nothing.
    QCOMPARE(issue.erreur.isEmpty(), reussi);

    // Run after failures too, where the expected text shows what the refused write left in the
    // file.
    QCOMPARE(LignesSql(m_catalogue, requete), attendu);
}

void TestEmprunts::listes_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("attendu");

    // Media 1, 2, 3, 6, 7 and 8 are free, their borrower being Null, empty or only blanks. Media 6
    // and 10 have no name and are expected in no list, whether free or lent.
    const QString supports = QStringLiteral(
        "INSERT INTO Support (NSupport, Nom, PersPret, DatePret) VALUES (1, 'Fargo', NULL, NULL), (2, 'éclair', '', "
        "''), "
        "(3, '  Alien  ', '   ', ''), (4, 'Brazil', '7', ''), (5, 'Casino', ' 7', '01/01/2020'), (6, NULL, NULL, "
        "NULL), "
        "(7, 'ECLAIR', NULL, NULL), (8, 'Eclair', NULL, NULL), (9, 'Dune', '17', ''), (10, NULL, '7', '');");
    // Case ignored (equal names in number order), accents after the plain letter.
    QTest::newRow("médias disponibles: blancs, Null, ordre français") << supports << "disponibles"
                                                                      << "3:Alien;7:ECLAIR;8:Eclair;2:éclair;1:Fargo";
    // Medium 10 is lent to 7 as well, but its name is Null and it is left out.
    QTest::newRow("médias prêtés: \" 7\" est à l'emprunteur 7") << supports << "pretes 7"
                                                                << "4:Brazil;5:Casino";
    // The number is compared whole: '17' contains a 7, yet medium 9 belongs to borrower 17 alone.
    QTest::newRow("médias prêtés: 17 n'est pas 7") << supports << "pretes 17"
                                                   << "9:Dune";
    QTest::newRow("emprunteurs: table vide") << QString() << "emprunteurs" << QString();
    // Ordered by the name as stored (its blanks first), shown trimmed.
    QTest::newRow("emprunteurs: Null écarté, noms coupés de leurs blancs")
        << "INSERT INTO Pret (NPret, Nom) VALUES (1, 'zoé'), (2, NULL), (3, '  Émile '), (4, 'Anne'), (5, 'anne');"
        << "emprunteurs"
        << "3:Émile;4:Anne;5:anne;1:zoé";
}

void TestEmprunts::listes()
{
    QFETCH(QString, fixture);
    QFETCH(QString, liste);
    QFETCH(QString, attendu);
    QVERIFY(preparer(fixture));
    const RegistrePrets registre(m_catalogue);
    // Only "pretes" carries a number, and l[1] is read only in the last branch, so the one-word
    // lists stay within bounds.
    const QStringList l = liste.split(QLatin1Char(' '));
    const std::optional<ElementsEmprunt> lus = l[0] == QLatin1String("disponibles") ? registre.LireMediasDisponibles()
                                               : l[0] == QLatin1String("emprunteurs")
                                                   ? registre.LireEmprunteurs()
                                                   : registre.LireMediasPretes(l[1].toLongLong());
    QCOMPARE(Elements(lus), attendu);

    // An unreadable catalogue is a failure, not an empty list.
    QVERIFY(!RegistrePrets(m_env->racine() + QStringLiteral("/absent.ctg")).LireEmprunteurs());
}

void TestEmprunts::lireDatePret()
{
    {
        // The inner block ends this Base before the register reads the file.
        Base base = Base::ouvrir(m_catalogue);
        QVERIFY(base.executerScript(QStringLiteral("INSERT INTO Support (NSupport, Nom, PersPret, DatePret) VALUES (1, "
                                                   "'A', '7', '3/4/2019'), (2, 'B', '7', NULL);")));
    }
    const RegistrePrets registre(m_catalogue);
    // A marker value, to tell a date that was written from one left alone. A Null date succeeds
    // and empties it; a medium that does not exist fails and leaves it as it was.
    QString date = QStringLiteral("inchangée");
    QVERIFY(registre.LireDatePret(1, date));
    // The text comes back as stored, without zeros added to the day or the month.
    QCOMPARE(date, QStringLiteral("3/4/2019"));
    QVERIFY(registre.LireDatePret(2, date));
    QCOMPARE(date, QString());
    date = QStringLiteral("inchangée");
    QVERIFY(!registre.LireDatePret(3, date));
    QCOMPARE(date, QStringLiteral("inchangée"));
}

void TestEmprunts::datesPret_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QDate>("attendue");

    // Day first wins over the locale: en_US would read this text as May 3, but it must give 5
    // March.
    QTest::newRow("jj/MM/aaaa") << "en_US"
                                << "05/03/2024" << QDate(2024, 3, 5);
    QTest::newRow("j/M/aaaa") << "en_US"
                              << "5/3/2024" << QDate(2024, 3, 5);
    QTest::newRow("blancs autour") << "fr_FR"
                                   << " 28/02/2025 " << QDate(2025, 2, 28);
    // 31 cannot be a month, so the day-first reading fails and the month-first order of en_US
    // gives 31 December.
    QTest::newRow("forme courte de la langue, année entière") << "en_US"
                                                              << "12/31/2024" << QDate(2024, 12, 31);
    QTest::newRow("forme courte de la langue") << "de_DE"
                                               << "31.12.2024" << QDate(2024, 12, 31);
    QTest::newRow("illisible") << "fr_FR"
                               << "hier" << QDate();
    QTest::newRow("vide") << "fr_FR"
                          << "" << QDate();
    // An impossible day is refused, not carried over into March.
    QTest::newRow("jour impossible") << "fr_FR"
                                     << "31/02/2024" << QDate();
}

void TestEmprunts::datesPret()
{
    QFETCH(QString, locale);
    QFETCH(QString, texte);
    QFETCH(QDate, attendue);
    // The default locale belongs to the whole process. It is put back before the first QCOMPARE,
    // because a failed comparison leaves the function at once and would pass the row's locale on
    // to the next tests.
    const QLocale avant;
    QLocale::setDefault(QLocale(locale));
    const std::optional<QDate> lue = LireTexteDatePret(texte);
    QLocale::setDefault(avant);
    // No value becomes an invalid QDate, which is what the unreadable rows expect.
    QCOMPARE(lue.value_or(QDate()), attendue);
    // Written back, whatever the locale: "dd/MM/yyyy".
    if (attendue.isValid())
        QCOMPARE(LireTexteDatePret(TexteDatePret(attendue)), attendue);
    QCOMPARE(TexteDatePret(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
}

void TestEmprunts::cles()
{
    QCOMPARE(CleEmprunt(7), QStringLiteral("A- 7"));
    QCOMPARE(CleEmprunt(100000), QStringLiteral("A- 100000"));
    QCOMPARE(NumeroDeCleEmprunt(QStringLiteral("A- 7")), std::optional<qint64>(7));
    // Blanks around the number are accepted. With nothing after "A-", or with something that is
    // not a number, there is no result rather than 0.
    QCOMPARE(NumeroDeCleEmprunt(QStringLiteral("A-42 ")), std::optional<qint64>(42));
    QCOMPARE(NumeroDeCleEmprunt(QStringLiteral("A-")), std::nullopt);
    QCOMPARE(NumeroDeCleEmprunt(QStringLiteral("A- x")), std::nullopt);
}

QTEST_GUILESS_MAIN(TestEmprunts)
#include "tst_emprunts.moc"
