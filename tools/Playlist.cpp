/*
 * Runs the play list page: a list of films, the chosen film's picture, its numbered file buttons,
 * and a video area that can move to a full-screen window. Choosing a row drives the rest:
 * ListeA_Click loads that film's picture and file rows from the catalogue and publishes its number
 * as CleFilmCourant, which RemovePlaylist reads back. A file button hands film and index to
 * LecturePlaylist, which is given this page as its AffichageLecture to ask for paths and change
 * what is shown. The player is made late, so code that may run earlier tests m_lecture or
 * m_videoMedia, or goes through lecture() and lecteur().
 */
#include "Playlist.h"

#include "AccessibiliteControles.h"
#include "Apparence.h"
#include "Base.h"
#include "Commandes.h"
#include "ContenuPlaylist.h"
#include "ContextePartage.h"
#include "FrmFullPlayer.h"
#include "FrmMain.h"
#include "LecteurQt.h"
#include "Libelles.h"
#include "ListeDeroulante.h"
#include "ListePlaylist.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "Sablier.h"
#include "Vb.h"
#include "Volumes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVideoWidget>

namespace {

const QString kSectionPlaylist = QStringLiteral("Playlist");

// Gives names such as "Fichiers(2)" from "Fichiers" and 2, so that the widgets of one row can be
// found by their object name.
QString nomIndice(const char *nom, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(i); }

} // namespace

// Passes a null player on; preparerLecteur then makes the Qt Multimedia one.
Playlist::Playlist(Programme &programme, QWidget *parent) : Playlist(programme, nullptr, parent) {}

Playlist::Playlist(Programme &programme, std::unique_ptr<LecteurMedia> lecteur, QWidget *parent)
    : PagePlaylist(programme, parent), m_lecteur(std::move(lecteur))
{
    setObjectName(QStringLiteral("Playlist"));
    // The widgets come first: ChargerLib, modifierSkins and RechargerFond below write to them
    // without a null test, except for the video widget, which does not exist yet.
    construire();
    construireLecteur();
    m_pasPhoto = ImagePasPhoto(programme.dossier());

    // The page's set-up.
    const Reglages &r = programme.reglages();
    // Restored before the toggled signal is connected, so that reading the setting does not write
    // it back.
    m_listeDrive->setChecked(r.lireDeuxEtats(kSectionPlaylist, QStringLiteral("Drive"), false));
    remplirUnites();
    connect(m_listeDrive, &QCheckBox::toggled, this, [this](bool oui) {
        m_programme.reglages().ecrire(kSectionPlaylist, QStringLiteral("Drive"),
                                      oui ? QStringLiteral("-1") : QStringLiteral("0"));
    });
    // The activated signal comes from the user's own choice only, so refilling the box in
    // remplirUnites never overwrites the saved unit.
    connect(m_drive1, &QComboBox::activated, this, [this](int index) {
        m_programme.reglages().ecrire(kSectionPlaylist, QStringLiteral("Unité"), m_drive1->itemData(index).toString());
    });
    ChargerLib();
    modifierSkins();
    RechargerFond();
}

Playlist::~Playlist()
{
    // The player stops before the widgets it draws on go.
    if (m_lecteur) {
        m_lecteur->Vider();
        m_lecteur->DefinirSortie(nullptr);
    }
}

// The body runs once: m_lecture marks that the video widget, the player and the advance all exist.
// Afficher comes here at each show, while lecture() and lecteur() serve callers that need the
// player before the page was shown.
void Playlist::preparerLecteur()
{
    if (m_lecture)
        return;
    // Made at the first show: Qt Multimedia's start (its back end, the sound server) costs,
    // which a user who never opens the play list should not pay.
    // The video output may draw with OpenGL: the context it shares is made first.
    CreerContextePartage();
    m_videoMedia = new QVideoWidget(m_frameVideo);
    m_videoMedia->setObjectName(QStringLiteral("VideoMedia"));
    m_videoMedia->setAccessibleName(DeclarationLibelles::TextePropre(u"Lecteur vidéo"));
    m_videoMedia->hide();
    // Where it would have been made with the strips: under "Agrandir".
    m_videoMedia->stackUnder(m_maxim);
    // Disposer skips the video widget while it is null, so the place it computed earlier is
    // applied here.
    m_videoMedia->setGeometry(EnPixels(m_disposition.videoMedia));
    if (!m_lecteur)
        m_lecteur = std::make_unique<LecteurQt>();
    AffichageLecture &affichage = *this;
    // The advance is handed references to the player and to this page. In the class it is declared
    // after m_lecteur, hence destroyed before it; swapping the two fields would leave it with a
    // dead player for a moment.
    m_lecture = std::make_unique<LecturePlaylist>(*m_lecteur, affichage);
    m_lecteur->DefinirSortie(m_videoMedia);
}

