/*
 * Holds one picture in memory and paints it, scaled, into a label whose place is worked out in
 * twips. m_imagePhotoScan is the picture shown, turned and saved; m_photoScan1 gives the natural
 * size used for the fitting, so both are set before ajuster runs. A command goes from BoutonScan
 * to a button's latch, then to Boutons_Click, which runs the operation and releases the latch. The
 * hidden buttons hold the enabled state, which synchroniserCommandes copies to the main window. A
 * scan alone answers later, by a signal that reaches recevoirNumerisation.
 */
#include "Scanner.h"

#include "BoutonRuban.h"
#include "Commandes.h"
#include "DispositionScanner.h"
#include "FrmMain.h"
#include "FrmNumerisation.h"
#include "Libelles.h"
#include "Numeriseur.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "Sablier.h"
#include "Vb.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace {

// In twips, taken off the page's height by ReductionHauteur when Partage::TailleZone() is not
// empty.
constexpr qint64 kHauteurSousBarre = 495;

// The fraction is cut off before the conversion: 149.9 twips is converted as 149.
int px(double twips) { return PixelsDepuisTwips(qint64(twips)); }

// The four values are converted separately, so two rectangles that touch in twips may be a pixel
// off on screen.
QRect pixels(const RectTwips &r) { return QRect(px(r.gauche), px(r.haut), px(r.largeur), px(r.hauteur)); }

// The glass under the picture: a pale, slightly lit surface.
QPixmap imageVitre()
{
    QPixmap image(480, 320);
    QPainter p(&image);
    QLinearGradient fond(0, 0, 0, image.height());
    fond.setColorAt(0, QColor(0xF7, 0xF8, 0xFA));
    fond.setColorAt(1, QColor(0xDE, 0xE2, 0xE8));
    // This fill is opaque and covers the whole pixmap, whose content is undefined until then.
    p.fillRect(image.rect(), fond);
    QLinearGradient reflet(0, 0, image.width(), image.height());
    // A diagonal streak: the white rises to alpha 90 at 45 % of the way and is gone at 55 %. Past
    // its last stop the gradient stays clear.
    reflet.setColorAt(0.0, QColor(255, 255, 255, 0));
    reflet.setColorAt(0.45, QColor(255, 255, 255, 90));
    reflet.setColorAt(0.55, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), reflet);
    return image;
}

// The frame around the picture area, open in the middle: thin, since a picture
// fitted to the area may lie over it.
QPixmap imageCadre()
{
    QPixmap image(1200, 800);
    // A new pixmap has undefined content; without this fill the middle would not let the picture
    // area show through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is 3 wide and centred on its path, so an inset of 1.5 keeps the whole stroke inside
    // the image.
    const QRectF tour = QRectF(image.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(QColor(0x6B, 0x74, 0x80), 3));
    p.drawRoundedRect(tour, 6, 6);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 170), 2));
    // 3 further in, this 2-wide line covers 3.5 to 5.5 from the edge, just inside the grey one,
    // which ends at 3.
    p.drawRoundedRect(tour.adjusted(3, 3, -3, -3), 4, 4);
    return image;
}

// The label stretches its image to whatever size Disposer gives it, and lets the mouse through to
// what lies below.
QLabel *decoration(QWidget *parent, const char *nom, const QPixmap &image)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(nom));
    l->setPixmap(image);
    l->setScaledContents(true);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

