#include "CalculParallele.h"
#include "Comparaison.h"

#include <QTest>

#include <atomic>
#include <thread>

#include <numeric>

#include <algorithm>

class TestComparaison : public QObject {
    Q_OBJECT
private slots:
    void egalite_data();
    void egalite();
    void cleCourte_data();
    void cleCourte();
    void ordreFrancais();
    void utf8CommeUtf16();
    void cleTriCommeComparaison();
    void jetLike_data();
    void jetLike();
    void calculEnParallele_data();
    void calculEnParallele();
};

void TestComparaison::egalite_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("egaux");
    QTest::newRow("accented capital") << QStringLiteral("COMÉDIE") << QStringLiteral("Comédie") << true;
    QTest::newRow("accent counts") << QStringLiteral("Comédie") << QStringLiteral("Comedie") << false;
    QTest::newRow("case only") << QStringLiteral("de niro") << QStringLiteral("De Niro") << true;
    QTest::newRow("cedilla capital") << QStringLiteral("FRANÇAIS") << QStringLiteral("français") << true;
    QTest::newRow("oe ligature") << QStringLiteral("ŒUVRE") << QStringLiteral("œuvre") << true;
    QTest::newRow("ligature is not two letters") << QStringLiteral("œuvre") << QStringLiteral("oeuvre") << false;
    QTest::newRow("apostrophe") << QStringLiteral("L'AMOUR") << QStringLiteral("l'amour") << true;
    QTest::newRow("trailing blank counts") << QStringLiteral("Drame ") << QStringLiteral("Drame") << false;
    QTest::newRow("empty") << QString() << QStringLiteral("") << true;
    // Keys mix one-byte units (plain letters, digits, signs) and longer ones (accents, others).
    QTest::newRow("thorn and digits") << QStringLiteral("Þórr 85") << QStringLiteral("þÓRR 85") << true;
    QTest::newRow("accent after a digit") << QStringLiteral("85é") << QStringLiteral("85e") << false;
    QTest::newRow("sign is not a letter") << QStringLiteral("a-b") << QStringLiteral("a–b") << false;
    QTest::newRow("non-Latin letters") << QStringLiteral("Αθήνα") << QStringLiteral("ΑΘΉΝΑ") << true;
}

void TestComparaison::egalite()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, egaux);
    QCOMPARE(TextesEgaux(a, b), egaux);
    QCOMPARE(CleTexte(a) == CleTexte(b), egaux);
    QCOMPARE(ComparerTextes(a, b) == 0, egaux);
    QCOMPARE(ComparerTextes(b, a), -ComparerTextes(a, b));
}

void TestComparaison::cleCourte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("octets");
    QTest::newRow("plain name") << QStringLiteral("Jean Gabin") << 10;
    QTest::newRow("digits and signs") << QStringLiteral("2 flics à Miami") << 14 + 6;
    QTest::newRow("ligature") << QStringLiteral("Œdipe") << 4 + 12;
    QTest::newRow("empty") << QString() << 0;
}

// The name maps of large tables (200,000 actors) hold a key per name: a plain letter,
// digit or ASCII sign takes one byte of it.
void TestComparaison::cleCourte()
{
    QFETCH(QString, texte);
    QTEST(int(CleTexte(texte).size()), "octets");
}

