#include "Page.h"

#include "Apparence.h"
#include "BoutonRuban.h"
#include "Libelles.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "PolicesCouleurs.h"
#include "Programme.h"
#include "Vb.h"
#include "VueWeb.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <utility>

namespace {

// The panel that says the page is coming (twips).
constexpr qint64 kLargeurAnnonce = 4500, kHauteurAnnonce = 900;

} // namespace

Page::Page(Programme &programme, QWidget *parent)
    : QWidget(parent), m_programme(programme), m_fondCentre(new Panneau3D(this))
{
    m_fondCentre->setObjectName(QStringLiteral("FondCentre"));
    setAutoFillBackground(true);
    dimensionnerFond();
}

Page::TailleTwips Page::TaillePage() const
{
    const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    Partage::Taille taille;
    if (ecran)
        taille = {TwipsDepuisPixels(ecran->size().width()), TwipsDepuisPixels(ecran->size().height())};
    taille = Partage::LireTailleZone(taille);
    return {taille.largeur, taille.hauteur};
}

void Page::dimensionnerFond()
{
    const TailleTwips t = TaillePage();
    m_fondCentre->setGeometry(0, 0, PixelsDepuisTwips(t.largeur),
                              PixelsDepuisTwips(std::max<qint64>(0, t.hauteur - ReductionHauteur())));
}

void Page::ModifierFonts2(const QString &genre) { ModifierFontsPage(this, genre, m_programme.reglages()); }

void Page::RechargerFond()
{
    m_fondCentre->setPictureBackground(Apparence::FondCourant());
    QPalette p = palette();
    p.setColor(QPalette::Window, CouleurDepuisValeur(Partage::CouleurFondPages(), QColor(0xE0, 0xE0, 0xE0)));
    setPalette(p);
}

void Page::ChargerImagesOnglets(int num, const QList<BoutonRuban *> &onglets)
{
    GestionSkins::ChargerImagesOnglet(m_programme.dossier(), num, m_ongletTemp);
    for (BoutonRuban *onglet : onglets) {
        onglet->setPicture(m_ongletTemp.normal);
        onglet->setPictureDisabled(m_ongletTemp.normal);
        onglet->setPictureDn(m_ongletTemp.survol);
        onglet->setPictureDnDisabled(m_ongletTemp.down);
    }
}

void Page::showEvent(QShowEvent *evenement)
{
    QWidget::showEvent(evenement);
    const bool attendre = m_attendMoteur || (m_moteurWeb && !MoteurWebDemarre());
    if (attendre)
        montrerAnnonce();
    ModifierFonts2(QStringLiteral("FONT"));
    ModifierFonts2(QStringLiteral("COULEUR"));
    if (!attendre) {
        Afficher();
        return;
    }
    if (std::exchange(m_attendMoteur, true))
        return;
    DemarrerMoteurWebPuis(m_annonce, this, [this] {
        m_attendMoteur = false;
        m_annonce->hide();
        if (isVisible())
            Afficher();
    });
}

void Page::montrerAnnonce()
{
    if (!m_annonce) {
        // As the pages' loading panels: a dark frame round the background, one line in it.
        m_annonce = new Panneau3D(m_fondCentre);
        m_annonce->setObjectName(QStringLiteral("Annonce"));
        m_annonce->setBackColor(QColor(0x50, 0x5A, 0x6E));
        auto *fond = new Panneau3D(m_annonce);
        fond->setObjectName(QStringLiteral("FondAnnonce"));
        fond->setBackColor(QColor(0xEC, 0xEC, 0xEC));
        fond->setPictureBackground(Apparence::FondCourant());
        fond->setGeometry(PixelsDepuisTwips(30), PixelsDepuisTwips(30), PixelsDepuisTwips(kLargeurAnnonce - 60),
                          PixelsDepuisTwips(kHauteurAnnonce - 60));
        auto *texte = new QLabel(fond);
        texte->setObjectName(QStringLiteral("TexteAnnonce"));
        texte->setTextFormat(Qt::PlainText);
        texte->setAlignment(Qt::AlignCenter);
        texte->setText(DeclarationLibelles::TextePropre(u"Ouverture de la page ..."));
        texte->setGeometry(fond->rect());
        m_annonce->resize(PixelsDepuisTwips(kLargeurAnnonce), PixelsDepuisTwips(kHauteurAnnonce));
    }
    placerAnnonce();
    m_annonce->show();
    m_annonce->raise();
}

void Page::placerAnnonce()
{
    if (m_annonce)
        m_annonce->move((m_fondCentre->width() - m_annonce->width()) / 2,
                        (m_fondCentre->height() - m_annonce->height()) / 2);
}

void Page::resizeEvent(QResizeEvent *evenement)
{
    QWidget::resizeEvent(evenement);
    dimensionnerFond();
    placerAnnonce();
    Disposer();
}
