/*
 * Checks Reglages, which keeps text values by group and key in a file and finds them whatever the
 * case of the names. The tests write through one object and, where saving matters, read through a
 * second one on the same file, so that the value comes from the disk and not from memory. Typed
 * reading is tried with stored texts that do and do not fit, each time with a known default. Test
 * functions use different file names within one shared environment; the rows of a data-driven test
 * reuse the same file.
 */
#include "OutilsTest.h"
#include "Reglages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <optional>

#include <sys/stat.h>

class TestReglages : public QObject {
    Q_OBJECT
private slots:
    void casseIgnoree();
    void valeursTellesQuEcrites();
    void memeValeurSansEcriture();
    void entiersHorsBornes_data();
    void entiersHorsBornes();
    void deuxEtats_data();
    void deuxEtats();
    void fichierIllisible();
    void suppression();
    void clesAvecSeparateurs();
    void fichierPrive_data();
    void fichierPrive();

private:
    EnvironnementTest m_env;
};

void TestReglages::casseIgnoree()
{
    Reglages r(Reglages::fichierDe(QStringLiteral("Casse")));
    r.ecrire(QStringLiteral("SKINS"), QStringLiteral("Skin"), QStringLiteral("3"));
    // Read before anything is saved: a value written is seen at once by the same object.
    QCOMPARE(r.lire(QStringLiteral("Skins"), QStringLiteral("skin")), QStringLiteral("3"));
    // Writing under another case replaces the value instead of adding a twin.
    r.ecrire(QStringLiteral("skins"), QStringLiteral("SKIN"), QStringLiteral("4"));
    QVERIFY(r.enregistrer());
    // A new object on the same file. It must find "4", written under "skins" and "SKIN", and not
    // the "3" written first under another case.
    Reglages relu(Reglages::fichierDe(QStringLiteral("Casse")));
    QCOMPARE(relu.lire(QStringLiteral("Skins"), QStringLiteral("Skin")), QStringLiteral("4"));
    QCOMPARE(relu.lire(QStringLiteral("Skins"), QStringLiteral("Absent"), QStringLiteral("défaut")),
             QStringLiteral("défaut"));
}

void TestReglages::valeursTellesQuEcrites()
{
    const QString fichier = Reglages::fichierDe(QStringLiteral("Valeurs"));
    {
        // The inner block ends this object before the file is read again, so nothing but the file
        // links the two halves of the test.
        Reglages r(fichier);
        // The values hold characters that settings files often treat as syntax: colon, comma,
        // backslash, semicolon and equals sign. Each must come back as one text, so "a, b, c" is
        // not to be split into a list.
        r.ecrire(QStringLiteral("Tris"), QStringLiteral("Tri"), QStringLiteral("Fonds: 2"));
        r.ecrire(QStringLiteral("Param"), QStringLiteral("Liste"), QStringLiteral("a, b, c"));
        r.ecrire(QStringLiteral("Param"), QStringLiteral("Vide"), QString());
        r.ecrire(QStringLiteral("Param"), QStringLiteral("Barre"), QStringLiteral("C:\\films\\x; y=z"));
        QVERIFY(r.enregistrer());
    }
    Reglages r(fichier);
    QCOMPARE(r.lire(QStringLiteral("tris"), QStringLiteral("tri")), QStringLiteral("Fonds: 2"));
    QCOMPARE(r.lire(QStringLiteral("Param"), QStringLiteral("Liste")), QStringLiteral("a, b, c"));
    // A key stored with an empty value exists: reading gives the empty text, and the default "d"
    // is only for a key that is absent.
    QCOMPARE(r.lire(QStringLiteral("Param"), QStringLiteral("Vide"), QStringLiteral("d")), QString());
    QCOMPARE(r.lire(QStringLiteral("Param"), QStringLiteral("Barre")), QStringLiteral("C:\\films\\x; y=z"));
}

void TestReglages::memeValeurSansEcriture()
{
    // A page that writes back the value already there (at each click) leaves the file alone.
    const QString fichier = Reglages::fichierDe(QStringLiteral("Inchange"));
    Reglages r(fichier);
    r.ecrire(QStringLiteral("Liste"), QStringLiteral("Position"), QStringLiteral("H"));
    QVERIFY(r.enregistrer());
    // A fingerprint of the file: the inode changes when the file is replaced by another, the time
    // when it is rewritten in place. Seconds and nanoseconds are joined in 64 bits: 5 s and 20 ns
    // give 5000000020.
    const auto etat = [&fichier] {
        struct stat s {};
        ::stat(QFile::encodeName(fichier).constData(), &s);
        return std::pair(s.st_ino, qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec);
    };
    const auto avant = etat();
    // The same value under another case must count as unchanged too. The events run next give a
    // postponed write the chance to happen before the fingerprint is compared.
    r.ecrire(QStringLiteral("liste"), QStringLiteral("position"), QStringLiteral("H"));
    QCoreApplication::processEvents();
    QVERIFY(r.enregistrer());
    QCOMPARE(etat(), avant);
    r.ecrire(QStringLiteral("Liste"), QStringLiteral("Position"), QStringLiteral("B"));
    QVERIFY(r.enregistrer());
    // The counter-check: a value that did change alters the fingerprint, which shows that the
    // comparison above can tell the difference.
    QVERIFY(etat() != avant);
    QCOMPARE(Reglages(fichier).lire(QStringLiteral("Liste"), QStringLiteral("Position")), QStringLiteral("B"));
}