Scanner::Scanner(Programme &programme, QWidget *parent)
    : Page(programme, parent), m_gaucheP2(kGaucheP2Conception), m_hautP2(kHautP2Conception)
{
    setObjectName(QStringLiteral("Scanner"));
    QWidget *fond = fondCentre();
    // The order of creation is the stacking order: a later child of fond lies above the earlier
    // ones, so PhotoScan covers the glass and both frames, and PbCadre comes on top.
    m_l = new QLabel(fond);
    m_l->setObjectName(QStringLiteral("L"));
    m_l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_p2 = new Panneau3D(fond);
    m_p2->setObjectName(QStringLiteral("P(2)"));
    m_ss = decoration(fond, "SS", imageVitre());
    m_cadreListe2 = decoration(fond, "CadreListe(2)", imageCadre());
    m_cadre = new QLabel(fond);
    m_cadre->setObjectName(QStringLiteral("Cadre"));
    m_cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_cadre->setStyleSheet(QStringLiteral("QLabel#Cadre { border: 1px solid rgba(90, 99, 112, 110); }"));
    m_photoScan = new QLabel(fond);
    m_photoScan->setObjectName(QStringLiteral("PhotoScan"));
    m_photoScan->setAlignment(Qt::AlignCenter);
    m_pbCadre = new QWidget(fond);
    m_pbCadre->setObjectName(QStringLiteral("PbCadre"));
    m_pb = new QWidget(m_pbCadre);
    m_pb->setObjectName(QStringLiteral("Pb"));
    // A plain child widget does not paint its palette's background by itself; without this the red
    // would not show.
    m_pb->setAutoFillBackground(true);
    QPalette rouge = m_pb->palette();
    rouge.setColor(QPalette::Window, Qt::red);
    m_pb->setPalette(rouge);
    m_pb->hide();

    for (int n = 0; n < 7; ++n) {
        auto *b = new BoutonRuban(this);
        b->setObjectName(QStringLiteral("Boutons(%1)").arg(n));
        b->hide();
        connect(b, &QAbstractButton::clicked, this, [this, n] { Boutons_Click(n); });
        m_boutons[size_t(n)] = b;
    }
    // These two come last: they use the panel, the picture label, the bar and the seven buttons
    // made above.
    ChargerLib();
    RechargerFond();
}

void Scanner::ChargerLib()
{
    m_photoScan->setAccessibleName(DeclarationLibelles::TextePropre(u"Image"));
    m_pb->setAccessibleName(DeclarationLibelles::TextePropre(u"Progression"));
    const auto legendes = DeclarationLibelles::Libelles().LibScanner();
    for (int n = 0; n < 7; ++n)
        m_boutons[size_t(n)]->setAccessibleName(legendes[size_t(n)].trimmed());
}

// The scan window is a child of window(), not of this page, and was given *m_numeriseur, which
// goes with the page's members. If it is already closed, the QPointer is null and delete does
// nothing.
Scanner::~Scanner()
{
    // The scan window goes before the device it waits on.
    delete m_fenetreNumerisation;
}

FrmNumerisation *Scanner::FenetreNumerisation() const { return m_fenetreNumerisation; }

// Null for a number outside 0 to 6, which BoutonScan relies on to ignore an unknown command.
BoutonRuban *Scanner::Boutons(int n) const { return n >= 0 && n < 7 ? m_boutons[size_t(n)] : nullptr; }

qint64 Scanner::ReductionHauteur() const { return Partage::TailleZone().isEmpty() ? 0 : kHauteurSousBarre; }

void Scanner::RechargerFond()
{
    Page::RechargerFond();
    m_p2->setBackColor(CouleurDepuisValeur(Partage::CouleurFondPages(), QColor(0xE0, 0xE0, 0xE0)));
}

void Scanner::Disposer()
{
    const TailleTwips t = TaillePage();
    // The height stops at zero: a page of 300 twips less 495 would otherwise give -195. The place
    // of P(2) goes in and comes back, so each layout starts from the result of the one before.
    const DispositionScanner d = DisposerScanner(
        double(t.largeur), double(std::max<qint64>(0, t.hauteur - ReductionHauteur())), m_gaucheP2, m_hautP2);
    m_gaucheP2 = d.P2.gauche;
    m_hautP2 = d.P2.haut;
    m_l->setGeometry(pixels(d.L));
    m_p2->setGeometry(pixels(d.P2));
    m_ss->setGeometry(pixels(d.SS));
    m_cadreListe2->setGeometry(pixels(d.CadreListe2));
    m_cadre->setGeometry(pixels(d.Cadre));
    m_pbCadre->setGeometry(pixels(d.PbCadre));
    // The bar rests at zero width; retourner widens it for the time of a transform.
    m_pb->setGeometry(0, 0, 0, m_pbCadre->height());
    // Must be set before ReafficherPhoto, which fits the picture into this rectangle.
    m_placeCadre = d.Cadre;
    ReafficherPhoto();
}

// Copies the state again on display, since synchroniserCommandes skips the copy while the page's
// window is not a FrmMain.
void Scanner::Afficher() { synchroniserCommandes(); }

void Scanner::BoutonScan(int n)
{
    BoutonRuban *b = Boutons(n);
    // A command never runs for a disabled button, nor while a scan is open.
    if (!b || !b->isEnabled() || m_fenetreNumerisation)
        return;
    // Boutons_Click does nothing for a button whose value is false, so the latch is set first.
    b->setValue(true);
    Boutons_Click(n);
}

