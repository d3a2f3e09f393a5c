/*
 * Checks text conversion between Unicode and Windows-1252 bytes, line splitting, reading and
 * writing files, HTML escaping, and a set of Basic-style number, colour and twip helpers. Each
 * slot ending in _data fills a table, and Qt Test runs the slot of the same name once per row. The
 * file tests write into one folder held by the test object, then read the raw bytes back, so the
 * writer is not judged by its matching reader alone. Later checks lean on the byte conversion
 * proved in the first two slots, since expected values are often built with it.
 */
#include "OutilsTest.h"
#include "Texte1252.h"
#include "Vb.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestTexte : public QObject {
    Q_OBJECT
private slots:
    void tousLesOctets();
    void caracteresParticuliers();
    void balises_data();
    void balises();
    void lignes_data();
    void lignes();
    void fichiers();
    void ecrivainTamponne();
    void ecrivainEnEchec();
    void html_data();
    void html();
    void encodageInattendu();
    void divisionEntiere_data();
    void divisionEntiere();
    void str_data();
    void str();
    void val_data();
    void val();
    void couleurs();
    void twips();

private:
    // Lives as long as the test object, so the slots share the folder given by racine(). The file
    // tests therefore use file names of their own.
    EnvironnementTest m_env;
};

void TestTexte::tousLesOctets()
{
    QByteArray octets;
    for (int i = 0; i < 256; ++i)
        octets.append(char(i));
    // The five bytes Windows-1252 leaves unassigned (81, 8D, 8F, 90, 9D in hexadecimal) must
    // survive too, so decoding has to give each one a character that encoding can turn back. The
    // zero byte at the front also shows that the length is used, not a terminator.
    QCOMPARE(VersWindows1252(DepuisWindows1252(octets)), octets);
}

void TestTexte::caracteresParticuliers()
{
    QCOMPARE(DepuisWindows1252("\x80\x9c\x8c\xe9"), QStringLiteral("€œŒé"));
    // The expected literal is split after \xc7 because a hexadecimal escape swallows every hex
    // digit that follows: joined to the "a", it would read as one escape.
    QCOMPARE(VersWindows1252(QStringLiteral("Ça coûte 5 € – « oui »")),
             QByteArray("\xc7"
                        "a co\xfbte 5 \x80 \x96 \xab oui \xbb"));
    // One question mark per character, not per UTF-16 unit: the emoji takes two units but gives a
    // single "?".
    QCOMPARE(VersWindows1252(QStringLiteral("日本😀")), QByteArray("???"));
}

// A template's markup keeps its markup; what the code page lacks still becomes a reference.
void TestTexte::balises_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("markup kept") << QStringLiteral("<a href=\"x\">l'été & co</a>")
                                 << QByteArray("<a href=\"x\">l'\xe9t\xe9 & co</a>");
    // The euro sign has a byte (80) and keeps it; the others become decimal references, such as
    // U+65E5 = 26085. The emoji's surrogate pair is joined first, giving 128512 rather than two
    // references.
    QTest::newRow("outside the code page")
        << QStringLiteral("Ōshima € 日😀") << QByteArray("&#332;shima \x80 &#26085;&#128512;");
}

void TestTexte::balises()
{
    QFETCH(QString, texte);
    QFETCH(QByteArray, octets);
    // The buffer starts filled so that a function that overwrote it instead of appending would
    // fail.
    QByteArray sortie("avant:");
    AjouterBalises1252(texte, sortie);
    QCOMPARE(sortie, "avant:" + octets);
}

