#include "Base.h"
#include "BasePerso.h"
#include "CreationFilm.h"
#include "DossierProgramme.h"
#include "EditionListes.h"
#include "Emprunts.h"
#include "EntreesChoix.h"
#include "FicheArtiste.h"
#include "FichiersCarte.h"
#include "FixtureCatalogue.h"
#include "ImportFilm.h"
#include "Libelles.h"
#include "LiensFiche.h"
#include "ListesCatalogue.h"
#include "LotExport.h"
#include "ReparationCatalogue.h"
#include "VerrouExterne.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

// Each kind of write group of the catalogue (and of the personal base) run while the sqlite3
// program holds the file's write lock: nothing of it reaches the file, the user is told who
// holds the file, and the window waits for the lock once. Run again once the file is free,
// it is written, once.
class TestEcrituresVerrou : public QObject {
    Q_OBJECT
private slots:
    void init();
    void groupeEntierOuAbsent_data();
    void groupeEntierOuAbsent();

private:
    struct Issue {
        bool ok = false;
        QString message;
    };
    Issue ecrire(const QString &cas);
    QString valeur(const QString &fichier, const QString &sql);

    std::unique_ptr<EnvironnementTest> m_env;
    QString m_catalogue, m_perso;
};

void TestEcrituresVerrou::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    const DossierProgramme dossier(m_env->dossierProgramme());
    QVERIFY(QDir().mkpath(m_env->dossierProgramme()));
    DeclarationLibelles::ChargerLibelles(dossier);
    m_catalogue = CreerCatalogueEssai(dossier.fichier(QStringLiteral("Video.ctg")));
    QVERIFY(!m_catalogue.isEmpty());
    m_perso = dossier.fichier(QStringLiteral("Perso.qpl"));
    QVERIFY(QFile::copy(DossierLivreTest() + QStringLiteral("/Perso.qpl"), m_perso));
    QVERIFY(QFile::setPermissions(m_perso, QFile::permissions(m_perso) | QFileDevice::WriteOwner));
    QVERIFY(Base::ouvrir(m_perso).executer(QStringLiteral("DELETE FROM DVD")));
}

QString TestEcrituresVerrou::valeur(const QString &fichier, const QString &sql)
{
    Base base = Base::ouvrir(fichier);
    return base.valeur(sql).toString();
}

