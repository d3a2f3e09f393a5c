// The web capture page's form: fields, drops, the browser's context menu, photo import,
// film sheets and export.
#include "WebCreator.h"

#include "AjustementPhoto.h"
#include "BasePerso.h"
#include "Comparaison.h"
#include "DossierProgramme.h"
#include "FicheFilm.h"
#include "ImagesBoutons.h"
#include "ImportFilm.h"
#include "JournalEntree.h"
#include "Libelles.h"
#include "LignesFichiers.h"
#include "ListeDeroulante.h"
#include "Multiligne.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "ServicesImport.h"
#include "Telechargement.h"
#include "Vb.h"
#include "WebCreatorNavigateur.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTimer>

using namespace WebCreatorFormulaire;

namespace {

// Settings section for the last sheet's path and for the field values that SauverChamps() writes
// and restaurerChamps() reads back.
const QString kSection = QStringLiteral("webcreator");
const QString kCleDerniereFiche = QStringLiteral("LastFiche");
// In milliseconds: the wait between the choice of a field in the menu and the paste done by
// Timer1_Timer().
constexpr int kDelaiCollage = 60;

// Gives the label number that etat() shows for a download stage. A value outside the four stages
// gives 148, the number Photo1_Click() also shows when an import fails.
int LibelleEtape(EtapeTelechargement etape)
{
    switch (etape) {
    case EtapeTelechargement::Connexion: return 139; // "Connection en cours."
    case EtapeTelechargement::Demande: return 142;   // "Requête au serveur en cours."
    case EtapeTelechargement::Reception: return 144; // "Réception en cours d'une réponse du serveur."
    case EtapeTelechargement::Termine: return 145;   // "Réception d'une réponse du serveur terminée."
    }
    return 148;
}

// k counts from 0 and the title from 1: k = 0 gives "Photo N°01". The 0 before the number is plain
// text, not padding.
QString TitrePhoto(int k) { return DeclarationLibelles::TextePropre(u"Photo N°0%1").arg(k + 1); }

} // namespace