void TestComparaison::ordreFrancais()
{
    QStringList noms = {QStringLiteral("Zorro"),  QStringLiteral("été"),     QStringLiteral("Eve"),
                        QStringLiteral("Ecole"),  QStringLiteral("élan"),    QStringLiteral("Émile"),
                        QStringLiteral("abc"),    QStringLiteral("Ça"),      QStringLiteral("cabane"),
                        QStringLiteral("10 ans"), QStringLiteral("2 flics"), QStringLiteral("Œdipe"),
                        QStringLiteral("Odile")};
    std::sort(noms.begin(), noms.end(), [](const QString &a, const QString &b) { return ComparerTextes(a, b) < 0; });
    const QStringList attendu = {QStringLiteral("10 ans"), QStringLiteral("2 flics"), QStringLiteral("abc"),
                                 QStringLiteral("Ça"),     QStringLiteral("cabane"),  QStringLiteral("Ecole"),
                                 QStringLiteral("élan"),   QStringLiteral("Émile"),   QStringLiteral("été"),
                                 QStringLiteral("Eve"),    QStringLiteral("Odile"),   QStringLiteral("Œdipe"),
                                 QStringLiteral("Zorro")};
    QCOMPARE(noms, attendu);

    // The same order through the sort keys; equal texts keep their order.
    std::reverse(noms.begin(), noms.end());
    noms << QStringLiteral("ZORRO");
    TrierTextes(noms);
    QCOMPARE(noms, attendu + QStringList{QStringLiteral("ZORRO")});

    // A long list, sorted in parts side by side, comes out as one stable sort would give it.
    const QStringList syllabes = {QStringLiteral("é"),  QStringLiteral("E"),  QStringLiteral("ma"),
                                  QStringLiteral("Ça"), QStringLiteral("œu"), QStringLiteral("ri "),
                                  QStringLiteral("z"),  QStringLiteral("10")};
    QStringList longue;
    for (int i = 0; i < 50000; ++i) {
        QString nom;
        for (int k = i; k > 0; k /= 7)
            nom += syllabes[(k * 31 + i) % syllabes.size()];
        longue << nom;
    }
    std::vector<int> attenduLong(size_t(longue.size()));
    std::iota(attenduLong.begin(), attenduLong.end(), 0);
    std::stable_sort(attenduLong.begin(), attenduLong.end(),
                     [&](int a, int b) { return ComparerTextes(longue[a], longue[b]) < 0; });
    QCOMPARE(OrdreFrancais(int(longue.size()), [&](int i) { return QStringView(longue[i]); }), attenduLong);
}

void TestComparaison::utf8CommeUtf16()
{
    const QStringList textes = {
        QStringLiteral("Été"),     QStringLiteral("ete"),  QStringLiteral("ÉTÉ"), QStringLiteral("Straße"),
        QStringLiteral("strasse"), QStringLiteral("日本"), QStringLiteral("a😀b"), QString()};
    for (const QString &a : textes) {
        for (const QString &b : textes) {
            const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
            QCOMPARE(ComparerTextesUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size())),
                     ComparerTextes(a, b));
        }
    }
}

void TestComparaison::cleTriCommeComparaison()
{
    // Prefixes, accents against letters, ligatures, case, digits and an empty text; signs,
    // numbers and letters outside ASCII, one sorting between two letters (U+F005), þ after z.
    const QStringList textes = {QStringLiteral("été"),     QStringLiteral("Ete"),     QStringLiteral("etes"),
                                QStringLiteral("ÉTÉ"),     QStringLiteral("éta"),     QStringLiteral("Œdipe"),
                                QStringLiteral("Oedipe"),  QStringLiteral("Odile"),   QStringLiteral("La Mer"),
                                QStringLiteral("La"),      QStringLiteral("L'AMOUR"), QStringLiteral("10 ans"),
                                QStringLiteral("2 flics"), QStringLiteral(" "),       QString(),
                                QStringLiteral("Straße"),  QStringLiteral("«a»"),     QStringLiteral("a²"),
                                QStringLiteral("a2"),      QStringLiteral("a\uF005"), QStringLiteral("ab"),
                                QStringLiteral("az"),      QStringLiteral("þorn"),    QStringLiteral("zorro"),
                                QStringLiteral("日本"),    QStringLiteral("a😀b"),     QStringLiteral("a-b")};
    auto signe = [](int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
    for (const QString &a : textes)
        for (const QString &b : textes)
            QCOMPARE(signe(CleTri(a).compare(CleTri(b))), signe(ComparerTextes(a, b)));
}

void TestComparaison::jetLike_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("motif");
    QTest::addColumn<bool>("accepte");
    QTest::newRow("begins with") << QStringLiteral("ALIEN") << QStringLiteral("ali*") << true;
    QTest::newRow("contains") << QStringLiteral("LA GUERRE DES ÉTOILES") << QStringLiteral("*guerre*") << true;
    QTest::newRow("ends with") << QStringLiteral("STAR WARS") << QStringLiteral("*wars") << true;
    QTest::newRow("ends with, not") << QStringLiteral("STAR WARS II") << QStringLiteral("*wars") << false;
    QTest::newRow("one character") << QStringLiteral("ROCKY 2") << QStringLiteral("rocky ?") << true;
    QTest::newRow("digit") << QStringLiteral("ROCKY 2") << QStringLiteral("rocky #") << true;
    QTest::newRow("digit refuses letter") << QStringLiteral("ROCKY V") << QStringLiteral("rocky #") << false;
    QTest::newRow("percent is literal") << QStringLiteral("100% COTON") << QStringLiteral("100%*") << true;
    QTest::newRow("percent is not a wildcard") << QStringLiteral("100 COTON") << QStringLiteral("100%*") << false;
    QTest::newRow("underscore is literal") << QStringLiteral("AB") << QStringLiteral("A_") << false;
    QTest::newRow("class") << QStringLiteral("BOB") << QStringLiteral("[abc]ob") << true;
    QTest::newRow("range") << QStringLiteral("MOB") << QStringLiteral("[a-l]ob") << false;
    QTest::newRow("negated class") << QStringLiteral("MOB") << QStringLiteral("[!a-l]ob") << true;
    QTest::newRow("bracket star literal") << QStringLiteral("A*B") << QStringLiteral("a[*]b") << true;
    QTest::newRow("accent counts") << QStringLiteral("ÉTÉ") << QStringLiteral("ete") << false;
    QTest::newRow("accented capital") << QStringLiteral("ÉTÉ") << QStringLiteral("été") << true;
    QTest::newRow("apostrophe") << QStringLiteral("L'AMOUR") << QStringLiteral("*'amour") << true;
    QTest::newRow("many stars") << QStringLiteral("abcabcabd") << QStringLiteral("*a*b*d") << true;
    QTest::newRow("empty pattern") << QStringLiteral("x") << QString() << false;
    QTest::newRow("star only, empty value") << QString() << QStringLiteral("*") << true;
}