LecturePlaylist &Playlist::lecture()
{
    preparerLecteur();
    return *m_lecture;
}

LecteurMedia &Playlist::lecteur()
{
    preparerLecteur();
    return *m_lecteur;
}

void Playlist::construire()
{
    QWidget *fond = fondCentre();
    m_titrePlaylist = Bandeau(fond, QStringLiteral("TitrePlylist"));
    m_titreFichiers = Bandeau(fond, QStringLiteral("TitreFichiers"));

    m_liste = new VuePlaylist(fond);
    m_liste->setObjectName(QStringLiteral("ListeA(0)"));
    connect(m_liste, &QAbstractItemView::clicked, this, &Playlist::ListeA_Click);
    connect(m_liste, &VuePlaylist::ligneDeplacee, this, &Playlist::ListeA_Click);
    connect(m_liste, &VuePlaylist::boutonDroitRelache, this, [this](const QPoint &global) {
        // The command acts on the film it takes off the list, not on the last film chosen elsewhere.
        const qint64 film = m_liste->filmChoisi();
        // A film number of 0 stands for no film chosen: no menu opens and CleFilmCourant keeps its
        // value.
        if (m_liste->modele()->nombre() == 0 || film == 0)
            return;
        // Set before the menu opens, because RemovePlaylist finds the row to take off by this key.
        Partage::DefinirCleFilmCourant(QString::number(film));
        menu(QStringLiteral("ACTIONSPOPUP3"), global);
    });

    m_frame = new QFrame(fond);
    m_frame->setObjectName(QStringLiteral("Frame"));
    m_frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_photo = new QLabel(m_frame);
    m_photo->setObjectName(QStringLiteral("Photo"));
    // The label stretches its picture to its own size, so ReafficherPhoto only has to give the
    // label the right proportions.
    m_photo->setScaledContents(true);
    m_photo->hide();

    m_ss = new QScrollArea(fond);
    m_ss->setObjectName(QStringLiteral("SS"));
    // The files' buttons take the keyboard and the list scrolls to them: it is no stop itself.
    DefilerVersLeClavier(*m_ss);
    m_ss->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contenuSS = new QWidget;
    m_contenuSS->setObjectName(QStringLiteral("ContenuSS"));
    m_ss->setWidget(m_contenuSS);
    m_ss->setWidgetResizable(false);
    // Row 0 is made here and lives as long as the page: viderFichiers empties and hides it but
    // never deletes it, so code may use index 0 without a test. It needs m_contenuSS, the parent
    // of the rows.
    ajouterLigne();
    m_lf[0]->hide();
    m_fichiers[0]->hide();

    m_listeDrive = new QCheckBox(fond);
    m_listeDrive->setObjectName(QStringLiteral("ListeDrive"));
    m_drive1 = new QComboBox(fond);
    m_drive1->setObjectName(QStringLiteral("Drive1"));
    BornerListeDeroulante(m_drive1);
}

void Playlist::construireLecteur()
{
    m_frameVideo = new QFrame(fondCentre());
    m_frameVideo->setObjectName(QStringLiteral("FrameVideo"));
    QPalette noir = m_frameVideo->palette();
    noir.setColor(QPalette::Window, Qt::black);
    m_frameVideo->setPalette(noir);
    // Without this the black of the palette would not be painted behind the video.
    m_frameVideo->setAutoFillBackground(true);
    m_videoTop = Bandeau(m_frameVideo, QStringLiteral("VideoTop"));
    m_videoBottom = Bandeau(m_frameVideo, QStringLiteral("VideoBottom"));
    m_videoLeft = Bandeau(m_frameVideo, QStringLiteral("VideoLeft"));
    m_videoRight = Bandeau(m_frameVideo, QStringLiteral("VideoRight"));
    // Made after the strips, hence stacked above them; preparerLecteur later slips the video
    // widget just under this button.
    m_maxim = new QPushButton(m_frameVideo);
    m_maxim->setObjectName(QStringLiteral("Maxim"));
    m_maxim->setFlat(true);
    m_maxim->setCursor(Qt::PointingHandCursor);
    // White, red under the pointer, on a dark ground that keeps it readable on any strip.
    m_maxim->setStyleSheet(QStringLiteral(
        "QPushButton { color: #FFFFFF; background: rgba(0, 0, 0, 120); border: none; border-radius: 4px; }"
        "QPushButton:hover { color: #FF0000; }"));
    m_maxim->hide();
    connect(m_maxim, &QPushButton::clicked, this, &Playlist::Maxim_Click);
}

