#include "DossierProgramme.h"
#include "Libelles.h"
#include "OutilsTest.h"
#include "Texte1252.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTest>

using namespace DeclarationLibelles;

using Attendus = QMap<int, QString>;

class TestLibelles : public QObject {
    Q_OBJECT
private slots:
    void lignesLangue_data();
    void lignesLangue();
    void textesPropres_data();
    void textesPropres();
    void fichierLangue_data();
    void fichierLangue();
    void langueInutilisable_data();
    void langueInutilisable();
    void textesIntegres();
    void textesIntegresLitteraux_data();
    void textesIntegresLitteraux();
    void chargement();
    void tableauxDeLegendes();
    void legendesDesCommandes();
    void languesLivrees_data();
    void languesLivrees();
    void changementDeLangue();
    void remplacerValeur_data();
    void remplacerValeur();
    void esperluettes_data();
    void esperluettes();

private:
    static TableLibelles TableRemplie(const QString &texte);
    EnvironnementTest m_env;
};

TableLibelles TestLibelles::TableRemplie(const QString &texte)
{
    TableLibelles t;
    for (int i = 0; i < kNombreLibelles; ++i)
        t.definir(i, texte);
    return t;
}

// Each row starts from a table whose every entry is "avant"; only the entries
// listed may change.
void TestLibelles::lignesLangue_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<Attendus>("attendus");

    QTest::newRow("blanks around the index, TAB inside the text")
        << QStringList{QStringLiteral(" 12 :#:  Contacter\tl'auteur")}
        << Attendus{{12, QStringLiteral("Contacterl'auteur")}};
    QTest::newRow("TAB at the ends, blanks inside and closing blanks kept")
        << QStringList{QStringLiteral("3:#:\t A  B \t")} << Attendus{{3, QStringLiteral("A  B ")}};
    QTest::newRow("closing blanks belong to the text")
        << QStringList{QStringLiteral("15:#:Base de données de "), QStringLiteral("256:#:échoué !!!  ")}
        << Attendus{{15, QStringLiteral("Base de données de ")}, {256, QStringLiteral("échoué !!!  ")}};
    QTest::newRow("two separators: the rest is lost")
        << QStringList{QStringLiteral("5:#:un:#:deux")} << Attendus{{5, QStringLiteral("un")}};
    QTest::newRow("index 363 ignored") << QStringList{QStringLiteral("363:#:trop")} << Attendus{};
    QTest::newRow("negative index ignored") << QStringList{QStringLiteral("-1:#:moins")} << Attendus{};
    QTest::newRow("index not a number") << QStringList{QStringLiteral("douze:#:x"), QStringLiteral("12.5:#:x"),
                                                       QStringLiteral("1 2:#:x"), QStringLiteral(":#:x")}
                                        << Attendus{};
    QTest::newRow("no separator, comments and blank lines")
        << QStringList{QStringLiteral("12 Contacter"), QStringLiteral("# 12:# x"), QString(), QStringLiteral("12:#")}
        << Attendus{};
    QTest::newRow("last line wins") << QStringList{QStringLiteral("20:#:un"), QStringLiteral("20:#:deux")}
                                    << Attendus{{20, QStringLiteral("deux")}};
    QTest::newRow("empty text empties the entry")
        << QStringList{QStringLiteral("7:#:   "), QStringLiteral("8:#:")} << Attendus{{7, QString()}, {8, QString()}};
    QTest::newRow("first and last index") << QStringList{QStringLiteral("0:#:premier"), QStringLiteral("362:#:dernier")}
                                          << Attendus{{0, QStringLiteral("premier")}, {362, QStringLiteral("dernier")}};
    QTest::newRow("placeholder and access keys kept as written")
        << QStringList{QStringLiteral("190:#:%1 tourne déjà"), QStringLiteral("169:#:N&&B")}
        << Attendus{{190, QStringLiteral("%1 tourne déjà")}, {169, QStringLiteral("N&&B")}};
}

