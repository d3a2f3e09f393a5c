#include "FrmAP.h"

#include "BoutonRuban.h"
#include "Habillage.h"
#include "Libelles.h"
#include "Panneau3D.h"
#include "PolicesCouleurs.h"
#include "Programme.h"
#include "Vb.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QUrl>

namespace {

// The logo: the program's name on a film strip.
QPixmap logo(QSize taille)
{
    QPixmap p(taille);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    const QRectF bande(0, 0, taille.width(), taille.height());
    QLinearGradient g(0, 0, 0, taille.height());
    g.setColorAt(0, QColor(0x2B, 0x2B, 0x2B));
    g.setColorAt(1, QColor(0x0B, 0x0B, 0x0B));
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(g);
    peintre.drawRoundedRect(bande, 4, 4);
    peintre.setBrush(QColor(0xF2, 0xE6, 0xC8));
    const qreal trou = taille.height() / 8.0;
    for (qreal x = trou; x < taille.width() - trou; x += trou * 2.2) {
        peintre.drawRect(QRectF(x, trou * 0.6, trou, trou * 0.8));
        peintre.drawRect(QRectF(x, taille.height() - trou * 1.4, trou, trou * 0.8));
    }
    QFont police(QStringLiteral("DejaVu Serif"));
    police.setBold(true);
    police.setPixelSize(int(taille.height() * 0.5));
    police.setLetterSpacing(QFont::AbsoluteSpacing, taille.height() * 0.08);
    peintre.setFont(police);
    peintre.setPen(QColor(0xF5, 0xC5, 0x42));
    peintre.drawText(bande, Qt::AlignCenter, QStringLiteral("CINELARIX"));
    return p;
}

const QString kSiteParDefaut = QStringLiteral("https://cinelarix.example.org/");

} // namespace

QString FrmAP::AdresseSite(const QString &texte)
{
    // The link opens a web page in the browser, never a file or a program.
    const QUrl url(texte.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (url.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https")) && !url.host().isEmpty())
        return url.toString();
    return kSiteParDefaut;
}

FrmAP::FrmAP(Programme &programme, QWidget *parent) : FenetreHabillee(QStringLiteral("FrmAP"), 6570, 3600, parent)
{
    setWindowTitle(QStringLiteral(" A Propos ..."));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    aligner(3, Droite);
    aligner(4, Gauche);
    aligner(8, Bas);
    m_adresse =
        AdresseSite(programme.reglages().lire(QStringLiteral("Auteur"), QStringLiteral("SiteWeb"), kSiteParDefaut));

    PP()->setParent(this);
    placer(PP(), 90, 360, 375, 4935);
    PP()->show();
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    placer(image, 1080, 430, 4500, 615);
    image->setPixmap(logo(image->size()));
    image->setAccessibleName(Programme::titre());
    auto *cadreLien = new Panneau3D(this);
    cadreLien->setObjectName(QStringLiteral("SSPanel1"));
    // The slogan line wraps onto several lines at its large size: the link panel leaves it room.
    placer(cadreLien, 480, 1320, 6015, 1200);
    cadreLien->setBackColor(QColor(0xEC, 0xEE, 0xF2));
    auto *texteLien = new QLabel(m_adresse, cadreLien);
    texteLien->setTextFormat(Qt::PlainText);
    texteLien->setAlignment(Qt::AlignCenter);
    placer(texteLien, 0, 330, 6015, 400);
    m_lien = new BoutonRuban(cadreLien);
    m_lien->setObjectName(QStringLiteral("Ss"));
    m_lien->setTag(QString(39, QLatin1Char('_')));
    m_lien->setAccessibleName(m_adresse);
    m_lien->setCursor(Qt::PointingHandCursor);
    placer(m_lien, 1740, 700, 2535, 405);
    // A bare link area: no picture, only the underline while the pointer is over it.
    QPixmap transparent(1, 1);
    transparent.fill(Qt::transparent);
    m_lien->setPicture(transparent);
    connect(m_lien, &BoutonRuban::entree, m_lien, [this] { m_lien->setText(m_lien->Tag()); });
    connect(m_lien, &BoutonRuban::sortie, m_lien, [this] { m_lien->setText(QString()); });
    connect(m_lien, &QAbstractButton::clicked, this, [this] {
        m_lien->setValue(false);
        QDesktopServices::openUrl(QUrl(m_adresse));
    });
    Panneau3D *titre0 = ajouterTitre0();
    titre0->setParent(this);
    placer(titre0, 480, 2540, 6015, 1000);
    titre0->setRetourLigne(true);

    // Load.
    mMain::PreparerFenetre(*this, programme.reglages());
    const TableLibelles &lib = DeclarationLibelles::Libelles();
    Titre(1)->setCaption(QStringLiteral("  ") + DeclarationLibelles::TexteAffiche(lib[20]));
    titre0->setCaption(Programme::titre() + QStringLiteral(" :  ") + lib[9]);
    QFont grand = titre0->font();
    grand.setPointSize(14);
    grand.setBold(true);
    titre0->setFont(grand);
    titre0->setBackColor(QColor(0xE0, 0xE0, 0xE0));
    mMain::HabillerFenetre(*this);
    mMain::AppliquerFontsFenetre(this, QStringLiteral("FONT"), programme.reglages());
    mMain::AppliquerFontsFenetre(this, QStringLiteral("COULEUR"), programme.reglages());
    // The slogan at its large size wraps onto several lines, more with a wide font: its panel,
    // and the box when needed, grow so that its last line stays clear of the bottom edge.
    const int marge = PixelsDepuisTwips(120);
    const int besoin = titre0->HauteurTexte(titre0->width()) + 2 * marge;
    if (besoin > titre0->height())
        titre0->resize(titre0->width(), besoin);
    const int hauteur = titre0->geometry().bottom() + 1 + marge + Fond(8)->height();
    if (hauteur > height()) {
        const int plus = hauteur - height();
        setFixedSize(width(), hauteur);
        mMain::HabillerFenetre(*this);
        move(x(), y() - plus / 2);
    }
    Fond(1)->hide();
    for (QWidget *w : {static_cast<QWidget *>(PP()), static_cast<QWidget *>(image), static_cast<QWidget *>(cadreLien),
                       static_cast<QWidget *>(titre0)})
        w->raise();
    CoinHaut()->raise();
}