// Adds one label, one button and one path at the same index. The three lists must keep the same
// length, since the other methods walk them with a single index.
void Playlist::ajouterLigne()
{
    const int i = int(m_fichiers.size());
    auto *lf = new QLabel(m_contenuSS);
    lf->setObjectName(nomIndice("LF", i));
    lf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lf->setTextFormat(Qt::PlainText);
    auto *bouton = new QPushButton(m_contenuSS);
    bouton->setObjectName(nomIndice("Fichiers", i));
    bouton->setFlat(true);
    bouton->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px;"));
    // The index is captured by value and stays right because rows are only ever removed from the
    // end. Taking one out of the middle would make the later buttons play the wrong file.
    connect(bouton, &QPushButton::clicked, this, [this, i] { Fichiers_Click(i); });
    // A child added to a parent already on screen stays hidden until it is shown.
    lf->show();
    bouton->show();
    m_lf.push_back(lf);
    m_fichiers.push_back(bouton);
    m_chemins.append(QString());
}

void Playlist::ChargerLib()
{
    // The leading spaces only set the drawn caption off from the edge; the accessible names use
    // the trimmed text.
    m_titrePlaylist->setCaption(QLatin1Char(' ') + Lib()[54]);
    m_titrePlaylist->setAccessibleName(Lib()[54].trimmed());
    m_titreFichiers->setCaption(QStringLiteral("  ") + Lib()[101]);
    m_titreFichiers->setAccessibleName(Lib()[101].trimmed());
    m_liste->setAccessibleName(Lib()[54].trimmed());
    m_ss->setAccessibleName(Lib()[101].trimmed());
    m_listeDrive->setText(Lib()[105]);
    m_drive1->setAccessibleName(DeclarationLibelles::TextePropre(u"Unité"));
    // Null when the constructor calls this; preparerLecteur gives the name itself when it makes
    // the widget.
    if (m_videoMedia)
        m_videoMedia->setAccessibleName(DeclarationLibelles::TextePropre(u"Lecteur vidéo"));
    m_maxim->setText(Lib()[106]);
    m_maxim->setAccessibleName(Lib()[106].trimmed());
}

void Playlist::modifierSkins()
{
    const QPixmap &tube = Apparence::ImageTube();
    for (Panneau3D *p : {m_titrePlaylist, m_titreFichiers, m_videoTop, m_videoBottom})
        p->setPictureBackground(tube);
    // The side strips take the strip picture standing up.
    const QPixmap debout = tube.isNull() ? tube : tube.transformed(QTransform().rotate(90));
    m_videoLeft->setPictureBackground(debout);
    m_videoRight->setPictureBackground(debout);
}

void Playlist::RechargerFond()
{
    Page::RechargerFond();
    modifierSkins();
    const QColor couleur = CouleurDepuisValeur(Partage::CouleurFondPages(), QColor(0xE0, 0xE0, 0xE0));
    for (QWidget *w : {static_cast<QWidget *>(m_frame), m_contenuSS}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, couleur);
        w->setPalette(p);
        // Plain child widgets paint their palette's window colour only with this set.
        w->setAutoFillBackground(true);
    }
}