void TestLibelles::lignesLangue()
{
    QFETCH(QStringList, lignes);
    QFETCH(Attendus, attendus);
    TableLibelles t = TableRemplie(QStringLiteral("avant"));
    t.LireLignesLangue(lignes);
    for (int i = 0; i < kNombreLibelles; ++i)
        QCOMPARE(t[i], attendus.value(i, QStringLiteral("avant")));
}

void TestLibelles::textesPropres_data()
{
    // A line whose key is a French text gives that text of the program's own in the
    // language; the labels are left alone.
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("francais");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("given") << QStringList{QStringLiteral("Navigateur:#:Browser")} << "Navigateur"
                           << "Browser";
    QTest::newRow("blanks around the key, closing blank kept")
        << QStringList{QStringLiteral("  Mois précédent \t:#:  Previous month ")} << "Mois précédent"
        << "Previous month ";
    QTest::newRow("placeholder kept") << QStringList{QStringLiteral("Photo N°0%1:#:Photo No. 0%1")} << "Photo N°0%1"
                                      << "Photo No. 0%1";
    QTest::newRow("not given: the French text") << QStringList{QStringLiteral("Mois:#:Month")} << "Navigateur"
                                                << "Navigateur";
    QTest::newRow("an empty translation keeps the French text")
        << QStringList{QStringLiteral("Navigateur:#:")} << "Navigateur"
        << "Navigateur";
    QTest::newRow("a bad label index is no own text")
        << QStringList{QStringLiteral("12.5:#:x"), QStringLiteral("-1:#:x")} << "12.5"
        << "12.5";
}

void TestLibelles::textesPropres()
{
    QFETCH(QStringList, lignes);
    QFETCH(QString, francais);
    QFETCH(QString, attendu);
    TableLibelles t = TableRemplie(QStringLiteral("avant"));
    t.LireLignesLangue(lignes);
    QCOMPARE(t.Propre(francais), attendu);
    for (int i = 0; i < kNombreLibelles; ++i)
        QCOMPARE(t[i], QStringLiteral("avant"));

    // Each language starts again from French: one without the text does not keep the last's.
    const QString chemin = m_env.racine() + QStringLiteral("/autre.lng");
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("6:#:&Quit\r\n");
    f.close();
    QVERIFY(t.LireFichierLangue(chemin));
    QCOMPARE(t.Propre(francais), francais);
    t.LireLignesLangue(lignes);
    t.LibellesParDefaut();
    QCOMPARE(t.Propre(francais), francais);
}

void TestLibelles::fichierLangue_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<Attendus>("attendus");

    QTest::newRow("Windows-1252, CR LF")
        << QByteArray("0:#:&Nouvelle base\r\n122:#:Titre original \r\n301:#:90\xb0 \xe0 gauche\r\n")
        << Attendus{{0, QStringLiteral("&Nouvelle base")},
                    {122, QStringLiteral("Titre original ")},
                    {301, QStringLiteral("90° à gauche")}};
    QTest::newRow("UTF-8 with a mark, LF")
        << QByteArray("\xef\xbb\xbf") + QByteArray("0:#:R\xc3\xa9paration\n1:#:\xe2\x82\xac\n")
        << Attendus{{0, QStringLiteral("Réparation")}, {1, QStringLiteral("€")}};
    QTest::newRow("no final line end") << QByteArray("4:#:Tris") << Attendus{{4, QStringLiteral("Tris")}};
    // Saved as "Unicode" by another editor.
    const QString unicode = QStringLiteral("0:#:Réparation\r\n1:#:€ \r\n");
    QStringEncoder le(QStringEncoder::Utf16LE);
    QStringEncoder be(QStringEncoder::Utf16BE);
    QTest::newRow("UTF-16 LE with its mark") << QByteArray("\xFF\xFE") + QByteArray(le.encode(unicode))
                                             << Attendus{{0, QStringLiteral("Réparation")}, {1, QStringLiteral("€ ")}};
    QTest::newRow("UTF-16 BE with its mark") << QByteArray("\xFE\xFF") + QByteArray(be.encode(unicode))
                                             << Attendus{{0, QStringLiteral("Réparation")}, {1, QStringLiteral("€ ")}};
}

