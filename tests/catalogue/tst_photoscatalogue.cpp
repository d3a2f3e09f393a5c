#include "BandeGalerie.h"
#include "CarteArtiste.h"
#include "Commandes.h"
#include "CreationCommandes.h"
#include "FichiersEtLiens.h"
#include "Galeries.h"
#include "MenusCatalogue.h"
#include "PageEssai.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A picture drawn by the test.
QString dessiner(const QString &dossier, const QString &nom, QSize taille = {60, 40})
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString chemin = dossier + QLatin1Char('/') + nom;
    return image.save(chemin) ? chemin : QString();
}

// A JPEG whose header claims 20000 x 20000 pixels over the data of a small one.
QString jpegGeant(const QString &dossier)
{
    const QString chemin = dessiner(dossier, QStringLiteral("geant.jpg"), {16, 16});
    QFile f(chemin);
    if (!f.open(QIODevice::ReadWrite))
        return {};
    QByteArray octets = f.readAll();
    const qsizetype sof = octets.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return {};
    for (qsizetype i : {sof + 5, sof + 7}) {
        octets[i] = char(20000 >> 8);
        octets[i + 1] = char(20000 & 0xFF);
    }
    f.seek(0);
    f.write(octets);
    return chemin;
}

} // namespace

class TestPhotosCatalogue : public QObject {
    Q_OBJECT
private slots:
    void ordreEtNumeros();
    void disposition_data();
    void disposition();
    void lecteurPasPret_data();
    void lecteurPasPret();
    void jaquettes();
    void jaquettesCarteVide();
    void imagesHostiles();
    void imageIllisibleRefusee_data();
    void imageIllisibleRefusee();
    void photosArtiste();
    void galerieFilm();
    void galerieArtiste();
    void photosDansLeursCadres_data();
    void photosDansLeursCadres();
    void menus();
    void menusAuClavier();
};

void TestPhotosCatalogue::ordreEtNumeros()
{
    EnvironnementTest env;
    const QString chemin = CreerCatalogueEssai(env.dossierProgramme() + QStringLiteral("/Video.ctg"));
    Base base = Base::ouvrir(chemin);
    QVERIFY(base.executerScript(QStringLiteral(
        "INSERT INTO Galerie VALUES (2, 1, '/p/b.jpg'), (2, 2, '/p/a.jpg'), (2, 5, '/p/B.jpg'), (3, 7, '/p/c.jpg');"
        "INSERT INTO GalerieArtiste VALUES (1, 2, 4, '/r/x.jpg');")));
    std::vector<PhotoGalerie> attendu{{2, "/p/a.jpg"}, {1, "/p/b.jpg"}, {5, "/p/B.jpg"}};
    const auto lues = LireGalerieFilm(base, 2);
    QCOMPARE(lues.size(), attendu.size());
    QCOMPARE(lues[0], attendu[0]);
    QCOMPARE(lues[1].chemin.toLower(), QStringLiteral("/p/b.jpg"));
    QCOMPARE(lues[2].chemin.toLower(), QStringLiteral("/p/b.jpg"));
    // Gaps are not filled; an empty gallery starts at 1.
    QCOMPARE(ProchainNumPhotoGalerie(base, 2), 6);
    QCOMPARE(ProchainNumPhotoGalerie(base, 4), 1);
    // An actor and a director of the same number keep separate galleries.
    QCOMPARE(LireGalerieArtiste(base, 1, kCodeRealisateur).size(), size_t(1));
    QCOMPARE(LireGalerieArtiste(base, 1, kCodeActeur).size(), size_t(0));
    QCOMPARE(ProchainNumPhotoGalerieArtiste(base, 3, kCodeActeur), 2);
    QCOMPARE(ProchainNumPhotoGalerieArtiste(base, 1, kCodeRealisateur), 5);
}

void TestPhotosCatalogue::disposition_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<bool>("barre");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<qint64>("largeur");
    QTest::newRow("none") << 0 << false << 0 << qint64(6000);
    QTest::newRow("four") << 4 << false << 0 << qint64(6000);
    QTest::newRow("five") << 5 << true << 2 << qint64(5 * 1000 + 6 * 120);
}