void TestTexte::lignes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("lignes");
    // A final line ending closes the last line and does not open an empty one: two entries, not
    // three.
    QTest::newRow("CR LF") << QStringLiteral("un\r\ndeux\r\n")
                           << QStringList{QStringLiteral("un"), QStringLiteral("deux")};
    QTest::newRow("LF") << QStringLiteral("un\ndeux") << QStringList{QStringLiteral("un"), QStringLiteral("deux")};
    // CR LF counts as one ending, so the LF after it yields the empty entry; a lone CR ends a line
    // as well.
    QTest::newRow("mixed, empty line kept")
        << QStringLiteral("un\r\n\ndeux\rtrois")
        << QStringList{QStringLiteral("un"), QString(), QStringLiteral("deux"), QStringLiteral("trois")};
    QTest::newRow("blanks kept") << QStringLiteral("  a  \r\n") << QStringList{QStringLiteral("  a  ")};
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestTexte::lignes()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, lignes);
    QCOMPARE(DecouperLignes(texte), lignes);
}

void TestTexte::fichiers()
{
    const QString chemin = m_env.racine() + QStringLiteral("/liste.txt");
    const QStringList lignes = {QStringLiteral("Amélie"), QString(), QStringLiteral("L'été – 5 €")};
    QVERIFY(EcrireLignes8Bits(chemin, lignes));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Every line gets CR LF, the last and the empty one included: 8 + 2 + 13 = 23 bytes.
    QCOMPARE(f.readAll(), QByteArray("Am\xe9lie\r\n\r\nL'\xe9t\xe9 \x96 5 \x80\r\n"));
    const LectureTexte lu = LireLignes8Bits(chemin);
    QVERIFY(lu.ok);
    // The byte E9 followed by "l" is not valid UTF-8, which is why the text is read as
    // Windows-1252.
    QVERIFY(!lu.utf8);
    QCOMPARE(lu.lignes, lignes);
    const LectureTexte absent = LireLignes8Bits(m_env.racine() + QStringLiteral("/absent.txt"));
    QVERIFY(!absent.ok);
    QVERIFY(absent.erreur.contains(QLatin1String("absent.txt")));
    // The message names the file but must not show the folder it lies in.
    QVERIFY(!absent.erreur.contains(m_env.racine()));
    // A reader's size limit: the file above is 23 bytes.
    QVERIFY(LireLignes8Bits(chemin, 23).ok);
    // The limit is inclusive: 23 bytes pass at 23 and fail at 22, and a refused file hands back no
    // partial lines.
    const LectureTexte grand = LireLignes8Bits(chemin, 22);
    QVERIFY(!grand.ok);
    QVERIFY(grand.tropGrand);
    QVERIFY(grand.lignes.isEmpty());
}

void TestTexte::ecrivainTamponne()
{
    // Far more than one buffer, with characters of both halves of the code page.
    const QString chemin = m_env.racine() + QStringLiteral("/grand.txt");
    // Built line by line in memory, about 1.4 million bytes, so a character lost or doubled where
    // the writer empties its buffer shows up.
    QByteArray attendu;
    Ecrivain1252 ecrivain(chemin);
    QVERIFY(ecrivain.ouvrir());
    for (int i = 0; i < 60000; ++i) {
        const QString ligne = QStringLiteral("Film n°%1 – été € 日").arg(i);
        ecrivain.ligne(ligne);
        attendu += VersWindows1252(ligne) + "\r\n";
    }
    QVERIFY(!QFile::exists(chemin)); // nothing in place before the end
    QVERIFY(ecrivain.terminer());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Sizes go first because a mismatch prints two short numbers; the contents are then compared
    // with ==, which keeps the large buffers out of the failure message.
    QCOMPARE(f.size(), attendu.size());
    QVERIFY(f.readAll() == attendu);
}

void TestTexte::ecrivainEnEchec()
{
    // A folder where the file should go: the writer says so.
    const QString dossier = m_env.racine() + QStringLiteral("/dossier.txt");
    QVERIFY(QDir().mkpath(dossier));
    Ecrivain1252 bloque(dossier);
    QString erreur;
    QVERIFY(!bloque.ouvrir(&erreur));
    QVERIFY(!erreur.isEmpty());
    // Writing after a failed open must do no harm, and terminer must still return false, so a
    // caller that checks only the end learns of the failure.
    bloque.ligne(u"rien");
    QVERIFY(!bloque.terminer(&erreur));

    // A writer dropped unfinished leaves the older file as it was.
    const QString chemin = m_env.racine() + QStringLiteral("/ancien.txt");
    QVERIFY(EcrireLignes8Bits(chemin, {QStringLiteral("ancien")}));
    {
        // The inner scope destroys the writer before the file is read; without a call to terminer,
        // "nouveau" must never reach it.
        Ecrivain1252 abandon(chemin);
        QVERIFY(abandon.ouvrir());
        abandon.ligne(u"nouveau");
    }
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("ancien\r\n"));
}