// Runs button n's operation while its latch is down, then releases it whether the operation
// succeeded, failed or was cancelled. For a scan the release comes while the window is still open.
void Scanner::Boutons_Click(int n)
{
    BoutonRuban *b = m_boutons[size_t(n)];
    if (!b->Value())
        return;
    switch (n) {
    case 0: NumeriserImage(); break;
    case 1:
        // A cancelled or failed opening leaves the buttons as they were.
        if (OuvrirFichier())
            activerBoutons(true);
        break;
    case 2:
        // A saved picture is no longer shown, so nothing is left to turn or save: only scanning
        // and opening stay enabled.
        if (SauvegarderFichier())
            activerBoutons(false);
        break;
    case 3: Pivoter_90(); break;
    case 4: Pivoter90(); break;
    case 5: FlipHoriz(); break;
    case 6: FlipVert(); break;
    }
    b->setValue(false);
}

void Scanner::activerBoutons(bool tous)
{
    for (int n = 0; n < 7; ++n)
        m_boutons[size_t(n)]->setEnabled(tous || n < 2);
    synchroniserCommandes();
}

// The sub-toolbar's commands follow the hidden buttons.
void Scanner::synchroniserCommandes()
{
    auto *principale = qobject_cast<FrmMain *>(window());
    if (!principale)
        return;
    for (int n = 0; n < 7; ++n)
        if (Commande *c = principale->commandes().commande(QStringLiteral("C:%1").arg(n)))
            c->setEnabled(m_boutons[size_t(n)]->isEnabled());
}

void Scanner::NumeriserImage()
{
    // BoutonScan makes the same test, but this method is public and also reached by a click on the
    // button.
    if (m_fenetreNumerisation)
        return;
    // The device is made at the first scan and kept for the next ones.
    if (!m_numeriseur)
        m_numeriseur = std::make_unique<Numeriseur>();
    // The picture comes straight from the device: the user's clipboard is left alone.
    m_fenetreNumerisation = new FrmNumerisation(*m_numeriseur, m_programme.reglages(), window());
    // Closing deletes the window, which empties the QPointer; that is what allows another scan to
    // start.
    m_fenetreNumerisation->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_fenetreNumerisation, &FrmNumerisation::imageAcquise, this, &Scanner::recevoirNumerisation);
    m_fenetreNumerisation->open();
}

// A null image changes nothing. m_tag and m_nomDialogue are left alone, so a save after a scan
// still starts from the last file used.
void Scanner::recevoirNumerisation(const QImage &image)
{
    if (image.isNull())
        return;
    activerBoutons(true);
    m_photoScan1 = image;
    m_imagePhotoScan = image;
    ajuster(true);
}

bool Scanner::OuvrirFichier()
{
    // Starts in the folder of the last picture opened; with none yet, the empty string makes
    // choisirFichier start in the home folder.
    const QString dossier = m_tag.isEmpty() ? QString() : QFileInfo(m_tag).absolutePath();
    const QString chemin =
        choisirFichier({false, dossier, QString(), FiltreOuverture(DeclarationLibelles::Libelles())});
    // A cancelled dialog changes nothing.
    if (chemin.isEmpty())
        return false;
    ImageLue lue;
    {
        Sablier sablier;
        lue = LireImage(chemin);
    }
    // The fields are set further down, so an unreadable file leaves the previous picture and its
    // path in place.
    if (!lue.ok()) {
        const bool wmf = QFileInfo(chemin).suffix().compare(QLatin1String("wmf"), Qt::CaseInsensitive) == 0;
        mMain::Informer(wmf ? QStringLiteral("Cinelarix ne sait pas lire les images WMF :\n%1").arg(chemin)
                            : QStringLiteral("Le fichier %1 n'a pas pu être lu comme une image.").arg(chemin));
        return false;
    }
    Sablier sablier;
    m_tag = chemin;
    m_nomDialogue = chemin;
    m_photoScan1 = lue.image;
    m_imagePhotoScan = m_photoScan1;
    m_photoScan2 = m_photoScan1;
    // Needs both pictures set above: it measures m_photoScan1 and paints m_imagePhotoScan.
    ReafficherPhoto();
    return true;
}