// Works out the places in twips from the page size and turns them into pixels one by one. The
// result stays in m_disposition because preparerLecteur and finPleinEcran place the video widget
// from it later.
void Playlist::Disposer()
{
    const TailleTwips t = TaillePage();
    m_disposition = DisposerPlaylist(t.largeur, t.hauteur);
    const DispositionPlaylist &d = m_disposition;
    m_liste->setGeometry(EnPixels(d.liste));
    m_frame->setGeometry(EnPixels(d.cadre));
    m_titrePlaylist->setGeometry(EnPixels(d.titrePlaylist));
    m_titreFichiers->setGeometry(EnPixels(d.titreFichiers));
    m_ss->setGeometry(EnPixels(d.ss));
    m_frameVideo->setGeometry(EnPixels(d.frameVideo));
    m_listeDrive->setGeometry(EnPixels(d.listeDrive));
    m_drive1->setGeometry(EnPixels(d.drive1));
    m_videoTop->setGeometry(EnPixels(d.videoTop));
    m_videoBottom->setGeometry(EnPixels(d.videoBottom));
    m_videoLeft->setGeometry(EnPixels(d.videoLeft));
    m_videoRight->setGeometry(EnPixels(d.videoRight));
    // In full screen the video widget is on loan to the full-screen window.
    if (m_videoMedia && m_videoMedia->parentWidget() == m_frameVideo)
        m_videoMedia->setGeometry(EnPixels(d.videoMedia));
    m_maxim->setGeometry(EnPixels(d.maxim));
    // The title strip's text starts at its left edge, over the side strips.
    m_videoTop->raise();
    m_videoBottom->raise();
    m_maxim->raise();
    // These come last because they measure what was just placed: the picture is fitted to the
    // frame, and the file rows to the width of the scroll area.
    RetaillerListe();
    ReafficherPhoto();
    PlacerFichiers();
}

void Playlist::Afficher()
{
    preparerLecteur();
    // Done at each show, so that a volume mounted since the last one is offered.
    remplirUnites();
    // The first show reads the list whatever the flag says: the saved view may show the
    // page before the start-up raises it.
    if (Partage::PlaylistAMettreAJour() || !m_listeLue) {
        m_listeLue = true;
        ChargerPlaylist();
        if (m_liste->modele()->nombre() > 0) {
            // Choosing a row in code is followed by an explicit ListeA_Click, here as in
            // MontrerFilm and RemovePlaylist, so that the picture, files and key follow the
            // selection.
            m_liste->choisirLigne(0);
            ListeA_Click();
        } else {
            // No film left: nothing of an earlier one stays on screen.
            viderPhoto();
            viderFichiers();
            PlacerFichiers();
        }
        // Lowered only once the list has been read, so later shows keep the selection as it is.
        Partage::DefinirPlaylistAMettreAJour(false);
    }
    RetaillerListe();
}

void Playlist::RetaillerListe() { m_liste->RetaillerListe(); }

void Playlist::ChargerPlaylist()
{
    Base catalogue = Base::ouvrir(m_programme.catalogue());
    // A catalogue that does not open empties the list rather than leaving the earlier films in it.
    m_liste->modele()->Remplir(catalogue.estOuverte() ? LirePlaylist(catalogue) : QList<FilmPlaylist>());
}

// The one path by which a film becomes current, whether the user, the player or a removal chose
// it. The picture is loaded before ReafficherPhoto, which draws from m_photoTemp, and the file
// rows come last.
void Playlist::ListeA_Click()
{
    const qint64 film = m_liste->filmChoisi();
    if (m_liste->modele()->nombre() == 0 || film == 0)
        return;
    Base catalogue = Base::ouvrir(m_programme.catalogue());
    ChargerPhotoFilm(catalogue, film);
    // This index is not tested here: it relies on the non-zero film above, which means that a row
    // is chosen.
    m_photo->setAccessibleName(m_liste->modele()->films()[m_liste->ligneChoisie()].titre);
    Partage::DefinirCleFilmCourant(QString::number(film));
    ReafficherPhoto();
    ChargerFicFilm(catalogue, film);
}

void Playlist::ChargerPhotoFilm(Base &catalogue, qint64 film)
{
    const std::optional<PhotosFilm> photos = catalogue.estOuverte() ? LirePhotosFilm(catalogue, film) : std::nullopt;
    if (!photos)
        return;
    // The "no photo" picture is put in place first and remains if neither path gives an image.
    // With photo1 missing and photo2 readable, the first call returns false and the second
    // replaces it.
    m_photoTemp = {m_pasPhoto, m_pasPhoto.size()};
    m_photoAffichee = true;
    if (!ChargerImage(photos->photo1))
        ChargerImage(photos->photo2);
}

