/*
 * Checks how skins, tab styles, backgrounds and web templates are listed and loaded from a program
 * folder. init() gives each test a folder without DATA.Z and puts the shared page colour and
 * window frame back to their defaults. Most tests then write their own small database with
 * baseEssai(), close it, and call GestionSkins on the folder; baseLivree() reads the shipped file
 * instead. Loaded pictures are recognised by colour: bitmap() paints a single one and couleurDe()
 * reads it back.
 */
#include "Base.h"
#include "CommandesApparence.h"
#include "DossierProgramme.h"
#include "GestionSkins.h"
#include "OutilsTest.h"
#include "Partage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

namespace {

// The eighteen picture names that make up one skin. baseLivree() compares them as a set, so their
// order here does not matter.
const QStringList kPieces = {"HG",        "H",       "G",        "BG",          "B",         "BD",
                             "D",         "HD",      "CoinHaut", "CloseNormal", "CloseDown", "CloseMove",
                             "MaxNormal", "MaxDown", "MaxMove",  "MinNormal",   "MinDown",   "MinMove"};

// BMP stores the pixels without loss, so a colour read back after loading equals the one painted.
// It is also the format baseLivree() requires of the shipped pictures, by their "BM" signature.
QByteArray bitmap(int largeur, int hauteur, QColor couleur)
{
    QImage i(largeur, hauteur, QImage::Format_RGB32);
    i.fill(couleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    // QImage::save() writes to an open device; the buffer passes the bytes on to octets.
    tampon.open(QIODevice::WriteOnly);
    i.save(&tampon, "BMP");
    return octets;
}

// A small skins database of the test's own, in the shape the program reads.
Base baseEssai(const QString &chemin)
{
    // An empty file is a valid empty SQLite database, so the script can create its tables in it.
    // Opening for writing also wipes a file already there.
    QFile vide(chemin);
    vide.open(QIODevice::WriteOnly);
    vide.close();
    Base base = Base::ouvrir(chemin);
    base.executerScript(QStringLiteral(
        "CREATE TABLE skins (Num INTEGER, Nom TEXT, Haut INTEGER, Gauche INTEGER, Largeur INTEGER, Hauteur INTEGER,"
        " Image BLOB);"
        "CREATE TABLE Fond (Num INTEGER, Nom TEXT, Image BLOB, Rouge INTEGER, Vert INTEGER, Bleu INTEGER);"
        "CREATE TABLE Onglet (Num INTEGER, Nom TEXT, TypeO TEXT, Image BLOB);"));
    // The connection is still open when it reaches the caller, which is why the tests keep it in a
    // block and let it close before GestionSkins reads the file.
    return base;
}

// One pixel is enough, as the test pictures have a single colour.
QColor couleurDe(const QPixmap &p) { return p.toImage().pixelColor(0, 0); }

} // namespace

class TestSkins : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, so a database or templates folder written by one is not seen by the
    // next.
    void init();
    void baseLivree();
    void listesDansLOrdreDesMenus();
    void modelesWeb();
    void piecesEtNumerosAbsents();
    void imagesOngletIncompletes();
    void fichierAbsent();

private:
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<DossierProgramme> m_dossier;
};

void TestSkins::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    // The frame is shared state like Partage, but has its own reset.
    Apparence::DefinirCadre(Apparence::CadreParDefaut());
    m_dossier = std::make_unique<DossierProgramme>(m_env->dossierProgramme());
}