// Builds the widgets once and fills the maps and arrays the other methods look them up in. Labels
// and fields come first, because the buddy loop reads both maps; the two panels come before
// anything placed in them.
void WebCreator::creerFormulaire()
{
    m_detail = new QFrame(fondCentre());
    m_detail->setObjectName(QStringLiteral("Detail"));
    m_detail->setFrameShape(QFrame::StyledPanel);
    m_detail->setAutoFillBackground(true);
    m_pan = new QFrame(m_detail);
    m_pan->setObjectName(QStringLiteral("Pan"));

    // Labels 3 and 5 are children of the inner panel, as the duration and year fields are below;
    // the others belong to the outer frame.
    for (const auto &[i, cadre] : m_modele.legendes) {
        auto *l = new QLabel(i == 3 || i == 5 ? m_pan : m_detail);
        l->setObjectName(QStringLiteral("L(%1)").arg(i));
        l->setTextFormat(Qt::PlainText);
        m_legendes[i] = l;
    }
    // The story is skipped here because it needs several lines: it gets its own editor,
    // m_histoire, and so is not in m_lignes. Code that loops over m_lignes must handle it apart.
    for (const auto &[i, cadre] : m_modele.saisie) {
        if (i == kChampHistoire)
            continue;
        auto *s = new QLineEdit(i == kChampDuree || i == kChampAnnee ? m_pan : m_detail);
        s->setObjectName(QStringLiteral("Saisie(%1)").arg(i));
        // eventFilter() then sees drops before the line edit does, and the click on the title
        // field that opens the list of sheets.
        s->installEventFilter(this);
        m_lignes[i] = s;
        // A list pasted by the user (a cast, one name a line) keeps one name a line.
        if (ChampDeNoms(i))
            connect(s, &QLineEdit::textEdited, this, [s, i](const QString &texte) {
                // textEdited comes from the user's edits only, so the setText() here does not
                // bring this slot back.
                if (texte.contains(QLatin1Char('\n')) || texte.contains(QLatin1Char('\r')))
                    s->setText(TexteColle(texte, i));
            });
    }
    // The comment comes with sheets of other pages; the form keeps it without showing it.
    auto *infos = new QLineEdit(m_detail);
    infos->setObjectName(QStringLiteral("Saisie(11)"));
    infos->setReadOnly(true);
    infos->hide();
    // In m_lignes like the visible fields, so texte(), definirTexte() and InitAll() reach it too.
    m_lignes[kChampInfos] = infos;
    m_histoire = PreparerMultiligne(new QPlainTextEdit(m_detail));
    m_histoire->setObjectName(QStringLiteral("Saisie(13)"));
    // A scroll area receives its drops on the viewport, not on the editor itself, so the filter
    // goes there; eventFilter() compares with the same object.
    m_histoire->viewport()->installEventFilter(this);
    // at() throws on an unknown number: each entry of kChamps needs its legend and, the story
    // apart, its line made above.
    for (const Champ &c : kChamps)
        m_legendes.at(c.legende)->setBuddy(c.saisie == kChampHistoire ? static_cast<QWidget *>(m_histoire)
                                                                      : m_lignes.at(c.saisie));

    m_listeFilm = new QComboBox(m_detail);
    m_listeFilm->setObjectName(QStringLiteral("ListeFILM"));
    BornerListeDeroulante(m_listeFilm);
    m_listeFilm->hide();
    m_listeFilm->installEventFilter(this);
    // Its pop-up closing, chosen or not, gives the keys back to the title field.
    m_listeFilm->view()->window()->installEventFilter(this);
    // activated comes only from a choice by the user, even of the entry already current. The
    // setCurrentIndex() in eventFilter() therefore loads no sheet.
    connect(m_listeFilm, &QComboBox::activated, this, [this](int i) { ListeFILM_Click(m_listeFilm->itemText(i)); });

    m_f15 = new QFrame(m_detail);
    m_f15->setObjectName(QStringLiteral("F(15)"));
    m_f15->setFrameShape(QFrame::StyledPanel);
    for (int k = 0; k < kNombrePhotos; ++k) {
        auto *cadre = new QFrame(m_f15);
        cadre->setObjectName(QStringLiteral("CPhoto(%1)").arg(k));
        cadre->setFrameShape(QFrame::Panel);
        cadre->setFrameShadow(QFrame::Sunken);
        // The frame takes the drops, not the label inside it: the label is hidden while there is
        // no picture and covers only part of the frame otherwise.
        cadre->setAcceptDrops(true);
        cadre->installEventFilter(this);
        m_cPhoto[size_t(k)] = cadre;
        auto *photo = new QLabel(cadre);
        photo->setObjectName(QStringLiteral("Photo(%1)").arg(k));
        m_photo[size_t(k)] = photo;
    }

    m_valider = new Tessaro::Pavonet(m_pan);
    m_valider->setObjectName(QStringLiteral("Valider"));
    connect(m_valider, &Tessaro::Pavonet::Click, this, &WebCreator::Valider_Click);
    Placer(m_valider, m_modele.valider);
    m_creerFiche = new Tessaro::Pavonet(m_pan);
    m_creerFiche->setObjectName(QStringLiteral("CreerFiche"));
    connect(m_creerFiche, &Tessaro::Pavonet::Click, this, &WebCreator::CreerFicheA);
    Placer(m_creerFiche, m_modele.creerFiche);
    m_ajoutPerso = new QCheckBox(m_pan);
    m_ajoutPerso->setObjectName(QStringLiteral("AjoutPerso"));
    Placer(m_ajoutPerso, m_modele.ajoutPerso);
    // Saved at once at each change. toggled also comes when code changes the state of the box, so
    // a setChecked() that does so writes the settings as well.
    connect(m_ajoutPerso, &QCheckBox::toggled, this, [this](bool coche) {
        Reglages &r = m_programme.reglages();
        r.ecrire(QStringLiteral("Bases"), QStringLiteral("BasePerso"),
                 coche ? QStringLiteral("-1") : QStringLiteral("0"));
        r.enregistrer();
    });

    m_label3 = new QLabel(m_detail);
    m_label3->setObjectName(QStringLiteral("Label(3)"));
    m_label3->setTextFormat(Qt::PlainText);
    m_ss = new LignesFichiers(LignesFichiers::Mode::Choix, m_detail);
    m_label3->setBuddy(m_ss);

    m_timer1.setInterval(kDelaiCollage);
    // Single shot: a second choice made before the delay ends restarts the wait, and only the last
    // field chosen is filled.
    m_timer1.setSingleShot(true);
    connect(&m_timer1, &QTimer::timeout, this, &WebCreator::Timer1_Timer);
}