// Returns true only when m_photoTemp was replaced. A missing file, an empty one or one that cannot
// be decoded leaves it untouched, which is what lets the caller try a second path.
bool Playlist::ChargerImage(const QString &chemin)
{
    QString p = chemin.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo info(p);
    if (!info.isFile() || info.size() <= 0)
        return false;
    // The natural size comes back apart from the pixels, and ReafficherPhoto takes the proportions
    // from it rather than from the image as read.
    ImageLue lue = LireImage(p, m_frame->size());
    if (!lue.ok())
        return false;
    m_photoTemp = std::move(lue);
    return true;
}

// Fits the current picture to the frame again. It reads no file, so Disposer can call it at each
// change of size.
void Playlist::ReafficherPhoto()
{
    if (!m_photoAffichee || !m_photoTemp.ok()) {
        m_photo->hide();
        return;
    }
    const QSize naturelle = TailleNaturelleTwips(m_photoTemp.tailleNaturelle);
    const RectTwips cadre{0, 0, double(TwipsDepuisPixels(m_frame->width())),
                          double(TwipsDepuisPixels(m_frame->height()))};
    // The leading colons are needed: without them the name would mean this method, which takes no
    // arguments.
    const RectTwips place = ::ReafficherPhoto(cadre, naturelle.width(), naturelle.height(), kAjustementPlaylist);
    m_photo->setGeometry(PixelsDepuisTwips(qint64(place.gauche)), PixelsDepuisTwips(qint64(place.haut)),
                         PixelsDepuisTwips(qint64(place.largeur)), PixelsDepuisTwips(qint64(place.hauteur)));
    m_photo->setPixmap(QPixmap::fromImage(m_photoTemp.image));
    // A frame without width or height leaves nothing to show, so the label is hidden.
    m_photo->setVisible(place.largeur > 0 && place.hauteur > 0);
}

void Playlist::viderPhoto()
{
    // With the flag down, the next layout does not bring the old picture back.
    m_photoAffichee = false;
    m_photoTemp = {};
    m_photo->clear();
    m_photo->hide();
}

void Playlist::viderFichiers()
{
    // Deletes from the end down to row 0. With four rows, rows 3, 2 and 1 go, and the indexes held
    // by the remaining button's connection stay true.
    while (m_fichiers.size() > 1) {
        delete m_fichiers.back();
        delete m_lf.back();
        m_fichiers.pop_back();
        m_lf.pop_back();
        m_chemins.removeLast();
    }
    m_chemins[0].clear();
    m_fichiers[0]->setText(QString());
    m_fichiers[0]->setToolTip(QString());
    m_fichiers[0]->hide();
    m_lf[0]->setText(QString());
    m_lf[0]->hide();
    // With no film shown, Fichiers_Click ignores the buttons.
    m_filmAffiche = 0;
}

void Playlist::ChargerFicFilm(Base &catalogue, qint64 film)
{
    viderFichiers();
    const Sablier sablier;
    const QList<FichierPlaylist> fichiers =
        catalogue.estOuverte() ? LireFichiersFilm(catalogue, film) : QList<FichierPlaylist>();
    // Set after viderFichiers, which resets it to 0.
    m_filmAffiche = film;
    for (int k = 0; k < fichiers.size(); ++k) {
        // Row 0 already exists, so three files take two calls and fill rows 0 to 2.
        if (k > 0)
            ajouterLigne();
        m_chemins[k] = fichiers[k].chemin;
        m_fichiers[size_t(k)]->setToolTip(fichiers[k].chemin);
        // The button's text may be shortened by PlacerFichiers, so accessibility tools get the
        // label and the whole path.
        m_fichiers[size_t(k)]->setAccessibleName(fichiers[k].libelle + QLatin1Char(' ') + fichiers[k].chemin);
        m_lf[size_t(k)]->setText(fichiers[k].libelle);
    }
    if (!fichiers.isEmpty())
        PlacerFichiers();
}