void TestSkins::baseLivree()
{
    const DossierProgramme livre(DossierLivreTest());
    // Opened read-only, because this is the shipped file and not a copy in the test's folder.
    Base data = Base::ouvrir(livre.fichier(QStringLiteral("DATA.Z")), ModeOuverture::LectureSeule);
    QVERIFY(data.estOuverte());

    // Skins 1 to n without gaps, each with its eighteen pieces, every picture a bitmap of its size.
    const int maxSkin = GestionSkins::CompterSkins(livre);
    // CompterSkins() gives the highest skin number less one, so 2 means three skins. The loop
    // below therefore runs to maxSkin + 1.
    QVERIFY(maxSkin >= 2);
    QCOMPARE(data.valeur(QStringLiteral("SELECT max(Num) FROM skins")).toInt(), maxSkin + 1);
    for (int n = 1; n <= maxSkin + 1; ++n) {
        QSet<QString> noms;
        // The columns are read by position: 1 is Nom, 4 Largeur, 5 Hauteur, 6 Image. With SELECT
        // *, a change in the table's column order would break these reads.
        Requete r = data.requete(QStringLiteral("SELECT * FROM skins WHERE Num = ?"), {n});
        while (r.suivant()) {
            noms << r.valeur(1).toString();
            const QByteArray octets = r.valeur(6).toByteArray();
            QVERIFY(octets.startsWith("BM"));
            const QImage image = QImage::fromData(octets);
            // Sizes are stored in twips, 15 to the pixel: a picture 16 pixels wide must have
            // Largeur 240.
            QCOMPARE(qint64(image.width()) * 15, r.valeur(4).toLongLong());
            QCOMPARE(qint64(image.height()) * 15, r.valeur(5).toLongLong());
        }
        // Equal sets mean that no piece is missing and none is unknown. A number without rows
        // gives an empty set and fails, which is how a gap in the numbering is caught.
        QCOMPARE(noms, QSet<QString>(kPieces.cbegin(), kPieces.cend()));
    }

    // Tab style k is the k-th name in ascending order, with its three pictures.
    const QStringList onglets = GestionSkins::ListerOnglets(livre);
    QVERIFY(onglets.size() >= 3);
    for (int k = 0; k < onglets.size(); ++k) {
        // The list counts from 0 and Num from 1. Sorting by TypeO gives the fixed order Down,
        // Normal, Survol expected below.
        Requete r = data.requete(QStringLiteral("SELECT Nom, TypeO FROM Onglet WHERE Num = ? ORDER BY TypeO"), {k + 1});
        QStringList types;
        while (r.suivant()) {
            QCOMPARE(r.valeur(0).toString(), onglets[k]);
            types << r.valeur(1).toString();
        }
        QCOMPARE(types, (QStringList{"Down", "Normal", "Survol"}));
    }

    // Backgrounds 1 to n in menu order; the first one's colour is the window's grey.
    const QStringList fonds = GestionSkins::ListerFonds(livre);
    QVERIFY(fonds.size() >= 4);
    // The highest number equals the length of the list, so a background's menu position leads to
    // its number.
    QCOMPARE(data.valeur(QStringLiteral("SELECT max(Num) FROM Fond")).toInt(), int(fonds.size()));
    QVERIFY(GestionSkins::ChargerFond(livre, 1));
    // 14737632 is 0xE0E0E0, that is 224 for each of red, green and blue.
    QCOMPARE(Partage::CouleurFondPages(), qint64(14737632));
    QVERIFY(!Apparence::FondCourant().isNull());
}

void TestSkins::listesDansLOrdreDesMenus()
{
    {
        Base base = baseEssai(m_dossier->fichier(QStringLiteral("DATA.Z")));
        // Rows go in out of order, and by number the names read Zinc, Bleu, Argile, the reverse of
        // the alphabet. A list sorted by name or by insertion would fail.
        for (const auto &[num, nom] : {std::pair{2, "Bleu"}, std::pair{1, "Zinc"}, std::pair{3, "Argile"}})
            base.executer(QStringLiteral("INSERT INTO Fond VALUES (?, ?, ?, 1, 2, 3)"),
                          {num, QString::fromLatin1(nom), bitmap(4, 4, Qt::gray)});
        // Twelve rows for four names, so the list must drop repeats. The mixed capitals and the
        // accent show that sorting ignores case and puts É after c; by character code, "cuivre"
        // would follow the capitals.
        for (const char *nom : {"cuivre", "Azur", "Écume", "Bronze"})
            for (const char *type : {"Normal", "Survol", "Down"})
                base.executer(QStringLiteral("INSERT INTO Onglet VALUES (0, ?, ?, NULL)"),
                              {QString::fromUtf8(nom), QString::fromLatin1(type)});
        // Four rows but three distinct numbers: the count expected below is 3 - 1 = 2, so repeated
        // pieces must not add to it.
        for (int num : {2, 1, 2, 3})
            base.executer(QStringLiteral("INSERT INTO skins (Num, Nom) VALUES (?, 'H')"), {num});
    }
    QCOMPARE(GestionSkins::ListerFonds(*m_dossier), (QStringList{"Zinc", "Bleu", "Argile"}));
    QCOMPARE(GestionSkins::ListerOnglets(*m_dossier), (QStringList{"Azur", "Bronze", "cuivre", "Écume"}));
    QCOMPARE(GestionSkins::CompterSkins(*m_dossier), 2);
    // Menu index 1 is background 2.
    QVERIFY(GestionSkins::ChargerFond(*m_dossier, 2));
    // Red is the lowest byte: 1 + 512 + 196608 = 197121. Swapping red and blue would give another
    // number.
    QCOMPARE(Partage::CouleurFondPages(), qint64(1 + 256 * 2 + 65536 * 3));

    Base::ouvrir(m_dossier->fichier(QStringLiteral("DATA.Z"))).executer(QStringLiteral("DELETE FROM Fond"));
    QVERIFY(GestionSkins::ListerFonds(*m_dossier).isEmpty());
    // With no background left, the last menu index is -1, as an empty list has no index 0.
    QCOMPARE(mMain::ListerApparence(*m_dossier).MaxFond, -1);
}