void TestTexte::html_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("html");
    QTest::newRow("plain") << QStringLiteral("Amélie") << QStringLiteral("Amélie");
    QTest::newRow("markup") << QStringLiteral("Tom & Jerry <b>") << QStringLiteral("Tom &amp; Jerry &lt;b&gt;");
    QTest::newRow("quotes") << QStringLiteral("L'été \"chaud\"") << QStringLiteral("L&#39;été &quot;chaud&quot;");
    QTest::newRow("upper half of the code page kept") << QStringLiteral("5 € – œ") << QStringLiteral("5 € – œ");
    QTest::newRow("outside the code page") << QStringLiteral("東京") << QStringLiteral("&#26481;&#20140;");
    QTest::newRow("outside the basic plane") << QStringLiteral("a😀b") << QStringLiteral("a&#128512;b");
    // The input is plain text, so an existing entity is escaped again, unlike in
    // AjouterBalises1252, which leaves markup alone.
    QTest::newRow("entity kept as text") << QStringLiteral("&amp;") << QStringLiteral("&amp;amp;");
    QTest::newRow("empty") << QString() << QString();
}

void TestTexte::html()
{
    QFETCH(QString, texte);
    QFETCH(QString, html);
    // What is not escaped keeps its Windows-1252 byte.
    QCOMPARE(VersHtml1252(texte), VersWindows1252(html));
}

void TestTexte::encodageInattendu()
{
    bool utf8 = false;
    QCOMPARE(DecoderTexte8Bits(QStringLiteral("Amélie\r\n").toUtf8(), &utf8), QStringLiteral("Amélie\r\n"));
    QVERIFY(utf8);
    // The byte-order mark is dropped from the result, and it sets the flag even though the rest is
    // plain ASCII.
    QCOMPARE(DecoderTexte8Bits("\xEF\xBB\xBFplain", &utf8), QStringLiteral("plain"));
    QVERIFY(utf8);
    QCOMPARE(DecoderTexte8Bits("Am\xe9lie", &utf8), QStringLiteral("Amélie"));
    QVERIFY(!utf8);
    // "Unicode" text as other editors save it: UTF-16 with its byte-order mark.
    QCOMPARE(DecoderTexte8Bits(QByteArray("\xFF\xFE"
                                          "A\0m\0\xe9\0\xac\x20\r\0\n\0",
                                          14),
                               &utf8),
             QStringLiteral("Amé€\r\n"));
    QVERIFY(utf8);
    QCOMPARE(DecoderTexte8Bits(QByteArray("\xFE\xFF\0A\0m\0\xe9", 8), &utf8), QStringLiteral("Amé"));
    QVERIFY(utf8);
}

void TestTexte::divisionEntiere_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    // Qt Test checks the type of each value against its column, hence the qint64 casts in the
    // rows.
    QTest::addColumn<qint64>("q");
    QTest::newRow("plain") << 7.0 << 2.0 << qint64(3);
    QTest::newRow("negative toward zero") << -7.0 << 2.0 << qint64(-3);
    QTest::newRow("operand 2.5 rounds to 2") << 2.5 << 1.0 << qint64(2);
    QTest::newRow("operand 3.5 rounds to 4") << 3.5 << 1.0 << qint64(4);
    // Operands are rounded before dividing, halves going to the even number: 1.5 becomes 2 and 9 /
    // 2 is cut to 4, where 9 / 1.5 would give 6. In the last row 0.4 rounds to 0, and the result
    // is 0 instead of an error.
    QTest::newRow("divisor 1.5 rounds to 2") << 9.0 << 1.5 << qint64(4);
    QTest::newRow("twips") << 11340.0 << 15.0 << qint64(756);
    QTest::newRow("by zero") << 5.0 << 0.4 << qint64(0);
}