// Sets the texts that depend on the language. It uses the list, the frames and the menu's actions,
// so creerFormulaire() and creerMenu() must both have run; it only replaces texts and can run
// again.
void WebCreator::nommerFormulaire()
{
    m_listeFilm->setAccessibleName(DeclarationLibelles::TextePropre(u"Fiches de films"));
    for (int k = 0; k < kNombrePhotos; ++k) {
        m_cPhoto[size_t(k)]->setAccessibleName(TitrePhoto(k));
        m_photo[size_t(k)]->setAccessibleName(TitrePhoto(k));
    }
    // The menu of the captured text, in the language in force.
    for (size_t i = 0; i < kChamps.size(); ++i)
        m_modif1[i]->setText(DeclarationLibelles::TextePropre(QString::fromUtf8(kChamps[i].menu)));
    // The number goes in after TextePropre(), which thus receives the same sentence for every
    // photo.
    for (int k = 0; k < kNombrePhotos; ++k)
        m_photo1[size_t(k)]->setText(DeclarationLibelles::RemplacerValeur(
            DeclarationLibelles::TextePropre(u"Importer la photo N°0%1"), QString::number(k + 1)));
}

// Entry i of the menu stands for kChamps[i]: the slot receives this index, while the object name
// carries the entry's own number, "entree". The two need not be equal, so Modif1_Click() must be
// given the index.
void WebCreator::creerMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("Menu"));
    for (size_t i = 0; i < kChamps.size(); ++i) {
        m_modif1[i] = m_menu->addAction(QString::fromUtf8(kChamps[i].menu));
        m_modif1[i]->setObjectName(QStringLiteral("Modif1(%1)").arg(kChamps[i].entree));
        connect(m_modif1[i], &QAction::triggered, this, [this, i] { Modif1_Click(int(i)); });
    }
    m_menu->addSeparator();
    for (int k = 0; k < kNombrePhotos; ++k) {
        m_photo1[size_t(k)] = m_menu->addAction(QStringLiteral("Importer la photo N°0%1").arg(k + 1));
        m_photo1[size_t(k)]->setObjectName(QStringLiteral("Photo1(%1)").arg(k));
        // Disabled until MontrerMenu() finds a picture address the import takes.
        m_photo1[size_t(k)]->setEnabled(false);
        connect(m_photo1[size_t(k)], &QAction::triggered, this, [this, k] { Photo1_Click(k); });
    }
}

// Each palette is copied from its widget and only the text colour is changed, so the other colours
// stay as they were.
void WebCreator::peindreLegendes()
{
    for (const auto &[i, l] : m_legendes) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }
    QPalette p = m_label3->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    m_label3->setPalette(p);
    p = m_ajoutPerso->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    m_ajoutPerso->setPalette(p);
}

void WebCreator::DisposerBoutons()
{
    DisposerBouton(m_valider, ImageExporter());
    DisposerBouton(m_creerFiche, ImageOui());
}

// A number without a field gives an empty string rather than an error; Valider_Click() can thus
// ask for a whole range of numbers.
QString WebCreator::texte(int saisie) const
{
    if (saisie == kChampHistoire)
        return m_histoire->toPlainText();
    const auto it = m_lignes.find(saisie);
    return it == m_lignes.end() ? QString() : it->second->text();
}

// A number without a field is ignored. The cursor goes back to the start so that a long value
// shows its beginning and not its end.
void WebCreator::definirTexte(int saisie, const QString &texte)
{
    if (saisie == kChampHistoire) {
        m_histoire->setPlainText(texte);
        return;
    }
    if (const auto it = m_lignes.find(saisie); it != m_lignes.end()) {
        it->second->setText(texte);
        it->second->setCursorPosition(0);
    }
}

// Empties the fields, the hidden comment included, their tooltips, the story and the pictures. The
// files chosen in m_ss and the personal base box are left as they are.
void WebCreator::InitAll()
{
    for (const auto &[i, s] : m_lignes) {
        s->clear();
        s->setToolTip(QString());
    }
    m_histoire->clear();
    for (int k = 0; k < kNombrePhotos; ++k)
        viderPhoto(k);
}