void TestSkins::modelesWeb()
{
    QDir(m_env->dossierProgramme()).mkpath(QStringLiteral("templates"));
    // temp.htm and notes.txt must be left out, while b.HTM shows that the extension is matched
    // whatever its case.
    for (const char *nom : {"02.htm", "temp.htm", "01.htm", "b.HTM", "A.htm", "notes.txt"}) {
        QFile f(m_env->dossierProgramme() + QStringLiteral("/templates/") + QLatin1String(nom));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(GestionSkins::ListerModelesWeb(*m_dossier), (QStringList{"01", "02", "A", "b"}));
    // No folder is passed: the answer comes from the last call to ListerModelesWeb(), which must
    // therefore run first. The name is returned with the capitals of the file on disk.
    QCOMPARE(GestionSkins::ModeleWebConnu(QStringLiteral("a")), QStringLiteral("A"));
    // A saved name names a file only when it is a template found in the folder.
    QCOMPARE(GestionSkins::ModeleWebChoisi(QStringLiteral("02")), QStringLiteral("02"));
    // A name not in the list falls back to the first template, "01", so it is not used to build a
    // path. An empty name stays empty.
    QCOMPARE(GestionSkins::ModeleWebChoisi(QStringLiteral("../../secret")), QStringLiteral("01"));
    QCOMPARE(GestionSkins::ModeleWebChoisi(QStringLiteral("temp")), QStringLiteral("01"));
    QCOMPARE(GestionSkins::ModeleWebChoisi(QString()), QString());

    // No folder: no templates, and that is fine.
    const DossierProgramme vide(m_env->racine() + QStringLiteral("/ailleurs"));
    QVERIFY(GestionSkins::ListerModelesWeb(vide).isEmpty());
    // Listing a folder without templates replaced the earlier list, so "01" is no longer known.
    QVERIFY(GestionSkins::ModeleWebConnu(QStringLiteral("01")).isEmpty());
}

void TestSkins::piecesEtNumerosAbsents()
{
    {
        Base base = baseEssai(m_dossier->fichier(QStringLiteral("DATA.Z")));
        // The sizes agree with the picture at 15 twips a pixel: 16 x 15 = 240 and 30 x 15 = 450.
        base.executer(QStringLiteral("INSERT INTO skins VALUES (1, 'H', 0, 0, 240, 450, ?)"),
                      {bitmap(16, 30, Qt::red)});
        base.executer(QStringLiteral("INSERT INTO skins VALUES (1, 'CloseMove', 60, 1200, 300, 300, ?)"),
                      {bitmap(20, 20, Qt::green)});
        base.executer(QStringLiteral("INSERT INTO skins VALUES (1, 'HD', 0, 0, 90, 450, ?)"),
                      {QByteArray("pas une image")});
        // 300 is above 255, the top of a colour component, while the picture beside it is valid;
        // the two are judged separately at the end of the test.
        base.executer(QStringLiteral("INSERT INTO Fond VALUES (1, 'Rouge', ?, 300, 0, 0)"), {bitmap(4, 4, Qt::red)});
    }
    Apparence::PiecesCadre cadre = Apparence::CadreParDefaut();
    // A copied QPixmap keeps its cacheKey() until one of the two changes, so equal keys later
    // prove that the part was not replaced.
    const QPixmap hautDroitAvant = cadre.hautDroit;
    // Loading succeeds although most of the eighteen pieces are absent and one cannot be read.
    QVERIFY(GestionSkins::ChargerSkin(*m_dossier, 1, cadre));
    QCOMPARE(couleurDe(cadre.haut), QColor(Qt::red));
    QCOMPARE(cadre.hauteurHaut, qint64(450));
    QCOMPARE(cadre.couleurTitre, QColor(Qt::white)); // a dark bar gets a light title
    QCOMPARE(couleurDe(cadre.fermer.survol), QColor(Qt::green));
    // The table stores Haut before Gauche, but QRect takes x first: Haut 60 and Gauche 1200 become
    // (1200, 60).
    QCOMPARE(cadre.fermerTw, QRect(1200, 60, 300, 300));
    // Missing pieces and an unreadable picture leave their parts as they were.
    QCOMPARE(cadre.hautDroit.cacheKey(), hautDroitAvant.cacheKey());
    QCOMPARE(cadre.basGaucheTw, Apparence::CadreParDefaut().basGaucheTw);

    // A number that names no row, or a name put together to look like SQL, loads nothing.
    Apparence::PiecesCadre inchange = cadre;
    QVERIFY(!GestionSkins::ChargerSkin(*m_dossier, 7, inchange));
    QCOMPARE(inchange.haut.cacheKey(), cadre.haut.cacheKey());
    Base data = Base::ouvrir(m_dossier->fichier(QStringLiteral("DATA.Z")), ModeOuverture::LectureSeule);
    // Skin 1 does have a piece H, so a query made by joining this text into the SQL would return
    // rows. It has to be compared as one whole name, which matches nothing.
    QVERIFY(!GestionSkins::ChargerPieceSkin(data, 1, QStringLiteral("H' OR '1'='1")));
    // 42 is neither the default colour nor one in the table, so it shows at once whether a load
    // touched the page colour.
    Partage::DefinirCouleurFondPages(42);
    QVERIFY(!GestionSkins::ChargerFond(*m_dossier, 9));
    QCOMPARE(Partage::CouleurFondPages(), qint64(42));
    // A colour out of range keeps the page colour; the picture still loads.
    QVERIFY(GestionSkins::ChargerFond(*m_dossier, 1));
    QCOMPARE(Partage::CouleurFondPages(), qint64(42));
    QCOMPARE(couleurDe(Apparence::FondCourant()), QColor(Qt::red));
}

void TestSkins::imagesOngletIncompletes()
{
    {
        Base base = baseEssai(m_dossier->fichier(QStringLiteral("DATA.Z")));
        base.executer(QStringLiteral("INSERT INTO Onglet VALUES (1, 'Seul', 'Normal', ?)"), {bitmap(10, 4, Qt::blue)});
        base.executer(QStringLiteral("INSERT INTO Onglet VALUES (2, 'Tout', 'Normal', ?)"), {bitmap(10, 4, Qt::red)});
        base.executer(QStringLiteral("INSERT INTO Onglet VALUES (2, 'Tout', 'Survol', ?)"), {bitmap(10, 4, Qt::green)});
        base.executer(QStringLiteral("INSERT INTO Onglet VALUES (2, 'Tout', 'Down', ?)"), {bitmap(10, 4, Qt::yellow)});
        // A type outside the three known ones. Black must not appear in any of the images below.
        base.executer(QStringLiteral("INSERT INTO Onglet VALUES (2, 'Tout', 'Autre', ?)"), {bitmap(10, 4, Qt::black)});
    }
    GestionSkins::ImagesOnglet images;
    // The complete style is loaded first on purpose: it fills the three images, so the next load
    // shows which ones the partial style replaces.
    QVERIFY(GestionSkins::ChargerImagesOnglet(*m_dossier, 2, images));
    QCOMPARE(couleurDe(images.normal), QColor(Qt::red));
    QCOMPARE(couleurDe(images.survol), QColor(Qt::green));
    QCOMPARE(couleurDe(images.down), QColor(Qt::yellow));
    // A style with only its normal picture: the other two keep the earlier ones.
    QVERIFY(GestionSkins::ChargerImagesOnglet(*m_dossier, 1, images));
    QCOMPARE(couleurDe(images.normal), QColor(Qt::blue));
    QCOMPARE(couleurDe(images.survol), QColor(Qt::green));
    QCOMPARE(couleurDe(images.down), QColor(Qt::yellow));
    // No style chosen yet: nothing loads.
    QVERIFY(!GestionSkins::ChargerImagesOnglet(*m_dossier, 0, images));
    // Still blue from style 1: a failed load must leave the images given to it unchanged.
    QCOMPARE(couleurDe(images.normal), QColor(Qt::blue));
}

void TestSkins::fichierAbsent()
{
    // -1 marks a count that found no skins, distinct from 0, which would mean one skin.
    QCOMPARE(GestionSkins::CompterSkins(*m_dossier), -1);
    QVERIFY(GestionSkins::ListerFonds(*m_dossier).isEmpty());
    QVERIFY(GestionSkins::ListerOnglets(*m_dossier).isEmpty());
    Apparence::PiecesCadre cadre = Apparence::CadreParDefaut();
    QVERIFY(!GestionSkins::ChargerSkin(*m_dossier, 1, cadre));
    GestionSkins::ImagesOnglet images;
    QVERIFY(!GestionSkins::ChargerImagesOnglet(*m_dossier, 1, images));
    QVERIFY(!GestionSkins::ChargerFond(*m_dossier, 1));
    // The default set by Partage::Reinitialiser() in init(), left in place by the failed load.
    QCOMPARE(Partage::CouleurFondPages(), qint64(0xE0E0E0));
    // The lookup never makes the file.
    QVERIFY(!QFile::exists(m_dossier->fichier(QStringLiteral("DATA.Z"))));
}

// The tests use QPixmap, which needs a GUI application object; QTEST_MAIN creates one before
// running them.
QTEST_MAIN(TestSkins)
#include "tst_skins.moc"