void TestPhotosCatalogue::disposition()
{
    QFETCH(int, nombre);
    QFETCH(bool, barre);
    QFETCH(int, maximum);
    QFETCH(qint64, largeur);
    const RectTw cellule0{120, 240, 1000, 700};
    const DispositionGalerie d = DisposerGalerie(cellule0, nombre, 6000);
    QCOMPARE(int(d.cellules.size()), std::max(1, nombre));
    QCOMPARE(d.cellules.back().gauche, cellule0.gauche + qint64(d.cellules.size() - 1) * 1120);
    QCOMPARE(d.barre, barre);
    QCOMPARE(d.maximum, maximum);
    QCOMPARE(d.largeurSupport, largeur);
    QCOMPARE(DecalageGalerie(cellule0, 2), -2240);
}

void TestPhotosCatalogue::lecteurPasPret_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<bool>("pasPret");
    QTest::newRow("drive letter") << QStringLiteral("D:\\photos\\a.jpg") << true;
    QTest::newRow("lower-case letter") << QStringLiteral("e:/a.jpg") << true;
    QTest::newRow("missing medium") << QStringLiteral("/media/cinelarix-absent-42/a.jpg") << true;
    QTest::newRow("missing mount") << QStringLiteral("/mnt/cinelarix-absent-42/a.jpg") << true;
    QTest::newRow("missing file on a present disk") << QStringLiteral("/tmp/cinelarix-absent.jpg") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestPhotosCatalogue::lecteurPasPret()
{
    QFETCH(QString, chemin);
    QFETCH(bool, pasPret);
    QCOMPARE(LecteurPasPret(chemin), pasPret);
}