TestEcrituresVerrou::Issue TestEcrituresVerrou::ecrire(const QString &cas)
{
    const DossierProgramme dossier(m_env->dossierProgramme());
    FilmTrouve trouve;
    trouve.saisie[kChampTitre] = QStringLiteral("Quai des brumes");
    trouve.liste[kListeActeurs] = QStringList{QStringLiteral("Jean Gabin"), QStringLiteral("Michel Simon")};
    Base base = Base::ouvrir(m_catalogue);
    QString erreur;
    const auto issue = [&erreur](bool ok) { return Issue{ok, erreur}; };
    if (cas == QLatin1String("emprunteur ajoute")) {
        const IssuePret r =
            RegistrePrets(m_catalogue).MajPersonnePret(0, ModePersonne::Ajout, {QStringLiteral("Arletty"), {}, {}, {}});
        return {r.ok, r.erreur};
    }
    if (cas == QLatin1String("emprunteur supprime")) {
        const IssuePret r = RegistrePrets(m_catalogue).MajPersonnePret(5, ModePersonne::Suppression, {});
        return {r.ok, r.erreur};
    }
    if (cas == QLatin1String("film supprime") || cas == QLatin1String("acteur supprime")) {
        const ResultatEcriture r = cas == QLatin1String("film supprime") ? Supprimer(base, kEntiteFilms, 1)
                                                                         : Supprimer(base, kEntiteActeurs, 3);
        return {r.ok && r.echecs.isEmpty(), r.echecs.join(QLatin1Char('\n'))};
    }
    if (cas == QLatin1String("film renomme")) {
        const ResultatEcriture r = Renommer(base, kEntiteFilms, 2, QStringLiteral("MERCURE ET VÉNUS"));
        return {r.ok, r.echecs.join(QLatin1Char('\n'))};
    }
    if (cas == QLatin1String("liens remplaces"))
        return issue(ReecrireLiens(base, 1, *DefinitionDuLien(QStringLiteral("Acteurs")), {7, 9}, &erreur) ==
                     ReecritureLiens::Ecrite);
    if (cas == QLatin1String("entree de choix"))
        return issue(AjouterEntree(base, QStringLiteral("Genre"), QStringLiteral("Giallo"), &erreur).has_value());
    if (cas == QLatin1String("fichiers de la carte"))
        return issue(EnregistrerFichiersFilm(base, 1,
                                             {{QStringLiteral("1"), QStringLiteral("/films/a.avi")},
                                              {QStringLiteral("2"), QStringLiteral("/films/b.avi")}},
                                             &erreur));
    if (cas == QLatin1String("fiche d'artiste"))
        return issue(EcrireChampArtiste(base, kCodeActeur, 3, ChampArtiste::Bio, QStringLiteral("Acteur."), &erreur));
    if (cas == QLatin1String("reparation"))
        return {ReparerDatabaseFilms(base), base.derniereErreur()};
    base.fermer();
    if (cas == QLatin1String("import")) {
        const ResultatImport r = InsererFilmZone(dossier, trouve, QStringLiteral(" "), PageImport::ServiceFiches);
        return {r.reussi, r.message};
    }
    if (cas == QLatin1String("lot d'import")) {
        LotExport lot(dossier);
        if (!lot.ouvrir())
            return {false, lot.erreur()};
        lot.exporter(0, QStringLiteral("A 1"), trouve.saisie[kChampTitre], trouve, false);
        lot.valider();
        return {lot.nombreExportes() == 1 && !lot.aDesEchecs(), lot.messageEchecs()};
    }
    FilmSaisi saisi;
    saisi.titre = QStringLiteral("Le jour se lève");
    saisi.support = QStringLiteral("Étagère");
    saisi.couleurs = {false, true, false};
    if (cas == QLatin1String("creation")) {
        const ResultatImport r = CreationFilm(dossier, saisi);
        return {r.reussi, r.message};
    }
    if (cas == QLatin1String("copie personnelle")) {
        const ResultatCopie r = AjouterBasePerso(dossier, saisi);
        return {r.reussi, r.erreur};
    }
    qFatal("cas inconnu");
}