bool Scanner::SauvegarderFichier()
{
    if (m_imagePhotoScan.isNull())
        return false;
    const PropositionEnregistrement p = ProposerEnregistrement(m_nomDialogue, DeclarationLibelles::Libelles());
    const QString dossier = m_tag.isEmpty() ? QString() : QFileInfo(m_tag).absolutePath();
    const QString chemin = choisirFichier({true, dossier, p.nom, p.filtre});
    if (chemin.isEmpty())
        return false;
    // Kept even if the writing then fails, so the next attempt proposes this name.
    m_nomDialogue = chemin;
    QString raison;
    {
        Sablier sablier;
        m_photoScan2 = m_imagePhotoScan;
        if (EnregistrerImage(m_photoScan2, chemin, &raison)) {
            // Empties the view, so a second save returns at once. m_photoScan1 keeps its picture
            // and m_photoScan2 holds the one just saved.
            m_imagePhotoScan = QImage();
            afficherImage();
            return true;
        }
    }
    // Nothing was written over: the picture stays, to be saved under another name.
    mMain::Informer(raison);
    return false;
}

void Scanner::Pivoter_90() { retourner(Retournement::QuartGauche); }

void Scanner::Pivoter90() { retourner(Retournement::QuartDroite); }

void Scanner::FlipHoriz() { retourner(Retournement::MiroirHorizontal); }

void Scanner::FlipVert() { retourner(Retournement::MiroirVertical); }

void Scanner::retourner(Retournement retournement)
{
    if (m_imagePhotoScan.isNull())
        return;
    Sablier sablier;
    m_pb->setGeometry(0, 0, m_pbCadre->width(), m_pbCadre->height());
    m_pb->show();
    // The transform runs on this thread with no return to the event loop, so the bar must be
    // painted now to be seen at all.
    m_pb->repaint();
    // Starts from the picture shown, so transforms add up: two quarter turns to the left make a
    // half turn.
    m_photoScan1 = m_imagePhotoScan;
    m_photoScan2 = Retourner(m_photoScan1, retournement);
    m_photoScan1 = m_photoScan2;
    // m_photoScan1 also takes the result, because a quarter turn swaps the sides: 1200 × 800
    // becomes 800 × 1200 and must be fitted again.
    m_imagePhotoScan = m_photoScan1;
    m_pb->hide();
    m_pb->resize(0, m_pbCadre->height());
    ReafficherPhoto();
}

void Scanner::ReafficherPhoto() { ajuster(false); }

// A fresh scan has its own fitting; every other picture the shared one.
void Scanner::ajuster(bool numerisation)
{
    // Measured on m_photoScan1, since the picture shown is null after a save.
    const QSize naturelle = TailleNaturelleTwips(m_photoScan1.size());
    // The leading :: reaches the free function; the member of the same name takes no arguments and
    // calls this method.
    m_placePhoto = numerisation
                       ? AjusterNumerisation(m_placeCadre, naturelle.width(), naturelle.height())
                       : ::ReafficherPhoto(m_placeCadre, naturelle.width(), naturelle.height(), kAjustementScanner);
    m_photoScan->setGeometry(pixels(m_placePhoto));
    afficherImage();
}

void Scanner::afficherImage()
{
    const QSize taille = m_photoScan->size();
    if (m_imagePhotoScan.isNull() || taille.isEmpty()) {
        m_photoScan->clear();
        m_photoScan->setAccessibleDescription(QString());
        return;
    }
    // Scaled from the full picture each time, so resizing loses no quality along the way. The
    // proportions were settled by the fitting that sized the label.
    m_photoScan->setPixmap(
        QPixmap::fromImage(m_imagePhotoScan.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_photoScan->setAccessibleDescription(
        QStringLiteral("%1 × %2 points").arg(m_imagePhotoScan.width()).arg(m_imagePhotoScan.height()));
}

QString Scanner::choisirFichier(const DemandeFichier &demande)
{
    if (m_choixFichier)
        return m_choixFichier(demande);
    const QString filtre = FiltreDialogue(demande.filtre);
    QString depart = demande.dossier.isEmpty() ? QDir::homePath() : demande.dossier;
    // An absolute name wins over the folder; a bare one is joined to it, so "vue.jpg" in "/images"
    // starts at "/images/vue.jpg".
    if (!demande.nom.isEmpty())
        depart = QFileInfo(demande.nom).isAbsolute() ? demande.nom : QDir(depart).filePath(demande.nom);
    const auto options = QFileDialog::HideNameFilterDetails;
    const TableLibelles &lib = DeclarationLibelles::Libelles();
    if (demande.enregistrer)
        return QFileDialog::getSaveFileName(window(), lib[300].trimmed(), depart, filtre, nullptr, options);
    // Opened on the widest filter: every picture the program reads is in view.
    QString choisi = filtre.split(QStringLiteral(";;")).constLast();
    return QFileDialog::getOpenFileName(window(), lib[299].trimmed(), depart, filtre, &choisi, options);
}
