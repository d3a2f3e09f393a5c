#include "ActionsAccessibles.h"
#include "Base.h"
#include "BaseAmis.h"
#include "BureauFactice.h"
#include "CataloguesAbimes.h"
#include "CataloguesAmis.h"
#include "Comparaison.h"
#include "DispositionBaseAmis.h"
#include "FrmEnvoiMail.h"
#include "GenerateurCatalogue.h"
#include "Libelles.h"
#include "ModeleFilmsAmi.h"
#include "OutilsTest.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "VueColonne.h"
#include "XdgEmailFactice.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>

namespace {

QByteArray Octets(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestBasesAmis : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listeDesAmis_data();
    void listeDesAmis();
    void filmsSansTitre();
    void copiesNonFiables_data();
    void copiesNonFiables();
    void titresGeants_data();
    void titresGeants();
    void demande_data();
    void demande();
    void demandeSansSouris_data();
    void demandeSansSouris();
    void demandeChezLeProgrammeDeCourrier();
    void envoiSansAdresse();
    void adresseRetenue();
    void ajout_data();
    void ajout();
    void retrait();
    void disposition();
    void accessibilite();
    void dialogueEtatsValider_data();
    void dialogueEtatsValider();
    void dialogueEnvoi();
    void finDeLEnvoi_data();
    void finDeLEnvoi();
    void titreDuDialogueEntier();
    void dialogueEnvoiCatalogueEndommage();

private:
    // A catalogue in "amis" (or elsewhere) whose films are titled as given (Null for none).
    QString copie(const QString &nom, const QVariantList &titres, const QString &dossier = {});
    BaseAmis &page();
    QString amis() const { return m_env->dossierProgramme() + QStringLiteral("/amis"); }

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    std::unique_ptr<BaseAmis> m_page;
    QList<MessageAffiche> m_messages;
    bool m_reponse = true;
};

void TestBasesAmis::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    Partage::DefinirTailleZone(QStringLiteral("18000-12000"));
    const DossierProgramme dossier(m_env->dossierProgramme());
    QDir().mkpath(dossier.chemin());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    m_messages.clear();
    m_reponse = true;
    mMain::DefinirRepondeur([this](const QString &texte, const QString &mode) {
        m_messages.append({texte, mode});
        return m_reponse;
    });
}

void TestBasesAmis::cleanup()
{
    mMain::DefinirRepondeur({});
    mMain::DefinirEcouteEtat({});
    m_page.reset();
    m_programme.reset();
    m_env.reset();
}

QString TestBasesAmis::copie(const QString &nom, const QVariantList &titres, const QString &dossier)
{
    const QString lieu = dossier.isEmpty() ? amis() : dossier;
    QDir().mkpath(lieu);
    const QString chemin = lieu + QLatin1Char('/') + nom;
    if (CopierCatalogueVide(chemin).isEmpty())
        qFatal("catalogue vide");
    Base base = Base::ouvrir(chemin);
    for (qsizetype i = 0; i < titres.size(); ++i)
        if (!base.executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (?, ?)"), {i + 1, titres[i]}))
            qFatal("film");
    return chemin;
}

BaseAmis &TestBasesAmis::page()
{
    m_page = std::make_unique<BaseAmis>(*m_programme);
    m_page->resize(1200, 800);
    m_page->show();
    return *m_page;
}

void TestBasesAmis::listeDesAmis_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QStringList>("fichiers");
    QTest::addColumn<QStringList>("noms");
    QTest::newRow("no folder: made") << QString() << QStringList() << QStringList();
    QTest::newRow("empty folder") << "amis" << QStringList() << QStringList();
    QTest::newRow("any case, blanks kept, other files left out")
        << "amis" << QStringList{"zoé.CTG", "paul.ctg", " Marie .Ctg", "notes.txt", "Jean\\Luc.Ctg"}
        << QStringList{" Marie ", "Jean\\Luc", "paul", "zoé"};
    QTest::newRow("folder in capitals") << "AMIS" << QStringList{"Jean.Ctg"} << QStringList{"Jean"};
}

// Each friend opens its own file: the film listed is the one titled after the file.
void TestBasesAmis::listeDesAmis()
{
    QFETCH(QString, dossier);
    QFETCH(QStringList, fichiers);
    QFETCH(QStringList, noms);
    const QString lieu = m_env->dossierProgramme() + QLatin1Char('/') + dossier;
    if (!dossier.isEmpty())
        QDir().mkpath(lieu);
    for (const QString &f : fichiers)
        copie(f, {f}, lieu);

    BaseAmis &p = page();
    QVERIFY(QFileInfo(DossierProgramme(m_env->dossierProgramme()).fichier(QStringLiteral("amis"))).isDir());
    QStringList montres;
    for (int i = 0; i < p.BasesAmis()->count(); ++i)
        montres << p.BasesAmis()->itemText(i);
    QCOMPARE(montres, noms);
    QCOMPARE(p.RetirerAmis()->Enabled(), !noms.isEmpty());
    QCOMPARE(p.BasesAmis()->currentIndex(), noms.isEmpty() ? -1 : 0);
    for (int i = 0; i < noms.size(); ++i) {
        p.BasesAmis()->setCurrentIndex(i);
        QCOMPARE(p.modeleFilms()->rowCount(), 1);
        QCOMPARE(QFileInfo(p.modeleFilms()->films().first().titre).completeBaseName(), noms[i]);
    }
    QVERIFY(m_messages.isEmpty());
}