void TestEcrituresVerrou::groupeEntierOuAbsent_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<bool>("perso");  // the personal base is the file held, not the catalogue
    QTest::addColumn<QString>("sql"); // what the write leaves, read once it went through
    QTest::addColumn<QString>("ecrit");
    QTest::addColumn<int>("duree"); // the lock's, in ms; 0: held until the write is over
    struct Cas {
        const char *ligne, *cas;
        bool perso;
        const char *sql, *ecrit;
    };
    static const Cas tous[] = {
        {"borrower added", "emprunteur ajoute", false, "SELECT count(*) FROM Pret WHERE Nom = 'Arletty'", "1"},
        {"borrower deleted", "emprunteur supprime", false,
         "SELECT (SELECT count(*) FROM Pret WHERE NPret = 5) || '-' || "
         "(SELECT count(*) FROM Support WHERE trim(PersPret) = '5')",
         "0-0"},
        {"film deleted", "film supprime", false,
         "SELECT (SELECT count(*) FROM LFilms WHERE NFilm = 1) + (SELECT count(*) FROM Film WHERE NFilm = 1) + "
         "(SELECT count(*) FROM ActeurFilms WHERE NFilm = 1)",
         "0"},
        {"actor deleted", "acteur supprime", false,
         "SELECT (SELECT count(*) FROM Acteur WHERE NActeur = 3) + (SELECT count(*) FROM ActeurFilms WHERE "
         "NActeur = 3) + (SELECT count(*) FROM GalerieArtiste WHERE NumArtiste = 3 AND CodeArtiste = 1)",
         "0"},
        {"film renamed", "film renomme", false, "SELECT TFilm FROM LFilms WHERE NFilm = 2", "MERCURE ET VÉNUS"},
        {"links replaced", "liens remplaces", false,
         "SELECT group_concat(NActeur) FROM (SELECT NActeur FROM ActeurFilms WHERE NFilm = 1 ORDER BY NActeur)", "7,9"},
        {"choice entry added", "entree de choix", false, "SELECT count(*) FROM Genre WHERE Nom = 'Giallo'", "1"},
        {"card's files", "fichiers de la carte", false,
         "SELECT group_concat(Nom, '|') FROM (SELECT Nom FROM FichiersFilm WHERE NFilm = 1 ORDER BY Rang)",
         "/films/a.avi|/films/b.avi"},
        {"artist's sheet", "fiche d'artiste", false, "SELECT Bio FROM Acteur WHERE NActeur = 3", "Acteur."},
        {"repair", "reparation", false, "SELECT count(*) FROM ActeurFilms WHERE NFilm = 99", "0"},
        {"import", "import", false,
         "SELECT count(*) || '-' || (SELECT count(*) FROM Acteur WHERE Nom = 'Michel Simon') FROM LFilms WHERE "
         "TFilm = 'QUAI DES BRUMES'",
         "1-1"},
        {"import batch", "lot d'import", false, "SELECT count(*) FROM LFilms WHERE TFilm = 'QUAI DES BRUMES'", "1"},
        {"creation", "creation", false,
         "SELECT count(*) || '-' || (SELECT count(*) FROM Support WHERE Nom = 'Étagère') FROM LFilms WHERE "
         "TFilm = 'LE JOUR SE LÈVE'",
         "1-1"},
        {"personal copy", "copie personnelle", true, "SELECT count(*) FROM DVD", "1"},
    };
    for (const int duree : {0, 3000})
        for (const Cas &c : tous)
            QTest::addRow("%s, %s", c.ligne, duree ? "lock let go after 3 s" : "lock held")
                << QString::fromUtf8(c.cas) << c.perso << QString::fromUtf8(c.sql) << QString::fromUtf8(c.ecrit)
                << duree;
}

void TestEcrituresVerrou::groupeEntierOuAbsent()
{
    QFETCH(QString, cas);
    QFETCH(bool, perso);
    QFETCH(QString, sql);
    QFETCH(QString, ecrit);
    QFETCH(int, duree);
    const QString fichier = perso ? m_perso : m_catalogue;
    const QString avant = valeur(fichier, sql);
    QVERIFY(avant != ecrit);
    const QByteArray empreinte = EmpreinteFichier(fichier);
    Issue premiere;
    {
        VerrouExterne verrou(fichier, false, duree);
        QVERIFY(verrou.tenu());
        QElapsedTimer attente;
        attente.start();
        premiere = ecrire(cas);
        // One wait for the lock, not one per statement or per group.
        QVERIFY2(attente.elapsed() < 7000, qPrintable(QString::number(attente.elapsed())));
        if (duree == 0)
            QVERIFY(!premiere.ok);
    }
    if (premiere.ok) {
        // The lock went during the wait: the whole group is written, once.
        QCOMPARE(valeur(fichier, sql), ecrit);
        return;
    }
    // Refused: nothing of it in the file, and who holds the file told.
    QVERIFY2(premiere.message.contains(QStringLiteral("verrouillé par un autre programme (sqlite3)")),
             qPrintable(premiere.message));
    QVERIFY2(!premiere.message.contains(QStringLiteral("code")), qPrintable(premiere.message));
    QCOMPARE(EmpreinteFichier(fichier), empreinte);
    QCOMPARE(valeur(fichier, sql), avant);
    // Tried again once the file is free, it is written, once.
    const Issue seconde = ecrire(cas);
    QVERIFY2(seconde.ok, qPrintable(seconde.message));
    QCOMPARE(valeur(fichier, sql), ecrit);
}

QTEST_MAIN(TestEcrituresVerrou)
#include "tst_ecrituresverrou.moc"