void TestLibelles::fichierLangue()
{
    QFETCH(QByteArray, octets);
    QFETCH(Attendus, attendus);
    const QString chemin = m_env.racine() + QStringLiteral("/essai.lng");
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
    f.close();

    TableLibelles t = TableRemplie(QStringLiteral("avant"));
    QVERIFY(t.LireFichierLangue(chemin));
    for (int i = 0; i < kNombreLibelles; ++i)
        QCOMPARE(t[i], attendus.value(i, QStringLiteral("avant")));

    QString erreur;
    QVERIFY(!t.LireFichierLangue(m_env.racine() + QStringLiteral("/absent.lng"), &erreur));
    QVERIFY(erreur.contains(QLatin1String("absent.lng")));
    for (int i = 0; i < kNombreLibelles; ++i)
        QCOMPARE(t[i], attendus.value(i, QStringLiteral("avant")));
}

// A "defaut.lng" that gives no text, or is not a language file at all: the built-in
// texts, and a notice naming the file by its name; where it is goes to the log.
void TestLibelles::langueInutilisable_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("comments only") << QByteArray("; English\r\n\r\nno separator here\r\n");
    QTest::newRow("indexes out of range") << QByteArray("363:#:trop loin\r\n-1:#:avant\r\nabc:#:x\r\n");
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xFF\x89PNG\r\n\x1A\n\x00", 13);
    QByteArray enorme;
    while (enorme.size() <= kTailleMaxLangue)
        enorme += "6:#:&Quitter le programme tout de suite\r\n";
    QTest::newRow("far larger than a language file") << enorme;
}