// A generated catalogue whose titles are partly Null: those films are not listed, the
// others come in French order with their keys.
void TestBasesAmis::filmsSansTitre()
{
    QDir().mkpath(amis());
    const QString chemin = amis() + QStringLiteral("/Generé.Ctg");
    QVERIFY(GenererCatalogue(chemin, 60, 7));
    {
        Base base = Base::ouvrir(chemin);
        QVERIFY(base.executer(QStringLiteral("UPDATE LFilms SET TFilm = NULL WHERE NFilm % 3 = 0")));
        QVERIFY(base.executer(QStringLiteral("UPDATE LFilms SET TFilm = 'élan' WHERE NFilm = 1")));
        QVERIFY(base.executer(QStringLiteral("UPDATE LFilms SET TFilm = 'Zèbre' WHERE NFilm = 2")));
        QVERIFY(base.executer(QStringLiteral("UPDATE LFilms SET TFilm = 'ELEPHANT' WHERE NFilm = 4")));
    }
    QList<FilmAmi> films;
    QVERIFY(LireFilmsAmi(chemin, films));
    QCOMPARE(films.size(), 40);
    QStringList titres, attendus;
    for (const FilmAmi &f : std::as_const(films)) {
        titres << f.titre;
        QVERIFY(!f.cle.endsWith(QLatin1String(" 3")));
    }
    attendus = titres;
    TrierTextes(attendus);
    QCOMPARE(titres, attendus);
    QVERIFY(titres.indexOf(QStringLiteral("élan")) < titres.indexOf(QStringLiteral("ELEPHANT")));
    const auto zebre = std::find_if(films.cbegin(), films.cend(), [](const FilmAmi &f) { return f.titre == "Zèbre"; });
    QCOMPARE(zebre->cle, QStringLiteral("N  2"));

    BaseAmis &p = page();
    QAbstractItemModelTester testeur(p.modeleFilms(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(p.modeleFilms()->rowCount(), 40);
    QCOMPARE(p.modeleFilms()->index(0).data(ModeleFilmsAmi::kRoleCle).toString(), films.first().cle);
}

void TestBasesAmis::copiesNonFiables_data()
{
    QTest::addColumn<QString>("sql"); // "": bytes that are no SQLite; "vide": an empty file
    QTest::addColumn<QString>("raison");
    QTest::newRow("not SQLite") << QString() << QString();
    QTest::newRow("LFilms a view") << "DROP TABLE LFilms; CREATE VIEW LFilms AS SELECT NFilm, TFilm FROM Film"
                                   << QString();
    QTest::newRow("a trigger") << "CREATE TRIGGER t AFTER INSERT ON Genre BEGIN DELETE FROM Film; END" << QString();
    QTest::newRow("TFilm missing") << "DROP TABLE LFilms; CREATE TABLE LFilms (NFilm INTEGER, Titre TEXT)"
                                   << QStringLiteral("La colonne TFilm de la table LFilms est absente.");
    QTest::newRow("an empty file") << "vide"
                                   << QStringLiteral("est vide : demandez à votre ami une nouvelle copie de son "
                                                     "catalogue.");
    QTest::newRow("another program's base")
        << "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url TEXT)"
        << QStringLiteral("n'est pas un catalogue de Cinelarix (la table LFilms manque) : c'est la base d'un autre "
                          "programme, choisissez le catalogue Video.ctg de votre ami.");
}

// A copy that is not a readable catalogue: a message, an empty list, the file untouched,
// and it never enters "amis" by the add button either.
void TestBasesAmis::copiesNonFiables()
{
    QFETCH(QString, sql);
    QFETCH(QString, raison);
    const QString chemin = amis() + QStringLiteral("/Suspect.Ctg");
    if (sql.isEmpty() || sql == QLatin1String("vide")) {
        QDir().mkpath(amis());
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (sql.isEmpty())
            f.write(QByteArray("SQLite format 3") + QByteArray(5000, '\x7f'));
    } else {
        copie(QStringLiteral("Suspect.Ctg"), {QStringLiteral("TITRE")});
        Base base = Base::ouvrir(chemin);
        if (sql.startsWith(QLatin1String("CREATE TABLE")))
            for (const QString &table : base.tables())
                QVERIFY(base.executer(QStringLiteral("DROP TABLE \"%1\"").arg(table)));
        QVERIFY(base.executerScript(sql));
    }
    const QByteArray avant = Octets(chemin);
    const QStringList fichiers = QDir(amis()).entryList(QDir::Files);

    BaseAmis &p = page();
    QCOMPARE(p.BasesAmis()->count(), 1);
    QCOMPARE(p.modeleFilms()->rowCount(), 0);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().mode, QStringLiteral("I"));
    QVERIFY(m_messages.first().texte.contains(QLatin1String("Suspect")));
    // The reason names the file, in a sentence of its own.
    if (!raison.isEmpty())
        QVERIFY2(m_messages.first().texte.contains(
                     (raison.startsWith(QLatin1String("La ")) ? QString() : QStringLiteral("Le fichier Suspect.Ctg ")) +
                     raison),
                 qPrintable(m_messages.first().texte));

    const QString ailleurs = m_env->racine() + QStringLiteral("/Autre.Ctg");
    QVERIFY(QFile::copy(chemin, ailleurs));
    p.DefinirChoixFichier([&ailleurs](QWidget *, const QString &, const QString &) { return ailleurs; });
    p.AjouterAmis_Click();
    QCOMPARE(m_messages.size(), 3); // the refusal, then the first friend's message again
    QVERIFY(m_messages[1].texte.contains(QStringLiteral("n'a pas été ajouté")));
    QVERIFY2(m_messages[1].texte.contains(raison), qPrintable(m_messages[1].texte));
    QCOMPARE(QDir(amis()).entryList(QDir::Files), fichiers);
    QVERIFY(Octets(chemin) == avant);
    QVERIFY(Octets(ailleurs) == avant);
}

void TestBasesAmis::titresGeants_data()
{
    QTest::addColumn<int>("longueur");
    QTest::addColumn<bool>("lue");
    QTest::newRow("a title of 300,000 characters") << 300'000 << true;
    QTest::newRow("twenty titles of 9 MB") << 9'000'000 << false;
}

// A copy made by hand with titles no catalogue holds: shown cut at the title's width, or
// refused with its reason, at once rather than after minutes.
void TestBasesAmis::titresGeants()
{
    QFETCH(int, longueur);
    QFETCH(bool, lue);
    const QString chemin = copie(QStringLiteral("Géant.Ctg"), {QStringLiteral("COURT")});
    {
        Base base = Base::ouvrir(chemin);
        QVERIFY(base.executer(QStringLiteral("PRAGMA ignore_check_constraints = ON")));
        const int nombre = lue ? 1 : 20;
        for (int i = 0; i < nombre; ++i)
            QVERIFY(base.executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (?, ?)"),
                                  {i + 2, QString(longueur, QLatin1Char('A' + i))}));
    }
    QList<FilmAmi> films;
    QString raison;
    QCOMPARE(LireFilmsAmi(chemin, films, &raison), lue);
    if (lue) {
        QCOMPARE(films.size(), 2);
        QCOMPARE(films.first().titre, QString(255, QLatin1Char('A')));
    } else {
        QCOMPARE(raison, QStringLiteral("Une valeur de la table LFilms du fichier Géant.Ctg dépasse 1 Mo, la taille "
                                        "admise dans une base d'amis : ce fichier n'a pas été écrit par Cinelarix."));
    }

    BaseAmis &p = page();
    QCOMPARE(p.modeleFilms()->rowCount(), lue ? 2 : 0);
    QCOMPARE(m_messages.size(), lue ? 0 : 1);
    if (!lue)
        QVERIFY2(m_messages.first().texte.contains(QStringLiteral("Géant")), qPrintable(m_messages.first().texte));
}