void TestPhotosCatalogue::jaquettes()
{
    PageEssai e;
    const QString dossier = e.env->dossierProgramme();
    const QString verso = dessiner(dossier, QStringLiteral("verso.png"));
    QString reponse;
    DefinirChoixFichier([&](const QString &filtre, const QString &) {
        // The historic filter first; the dialog opens on every picture the program reads.
        [&] {
            QCOMPARE(filtre, QStringLiteral("Tous les fichiers images (*.bmp *.jpg *.jpeg *.ico);;Toutes les images "
                                            "(*.bmp *.jpg *.ico *.png *.jpeg *.gif *.webp *.tif *.tiff)"));
        }();
        return reponse;
    });
    e.choisir(0, 1);
    CarteFilm *carte = e.page->carte();
    const QString photo1 = e.valeur(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = 1"));
    // The back cover: column 3 only, the shared film's second path only.
    reponse = verso;
    e.page->MenuPhotoFilm(1, {});
    e.page->VisuPhotoFilm_Click(0);
    QCOMPARE(e.valeur(QStringLiteral("SELECT Photo2 FROM LFilms WHERE NFilm = 1")), verso);
    QCOMPARE(e.valeur(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = 1")), photo1);
    QCOMPARE(carte->PhotoFilm(1)->toolTip(), verso);
    QCOMPARE(Partage::FilmCourant().Photo2, verso);
    // Cancelled: nothing changes.
    reponse.clear();
    e.page->VisuPhotoFilm_Click(0);
    QCOMPARE(e.valeur(QStringLiteral("SELECT Photo2 FROM LFilms WHERE NFilm = 1")), verso);
    // A double-click on the back cover asks to delete it; no leaves it.
    QStringList questions;
    mMain::DefinirRepondeur([&](const QString &message, const QString &mode) {
        questions << mode + QLatin1Char(':') + message;
        return false;
    });
    emit carte->photoFilmDoubleClic(1);
    QCOMPARE(questions, QStringList{QStringLiteral("R:Voulez-vous vraiment supprimer cette photo ?")});
    QCOMPARE(e.valeur(QStringLiteral("SELECT Photo2 FROM LFilms WHERE NFilm = 1")), verso);
    mMain::DefinirRepondeur([](const QString &, const QString &) { return true; });
    emit carte->photoFilmDoubleClic(1);
    QCOMPARE(e.valeur(QStringLiteral("SELECT quote(Photo2) FROM LFilms WHERE NFilm = 1")), QStringLiteral("''"));
    QCOMPARE(e.valeur(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = 1")), photo1);
    QCOMPARE(Partage::FilmCourant().Photo2, QString());
    QVERIFY(carte->PhotoFilm(1)->toolTip().isEmpty());

    // A film shown from the lower list: its own cover is written, not the films list's one.
    e.page->BoutonFC(1);
    e.choisir(1, 3);
    e.choisir(-1, 2);
    reponse = verso;
    e.page->MenuPhotoFilm(0, {});
    e.page->VisuPhotoFilm_Click(0);
    QCOMPARE(e.valeur(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = 2")), verso);
    QCOMPARE(e.valeur(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = 1")), photo1);
    // The shared film follows the films list only.
    QCOMPARE(Partage::FilmCourant().Photo1, photo1);
    DefinirChoixFichier({});
}

void TestPhotosCatalogue::jaquettesCarteVide()
{
    PageEssai e(QStringLiteral("DELETE FROM LFilms; DELETE FROM Film;"));
    const QString image = dessiner(e.env->dossierProgramme(), QStringLiteral("a.png"));
    DefinirChoixFichier([&](const QString &, const QString &) { return image; });
    for (int action : {0, 1})
        for (int k : {0, 1}) {
            e.page->MenuPhotoFilm(k, {});
            e.page->VisuPhotoFilm_Click(action);
        }
    e.page->VisuPhotoGal_Click(0);
    DefinirChoixFichier({});
    QCOMPARE(e.valeur(QStringLiteral("SELECT (SELECT count(*) FROM LFilms) + (SELECT count(*) FROM Galerie)")),
             QStringLiteral("1"));
}

void TestPhotosCatalogue::imagesHostiles()
{
    // A picture too large to decode whole: the page stays, the path is stored and the
    // picture is shown decoded down to its frame.
    PageEssai e;
    const QString dossier = e.env->dossierProgramme();
    const QString geant = jpegGeant(dossier);
    QVERIFY(!geant.isEmpty());
    DefinirChoixFichier([&](const QString &, const QString &) { return geant; });
    e.choisir(0, 1);
    e.page->MenuPhotoFilm(0, {});
    e.page->VisuPhotoFilm_Click(0);
    QCOMPARE(e.valeur(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = 1")), geant);
    e.page->VisuPhotoGal_Click(0);
    DefinirChoixFichier({});
    QCOMPARE(e.valeur(QStringLiteral("SELECT count(*) FROM Galerie WHERE NumFilm = 1")), QStringLiteral("2"));
    e.choisir(0, 2);
    e.choisir(0, 1);
    QVERIFY(!e.page->carte()->PhotoFilm(0)->isHidden());
}

// A chosen file that does not read as a picture is refused wherever a picture is chosen:
// the user is told which file, and nothing is stored or shown.
void TestPhotosCatalogue::imageIllisibleRefusee_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("text named .jpg") << "texte.jpg" << QByteArray("pas une image");
    QTest::newRow("empty .png") << "vide.png" << QByteArray();
    QTest::newRow("PNG cut short") << "coupe.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("Windows metafile") << "dessin.wmf" << QByteArray("\xd7\xcd\xc6\x9a\0\0", 6);
}

void TestPhotosCatalogue::imageIllisibleRefusee()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);
    PageEssai e;
    const QString chemin = e.env->dossierProgramme() + QLatin1Char('/') + nom;
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    f.close();
    QStringList messages;
    mMain::DefinirRepondeur([&](const QString &message, const QString &) {
        messages << message;
        return true;
    });
    DefinirChoixFichier([&](const QString &, const QString &) { return chemin; });
    auto refuse = [&](const char *ou) {
        QVERIFY2(messages.size() == 1, ou);
        QVERIFY2(messages.first().contains(chemin), qPrintable(messages.first()));
        QVERIFY2(messages.first().contains(QStringLiteral("n'est pas une image que Cinelarix sait lire")),
                 qPrintable(messages.first()));
        messages.clear();
    };
    e.choisir(0, 1);
    CarteFilm *carte = e.page->carte();
    const QString photo1 = e.valeur(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = 1"));
    const QString galerie =
        e.valeur(QStringLiteral("SELECT group_concat(NomPhoto, '|') FROM Galerie WHERE NumFilm = 1"));
    e.page->MenuPhotoFilm(0, {});
    e.page->VisuPhotoFilm_Click(0);
    refuse("cover");
    QCOMPARE(e.valeur(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = 1")), photo1);
    QCOMPARE(carte->PhotoFilm(0)->toolTip(), photo1);
    QCOMPARE(Partage::FilmCourant().Photo1, photo1);
    e.page->VisuPhotoGal_Click(0);
    refuse("gallery add");
    e.page->MenuPhotoGal(0, {});
    e.page->VisuPhotoGal_Click(1);
    refuse("gallery change");
    QCOMPARE(e.valeur(QStringLiteral("SELECT group_concat(NomPhoto, '|') FROM Galerie WHERE NumFilm = 1")), galerie);

    e.page->BoutonFC(2);
    e.choisir(2, 1);
    e.page->MenuPhoto(1, {});
    e.page->VisuPhoto_Click(0);
    refuse("artist photo");
    QCOMPARE(e.valeur(QStringLiteral("SELECT quote(PhotoArtiste2) FROM Realis WHERE NReal = 1")),
             QStringLiteral("NULL"));
    QVERIFY(e.page->carteArtiste()->Photo(1)->toolTip().isEmpty());
    e.page->VisuPhotoGalA_Click(0);
    refuse("artist gallery");
    QCOMPARE(e.valeur(QStringLiteral("SELECT count(*) FROM GalerieArtiste WHERE NomPhoto = ?"), {chemin}),
             QStringLiteral("0"));
    DefinirChoixFichier({});
    mMain::DefinirRepondeur({});
}

void TestPhotosCatalogue::photosArtiste()
{
    PageEssai e;
    const QString photo = dessiner(e.env->dossierProgramme(), QStringLiteral("gabin.png"));
    DefinirChoixFichier([&](const QString &, const QString &) { return photo; });
    e.page->BoutonFC(2);
    e.choisir(2, 1);
    e.page->MenuPhoto(1, {});
    e.page->VisuPhoto_Click(0);
    QCOMPARE(e.valeur(QStringLiteral("SELECT PhotoArtiste2 FROM Realis WHERE NReal = 1")), photo);
    QCOMPARE(e.page->carteArtiste()->Photo(1)->toolTip(), photo);
    QCOMPARE(e.valeur(QStringLiteral("SELECT count(*) FROM Acteur WHERE PhotoArtiste2 IS NOT NULL")),
             QStringLiteral("0"));
    emit e.page->carteArtiste()->photoDoubleClic(1);
    QCOMPARE(e.valeur(QStringLiteral("SELECT quote(PhotoArtiste2) FROM Realis WHERE NReal = 1")), QStringLiteral("''"));
    DefinirChoixFichier({});
}

void TestPhotosCatalogue::galerieFilm()
{
    PageEssai e;
    const QString dossier = e.env->dossierProgramme();
    QStringList images;
    for (const char *nom : {"a.png", "b.png", "c.png", "d.png", "e.png"})
        images << dessiner(dossier, QLatin1String(nom));
    QString reponse;
    DefinirChoixFichier([&](const QString &, const QString &) { return reponse; });
    e.choisir(0, 2);
    BandeGalerie *g = e.page->carte()->Galerie();
    auto stockes = [&] {
        return e.valeur(QStringLiteral("SELECT group_concat(NumPhoto || '=' || NomPhoto, ' ') FROM (SELECT * FROM "
                                       "Galerie WHERE NumFilm = 2 ORDER BY NumPhoto)"));
    };
    // No picture: one empty frame numbered 1; an add fills it.
    QCOMPARE(g->nombre(), 1);
    QCOMPARE(g->numero(0), 1);
    reponse = images[0];
    e.page->MenuFondGalerie({});
    e.page->VisuPhotoGal_Click(0);
    QCOMPARE(g->nombre(), 1);
    QCOMPARE(stockes(), QStringLiteral("1=") + images[0]);
    for (int i = 1; i < 5; ++i) {
        reponse = images[i];
        e.page->VisuPhotoGal_Click(0);
    }
    QCOMPARE(g->nombre(), 5);
    QVERIFY(!g->barre()->isHidden());
    QCOMPARE(g->barre()->maximum(), 2);
    // Frame 0 deleted: it stays, empty; a change on it takes number 0.
    e.page->MenuPhotoGal(0, {});
    e.page->VisuPhotoGal_Click(2);
    QCOMPARE(g->nombre(), 5);
    QVERIFY(g->chemin(0).isEmpty());
    reponse = images[4];
    e.page->VisuPhotoGal_Click(1);
    QVERIFY(stockes().startsWith(QStringLiteral("0=") + images[4] + QLatin1Char(' ')));
    // Frame 1 deleted: the later frames move left.
    e.page->MenuPhotoGal(1, {});
    e.page->VisuPhotoGal_Click(2);
    QCOMPARE(g->nombre(), 4);
    QVERIFY(g->barre()->isHidden());
    QCOMPARE(g->chemin(1), images[2]);
    QCOMPARE(stockes(), QStringLiteral("0=%1 3=%2 4=%3 5=%4").arg(images[4], images[2], images[3], images[4]));
    // Rebuilt from the catalogue in path order.
    e.choisir(0, 1);
    e.choisir(0, 2);
    QCOMPARE(g->nombre(), 4);
    QCOMPARE(g->chemin(0), images[2]);
    DefinirChoixFichier({});
}

void TestPhotosCatalogue::galerieArtiste()
{
    PageEssai e(QStringLiteral("INSERT INTO GalerieArtiste VALUES (3, 1, 2, 'Z:\\\\photos\\\\absent.jpg'), "
                               "(3, 1, 3, '/nulle/part/b.jpg');"));
    e.page->BoutonFC(1);
    e.choisir(1, 3);
    BandeGalerie *g = e.page->carteArtiste()->Galerie();
    // The picture on a missing drive gets no frame; a missing file shows the placeholder.
    QCOMPARE(g->nombre(), 2);
    QCOMPARE(g->chemin(0), QStringLiteral("/nulle/part/b.jpg"));
    QCOMPARE(g->chemin(1), QStringLiteral("/photos/gabin.jpg"));
    const QString image = dessiner(e.env->dossierProgramme(), QStringLiteral("g.png"));
    DefinirChoixFichier([&](const QString &, const QString &) { return image; });
    e.page->MenuPhotoGalArtiste(1, {});
    e.page->VisuPhotoGalA_Click(1);
    e.page->VisuPhotoGalA_Click(0);
    DefinirChoixFichier({});
    QCOMPARE(e.valeur(QStringLiteral("SELECT group_concat(NumPhoto || '=' || CodeArtiste, ' ') FROM (SELECT * FROM "
                                     "GalerieArtiste WHERE NumArtiste = 3 AND NomPhoto = ? ORDER BY NumPhoto)"),
                      {image}),
             QStringLiteral("1=1 4=1"));
    // The director of the same number keeps his own picture.
    QCOMPARE(e.valeur(QStringLiteral("SELECT NomPhoto FROM GalerieArtiste WHERE NumArtiste = 3 AND CodeArtiste = 2")),
             QStringLiteral("/photos/autre.jpg"));
}

void TestPhotosCatalogue::photosDansLeursCadres_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QSize>("taille");
    QTest::newRow("1024 x 768") << QStringLiteral("15180-9540") << QSize(1012, 636);
    QTest::newRow("1280 x 1024") << QStringLiteral("19020-13380") << QSize(1268, 892);
    QTest::newRow("1920 x 1080") << QStringLiteral("28620-14280") << QSize(1908, 952);
}

// The covers, the artist photos, their placeholders and four gallery pictures stay inside
// their frames: nothing crosses a frame's caption or border, nothing is cut.
void TestPhotosCatalogue::photosDansLeursCadres()
{
    QFETCH(QString, zone);
    QFETCH(QSize, taille);
    QTemporaryDir dossier;
    const QString portrait = dessiner(dossier.path(), QStringLiteral("a-portrait.png"), {300, 420});
    const QString paysage = dessiner(dossier.path(), QStringLiteral("z-paysage.png"), {480, 300});
    const QString carre = dessiner(dossier.path(), QStringLiteral("b-carre.png"), {360, 360});
    PageEssai e(QStringLiteral("UPDATE Acteur SET PhotoArtiste1 = '%1', PhotoArtiste2 = '%2' WHERE NActeur = 3;"
                               "INSERT INTO Galerie VALUES (1, 2, '%1'), (1, 3, '%2'), (1, 4, '%3');"
                               "INSERT INTO GalerieArtiste VALUES (3, 1, 3, '%1'), (3, 1, 4, '%2'), (3, 1, 5, '%3');")
                    .arg(portrait, paysage, carre));
    Partage::DefinirTailleZone(zone);
    e.page->resize(taille);
    const auto dedans = [](const QWidget *cadre, const QRect &interieur, const QWidget *photo) {
        const QRect place(photo->mapTo(cadre, QPoint(0, 0)), photo->size());
        return interieur.contains(place)
                   ? QString()
                   : QStringLiteral("%1 hors de %2").arg(photo->objectName(), cadre->objectName());
    };
    const auto bande = [&dedans](BandeGalerie *g, const char *fenetre) {
        QCOMPARE(g->nombre(), 4);
        const auto *f = g->photo(0)->parentWidget()->parentWidget();
        QCOMPARE(f->objectName(), QLatin1String(fenetre));
        for (int k = 0; k < 4; ++k) {
            const QString hors = dedans(f, f->rect(), g->photo(k));
            QVERIFY2(hors.isEmpty(), qPrintable(hors));
        }
    };
    e.choisir(0, 1);
    e.page->carte()->ChoisirOnglet(4);
    bande(e.page->carte()->Galerie(), "SS3");
    if (QTest::currentTestFailed())
        return;
    e.page->BoutonFC(1);
    for (const qint64 acteur : {3, 7}) {
        e.choisir(1, acteur);
        CarteArtiste *carte = e.page->carteArtiste();
        for (int i = 0; i < 2; ++i) {
            const QWidget *cadre = carte->Photo(i)->parentWidget();
            QVERIFY(carte->Photo(i)->isVisibleTo(carte->InfoPhotoArtiste()));
            const QString hors = dedans(cadre, cadre->contentsRect(), carte->Photo(i));
            QVERIFY2(hors.isEmpty(), qPrintable(hors));
        }
    }
    e.choisir(1, 3);
    bande(e.page->carteArtiste()->Galerie(), "SS4");
}

void TestPhotosCatalogue::menus()
{
    PageEssai e;
    Commandes commandes;
    mMain::CreerBarreOutils(commandes, DeclarationLibelles::Libelles());
    mMain::CreerMenus(commandes, DeclarationLibelles::Libelles(), {}, QStringLiteral("System"));
    e.page->DefinirCommandes(&commandes);
    QStringList barres;
    e.page->DefinirMontrerMenu([&](const QString &barre, const QPoint &) { barres << barre; });
    auto visible = [&](const char *cle) { return commandes.commande(QLatin1String(cle))->isVisible(); };
    auto actif = [&](const char *cle) { return commandes.commande(QLatin1String(cle))->isEnabled(); };

    // A film in the play list offers to take it off.
    e.page->MenuListe(0, e.page->Liste(0)->modele()->LigneDeNumero(1), {});
    QCOMPARE(barres.takeLast(), QStringLiteral("ACTIONSPOPUP1"));
    QVERIFY(visible("SUPPPLAY") && !visible("AJOUTPLAY") && !visible("FICHEFILM"));
    QCOMPARE(e.page->FilmDuMenu(), 1);
    e.page->MenuListe(0, e.page->Liste(0)->modele()->LigneDeNumero(2), {});
    QVERIFY(!visible("SUPPPLAY") && visible("AJOUTPLAY"));
    // An actor with films cannot be deleted from here; one without can.
    e.page->BoutonFC(1);
    e.page->MenuListe(1, e.page->Liste(1)->modele()->LigneDeNumero(3), {});
    QVERIFY(!actif("SUPPR1"));
    QVERIFY(!visible("AJOUTPLAY") && !visible("SUPPPLAY") && !visible("EMAIL:SEPARATOR:2"));
    e.page->MenuListe(1, e.page->Liste(1)->modele()->LigneDeNumero(9), {});
    QVERIFY(actif("SUPPR1"));
    e.page->MenuListe(1, e.page->Liste(1)->modele()->LigneDeNumero(3), {});
    // The lower list tests the film under the pointer.
    e.page->MenuListe(-1, e.page->ListeFilmsBas()->modele()->LigneDeNumero(1), {});
    QCOMPARE(barres.takeLast(), QStringLiteral("ACTIONSPOPUP2"));
    QCOMPARE(e.page->FilmDuMenu(), 1);
    QVERIFY(visible("SUPPPLAY") && !visible("AJOUTPLAY") && visible("EMAIL:SEPARATOR:2"));
    // No menu over the types of medium or an empty list.
    barres.clear();
    e.page->BoutonFC(5);
    e.page->MenuListe(5, 0, {});
    e.page->MenuListe(-1, 0, {});
    QVERIFY(barres.isEmpty());

    // An empty cover offers only the change.
    e.page->BoutonFC(0);
    e.choisir(0, 2);
    e.page->MenuPhotoFilm(1, {});
    QCOMPARE(barres.takeLast(), QStringLiteral("ACTIONSPOPUPPHOTOFILM"));
    QVERIFY(actif("MODIFPHOTO") && !actif("SUPPRPHOTO") && !actif("VISUPHOTO"));
    // The empty first frame: only the change.
    e.page->MenuPhotoGal(0, {});
    QCOMPARE(barres.takeLast(), QStringLiteral("ACTIONSPOPUPPHOTOGALERIE"));
    QVERIFY(actif("MODIFPHOTOGAL") && !actif("AJOUTPHOTOGAL") && !actif("SUPPRPHOTOGAL") && !actif("VISUPHOTOGAL"));
    // The background offers only the add; a picture afterwards shows all four again.
    e.page->MenuFondGalerie({});
    QVERIFY(!visible("MODIFPHOTOGAL") && !visible("SUPPRPHOTOGAL") && !visible("VISUPHOTOGAL"));
    QVERIFY(visible("AJOUTPHOTOGAL"));
    e.choisir(0, 1);
    e.page->MenuPhotoGal(0, {});
    for (const char *cle : {"AJOUTPHOTOGAL", "MODIFPHOTOGAL", "SUPPRPHOTOGAL", "VISUPHOTOGAL", "EMAIL:SEPARATOR:2"})
        QVERIFY2(visible(cle) && actif(cle), cle);
}

// The menu key opens a list's menu about its current item, as the right button does.
void TestPhotosCatalogue::menusAuClavier()
{
    PageEssai e;
    Commandes commandes;
    mMain::CreerBarreOutils(commandes, DeclarationLibelles::Libelles());
    mMain::CreerMenus(commandes, DeclarationLibelles::Libelles(), {}, QStringLiteral("System"));
    e.page->DefinirCommandes(&commandes);
    e.choisir(0, 2);
    e.page->Liste(0)->setFocus();
    QContextMenuEvent touche(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(e.page->Liste(0), &touche);
    QMenu *menu = commandes.menu(QStringLiteral("ACTIONSPOPUP1"));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(e.page->FilmDuMenu(), 2);
    // Read by its items' names.
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(menu);
    QCOMPARE(interface->child(0)->text(QAccessible::Name), QStringLiteral("Modifier"));
    menu->hide();

    // The actors' list: about its current actor.
    e.page->BoutonFC(1);
    e.choisir(1, 3);
    QContextMenuEvent encore(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(e.page->Liste(1), &encore);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(!commandes.commande(QStringLiteral("SUPPR1"))->isEnabled());
    menu->hide();
}

QTEST_MAIN(TestPhotosCatalogue)
#include "tst_photoscatalogue.moc"