void TestLibelles::langueInutilisable()
{
    QFETCH(QByteArray, octets);
    const QString dossierChemin = m_env.racine() + QStringLiteral("/inutilisable");
    QDir(dossierChemin).removeRecursively();
    QVERIFY(QDir().mkpath(dossierChemin));
    QFile f(dossierChemin + QStringLiteral("/defaut.lng"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();

    TableLibelles integres;
    integres.LibellesParDefaut();
    TableLibelles t;
    QString notice;
    const QRegularExpression journal(QRegularExpression::escape(dossierChemin + QStringLiteral("/defaut.lng")) +
                                     QLatin1Char('$'));
    QTest::ignoreMessage(QtWarningMsg, journal);
    QVERIFY(!t.Charger(DossierProgramme(dossierChemin), &notice));
    QVERIFY2(notice.contains(QLatin1String("defaut.lng")), qPrintable(notice));
    QVERIFY2(!notice.contains(dossierChemin), qPrintable(notice));
    for (int i = 0; i < kNombreLibelles; ++i)
        QCOMPARE(t[i], integres[i]);

    // Read over a table in use, such a file changes nothing.
    TableLibelles avant = TableRemplie(QStringLiteral("avant"));
    QTest::ignoreMessage(QtWarningMsg, journal);
    QVERIFY(!avant.LireFichierLangue(dossierChemin + QStringLiteral("/defaut.lng")));
    for (int i = 0; i < kNombreLibelles; ++i)
        QCOMPARE(avant[i], QStringLiteral("avant"));
}

// The built-in texts are exactly the lines of their data file, nothing trimmed.
void TestLibelles::textesIntegres()
{
    QFile f(QStringLiteral(":/libelles/libelles-francais.tsv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    QVERIFY(octets.endsWith('\n'));
    QVERIFY(!octets.contains('\r'));
    QStringList lignes = QString::fromUtf8(octets).split(QLatin1Char('\n'));
    lignes.removeLast();
    QCOMPARE(lignes.size(), 353);

    Attendus fichier;
    int precedent = -1;
    for (const QString &ligne : std::as_const(lignes)) {
        const QStringList parties = ligne.split(QLatin1Char('\t'));
        QCOMPARE(parties.size(), 2);
        bool ok = false;
        const int index = parties[0].toInt(&ok);
        QVERIFY2(ok && index > precedent && index < kNombreLibelles, qPrintable(ligne));
        precedent = index;
        fichier.insert(index, parties[1]);
    }

    TableLibelles t;
    t.LibellesParDefaut();
    for (int i = 0; i < kNombreLibelles; ++i)
        QCOMPARE(t[i], fichier.value(i));
    for (const int sansTexte : {65, 66, 180, 252, 257, 324, 325, 326, 327, 328})
        QVERIFY(!fichier.contains(sansTexte));
    QCOMPARE(t[51], QStringLiteral("Modèles d'") + t[33]);

    // Entries without a built-in text keep what they had.
    TableLibelles apres = TableRemplie(QStringLiteral("avant"));
    apres.LibellesParDefaut();
    QCOMPARE(apres[257], QStringLiteral("avant"));
    QCOMPARE(apres[0], t[0]);
}

void TestLibelles::textesIntegresLitteraux_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("texte");
    QTest::newRow("0") << 0 << QStringLiteral("&Nouvelle base");
    QTest::newRow("28 trailing blank") << 28 << QStringLiteral("Voulez vous vraiement quitter ");
    QTest::newRow("51 formed from 33") << 51 << QStringLiteral("Modèles d'Edition Web");
    QTest::newRow("122 trailing blank") << 122 << QStringLiteral("Titre original ");
    QTest::newRow("169 doubled &") << 169 << QStringLiteral("N&&B");
    QTest::newRow("181 double blank") << 181 << QStringLiteral("Veuillez saisir le titre du film  !");
    QTest::newRow("183") << 183 << QStringLiteral("Veuillez sélectionné le choix Couleur / N&B du film  !");
    QTest::newRow("190 placeholder") << 190 << QStringLiteral("%1 est en cours d'exécution ...");
    QTest::newRow("256 two trailing blanks")
        << 256 << QStringLiteral("Le téléchargement du fichier %1 .ZIP a échoué !!!  ");
    QTest::newRow("257 none") << 257 << QString();
    QTest::newRow("301 degree") << 301 << QStringLiteral("90° à gauche ");
    QTest::newRow("328 none") << 328 << QString();
    QTest::newRow("354 double blank")
        << 354
        << QStringLiteral("Le paramétrage des marges (en mm) décale  l'impression du document verticalement et / ou "
                          "horizontalement. Il permet ainsi d'obtenir une impression plus précise, en fonction de "
                          "votre imprimante.");
    QTest::newRow("362 last") << 362 << QStringLiteral("Gras");
}

void TestLibelles::textesIntegresLitteraux()
{
    QFETCH(int, index);
    QFETCH(QString, texte);
    TableLibelles t;
    t.LibellesParDefaut();
    QCOMPARE(t[index], texte);
}

void TestLibelles::chargement()
{
    const QString dossierChemin = m_env.racine() + QStringLiteral("/chargement");
    QDir(dossierChemin).removeRecursively();
    QVERIFY(QDir().mkpath(dossierChemin));
    const DossierProgramme dossier(dossierChemin);

    // No language file: the built-in texts, also for the table in force.
    TableLibelles integres;
    integres.LibellesParDefaut();
    QVERIFY(ChargerLibelles(dossier));
    for (int i = 0; i < kNombreLibelles; ++i)
        QCOMPARE(Libelles()[i], integres[i]);

    // A language file giving labels 0 to 100 only, found whatever the case of its name.
    QStringList lignes;
    for (int i = 0; i <= 100; ++i)
        lignes << QStringLiteral("%1:#:texte %1").arg(i);
    QVERIFY(EcrireLignes8Bits(dossierChemin + QStringLiteral("/DEFAUT.LNG"), lignes));
    TableLibelles t;
    QVERIFY(t.Charger(dossier));
    QCOMPARE(t[0], QStringLiteral("texte 0"));
    QCOMPARE(t[100], QStringLiteral("texte 100"));
    for (int i = 101; i < kNombreLibelles; ++i)
        QVERIFY(t[i].isEmpty());
    QCOMPARE(t.LibRubriques()[2], QStringLiteral("(s)"));
    QCOMPARE(t.LibListes()[0], QStringLiteral(" "));

    // A language that changes label 33 but not 51 leaves 51 as it was.
    TableLibelles change;
    change.LibellesParDefaut();
    change.LireLignesLangue({QStringLiteral("33:#:Web")});
    QCOMPARE(change[51], QStringLiteral("Modèles d'Edition Web"));

    // A "defaut.lng" that is not a readable file falls back on the built-in texts.
    QVERIFY(QFile::remove(dossierChemin + QStringLiteral("/DEFAUT.LNG")));
    QVERIFY(QDir().mkpath(dossierChemin + QStringLiteral("/defaut.lng")));
    TableLibelles repli;
    repli.Charger(dossier);
    QCOMPARE(repli[6], QStringLiteral("&Quitter"));
}

void TestLibelles::tableauxDeLegendes()
{
    TableLibelles t;
    t.LibellesParDefaut();
    QCOMPARE(t.LibListes()[0], QStringLiteral("Liste des acteurs "));
    QCOMPARE(t.LibListes()[6], QStringLiteral("Liste des types de supports "));
    QCOMPARE(t.LibMenuPrincipal()[3], QStringLiteral("Statistiques"));
    QCOMPARE(t.LibMenuPrincipal()[7], QStringLiteral("Aide "));
    QCOMPARE(t.LibCreations()[2], QStringLiteral("Moviecovers "));
    QCOMPARE(t.LibCreations()[4], QStringLiteral("Création avec Bases de données "));
    QCOMPARE(t.LibImpression()[0], QStringLiteral("Format de papiers "));
    QCOMPARE(t.LibImpression()[2], QStringLiteral("Edition de listes "));
    QCOMPARE(t.LibRubriques()[1], QString());
    QCOMPARE(t.LibRubriques()[2], QStringLiteral("Collection(s)"));
    QCOMPARE(t.LibRubriques()[17], QString());

    // The arrays follow the texts after every load.
    t.LireLignesLangue({QStringLiteral("150:#:Actors"), QStringLiteral("242:#:Set")});
    QCOMPARE(t.LibListes()[0], QStringLiteral("Actors "));
    QCOMPARE(t.LibRubriques()[2], QStringLiteral("Set(s)"));
}

void TestLibelles::legendesDesCommandes()
{
    TableLibelles t;
    t.LibellesParDefaut();
    QMap<QString, QString> legendes;
    int appels = 0;
    TraduireCommandes(t, [&](const QString &cle, const QString &legende) {
        legendes.insert(cle, legende);
        ++appels;
    });
    // 8 + 5 + 2 + 2 + 5 + 6 + 7 + 5 + 5 + 3 family commands and 60 single ones.
    QCOMPARE(appels, 108);
    QCOMPARE(legendes.size(), 108);
    QCOMPARE(legendes.value(QStringLiteral("A:7")), QStringLiteral("Aide "));
    QCOMPARE(legendes.value(QStringLiteral("HELPTOPICS")), QStringLiteral("Aide "));
    QCOMPARE(legendes.value(QStringLiteral("SM:4")), QStringLiteral("Création avec Bases de données "));
    QCOMPARE(legendes.value(QStringLiteral("ED:1")), QStringLiteral("Edition Web"));
    QCOMPARE(legendes.value(QStringLiteral("S:0")), QStringLiteral("Liste des acteurs "));
    QVERIFY(!legendes.contains(QStringLiteral("S:6")));
    QCOMPARE(legendes.value(QStringLiteral("I:1")), QStringLiteral("Impression de jaquette "));
    QCOMPARE(legendes.value(QStringLiteral("INTERFACEWEB2")), QStringLiteral("Modèles d'Edition Web"));
    QCOMPARE(legendes.value(QStringLiteral("ACTIONSPOPUP4")), QStringLiteral("Eléments sélectionnés"));
    QCOMPARE(legendes.value(QStringLiteral("Playlist")), QStringLiteral("Playlist "));
    QCOMPARE(legendes.value(QStringLiteral("VERSIONS")), QStringLiteral("Version"));
}

void TestLibelles::languesLivrees_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("English") << QStringLiteral("English.lng");
    QTest::newRow("Français") << QStringLiteral("Français.lng");
}

// Every shipped language gives all 363 entries, once each, in Windows-1252 with
// CR LF; a text is given wherever a built-in text exists, and keeps its "%1", its
// access keys and its closing blank. The French file gives the built-in texts exactly.
void TestLibelles::languesLivrees()
{
    QFETCH(QString, nom);
    const QString chemin = DossierLivreTest() + QStringLiteral("/langues/") + nom;
    QFile f(chemin);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(chemin));
    const QByteArray octets = f.readAll();
    QCOMPARE(octets.count("\r\n"), octets.count('\n'));

    const LectureTexte lu = LireLignes8Bits(chemin);
    QVERIFY(lu.ok);
    QVERIFY(!lu.utf8);
    // One line per label; besides them only comments and the program's own texts.
    QSet<int> vus;
    int lignesLibelles = 0;
    for (const QString &ligne : lu.lignes) {
        const QStringList parties = ligne.split(QLatin1String(kSeparateurLangue));
        if (parties.size() == 1 && !ligne.trimmed().isEmpty() && !ligne.trimmed()[0].isDigit())
            continue;
        QCOMPARE(parties.size(), 2);
        bool index = false;
        vus.insert(parties[0].toInt(&index));
        if (index) {
            ++lignesLibelles;
            continue;
        }
        const QString francais = parties[0].trimmed();
        QVERIFY2(!francais.isEmpty() && !parties[1].trimmed().isEmpty(), qPrintable(ligne));
        QCOMPARE(parties[1].count(QLatin1String("%1")), francais.count(QLatin1String("%1")));
    }
    QCOMPARE(lignesLibelles, kNombreLibelles);
    vus.remove(0);
    QCOMPARE(vus.size(), kNombreLibelles - 1);

    TableLibelles francais;
    francais.LibellesParDefaut();
    TableLibelles langue = TableRemplie(QStringLiteral("absent"));
    QVERIFY(langue.LireFichierLangue(chemin));
    for (int i = 0; i < kNombreLibelles; ++i) {
        const QString &fr = francais[i];
        const QString &texte = langue[i];
        QVERIFY2(texte != QLatin1String("absent"), qPrintable(QString::number(i)));
        QVERIFY2(fr.trimmed().isEmpty() || !texte.isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(texte.count(QLatin1String("%1")), fr.count(QLatin1String("%1")));
        QCOMPARE(texte.contains(QLatin1Char('&')), fr.contains(QLatin1Char('&')));
        // A closing blank keeps the text apart from what follows it ("Aide de " and the title).
        if (!texte.isEmpty())
            QVERIFY2(texte.endsWith(QLatin1Char(' ')) == fr.endsWith(QLatin1Char(' ')), qPrintable(QString::number(i)));
        if (nom.startsWith(QLatin1String("Fr")) && !fr.isEmpty())
            QCOMPARE(texte, fr);
    }
    // The question the user reads before leaving, two blanks before the title.
    if (nom.startsWith(QLatin1String("Fr")))
        QCOMPARE(langue[28] + QLatin1Char(' ') + QStringLiteral("Cinelarix ? "),
                 QStringLiteral("Voulez vous vraiement quitter  Cinelarix ? "));
    // The repair page's check boxes without a built-in caption get one.
    for (const QString &legende : langue.LibRubriques())
        QVERIFY(!legende.trimmed().isEmpty());
}

void TestLibelles::changementDeLangue()
{
    const QString dossierChemin = m_env.racine() + QStringLiteral("/langues");
    QDir(dossierChemin).removeRecursively();
    const DossierProgramme dossier(dossierChemin);
    QVERIFY(dossier.amorcer(DossierLivreTest()));
    QCOMPARE(NomsLangues(dossier), (QStringList{QStringLiteral("English"), QStringLiteral("Français")}));

    TableLibelles t;
    QVERIFY(t.Charger(dossier));
    QCOMPARE(t[6], QStringLiteral("&Quitter"));

    QVERIFY(CopierLangue(dossier, QStringLiteral("English")));
    QVERIFY(t.Charger(dossier));
    QCOMPARE(t[6], QStringLiteral("&Quit"));
    QCOMPARE(t.LibMenuPrincipal()[7], QStringLiteral("Help "));

    QVERIFY(CopierLangue(dossier, QStringLiteral("Français")));
    QVERIFY(t.Charger(dossier));
    QCOMPARE(t[6], QStringLiteral("&Quitter"));
    QCOMPARE(t[122], QStringLiteral("Titre original "));

    // Only names of the folder: a missing language or a path leaves "defaut.lng" alone.
    QString erreur;
    QVERIFY(!CopierLangue(dossier, QStringLiteral("Klingon"), &erreur));
    QVERIFY(!erreur.isEmpty());
    QVERIFY(!CopierLangue(dossier, QStringLiteral("../langues/English")));
    QVERIFY(!CopierLangue(dossier, QStringLiteral("..\\langues\\English")));
    QVERIFY(t.Charger(dossier));
    QCOMPARE(t[6], QStringLiteral("&Quitter"));

    QCOMPARE(EnCasePropre(QStringLiteral("english")), QStringLiteral("English"));
    QCOMPARE(EnCasePropre(QStringLiteral("FRANÇAIS du QUÉBEC")), QStringLiteral("Français Du Québec"));
}

void TestLibelles::remplacerValeur_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("one") << QStringLiteral("%1 est en cours d'exécution ...") << QStringLiteral("Cinelarix")
                         << QStringLiteral("Cinelarix est en cours d'exécution ...");
    QTest::newRow("every occurrence") << QStringLiteral("%1 et %1") << QStringLiteral("x") << QStringLiteral("x et x");
    QTest::newRow("value not scanned") << QStringLiteral("fichier %1 !") << QStringLiteral("%1 %2 100%")
                                       << QStringLiteral("fichier %1 %2 100% !");
    QTest::newRow("other markers left") << QStringLiteral("%2 %10") << QStringLiteral("x") << QStringLiteral("%2 x0");
    QTest::newRow("no placeholder") << QStringLiteral("Gras") << QStringLiteral("x") << QStringLiteral("Gras");
}

void TestLibelles::remplacerValeur()
{
    QFETCH(QString, texte);
    QFETCH(QString, valeur);
    QFETCH(QString, attendu);
    QCOMPARE(RemplacerValeur(texte, valeur), attendu);
}

void TestLibelles::esperluettes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("affiche");
    QTest::addColumn<QString>("sansEsperluettes");
    QTest::addColumn<QString>("litteral");
    QTest::newRow("access key") << QStringLiteral("&Quitter") << QStringLiteral("Quitter") << QStringLiteral("Quitter")
                                << QStringLiteral("&&Quitter");
    QTest::newRow("inside") << QStringLiteral("A &Propos de ...") << QStringLiteral("A Propos de ...")
                            << QStringLiteral("A Propos de ...") << QStringLiteral("A &&Propos de ...");
    QTest::newRow("doubled") << QStringLiteral("N&&B") << QStringLiteral("N&B") << QStringLiteral("NB")
                             << QStringLiteral("N&&&&B");
    QTest::newRow("last character") << QStringLiteral("&?") << QStringLiteral("?") << QStringLiteral("?")
                                    << QStringLiteral("&&?");
    QTest::newRow("none") << QStringLiteral("Gras") << QStringLiteral("Gras") << QStringLiteral("Gras")
                          << QStringLiteral("Gras");
}

void TestLibelles::esperluettes()
{
    QFETCH(QString, texte);
    QFETCH(QString, affiche);
    QFETCH(QString, sansEsperluettes);
    QFETCH(QString, litteral);
    QCOMPARE(TexteAffiche(texte), affiche);
    QCOMPARE(SansEsperluettes(texte), sansEsperluettes);
    QCOMPARE(EsperluettesLitterales(texte), litteral);
}

QTEST_GUILESS_MAIN(TestLibelles)
#include "tst_libelles.moc"