void TestComparaison::jetLike()
{
    QFETCH(QString, valeur);
    QFETCH(QString, motif);
    QFETCH(bool, accepte);
    QCOMPARE(JetLike(valeur, motif), accepte);
}

void TestComparaison::calculEnParallele_data()
{
    QTest::addColumn<int>("parts"); // negative: each part cuts its own work again
    QTest::addColumn<int>("appelants");
    QTest::newRow("one part, on the caller") << 1 << 1;
    QTest::newRow("eight parts") << 8 << 1;
    QTest::newRow("more parts than threads") << 20 << 1;
    QTest::newRow("three callers at once") << 8 << 3;
    QTest::newRow("parts cut again, ten callers") << -8 << 10;
}

void TestComparaison::calculEnParallele()
{
    // Every part runs once, whoever calls and however many call at the same time.
    QFETCH(int, parts);
    QFETCH(int, appelants);
    const int nombre = std::abs(parts);
    std::vector<std::vector<std::atomic<int>>> passages(static_cast<size_t>(appelants));
    std::vector<std::thread::id> premiere(static_cast<size_t>(appelants));
    std::vector<char> surLAppelant(static_cast<size_t>(appelants), 0); // part 0 ran on its caller
    std::vector<std::thread> fils;
    for (int a = 0; a < appelants; ++a) {
        passages[size_t(a)] = std::vector<std::atomic<int>>(static_cast<size_t>(nombre));
        fils.emplace_back([&, a] {
            EnParallele(std::abs(parts), [&, a](int p) {
                // Parts that cut their work again (a sort inside a list read) never wait for
                // threads that all wait themselves.
                if (parts < 0)
                    EnParallele(8, [](int) { std::this_thread::yield(); });
                ++passages[size_t(a)][size_t(p)];
                if (p == 0)
                    premiere[size_t(a)] = std::this_thread::get_id();
            });
            surLAppelant[size_t(a)] = premiere[size_t(a)] == std::this_thread::get_id();
        });
    }
    for (std::thread &f : fils)
        f.join();
    for (const auto &appelant : passages)
        for (const std::atomic<int> &n : appelant)
            QCOMPARE(n.load(), 1);
    for (const char oui : surLAppelant)
        QVERIFY(oui);
    QCOMPARE(PartsUtiles(19999, 20000), 1);
    QVERIFY(PartsUtiles(20000, 20000) >= 1);
    QVERIFY(PartsUtiles(1000000, 20000) <= 8);
}

QTEST_APPLESS_MAIN(TestComparaison)
#include "tst_comparaison.moc"