void Playlist::PlacerFichiers()
{
    // Back to the top, so that a new film's first file is in view.
    m_ss->verticalScrollBar()->setValue(0);
    const qint64 largeurSS = TwipsDepuisPixels(m_ss->width());
    const FichiersPlaces places = ::PlacerFichiers(NombreFichiers(), largeurSS);
    m_lf[0]->setText(QStringLiteral("1)"));
    for (int i = 0; i < NombreFichiers(); ++i) {
        QPushButton *bouton = m_fichiers[size_t(i)];
        m_lf[size_t(i)]->setGeometry(EnPixels(places.lignes[i].libelle));
        bouton->setGeometry(EnPixels(places.lignes[i].bouton));
        // A long path is shortened in its middle; the tooltip keeps it whole.
        const int place = std::max(0, bouton->width() - 12);
        bouton->setText(bouton->fontMetrics().elidedText(m_chemins[i], Qt::ElideMiddle, place));
        // Row 0 is there even for a film without files, so it shows only when it holds a path; the
        // later rows exist only because a file needed them.
        const bool visible = i > 0 || !m_chemins[0].trimmed().isEmpty();
        bouton->setVisible(visible);
        m_lf[size_t(i)]->setVisible(visible);
    }
    // The scroll area does not resize its content by itself, so the height set here is what gives
    // the scroll bar its range.
    m_contenuSS->resize(m_ss->viewport()->width(), PixelsDepuisTwips(places.hauteurDefilee));
}

void Playlist::Fichiers_Click(int index)
{
    if (index < 0 || index >= NombreFichiers() || m_filmAffiche == 0)
        return;
    // Goes through lecture() rather than m_lecture, so the player is made if it was not yet.
    lecture().JouerFichier(m_filmAffiche, index);
}

void Playlist::RemovePlaylist()
{
    // The row the dispatcher deleted is that of CleFilmCourant, which the pop-up took
    // from the selected film.
    bool ok = false;
    const qint64 film = Partage::CleFilmCourant().toLongLong(&ok);
    ModelePlaylist *modele = m_liste->modele();
    // An empty or non-numeric key gives -1, as does a film that is not in the list, and nothing is
    // removed.
    const int p = ok ? modele->LigneDeFilm(film) : -1;
    if (p < 0)
        return;
    viderFichiers();
    viderPhoto();
    modele->Retirer(p);
    // The row after the removed one moves up into its place. With five films, removing row 1
    // chooses row 1 again, now the next film; removing row 4 leaves four films and chooses row 3.
    // Removing the only film leaves the page cleared.
    if (p < modele->nombre()) {
        m_liste->choisirLigne(p);
        ListeA_Click();
    } else if (modele->nombre() > 0) {
        m_liste->choisirLigne(modele->nombre() - 1);
        ListeA_Click();
    }
    PlacerFichiers();
    RetaillerListe();
}

void Playlist::Maxim_Click()
{
    // Nothing plays before the player was made.
    if (m_fenetre || !m_lecture || m_lecteur->Fichier().isEmpty())
        return;
    m_principale = window();
    m_fenetre = new FrmFullPlayer(this);
    // Leaving goes through LecturePlaylist rather than closing the window here, so the player's
    // own state can follow; FermerPleinEcran is what closes the window.
    m_fenetre->DefinirSortie([this] { m_lecture->QuitterPleinEcran(); });
    m_fenetre->DefinirMenu([this](const QPoint &global) {
        montrerCommande(QStringLiteral("PLEINECRAN"), true);
        menu(QStringLiteral("ACTIONSPOPUP4"), global);
    });
    // However the dialog finishes, finPleinEcran brings the video widget and the main window back.
    connect(m_fenetre, &QDialog::finished, this, &Playlist::finPleinEcran);
    m_lecture->EntrerPleinEcran();
    // The screen is taken from the main window before that window is hidden.
    m_fenetre->Couvrir(m_principale ? m_principale->screen() : nullptr);
    if (m_principale)
        m_principale->hide();
    m_fenetre->Accueillir(m_videoMedia);
    m_fenetre->show();
    m_fenetre->activateWindow();
}

void Playlist::finPleinEcran()
{
    // The video widget comes back between its strips.
    m_videoMedia->setParent(m_frameVideo);
    m_videoMedia->setGeometry(EnPixels(m_disposition.videoMedia));
    // A widget that has just been given a parent lies above its siblings, so the button is brought
    // back over it.
    m_maxim->raise();
    m_lecture->RetourPleinEcran();
    if (m_principale)
        m_principale->show();
    // Closed from inside one of its own events maybe: it goes once back in the event loop.
    if (m_fenetre)
        m_fenetre->deleteLater();
    // Cleared at once, though the window is deleted later, so that Maxim_Click can open another
    // one meanwhile.
    m_fenetre = nullptr;
}

void Playlist::QuitterPleinEcran()
{
    if (m_lecture)
        m_lecture->QuitterPleinEcran();
}