void TestReglages::entiersHorsBornes_data()
{
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<qint64>("lu");
    QTest::newRow("in range") << QStringLiteral("12") << qint64(12);
    // The test reads with a default of 5 and bounds of 0 to 100. A number out of bounds gives the
    // default and is not brought back to the nearest bound: 99999 reads as 5, not 100.
    QTest::newRow("above") << QStringLiteral("99999") << qint64(5);
    QTest::newRow("below") << QStringLiteral("-1") << qint64(5);
    QTest::newRow("text") << QStringLiteral("douze") << qint64(5);
    QTest::newRow("empty") << QString() << qint64(5);
    QTest::newRow("blanks") << QStringLiteral(" 7 ") << qint64(7);
}

void TestReglages::entiersHorsBornes()
{
    QFETCH(QString, stocke);
    QFETCH(qint64, lu);
    Reglages r(Reglages::fichierDe(QStringLiteral("Entiers")));
    // The rows write to the same key, each replacing the value of the one before.
    r.ecrire(QStringLiteral("Fenetre"), QStringLiteral("Largeur"), stocke);
    QCOMPARE(r.lireEntier(QStringLiteral("Fenetre"), QStringLiteral("Largeur"), 5, 0, 100), lu);
}

// lu: what the value reads as; a value that cannot be read gives the default, whichever it is.
void TestReglages::deuxEtats_data()
{
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<std::optional<bool>>("lu");
    // Holds no value on purpose: it marks the rows whose text is neither true nor false, for which
    // the default decides.
    const std::optional<bool> defaut;
    QTest::newRow("True") << QStringLiteral("True") << std::optional(true);
    QTest::newRow("true") << QStringLiteral("true") << std::optional(true);
    QTest::newRow("False") << QStringLiteral("False") << std::optional(false);
    QTest::newRow("FALSE, blanks") << QStringLiteral(" FALSE ") << std::optional(false);
    // True is written as -1 as well as 1, so the sign must not matter.
    QTest::newRow("-1") << QStringLiteral("-1") << std::optional(true);
    QTest::newRow("1") << QStringLiteral("1") << std::optional(true);
    QTest::newRow("0") << QStringLiteral("0") << std::optional(false);
    QTest::newRow("text") << QStringLiteral("oui") << defaut;
    QTest::newRow("empty") << QString() << defaut;
    // The whole text has to be a number; stopping at the first letter would read this one as 1.
    QTest::newRow("number then text") << QStringLiteral("1abc") << defaut;
}

void TestReglages::deuxEtats()
{
    QFETCH(QString, stocke);
    QFETCH(std::optional<bool>, lu);
    Reglages r(Reglages::fichierDe(QStringLiteral("DeuxEtats")));
    r.ecrire(QStringLiteral("Affichage"), QStringLiteral("Barre"), stocke);
    // Both defaults are tried, since one alone could agree by chance. For "oui" the expected
    // answers are false, then true; for "0" they are false both times.
    for (const bool defaut : {false, true})
        QCOMPARE(r.lireDeuxEtats(QStringLiteral("Affichage"), QStringLiteral("Barre"), defaut), lu.value_or(defaut));
    QCOMPARE(r.lireDeuxEtats(QStringLiteral("Affichage"), QStringLiteral("Absente"), true), true);
}

void TestReglages::fichierIllisible()
{
    const QString fichier = Reglages::fichierDe(QStringLiteral("Abime"));
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A group header that is not closed, an entry without a name and a key without a value,
    // followed by a well-formed group. Reading must get through all of it.
    f.write("\xff\xfe[Param\n=\x01\x02\nok\n[Tris]\nTri=A:0\n");
    f.close();
    Reglages r(fichier);
    // The stored text and the default are the same, so the check holds whether the last group is
    // recovered or not.
    QCOMPARE(r.lire(QStringLiteral("Tris"), QStringLiteral("Tri"), QStringLiteral("A:0")), QStringLiteral("A:0"));
    QCOMPARE(r.lireEntier(QStringLiteral("Param"), QStringLiteral("ok"), 3, 0, 9), 3);
}