// The image and the tag are emptied before the display is refreshed: afficherPhoto() reads both,
// and hides the label when the image is null.
void WebCreator::viderPhoto(int k)
{
    m_images[size_t(k)] = QImage();
    m_tags[size_t(k)].clear();
    afficherPhoto(k);
}

// Shows m_images[k] fitted in its frame, with m_tags[k] as the tooltip of both label and frame.
// Call it after any change to either. The label is hidden first, so each early return leaves an
// empty frame and not the previous picture.
void WebCreator::afficherPhoto(int k)
{
    QLabel *photo = m_photo[size_t(k)];
    const QImage &image = m_images[size_t(k)];
    photo->setToolTip(m_tags[size_t(k)]);
    m_cPhoto[size_t(k)]->setToolTip(m_tags[size_t(k)]);
    photo->hide();
    if (image.isNull())
        return;
    const CadreTwips cadre = CadreDe(m_cPhoto[size_t(k)]);
    const QSize naturelle = TailleNaturelleTwips(image.size());
    const RectTwips r = ReafficherPhoto({0, 0, double(cadre.largeur), double(cadre.hauteur)}, naturelle.width(),
                                        naturelle.height(), kAjustementWebCreator);
    // The fitted rectangle is cut to whole twips: a width of 1234.7 is placed as 1234.
    Placer(photo, {qint64(r.gauche), qint64(r.haut), qint64(r.largeur), qint64(r.hauteur)});
    // A very long, thin picture can end up with a side of 0 pixels once placed; there is then
    // nothing to scale, and the label stays hidden.
    if (photo->width() <= 0 || photo->height() <= 0)
        return;
    // Only the pixmap is reduced. m_images keeps the picture as it was read, and that is what the
    // sheet and the export receive. The label already has the fitted size, so the scaling simply
    // fills it.
    photo->setPixmap(QPixmap::fromImage(image.scaled(photo->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    photo->show();
}

// Does three jobs for the watched widgets: takes drops on the fields and photo frames, opens the
// list of sheets on a click in the title field, and hides that list once it is no longer in use.
// Returning true keeps the event from the widget; the other events go on to Page.
bool WebCreator::eventFilter(QObject *objet, QEvent *evenement)
{
    const QEvent::Type type = evenement->type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        // The enter and move events derive from QDropEvent, so one cast serves the three types.
        auto *glisse = static_cast<QDropEvent *>(evenement);
        const QMimeData *donnees = glisse->mimeData();
        int saisie = -1;
        if (m_histoire && objet == m_histoire->viewport())
            saisie = kChampHistoire;
        for (const auto &[i, s] : m_lignes)
            if (objet == s)
                saisie = i;
        int k = -1;
        for (int j = 0; j < kNombrePhotos; ++j)
            if (objet == m_cPhoto[size_t(j)])
                k = j;
        if (saisie < 0 && k < 0)
            return Page::eventFilter(objet, evenement);
        // A field takes text or HTML, a frame takes an image or addresses. What an address leads
        // to is not looked at while dragging: a text file is accepted over a frame, then turned
        // down by DeposerPhoto() at the drop.
        const bool accepte = donnees && (saisie >= 0 ? donnees->hasText() || donnees->hasHtml()
                                                     : donnees->hasImage() || donnees->hasUrls());
        // Ignored but still consumed, so that the widget's own drop code cannot accept what was
        // just refused.
        if (!accepte) {
            glisse->ignore();
            return true;
        }
        // Needed from the enter event on: a drag that is not accepted there brings no drop.
        glisse->acceptProposedAction();
        if (type == QEvent::Drop) {
            if (saisie >= 0)
                DeposerTexte(saisie, *donnees);
            else
                DeposerPhoto(k, *donnees);
        }
        return true;
    }
    const auto titre = m_lignes.find(kChampTitre);
    if (titre != m_lignes.end() && objet == titre->second && type == QEvent::MouseButtonPress) {
        // Read again from the folder at each click, so that sheets created since the last one are
        // offered.
        ChargerListeFiches();
        // No sheet to offer: no list, the click is the field's own and so are the keys.
        if (m_listeFilm->count() == 0)
            return Page::eventFilter(objet, evenement);
        Placer(m_listeFilm, CadreDe(m_lignes.at(kChampTitre)));
        // A title that is no sheet's name gives -1, and the box then shows the placeholder. With a
        // sheet "Alien", the title "Alien" selects it, while "Alie" selects nothing and shows
        // "Alie", so the typed text stays visible under the list.
        m_listeFilm->setCurrentIndex(m_listeFilm->findText(texte(kChampTitre)));
        m_listeFilm->setPlaceholderText(texte(kChampTitre));
        m_listeFilm->show();
        m_listeFilm->raise();
        m_listeFilm->setFocus();
        m_listeFilm->showPopup();
        return true;
    }
    // The event is not consumed: the pop-up goes on closing, and the box is hidden at the next
    // pass of the event loop. With the page as context, the call is dropped if the page is
    // destroyed meanwhile.
    if (titre != m_lignes.end() && objet == m_listeFilm->view()->window() && type == QEvent::Hide) {
        // The list's box would stand over the field and take what is typed next.
        QTimer::singleShot(0, this, [this, champ = titre->second] {
            m_listeFilm->hide();
            champ->setFocus(Qt::PopupFocusReason);
        });
    }
    // The type is tested before the cast, which holds for focus events only. A focus lost to a
    // pop-up, or still within the list, keeps the box open.
    if (objet == m_listeFilm && type == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(evenement)->reason() != Qt::PopupFocusReason && !dansLaListe())
        m_listeFilm->hide();
    return Page::eventFilter(objet, evenement);
}

// No focus widget at all counts as outside the list.
bool WebCreator::dansLaListe() const
{
    // The focus in the list's own pop-up: the list is still in use. Its first opening moves
    // the focus there once more, without the pop-up's reason.
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == m_listeFilm || focus->window() == m_listeFilm->view()->window());
}

// ApresDepot() works out the new content from the present text, the dropped text and the
// "ParamModif" setting, where any number but 0 asks for replacement. The result is written over
// the whole field.
void WebCreator::DeposerTexte(int saisie, const QMimeData &donnees)
{
    const QString depose = TexteDepose(donnees);
    const bool remplacer = Val(m_programme.reglages().lire(QStringLiteral("VuvOduvev"), QStringLiteral("ParamModif"),
                                                           QStringLiteral("0"))) != 0;
    if (depose.isEmpty() && !(donnees.hasText() || donnees.hasHtml()))
        return;
    definirTexte(saisie, ApresDepot(texte(saisie), depose, remplacer, saisie));
}

// Data that gives no image changes nothing. The user is told only when it holds a local file, and
// only about the first one; a web address that gives no image passes in silence.
void WebCreator::DeposerPhoto(int k, const QMimeData &donnees)
{
    const QImage image = ImageDeposee(donnees);
    if (image.isNull()) {
        // A file dropped from the desktop that is no picture: the frame keeps what it had.
        for (const QUrl &url : donnees.urls())
            if (url.isLocalFile()) {
                mMain::Informer(MessagePasUneImage(url.toLocalFile()));
                break;
            }
        return;
    }
    m_images[size_t(k)] = image;
    afficherPhoto(k);
}

// Keeps the selection and the picture's address in members because popup() returns at once: the
// entry is chosen later, and Timer1_Timer() and Photo1_Click() then read them.
void WebCreator::MontrerMenu(const QPoint &global, const QString &selection, const QUrl &image)
{
    m_texteCible = selection;
    m_adressePhoto = image;
    for (QAction *a : m_photo1)
        a->setEnabled(AdresseImageValide(image));
    m_menu->popup(global);
}

// Only notes the target field and starts the timer; Timer1_Timer() does the paste. "entree" is an
// index in kChamps, turned here into a field number.
void WebCreator::Modif1_Click(int entree)
{
    if (entree < 0 || entree >= int(kChamps.size()))
        return;
    m_champCible = kChamps[size_t(entree)].saisie;
    m_timer1.start();
}

// Writes the selection kept by MontrerMenu() into the field noted by Modif1_Click(), replacing its
// content, then reloads the web page. With no selection it returns before the reload too.
void WebCreator::Timer1_Timer()
{
    m_timer1.stop();
    // Nothing selected: the field keeps what the user had.
    if (m_champCible < 0 || m_texteCible.isEmpty())
        return;
    definirTexte(m_champCible, TexteColle(m_texteCible, m_champCible));
    navigateur()->reload();
}

// Downloads the picture kept by MontrerMenu() and puts it in frame k. The address is checked again
// here, whatever the state of the menu entry. On any failure the frame keeps the picture and the
// tag it had.
void WebCreator::Photo1_Click(int k)
{
    if (m_occupe || k < 0 || k >= kNombrePhotos || !AdresseImageValide(m_adressePhoto))
        return;
    // Valider_Click() tests the same flag, so no export starts during an import. The flag and the
    // disabled page are put back only at the end: a return added in between would leave the page
    // unusable.
    m_occupe = true;
    setEnabled(false);
    DemandeTelechargement demande;
    demande.adresse = m_adressePhoto;
    demande.proxy = LireIdentifiantsProxy(m_programme.reglages());
    const ResultatTelechargement r =
        Telecharger(demande, [this](EtapeTelechargement e, qint64, qint64) { etat(LibelleEtape(e)); });

    bool importee = false;
    if (r.reussi()) {
        const QString temp = m_programme.dossier().fichier(QStringLiteral("temp.jpg"));
        QSaveFile fichier(temp);
        // The bytes pass through a file because LireImage() takes a path. QSaveFile puts them
        // under the final name only at commit(), so the reading must follow it; a short write is
        // never committed.
        if (fichier.open(QIODevice::WriteOnly) && fichier.write(r.octets) == r.octets.size() && fichier.commit()) {
            const ImageLue lue = LireImage(temp);
            if (lue.ok()) {
                m_images[size_t(k)] = lue.image;
                // The tag is a path built from the present title and the photo's rank, not the
                // address the picture came from.
                m_tags[size_t(k)] = CheminImageCapture(m_programme.dossier(), texte(kChampTitre), k);
                afficherPhoto(k);
                importee = true;
            }
        }
    } else {
        qCWarning(lcEntree).noquote() << "Photo non importée :" << r.description;
    }
    // 149 for success, 138 for an address the download refuses, 148 for the rest, including bytes
    // that arrived but could not be stored or read as a picture.
    etat(importee ? 149 : r.erreur == ErreurTelechargement::AdresseInvalide ? 138 : 148);
    setEnabled(true);
    m_occupe = false;
    navigateur()->reload();
}

void WebCreator::ChargerListeFiches()
{
    m_listeFilm->clear();
    const QDir dossier(m_programme.dossier().fichier(QStringLiteral("movies")));
    QStringList noms = dossier.entryList({QStringLiteral("*.FILM")}, QDir::Files);
    // Takes off ".FILM", five characters: "Alien.FILM" is listed as "Alien".
    for (QString &nom : noms)
        nom.chop(5);
    TrierTextes(noms);
    m_listeFilm->addItems(noms);
}

// Loads the chosen sheet into the form. The name is trimmed and cleaned before it goes into the
// path; if nothing is left of it, the list closes and the form stays as it was.
void WebCreator::ListeFILM_Click(const QString &nom)
{
    m_listeFilm->hide();
    const QString nomFiche = NettoyerNomFichier(TrimVb(nom));
    if (nomFiche.isEmpty())
        return;
    QString erreur;
    const bool lue = LireFichier(
        m_programme.dossier().fichier(QStringLiteral("movies/") + nomFiche + QStringLiteral(".FILM")), &erreur);
    // LireFichier() has either filled the title from the sheet or left the form empty. In both
    // cases the title field ends up with the name chosen in the list.
    definirTexte(kChampTitre, nom);
    if (!lue)
        boite(erreur, false);
}

// Replaces the whole form with a sheet's content. The form is emptied before the reading, so
// nothing of the previous film mixes with the new one, and a sheet that cannot be read leaves it
// empty. "erreur" is handed to LireFicheFilm().
bool WebCreator::LireFichier(const QString &chemin, QString *erreur)
{
    InitAll();
    const DossierProgramme &dossier = m_programme.dossier();
    const std::optional<ContenuFiche> fiche = LireFicheFilm(dossier, chemin, erreur);
    if (!fiche)
        return false;
    // The pointers lead into "fiche", which lives until the end of the method; the table must not
    // outlast it.
    const std::pair<int, const QString *> valeurs[] = {
        {kChampTitre, &fiche->titre},
        {kChampRealisateurs, &fiche->realisateurs},
        {kChampAnnee, &fiche->annee},
        {kChampPays, &fiche->pays},
        {kChampGenre, &fiche->genre},
        {kChampDuree, &fiche->duree},
        {kChampActeurs, &fiche->acteurs},
        {kChampHistoire, &fiche->histoire},
        {kChampEditeur, &fiche->editeur},
        {kChampTitreOriginal, &fiche->titreOriginal},
        {kChampStandard, &fiche->standard},
        {kChampLangues, &fiche->langues},
        {kChampFormatsCinema, &fiche->formatCinema},
    };
    for (const auto &[i, valeur] : valeurs)
        definirTexte(i, *valeur);
    m_lignes.at(kChampDuree)->setToolTip(fiche->duree);

    // Each picture in its own frame; an empty first frame falls back to the service's cover.
    QStringList couvertures = fiche->couvertures;
    // value(0) gives an empty string on an empty list, where [0] would be out of range. With
    // covers "" and "b.jpg" and a service cover "s.jpg", the list becomes "s.jpg", "b.jpg"; an
    // empty list becomes "s.jpg" alone.
    if (couvertures.value(0).isEmpty())
        if (const QString service = CouvertureDuTitre(dossier, fiche->titre, QLatin1Char('-')); !service.isEmpty()) {
            if (couvertures.isEmpty())
                couvertures << service;
            else
                couvertures[0] = service;
        }
    // Covers beyond the number of frames are left out. An empty or unreadable one leaves its own
    // frame empty without shifting the others or failing the sheet.
    for (int k = 0; k < std::min<int>(kNombrePhotos, int(couvertures.size())); ++k) {
        if (couvertures[k].isEmpty())
            continue;
        const ImageLue lue = LireImage(couvertures[k]);
        if (!lue.ok())
            continue;
        m_images[size_t(k)] = lue.image;
        m_tags[size_t(k)] = couvertures[k];
        afficherPhoto(k);
    }
    return true;
}

// Writes the form and the pictures as a sheet, then brings the form in line with what was written.
// The outcomes are tested in order: an empty title changes nothing, a refusal or a failure only
// updates the title, and a success goes on to the actors, tags and settings.
void WebCreator::CreerFicheA()
{
    ContenuFiche c;
    c.titre = texte(kChampTitre);
    c.realisateurs = texte(kChampRealisateurs);
    c.annee = texte(kChampAnnee);
    c.pays = texte(kChampPays);
    c.genre = texte(kChampGenre);
    c.duree = texte(kChampDuree);
    c.acteurs = texte(kChampActeurs);
    c.histoire = texte(kChampHistoire);
    c.editeur = texte(kChampEditeur);
    c.titreOriginal = texte(kChampTitreOriginal);
    c.standard = texte(kChampStandard);
    c.langues = texte(kChampLangues);
    c.formatCinema = texte(kChampFormatsCinema);

    const TableLibelles &lib = Lib();
    // The function asks the user whether the file it names may be replaced, and hands the answer
    // back to EcrireFicheFilm().
    const EcritureFiche e = EcrireFicheFilm(m_programme.dossier(), c, m_images, [this, &lib](const QString &nom) {
        return boite(DeclarationLibelles::RemplacerValeur(lib[kLibelleFichierExiste], nom) + QLatin1Char('\n') +
                         lib[kLibelleRemplacer],
                     true);
    });
    if (e.etat == EtatFiche::TitreVide) {
        boite(lib[kLibelleSaisirTitre], false);
        return;
    }
    // The title rule shows in the form even when the sheet is not written.
    definirTexte(kChampTitre, e.titre);
    if (e.etat == EtatFiche::Refusee)
        return;
    if (e.etat == EtatFiche::Echec) {
        boite(e.erreur, false);
        return;
    }
    // Takes the actors back from the result, so that the field shows them as the sheet's writing
    // returned them.
    definirTexte(kChampActeurs, e.acteurs);
    for (int k = 0; k < kNombrePhotos; ++k)
        if (!m_images[size_t(k)].isNull()) {
            m_tags[size_t(k)] = CheminImageCapture(m_programme.dossier(), e.titre, k);
            afficherPhoto(k);
        }
    Reglages &r = m_programme.reglages();
    // Remembers the path of the sheet just created, saved at once; refused or failed sheets never
    // get here.
    r.ecrire(kSection, kCleDerniereFiche, e.chemin);
    r.enregistrer();
    QStringList message{DeclarationLibelles::RemplacerValeur(lib[kLibelleFicheCreee], e.nomFiche)};
    // Warnings do not undo the sheet: each follows the confirmation on a line of its own.
    message << e.avertissements;
    boite(message.join(QLatin1Char('\n')), false);
}

// Exports the form to the catalogue and, if the box is ticked, to the personal base. A title made
// only of spaces is refused first. From the moment m_occupe is set, each way out must clear it, or
// later exports and photo imports would be ignored.
void WebCreator::Valider_Click()
{
    if (m_occupe)
        return;
    if (TrimVb(texte(kChampTitre)).isEmpty()) {
        mMain::Informer(Lib()[kLibelleSaisirTitre]);
        return;
    }
    m_occupe = true;
    std::array<QString, FilmTrouve::kNombreChamps> saisie;
    // Field numbers serve as indexes here; a number without a field gives an empty value.
    for (int i = 0; i < FilmTrouve::kNombreChamps; ++i)
        saisie[size_t(i)] = texte(i);
    const FilmTrouve film = FilmDuFormulaire(m_programme.dossier(), saisie, m_images, m_ss->fichiers());
    const ResultatImport import = InsererFilmZone(m_programme.dossier(), film, QString(), PageImport::CaptureWeb);
    if (!import.reussi) {
        mMain::Informer(import.message);
        m_occupe = false;
        return;
    }
    for (const QString &avertissement : import.avertissements)
        qCWarning(lcEntree).noquote() << avertissement;
    // The film is in the catalogue: the pages that list or count films read it when next shown.
    Partage::DefinirListeARecharger(QStringLiteral("webcreator"));
    Partage::DefinirStatsARecharger(true);
    Partage::DefinirPretsARecharger(true);
    Partage::DefinirStatsCalculees(false);
    bool dansPerso = false;
    // A ticked box that is disabled does not count. The copy comes after the catalogue has taken
    // the film: its failure is reported, but the film stays in the catalogue and the final
    // sentence leaves out the personal base.
    if (m_ajoutPerso->isChecked() && m_ajoutPerso->isEnabled()) {
        const ResultatCopie copie = AjouterBasePerso(m_programme.dossier(), film, PageImport::CaptureWeb);
        dansPerso = copie.reussi;
        if (!copie.reussi)
            mMain::Informer(copie.erreur);
    }
    // The page has no message of its own: the status line says the film is in, so that a
    // second press is a choice, not a doubt.
    mMain::AnnoncerEtat(QStringLiteral("Le film « %1 » est ajouté au catalogue (n° %2)%3.")
                            .arg(TrimVb(film.saisie[kChampTitre]))
                            .arg(import.nFilm)
                            .arg(dansPerso ? QStringLiteral(" et à la base personnelle") : QString()));
    m_occupe = false;
}

// Writes the lines that ChampConserve() names and the story, which is not in m_lignes, then saves
// once for all of them.
void WebCreator::SauverChamps()
{
    Reglages &r = m_programme.reglages();
    for (const auto &[i, s] : m_lignes)
        if (ChampConserve(i))
            r.ecrire(kSection, CleChamp(i), s->text());
    r.ecrire(kSection, CleChamp(kChampHistoire), m_histoire->toPlainText());
    r.enregistrer();
}

// Mirror of SauverChamps(): the same test and the same keys, so a change to one needs the other.
// Lines that are not kept are not touched.
void WebCreator::restaurerChamps()
{
    const Reglages &r = m_programme.reglages();
    for (const auto &[i, s] : m_lignes)
        if (ChampConserve(i))
            definirTexte(i, r.lire(kSection, CleChamp(i)));
    definirTexte(kChampHistoire, r.lire(kSection, CleChamp(kChampHistoire)));
}
