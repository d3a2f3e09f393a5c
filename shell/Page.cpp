#include "Page.h"

#include "Apparence.h"
#include "BoutonRuban.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "PolicesCouleurs.h"
#include "Programme.h"
#include "Vb.h"

#include <QGuiApplication>
#include <QScreen>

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
    ModifierFonts2(QStringLiteral("FONT"));
    ModifierFonts2(QStringLiteral("COULEUR"));
    Afficher();
}

void Page::resizeEvent(QResizeEvent *evenement)
{
    QWidget::resizeEvent(evenement);
    dimensionnerFond();
    Disposer();
}