void TestTexte::divisionEntiere()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(qint64, q);
    QCOMPARE(DivEntiere(a, b), q);
}

void TestTexte::str_data()
{
    QTest::addColumn<double>("n");
    QTest::addColumn<QString>("texte");
    // A number that is not negative keeps a blank where the minus sign would stand.
    QTest::newRow("positive") << 42.0 << QStringLiteral(" 42");
    QTest::newRow("zero") << 0.0 << QStringLiteral(" 0");
    QTest::newRow("negative") << -3.0 << QStringLiteral("-3");
    QTest::newRow("fraction") << 2.5 << QStringLiteral(" 2.5");
}

void TestTexte::str()
{
    QFETCH(double, n);
    QFETCH(QString, texte);
    QCOMPARE(Str(n), texte);
    // Whole values also go through the integer overload, which must give the same text; 2.5 is
    // skipped.
    if (n == qint64(n))
        QCOMPARE(Str(qint64(n)), texte);
}

void TestTexte::val_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("n");
    QTest::newRow("number then text") << QStringLiteral("95 min") << 95.0;
    // Blanks between digits are ignored, so reading goes on to 123 instead of stopping at 1.
    QTest::newRow("blanks inside") << QStringLiteral(" 1 2 3") << 123.0;
    QTest::newRow("text") << QStringLiteral("abc") << 0.0;
    QTest::newRow("decimal") << QStringLiteral("2.5x") << 2.5;
    QTest::newRow("negative") << QStringLiteral("-7") << -7.0;
    QTest::newRow("hex") << QStringLiteral("&H1F") << 31.0;
    QTest::newRow("empty") << QString() << 0.0;
}

void TestTexte::val()
{
    QFETCH(QString, texte);
    QFETCH(double, n);
    QCOMPARE(Val(texte), n);
}

void TestTexte::couleurs()
{
    // Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB:
    // 0x00804020 is red 20, green 40, blue 80 in hexadecimal.
    QCOMPARE(ValeurCouleur(QColor(255, 0, 0)), qint64(255));
    QCOMPARE(ValeurCouleur(QColor(0, 0, 255)), qint64(0xFF0000));
    QCOMPARE(CouleurDepuisValeur(0x00804020), QColor(0x20, 0x40, 0x80));
    QCOMPARE(CouleurDepuisValeur(-2147483633, Qt::white), QColor(Qt::white)); // a system colour: the default
    QVERIFY(DeuxEtats(QStringLiteral("True")));
    QVERIFY(DeuxEtats(QStringLiteral("-1")));
    QVERIFY(!DeuxEtats(QStringLiteral("0")));
    QVERIFY(!DeuxEtats(QStringLiteral("False")));
    // Only spaces are trimmed; the tab stays.
    QCOMPARE(TrimVb(QStringLiteral("  a\t ")), QStringLiteral("a\t"));
}

void TestTexte::twips()
{
    QCOMPARE(PixelsDepuisTwips(12000), 800);
    // 15 twips make a pixel and the remainder is cut: 29 / 15 gives 1, not 2.
    QCOMPARE(PixelsDepuisTwips(29), 1);
    QCOMPARE(TwipsDepuisPixels(800), qint64(12000));
    // Halves go to the even neighbour, so 0.5 falls to 0 while 1.5 rises to 2.
    QCOMPARE(ArrondiBancaire(0.5), qint64(0));
    QCOMPARE(ArrondiBancaire(1.5), qint64(2));
    QCOMPARE(ArrondiBancaire(-2.5), qint64(-2));
}

QTEST_GUILESS_MAIN(TestTexte)
#include "tst_texte.moc"