void TestBasesAmis::demande_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("texte");
    const QString suite = QStringLiteral("peux tu me prêter les vidéos ci dessous, stp ?\r\n\r\n\r\nALIEN\r\nBRAZIL");
    QTest::newRow("plain name") << "Paul.Ctg" << QStringLiteral("Salut Paul, ") + suite;
    QTest::newRow("name holding the marker") << "a#ami#b.Ctg" << QStringLiteral("Salut a#ami#b, ") + suite;
    QTest::newRow("blanks shown") << " Marie .Ctg" << QStringLiteral("Salut  Marie , ") + suite;
}

// Two ticked films: the request's exact text, then the mail as the mail program receives it.
void TestBasesAmis::demande()
{
    QFETCH(QString, fichier);
    QFETCH(QString, texte);
    copie(fichier, {QStringLiteral("BRAZIL"), QStringLiteral("CASINO"), QStringLiteral("ALIEN")});
    m_programme->reglages().ecrire(QStringLiteral("Email"), QFileInfo(fichier).completeBaseName().trimmed(),
                                   QStringLiteral("ami@example.org"));
    BaseAmis &p = page();
    QCOMPARE(p.Email()->text(), QStringLiteral("ami@example.org"));
    QVERIFY(!p.Valider()->Enabled());
    ModeleFilmsAmi &m = *p.modeleFilms();
    QCOMPARE(m.films().first().titre, QStringLiteral("ALIEN"));
    QVERIFY(m.setData(m.index(2), Qt::Checked, Qt::CheckStateRole)); // CASINO
    QVERIFY(m.setData(m.index(0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(m.setData(m.index(1), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(m.setData(m.index(2), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(p.Body()->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")), texte);
    QCOMPARE(TexteDemande(p.modeleDemande(), p.BasesAmis()->currentText(), m.titresCoches()), texte);
    QVERIFY(p.Valider()->Enabled());

    XdgEmailFactice xdgEmail(m_env->racine() + QStringLiteral("/bin"));
    p.Valider_Click();
    QTRY_VERIFY(xdgEmail.appele());
    // xdg-email writes each line feed as CR LF itself.
    const QString corps = texte + QStringLiteral("\r\n\r\n\r\n\r\nMerci d'avance");
    QCOMPARE(xdgEmail.arguments(), (QStringList{"--utf8", "--subject", QStringLiteral("Prêt de vidéos"), "--body",
                                                QString(corps).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                                "mailto:ami@example.org"}));
    QCOMPARE(CorpsDemande(TexteDemande(p.modeleDemande(), p.BasesAmis()->currentText(), m.titresCoches())), corps);

    // A reload of the list leaves nothing to send.
    p.BasesAmis_Click();
    QVERIFY(!p.Valider()->Enabled());
    QVERIFY(p.Body()->toPlainText().isEmpty());
    QVERIFY(m_messages.isEmpty());
}

void TestBasesAmis::demandeSansSouris_data()
{
    QTest::addColumn<bool>("lecteur");
    QTest::newRow("screen reader's Toggle") << true;
    QTest::newRow("Space") << false;
}

// A film ticked by a screen reader or by the keyboard goes into the request, and out again.
void TestBasesAmis::demandeSansSouris()
{
    QFETCH(bool, lecteur);
    copie(QStringLiteral("Paul.Ctg"), {QStringLiteral("BRAZIL"), QStringLiteral("CASINO"), QStringLiteral("ALIEN")});
    BaseAmis &p = page();
    ModeleFilmsAmi &m = *p.modeleFilms();
    QCOMPARE(m.films().at(2).titre, QStringLiteral("CASINO"));
    VueColonne *liste = p.Liste();
    liste->setFocus();
    liste->setCurrentIndex(m.index(2));
    const auto basculer = [&] {
        if (!lecteur) {
            QTest::keyClick(liste, Qt::Key_Space);
            return;
        }
        ActionAccessible(RangeeAccessible(liste, QStringLiteral("CASINO")), QAccessibleActionInterface::toggleAction());
    };
    basculer();
    QVERIFY(m.coche(2));
    QVERIFY(p.Body()->toPlainText().endsWith(QStringLiteral("\nCASINO")));
    QVERIFY(p.Valider()->Enabled());
    basculer();
    QVERIFY(!m.coche(2));
    QVERIFY(!p.Body()->toPlainText().contains(QStringLiteral("CASINO")));
    QVERIFY(!p.Valider()->Enabled());
}

// Through the system's own xdg-email, the mail program gets the request's line breaks as
// CR LF pairs, each once: xdg-email turns every line feed it is given into CR LF.
void TestBasesAmis::demandeChezLeProgrammeDeCourrier()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty())
        QSKIP("xdg-email is not installed");
    copie(QStringLiteral("Paul.Ctg"), {QStringLiteral("ALIEN"), QStringLiteral("BRAZIL")});
    m_programme->reglages().ecrire(QStringLiteral("Email"), QStringLiteral("Paul"), QStringLiteral("ami@example.org"));
    BaseAmis &p = page();
    ModeleFilmsAmi &m = *p.modeleFilms();
    QVERIFY(m.setData(m.index(0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(m.setData(m.index(1), Qt::Checked, Qt::CheckStateRole));
    // The mail program xdg-email starts: one that writes down the link it is given.
    const QString recu = m_env->racine() + QStringLiteral("/lien-recu");
    const QString courrier = m_env->racine() + QStringLiteral("/courrier");
    {
        QFile f(courrier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + QFile::encodeName(recu) + ".tmp' && mv '" +
                QFile::encodeName(recu) + ".tmp' '" + QFile::encodeName(recu) + "'\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    const QByteArray avant = qgetenv("MAILER");
    qputenv("MAILER", QFile::encodeName(courrier));
    p.Valider_Click();
    const bool arrive = QTest::qWaitFor([&] { return QFile::exists(recu); }, 20000);
    qputenv("MAILER", avant);
    QVERIFY(arrive);
    QFile f(recu);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QUrl lien = QUrl::fromEncoded(f.readAll().trimmed());
    const QString corps = QUrlQuery(lien).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    QCOMPARE(corps, CorpsDemande(TexteDemande(p.modeleDemande(), QStringLiteral("Paul"), m.titresCoches())));
    QVERIFY(corps.contains(QStringLiteral("\r\nALIEN\r\nBRAZIL\r\n")));
    QVERIFY(!corps.contains(QStringLiteral("\r\r")));
}

void TestBasesAmis::envoiSansAdresse()
{
    copie(QStringLiteral("Paul.Ctg"), {QStringLiteral("ALIEN")});
    BaseAmis &p = page();
    p.modeleFilms()->setData(p.modeleFilms()->index(0), Qt::Checked, Qt::CheckStateRole);
    p.Email()->setText(QStringLiteral("   "));
    XdgEmailFactice xdgEmail(m_env->racine() + QStringLiteral("/bin"));
    p.Valider_Click();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().texte, QStringLiteral("Veuillez renseigner l'adresse email du destinataire"));
    QCOMPARE(m_messages.first().mode, QStringLiteral("I"));
    QTest::qWait(200);
    QVERIFY(!xdgEmail.appele());
}

// The address is kept under the trimmed name, as one key even with a "\" in it; removing
// the friend keeps it.
void TestBasesAmis::adresseRetenue()
{
    copie(QStringLiteral(" Jean\\Luc .Ctg"), {QStringLiteral("ALIEN")});
    BaseAmis &p = page();
    p.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    p.Email()->setFocus();
    QTRY_VERIFY(p.Email()->hasFocus());
    p.Email()->setText(QStringLiteral("jl@example.org"));
    p.BasesAmis()->setFocus();
    QTRY_VERIFY(!p.Email()->hasFocus());
    Reglages relu(m_programme->reglages().fichier());
    QCOMPARE(relu.lire(QStringLiteral("email"), QStringLiteral("JEAN\\LUC")), QStringLiteral("jl@example.org"));
    QCOMPARE(relu.lire(QStringLiteral("Email"), QStringLiteral("Luc")), QString());

    p.RetirerAmis_Click();
    QCOMPARE(p.BasesAmis()->count(), 0);
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Email"), QStringLiteral("Jean\\Luc")),
             QStringLiteral("jl@example.org"));
}

void TestBasesAmis::ajout_data()
{
    QTest::addColumn<QString>("choisi"); // relative to the test's folder
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QString>("titre"); // the film of the copy of that name afterwards
    QTest::addColumn<QString>("refus"); // what the message says, null when there is none
    const QString aucun;
    QTest::newRow("new friend") << "recu/Zoé.ctg" << QStringList{"Paul", "Zoé"} << "NOUVEAU" << aucun;
    QTest::newRow("same name replaces, whatever its case")
        << "recu/PAUL.CTG" << QStringList{"Paul"} << "NOUVEAU" << aucun;
    QTest::newRow("the copy already there") << "programme/amis/Paul.Ctg" << QStringList{"Paul"} << "ANCIEN" << aucun;
    QTest::newRow("cancelled") << QString() << QStringList{"Paul"} << "ANCIEN" << aucun;
    QTest::newRow("not a catalogue's name")
        << "recu/Zoé.db" << QStringList{"Paul"} << "ANCIEN" << QStringLiteral("extension");
    // It opens and has its tables, but its films cannot be listed.
    QTest::newRow("titles no catalogue holds")
        << "recu/PAUL.Ctg" << QStringList{"Paul"} << "ANCIEN" << QStringLiteral("dépasse 1 Mo");
    // Listed by its name, it would be two friends.
    QTest::newRow("a line break in its name")
        << "recu/Zoé\nBis.Ctg" << QStringList{"Paul"} << "ANCIEN"
        << QStringLiteral("Le nom du fichier Zoé?Bis.Ctg contient un saut de ligne ou un autre caractère de contrôle : "
                          "renommez-le avant de l'ajouter.");
}

void TestBasesAmis::ajout()
{
    QFETCH(QString, choisi);
    QFETCH(QStringList, noms);
    QFETCH(QString, titre);
    QFETCH(QString, refus);
    copie(QStringLiteral("Paul.Ctg"), {QStringLiteral("ANCIEN")});
    const QString recu = m_env->racine() + QStringLiteral("/recu");
    for (const char *nom : {"Zoé.ctg", "PAUL.CTG", "Zoé.db", "Zoé\nBis.Ctg"})
        copie(QString::fromUtf8(nom), {QStringLiteral("NOUVEAU")}, recu);
    {
        // Made by hand, without the title's width check: a sound file whose films cannot be listed.
        Base geant = Base::ouvrir(copie(QStringLiteral("PAUL.Ctg"), {}, recu));
        QVERIFY(geant.executer(QStringLiteral("DROP TABLE LFilms")));
        QVERIFY(geant.executer(QStringLiteral("CREATE TABLE LFilms (NFilm INTEGER, TFilm TEXT)")));
        QVERIFY(geant.executer(QStringLiteral("INSERT INTO LFilms VALUES (1, 'NOUVEAU'), (2, ?)"),
                               {QString(2'000'000, QLatin1Char('G'))}));
    }
    const QString chemin = choisi.isEmpty() ? QString() : m_env->racine() + QLatin1Char('/') + choisi;
    const QByteArray avant = Octets(chemin);

    BaseAmis &p = page();
    QString titreDialogue, filtre;
    p.DefinirChoixFichier([&](QWidget *, const QString &t, const QString &f) {
        titreDialogue = t;
        filtre = f;
        return chemin;
    });
    p.AjouterAmis_Click();
    QCOMPARE(titreDialogue, QStringLiteral("Rechercher une base d'amis"));
    QVERIFY(filtre.startsWith(QLatin1String("Bases de Cinelarix (*.Ctg")));
    QStringList montres;
    for (int i = 0; i < p.BasesAmis()->count(); ++i)
        montres << p.BasesAmis()->itemText(i);
    QCOMPARE(montres, noms);
    const QString nom = QFileInfo(choisi).completeBaseName();
    p.BasesAmis()->setCurrentIndex(int(noms.contains(nom) ? noms.indexOf(nom) : noms.indexOf(QStringLiteral("Paul"))));
    QCOMPARE(p.modeleFilms()->films().value(0).titre, titre);
    QCOMPARE(m_messages.size(), refus.isEmpty() ? 0 : 1);
    if (!refus.isEmpty()) {
        QVERIFY2(m_messages.first().texte.contains(refus), qPrintable(m_messages.first().texte));
        // What happened, then why: the path shown never breaks a line of its own.
        QCOMPARE(m_messages.first().texte.count(QLatin1Char('\n')), 1);
    }
    if (!chemin.isEmpty())
        QVERIFY(Octets(chemin) == avant);
    QCOMPARE(QDir(amis()).entryList(QDir::Files).size(), noms.size()); // no temporary file left
}

void TestBasesAmis::retrait()
{
    copie(QStringLiteral(" Marie .Ctg"), {QStringLiteral("A")});
    copie(QStringLiteral("Marie.Ctg"), {QStringLiteral("B")});
    BaseAmis &p = page();
    QCOMPARE(p.BasesAmis()->itemText(0), QStringLiteral(" Marie "));
    m_reponse = false;
    p.RetirerAmis_Click();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().texte, QStringLiteral("Voulez vous vraiment retirer cette base d'amis ?"));
    QCOMPARE(m_messages.first().mode, QStringLiteral("R"));
    QCOMPARE(p.BasesAmis()->count(), 2);
    m_reponse = true;
    p.RetirerAmis_Click();
    QVERIFY(!QFile::exists(amis() + QStringLiteral("/ Marie .Ctg")));
    QVERIFY(QFile::exists(amis() + QStringLiteral("/Marie.Ctg")));
    QCOMPARE(p.BasesAmis()->count(), 1);
    QCOMPARE(p.modeleFilms()->films().first().titre, QStringLiteral("B"));
    QVERIFY(p.RetirerAmis()->Enabled());
    p.RetirerAmis_Click();
    QCOMPARE(p.BasesAmis()->count(), 0);
    QVERIFY(!p.RetirerAmis()->Enabled());
}

void TestBasesAmis::disposition()
{
    const DispositionBaseAmis d = DisposerBaseAmis(18000, 12000);
    QCOMPARE(d.liste, (ZoneTw{360, 1245, 8460, 10405}));
    QCOMPARE(d.bases, (ZoneTw{360, 240, 8460, 285}));
    QCOMPARE(d.basesAmis.largeur, 8460);
    QCOMPARE(d.titreListe.largeur, 8460);
    QCOMPARE(d.messageBody, (ZoneTw{9180, 960, 8460, 285}));
    QCOMPARE(d.body, (ZoneTw{9180, 1245, 8460, 10405 - 2 * 285 - 315}));
    QCOMPARE(d.lEmail.haut, d.body.bas() + 285 - 50);
    QCOMPARE(d.lEmail.gauche, 9180);
    QCOMPARE(d.email.haut, d.lEmail.bas());
    QCOMPARE(d.email.bas(), d.liste.bas() - 50);
    QCOMPARE(d.valider.gauche, d.email.droite() + 100);
    QCOMPARE(d.valider.haut, d.lEmail.haut + 20);
    QCOMPARE(d.ajouterAmis.haut, 240);
    QCOMPARE(d.ajouterAmis.gauche, 9180);
    QCOMPARE(d.retirerAmis.gauche, d.ajouterAmis.droite() + 100);
    QCOMPARE(d.email.largeur, kLargeurEmail);
    // A narrow window (900 pixels) narrows the address: the send button stays in the page.
    const qint64 etroite = 900 * 15;
    const DispositionBaseAmis e = DisposerBaseAmis(etroite, 9000);
    QVERIFY(e.email.largeur < kLargeurEmail);
    QCOMPARE(e.valider.droite(), e.messageBody.droite());
    QCOMPARE(e.lEmail.largeur, e.email.largeur);
}

void TestBasesAmis::accessibilite()
{
    copie(QStringLiteral("Paul.Ctg"), {QStringLiteral("ALIEN")});
    BaseAmis &p = page();
    QStringList sansNom;
    const QList<QWidget *> controles = p.findChildren<QWidget *>();
    for (QWidget *w : controles) {
        if (!w->isVisibleTo(&p) || w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty())
            continue;
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
        if (!i || i->text(QAccessible::Name).trimmed().isEmpty())
            sansNom << w->objectName();
    }
    QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(QLatin1Char(' '))));
    QCOMPARE(p.findChild<Panneau3D *>(QStringLiteral("Bases"))->Caption(), QStringLiteral("Bases amis   "));
    QCOMPARE(p.findChild<Panneau3D *>(QStringLiteral("TitreListe"))->Caption(), QStringLiteral("Liste des vidéos  "));
    QCOMPARE(p.AjouterAmis()->Caption(), QStringLiteral("Ajouter une base "));
}

void TestBasesAmis::dialogueEtatsValider_data()
{
    QTest::addColumn<QString>("stockee");
    QTest::addColumn<QString>("tapee");
    QTest::addColumn<bool>("auDepart");
    QTest::addColumn<bool>("ensuite");
    QTest::newRow("nothing stored, blanks typed") << QString() << "   " << false << false;
    QTest::newRow("nothing stored, address typed") << QString() << " a@example.org" << false << true;
    QTest::newRow("stored, emptied") << "a@example.org" << QString() << true << false;
}

void TestBasesAmis::dialogueEtatsValider()
{
    QFETCH(QString, stockee);
    QFETCH(QString, tapee);
    QFETCH(bool, auDepart);
    QFETCH(bool, ensuite);
    if (!stockee.isEmpty())
        m_programme->reglages().ecrire(QStringLiteral("Email"), QStringLiteral("EmailDivx"), stockee);
    {
        FrmEnvoiMail f(*m_programme);
        QCOMPARE(f.Email()->text(), stockee);
        QCOMPARE(f.Valider()->Enabled(), auDepart);
        QCOMPARE(f.Titre(1)->Caption(), QStringLiteral("Envoyer la base de données par email  "));
        f.Email()->setText(tapee);
        QCOMPARE(f.Valider()->Enabled(), ensuite);
        f.reject();
    }
    // Closing keeps what the box holds, even nothing.
    Reglages relu(m_programme->reglages().fichier());
    QVERIFY(relu.existe(QStringLiteral("Email"), QStringLiteral("EmailDivx")));
    QCOMPARE(relu.lire(QStringLiteral("Email"), QStringLiteral("EmailDivx"), QStringLiteral("?")), tapee);
}

// The attachment is a checked copy of the catalogue under its real name, made apart from the
// live file; the text names it for the mail programs that cannot take it; the dialog stays open.
void TestBasesAmis::dialogueEnvoi()
{
    const QString catalogue = m_env->dossierProgramme() + QStringLiteral("/Video.ctg");
    QVERIFY(!CopierCatalogueVide(catalogue).isEmpty());
    QVERIFY(Base::ouvrir(catalogue).executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (1, 'ALIEN')")));
    QCOMPARE(m_programme->catalogue(), catalogue);
    FrmEnvoiMail f(*m_programme);
    f.show();
    f.Email()->setText(QStringLiteral("moi@example.org"));
    XdgEmailFactice xdgEmail(m_env->racine() + QStringLiteral("/bin"));
    f.Valider_Click();
    QTRY_VERIFY(xdgEmail.appele());
    const QString copie = m_env->dossierProgramme() + QStringLiteral("/envoi/Video.ctg");
    QCOMPARE(
        xdgEmail.arguments(),
        (QStringList{"--utf8", "--subject", QStringLiteral("Envoyer la base de données par email"), "--body",
                     QStringLiteral("P.S. : Attachez manuellement la pièce jointe '") + copie + QStringLiteral(" '"),
                     "--attach", copie, "mailto:moi@example.org"}));
    QVERIFY(f.isVisible());
    QVERIFY(m_messages.isEmpty());
    // A copy of its own: a later write of the catalogue does not reach the attachment.
    QVERIFY(Base::ouvrir(catalogue).executer(QStringLiteral("UPDATE LFilms SET TFilm = 'BRAZIL'")));
    {
        Base base = Base::ouvrir(copie);
        QCOMPARE(base.valeur(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(base.valeur(QStringLiteral("SELECT TFilm FROM LFilms")).toString(), QStringLiteral("ALIEN"));
    }
}

void TestBasesAmis::finDeLEnvoi_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("lienOuvert");
    QTest::addColumn<QString>("etat");
    QTest::addColumn<QString>("message");
    // "%C" stands for the copy sent.
    QTest::newRow("taken with its attachment")
        << 0 << false
        << "Le message pour moi@example.org est ouvert dans le programme de courrier, avec la copie du catalogue %C "
           "en pièce jointe."
        << "";
    QTest::newRow("link without the attachment")
        << 3 << true
        << "Le message pour moi@example.org est ouvert sans pièce jointe : joignez-y la copie du catalogue %C."
        << "";
    QTest::newRow("neither") << 3 << false << ""
                             << "Le catalogue n'a pas pu être envoyé. Le programme de courrier n'a pas pu prendre le "
                                "message (xdg-email, code 3). Aucun programme n'a pu ouvrir mailto:?subject=";
}

// The send ends with a sentence on the status line, or a message when nothing took the mail.
void TestBasesAmis::finDeLEnvoi()
{
    QFETCH(int, code);
    QFETCH(bool, lienOuvert);
    QFETCH(QString, etat);
    QFETCH(QString, message);
    const QString catalogue = m_env->dossierProgramme() + QStringLiteral("/Video.ctg");
    QVERIFY(!CopierCatalogueVide(catalogue).isEmpty());
    const QString copie = m_env->dossierProgramme() + QStringLiteral("/envoi/Video.ctg");
    etat.replace(QLatin1String("%C"), copie);
    QStringList etats;
    mMain::DefinirEcouteEtat([&etats](const QString &texte) { etats << texte; });
    XdgEmailFactice xdgEmail(m_env->racine() + QStringLiteral("/bin"));
    xdgEmail.definirCode(code);
    BureauFactice bureau(lienOuvert ? QStringList{QStringLiteral("mailto")} : QStringList());
    FrmEnvoiMail f(*m_programme);
    f.show();
    f.Email()->setText(QStringLiteral("moi@example.org"));
    f.Valider_Click();
    QTRY_VERIFY_WITH_TIMEOUT(!etats.isEmpty() || !m_messages.isEmpty(), 30000);
    QCOMPARE(bureau.ouverts.size(), lienOuvert ? 1 : 0);
    if (message.isEmpty()) {
        QCOMPARE(etats, QStringList{etat});
        QVERIFY(m_messages.isEmpty());
    } else {
        QVERIFY(etats.isEmpty());
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].texte.startsWith(message), qPrintable(m_messages[0].texte));
        QVERIFY(m_messages[0].texte.endsWith(QStringLiteral("La copie à joindre est %1.").arg(copie)));
    }
}

// A catalogue whose copy fails its check is not sent: the user is told why.
void TestBasesAmis::dialogueEnvoiCatalogueEndommage()
{
    const QString catalogue = m_env->dossierProgramme() + QStringLiteral("/Video.ctg");
    QVERIFY(!CopierCatalogueVide(catalogue).isEmpty());
    QVERIFY(EcraserTable(catalogue, QStringLiteral("Genre")));
    FrmEnvoiMail f(*m_programme);
    f.show();
    f.Email()->setText(QStringLiteral("moi@example.org"));
    XdgEmailFactice xdgEmail(m_env->racine() + QStringLiteral("/bin"));
    f.Valider_Click();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().texte.contains(QStringLiteral("Video.ctg")), qPrintable(m_messages.first().texte));
    QVERIFY(!xdgEmail.appele());
    QVERIFY(!QFile::exists(m_env->dossierProgramme() + QStringLiteral("/envoi/Video.ctg")));
}

// The dialog's title strip shows its whole title, its controls inside the frame.
void TestBasesAmis::titreDuDialogueEntier()
{
    FrmEnvoiMail f(*m_programme);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    Panneau3D *titre = f.Titre(1);
    QCOMPARE(titre->Caption(), QStringLiteral("Envoyer la base de données par email  "));
    QVERIFY2(titre->width() - 8 >= titre->fontMetrics().horizontalAdvance(titre->Caption().trimmed()),
             qPrintable(QString::number(titre->width())));
    QVERIFY(titre->geometry().right() < f.CoinHaut()->geometry().left() + 1);
    for (QWidget *w :
         {static_cast<QWidget *>(f.LEmail()), static_cast<QWidget *>(f.Email()), static_cast<QWidget *>(f.Valider())})
        QVERIFY(w->geometry().right() < f.width() - f.Fond(3)->width());
}

QTEST_MAIN(TestBasesAmis)
#include "tst_basesamis.moc"