FrmFullPlayer *Playlist::fenetrePleinEcran() const { return m_fenetre; }

QList<qint64> Playlist::FilmsListe() const
{
    QList<qint64> films;
    for (const FilmPlaylist &f : m_liste->modele()->films())
        films.append(f.numero);
    return films;
}

QStringList Playlist::FichiersDuFilm(qint64 film) const
{
    QStringList chemins;
    Base catalogue = Base::ouvrir(m_programme.catalogue());
    if (catalogue.estOuverte())
        for (const FichierPlaylist &f : LireFichiersFilm(catalogue, film))
            chemins.append(f.chemin);
    return chemins;
}

// Gives the path the player opens. With the box ticked, the path is carried over to the chosen
// volume, the roots of the listed volumes being passed along. Otherwise only the slashes change:
// "C:\Films\a.avi" becomes "C:/Films/a.avi".
QString Playlist::CheminAJouer(const QString &chemin) const
{
    QStringList racines;
    for (int i = 0; i < m_drive1->count(); ++i)
        racines.append(m_drive1->itemData(i).toString());
    const QString racine = m_drive1->currentData().toString();
    if (m_listeDrive->isChecked() && !racine.isEmpty())
        return CheminSurVolume(chemin, racine, racines);
    QString p = chemin;
    return p.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Lets the advance move the selection to the film it plays. Going through ListeA_Click keeps the
// file rows and CleFilmCourant in step; a film no longer in the list changes nothing.
void Playlist::MontrerFilm(qint64 film)
{
    const int ligne = m_liste->modele()->LigneDeFilm(film);
    if (ligne < 0)
        return;
    m_liste->choisirLigne(ligne);
    ListeA_Click();
}

void Playlist::AfficherTitre(const QString &titre) { m_videoTop->setCaption(titre); }

void Playlist::MontrerLecteur(bool visible)
{
    // Not tested for null: the advance that calls this is made only after the video widget.
    m_videoMedia->setVisible(visible);
    m_maxim->setVisible(visible);
}

void Playlist::FermerPleinEcran()
{
    montrerCommande(QStringLiteral("PLEINECRAN"), false);
    // Finishing the dialog runs finPleinEcran, which does the rest of the return.
    if (m_fenetre)
        m_fenetre->done(QDialog::Accepted);
}

void Playlist::SignalerErreur(const QString &texte)
{
    if (m_raccords.message)
        m_raccords.message(texte);
    else
        mMain::MessageSysteme(texte);
}

void Playlist::remplirUnites()
{
    // The box's own choice wins once it has entries; the saved unit serves only for the first
    // filling.
    const QString choisie =
        m_drive1->count() > 0
            ? m_drive1->currentData().toString()
            : m_programme.reglages().lire(kSectionPlaylist, QStringLiteral("Unité"), QStringLiteral("c:"));
    const QSignalBlocker blocage(m_drive1);
    m_drive1->clear();
    // An entry reads like "D:/ [Films]" but carries the bare root as its data; the search below,
    // the saved setting and CheminAJouer all use the data, not the text.
    for (const Volume &v : VolumesMontes())
        m_drive1->addItem(v.nom.isEmpty() ? v.racine : v.racine + QStringLiteral(" [") + v.nom + QLatin1Char(']'),
                          v.racine);
    // A volume that is not there (the default "c:" is none) leaves the first one chosen.
    m_drive1->setCurrentIndex(std::max(0, m_drive1->findData(choisie)));
}

void Playlist::menu(const QString &barre, const QPoint &global)
{
    if (m_raccords.menu) {
        m_raccords.menu(barre, global);
        return;
    }
    // Not run inside the event that asked for it: the command may close the window it came from.
    if (auto *f = qobject_cast<FrmMain *>(window()))
        if (QMenu *m = f->commandes().menu(barre))
            m->popup(global);
}

// Takes the same route as menu: the Raccords function if there is one, else the main window's
// command. The page stays in the main window during full screen, so window() still finds it while
// it is hidden.
void Playlist::montrerCommande(const QString &cle, bool visible)
{
    if (m_raccords.montrerCommande) {
        m_raccords.montrerCommande(cle, visible);
        return;
    }
    if (auto *f = qobject_cast<FrmMain *>(window()))
        if (Commande *c = f->commandes().commande(cle))
            c->setVisible(visible);
}
