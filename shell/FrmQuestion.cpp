#include "FrmQuestion.h"

#include "Habillage.h"
#include "ImagesBoutons.h"
#include "Libelles.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "PolicesCouleurs.h"
#include "Programme.h"
#include "Vb.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace {

constexpr qint64 kLargeur = 5730, kHauteur = 2805;
// The message's place and the buttons' top as designed, for a message of a few lines.
constexpr qint64 kGaucheMessage = 1080, kHautMessage = 240, kLargeurMessage = 4335, kHauteurMessage = 1335;
constexpr qint64 kHautBoutons = 1680;

QPixmap imageMode(bool question)
{
    const QIcon icone = QApplication::style()->standardIcon(question ? QStyle::SP_MessageBoxQuestion
                                                                     : QStyle::SP_MessageBoxInformation);
    return icone.pixmap(PixelsDepuisTwips(480), PixelsDepuisTwips(480));
}

} // namespace

FrmQuestion::FrmQuestion(Programme &programme, std::function<void()> arret, QWidget *parent)
    : FenetreHabillee(QStringLiteral("FrmQuestion"), kLargeur, kHauteur, parent), m_programme(programme),
      m_arret(std::move(arret))
{
    setWindowTitle(QStringLiteral(" Question !"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    preparerBoite(QColor(224, 224, 224));

    QWidget *centre = Fond(0);
    m_bande = new Panneau3D(centre);
    m_bande->setObjectName(QStringLiteral("Ic(1)"));
    m_bande->setPictureBackground(Ic(1)->PictureBackground());
    m_bande->hide();
    m_message = new Panneau3D(centre);
    m_message->setObjectName(QStringLiteral("Message"));
    m_message->setRetourLigne(true);
    placer(m_message, kGaucheMessage, kHautMessage, kLargeurMessage, kHauteurMessage);
    m_icone = new QLabel(centre);
    m_icone->setObjectName(QStringLiteral("Icone"));
    m_icone->setAlignment(Qt::AlignCenter);
    placer(m_icone, 480, 120, 480, 480);
    m_ok = new Tessaro::Pavonet(centre);
    m_ok->setObjectName(QStringLiteral("OK"));
    placer(m_ok, 1200, 1680, 1455, 495);
    m_non = new Tessaro::Pavonet(centre);
    m_non->setObjectName(QStringLiteral("Non"));
    placer(m_non, 3120, 1680, 1455, 495);
    connect(m_ok, &Tessaro::Pavonet::Click, this, &FrmQuestion::OK_Click);
    connect(m_non, &Tessaro::Pavonet::Click, this, [this] {
        hide();
        reject();
    });

    // Load: topmost, at its remembered place, captions, frame, fonts.
    const Reglages &r = programme.reglages();
    const QScreen *ecran = QGuiApplication::primaryScreen();
    const QRect zone = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
    const qint64 gauche = r.lireEntier(QStringLiteral("Question"), QStringLiteral("Left"),
                                       (TwipsDepuisPixels(zone.width()) - kLargeur) / 2, -10000000, 10000000);
    const qint64 haut = r.lireEntier(QStringLiteral("Question"), QStringLiteral("Top"),
                                     (TwipsDepuisPixels(zone.height()) - kHauteur) / 2, -10000000, 10000000);
    QPoint position(PixelsDepuisTwips(gauche), PixelsDepuisTwips(haut));
    // A place saved off every screen comes back onto the nearest one.
    const QScreen *cible = QGuiApplication::screenAt(position + QPoint(width() / 2, height() / 2));
    const QRect disponible = (cible ? cible : ecran) ? (cible ? cible : ecran)->availableGeometry() : zone;
    position.setX(
        std::clamp(position.x(), disponible.left(), std::max(disponible.left(), disponible.right() - width() + 1)));
    position.setY(
        std::clamp(position.y(), disponible.top(), std::max(disponible.top(), disponible.bottom() - height() + 1)));
    move(position);

    const TableLibelles &lib = DeclarationLibelles::Libelles();
    Titre(1)->setCaption(QStringLiteral("  ") + Programme::titre());
    m_ok->setCaption(lib[78]);
    m_non->setCaption(lib[79]);
    mMain::HabillerFenetre(*this);
    m_bande->setGeometry(0, 0, PixelsDepuisTwips(375), Fond(0)->height());
    mMain::AppliquerFontsFenetre(this, QStringLiteral("FONT"), r);
    mMain::AppliquerFontsFenetre(this, QStringLiteral("COULEUR"), r);
    for (Tessaro::Pavonet *b : {m_ok, m_non}) {
        QFont f = b->Font();
        f.setFamily(QStringLiteral("tahoma"));
        b->setFont(f);
    }
    m_bande->show();
    m_message->setAccessibleName(QString());
}

void FrmQuestion::PreparerQuestion()
{
    const QString mode = Partage::ReponseQuestion();
    const bool question = mode == QLatin1String("Q") || mode == QLatin1String("R") || mode == QLatin1String("X");
    m_icone->setPixmap(imageMode(question));
    m_non->setVisible(question);
    const qint64 plus = ajusterAuMessage();
    if (question) {
        placer(m_non, 3120, kHautBoutons + plus, 1455, 495);
        m_ok->setCaption(DeclarationLibelles::Libelles()[78]);
        placer(m_ok, 1200, kHautBoutons + plus, 1455, 495);
    } else {
        m_ok->setCaption(QStringLiteral("OK"));
        placer(m_ok, 2160, kHautBoutons + plus, 1455, 495);
    }
    m_ok->show();
    DisposerBouton(m_ok, ImageOui());
    DisposerBouton(m_non, ImageNon());
    m_icone->update();
    m_message->setAccessibleDescription(m_message->Caption());
    m_ok->setFocus();
}

qint64 FrmQuestion::ajusterAuMessage()
{
    // A message longer than the designed few lines makes the box taller, never cut.
    const int besoin = m_message->HauteurTexte(PixelsDepuisTwips(kLargeurMessage)) + PixelsDepuisTwips(60);
    qint64 plus = std::max<qint64>(0, TwipsDepuisPixels(besoin) - kHauteurMessage);
    const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect disponible = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    plus = std::min(plus, std::max<qint64>(0, TwipsDepuisPixels(disponible.height()) - kHauteur));
    placer(m_message, kGaucheMessage, kHautMessage, kLargeurMessage, kHauteurMessage + plus);
    setFixedSize(PixelsDepuisTwips(kLargeur), PixelsDepuisTwips(kHauteur + plus));
    mMain::HabillerFenetre(*this);
    m_bande->setGeometry(0, 0, PixelsDepuisTwips(375), Fond(0)->height());
    // Grown, it still lies on the screen.
    if (geometry().bottom() > disponible.bottom())
        move(x(), std::max(disponible.top(), disponible.bottom() - height() + 1));
    return plus;
}

void FrmQuestion::OK_Click()
{
    const QString mode = Partage::ReponseQuestion();
    if (mode == QLatin1String("R") || mode == QLatin1String("I")) {
        Partage::DefinirReponseQuestion(QStringLiteral("O"));
        accept();
    } else if (mode == QLatin1String("Q")) {
        // The stop: the box ends with the program, without storing its place.
        m_arretEnCours = true;
        hide();
        if (m_arret)
            m_arret();
        QDialog::done(Accepted);
    }
}

void FrmQuestion::enregistrerPosition()
{
    Reglages &r = m_programme.reglages();
    r.ecrire(QStringLiteral("Question"), QStringLiteral("Left"), QString::number(TwipsDepuisPixels(x())));
    r.ecrire(QStringLiteral("Question"), QStringLiteral("Top"), QString::number(TwipsDepuisPixels(y())));
}

void FrmQuestion::done(int resultat)
{
    if (!m_arretEnCours)
        enregistrerPosition();
    QDialog::done(resultat);
}