void TestReglages::suppression()
{
    const QString fichier = Reglages::fichierDe(QStringLiteral("Quarn"));
    Reglages r(fichier);
    r.ecrire(QStringLiteral("Param"), QStringLiteral("ok"), QStringLiteral("1"));
    QVERIFY(r.enregistrer());
    QVERIFY(QFile::exists(fichier));
    r.supprimer(QStringLiteral("PARAM"), QStringLiteral("OK"));
    QVERIFY(!r.existe(QStringLiteral("Param"), QStringLiteral("ok")));
    // Written again but not saved, so supprimerTout has both a file on the disk and a change in
    // memory to deal with. The file must be gone afterwards.
    r.ecrire(QStringLiteral("Param"), QStringLiteral("ok"), QStringLiteral("1"));
    r.supprimerTout();
    QVERIFY(!QFile::exists(fichier));
}

// A friend's name becomes a key: "/" and "\\" never make groups, and keys stay apart.
void TestReglages::clesAvecSeparateurs()
{
    const QString fichier = Reglages::fichierDe(QStringLiteral("Separateurs"));
    // Keys chosen to collide under careless handling: the first two differ only by the separator
    // once case is ignored, the fourth looks like the first one encoded, and "/Paul/" becomes
    // "Paul" if outer slashes are dropped.
    const QStringList cles{"Paul/Marie", "paul\\marie", "Paul", "Paul%2FMarie", "/Paul/", "a//b"};
    {
        Reglages r(fichier);
        // Each value contains its own key, so two keys that got mixed up would show in the
        // comparison.
        for (const QString &cle : cles)
            r.ecrire(QStringLiteral("Email"), cle, cle + QStringLiteral("@example.org"));
        QVERIFY(r.enregistrer());
    }
    Reglages r(fichier);
    for (const QString &cle : cles) {
        QCOMPARE(r.lire(QStringLiteral("Email"), cle), cle + QStringLiteral("@example.org"));
        QVERIFY(r.existe(QStringLiteral("email"), cle.toUpper()));
    }
    QCOMPARE(r.lire(QStringLiteral("Email"), QStringLiteral("Marie")), QString());
    // Removing takes away this key alone, here given in another case; "Paul" must not go with it
    // as if it were the group that holds "Marie".
    r.supprimer(QStringLiteral("Email"), QStringLiteral("PAUL/MARIE"));
    QVERIFY(!r.existe(QStringLiteral("Email"), QStringLiteral("Paul/Marie")));
    QVERIFY(r.existe(QStringLiteral("Email"), QStringLiteral("Paul")));
}

void TestReglages::fichierPrive_data()
{
    QTest::addColumn<bool>("enregistre");  // written by enregistrer(), or when the object goes
    QTest::addColumn<bool>("ouvertAvant"); // the file existed, readable by others
    QTest::newRow("new file, saved") << true << false;
    QTest::newRow("new file, written at the end") << false << false;
    QTest::newRow("file open to others") << true << true;
}

// The settings may hold the proxy password: their file is readable by its user only.
void TestReglages::fichierPrive()
{
    QFETCH(bool, enregistre);
    QFETCH(bool, ouvertAvant);
    const QString fichier = Reglages::fichierDe(QStringLiteral("Prive"));
    // The rows share the file; without this, the private file of an earlier row would still be
    // there when a row needs a new one.
    QFile::remove(fichier);
    // With this mask a new file normally gets 0666 less 022, that is 0644, readable by others. The
    // restricted rights checked below must then come from Reglages and not from the settings of
    // the machine. The former mask is put back afterwards.
    const mode_t masque = ::umask(022);
    if (ouvertAvant) {
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Proxy]\nUtil=-1\n");
        f.close();
        // Makes sure of the starting point: the row proves something only if others could really
        // read the file before.
        QVERIFY(QFile::permissions(fichier) & QFileDevice::ReadOther);
    }
    {
        // The block matters for the rows that do not call enregistrer: the value is then written
        // when the object is destroyed, at the closing brace.
        Reglages r(fichier);
        r.ecrire(QStringLiteral("Proxy"), QStringLiteral("user"), QStringLiteral("secret"));
        if (enregistre)
            QVERIFY(r.enregistrer());
    }
    ::umask(masque);
    // Qt reports the rights of the current user in bits of their own, next to those of the owner.
    // They are taken out so that the comparison sees owner, group and others: exactly 0600 is
    // expected.
    QCOMPARE(QFile::permissions(fichier) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(Reglages(fichier).lire(QStringLiteral("proxy"), QStringLiteral("USER")), QStringLiteral("secret"));
}

// No test here shows a window, so an application object without a graphical part is enough.
QTEST_GUILESS_MAIN(TestReglages)
#include "tst_reglages.moc"
