#include "FenetreHabillee.h"

#include "BoutonRuban.h"
#include "DeplacementFenetre.h"
#include "Panneau3D.h"
#include "PolicesCouleurs.h"
#include "Vb.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// The side strip's picture for each menu style, in style order.
QPixmap imageStyle(int style)
{
    const QColor couleurs[4][2] = {{QColor(0xF6, 0xF6, 0xF3), QColor(0xC8, 0xC5, 0xBC)},
                                   {QColor(0xDD, 0xEB, 0xFB), QColor(0x7A, 0xA3, 0xDC)},
                                   {QColor(0x4B, 0x5D, 0x78), QColor(0x1E, 0x2A, 0x3C)},
                                   {QColor(0xE8, 0xE8, 0xE8), QColor(0xB4, 0xB4, 0xB4)}};
    QPixmap p(25, 8);
    QPainter peintre(&p);
    QLinearGradient g(0, 0, 25, 0);
    g.setColorAt(0, couleurs[style][0]);
    g.setColorAt(1, couleurs[style][1]);
    peintre.fillRect(p.rect(), g);
    return p;
}

} // namespace

FenetreHabillee::FenetreHabillee(const QString &nom, qint64 largeurTw, qint64 hauteurTw, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(nom);
    setModal(true);
    setFixedSize(PixelsDepuisTwips(largeurTw), PixelsDepuisTwips(hauteurTw));
    setAttribute(Qt::WA_DeleteOnClose, false);
    for (int i = 0; i < 9; ++i) {
        m_fond[size_t(i)] = new Panneau3D(this);
        m_fond[size_t(i)]->setObjectName(QStringLiteral("Fond(%1)").arg(i));
    }
    m_coinHaut = new Panneau3D(this);
    m_coinHaut->setObjectName(QStringLiteral("CoinHaut"));
    m_titre1 = new Panneau3D(this);
    m_titre1->setObjectName(QStringLiteral("Titre(1)"));
    m_titre1->setProperty(kCouleurDuCadre, true);
    m_titre1->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    placer(m_titre1, 120, 0, 2000, 360);
    m_fermer = new BoutonRuban(m_coinHaut);
    m_fermer->setObjectName(QStringLiteral("Im_Commande(0)"));
    m_fermer->setAccessibleName(DeclarationLibelles::TexteAffiche(Lib()[76]).trimmed());
    m_fermer->setFocusPolicy(Qt::NoFocus);
    connect(m_fermer, &QAbstractButton::clicked, this, [this] {
        if (m_fermer->Value())
            emit fermetureDemandee();
        m_fermer->setValue(false);
    });
    connect(m_fermer, &BoutonRuban::entree, m_fermer,
            [this] { m_fermer->setPicture(m_fermer->property("survol").value<QPixmap>()); });
    connect(m_fermer, &BoutonRuban::sortie, m_fermer,
            [this] { m_fermer->setPicture(m_fermer->property("normal").value<QPixmap>()); });

    m_pp = new Panneau3D(m_fond[0]);
    m_pp->setObjectName(QStringLiteral("PP"));
    m_pp->hide();
    for (int i = 0; i < 4; ++i) {
        m_ic[size_t(i)] = new Panneau3D(this);
        m_ic[size_t(i)]->setObjectName(QStringLiteral("Ic(%1)").arg(i));
        m_ic[size_t(i)]->setPictureBackground(imageStyle(i));
        m_ic[size_t(i)]->hide();
    }

    auto *deplacement = new DeplacementFenetre(this);
    deplacement->ajouterPoignee(m_titre1);
    deplacement->ajouterPoignee(m_coinHaut);
    connect(this, &FenetreHabillee::fermetureDemandee, this, &QDialog::reject);
}

void FenetreHabillee::preparerBoite(const QColor &fond)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, fond);
    setPalette(p);
    setAutoFillBackground(true);
    aligner(2, Haut);
    aligner(3, Droite);
    aligner(4, Gauche);
    aligner(8, Bas);
}

Panneau3D *FenetreHabillee::ajouterTitre0()
{
    if (!m_titre0) {
        m_titre0 = new Panneau3D(m_fond[0]);
        m_titre0->setObjectName(QStringLiteral("Titre(0)"));
        auto *deplacement = findChild<DeplacementFenetre *>();
        if (deplacement)
            deplacement->ajouterPoignee(m_titre0);
    }
    return m_titre0;
}

qint64 FenetreHabillee::largeurTw() const { return TwipsDepuisPixels(width()); }

qint64 FenetreHabillee::hauteurTw() const { return TwipsDepuisPixels(height()); }

void FenetreHabillee::placer(QWidget *controle, qint64 gauche, qint64 haut, qint64 largeur, qint64 hauteur)
{
    controle->setGeometry(PixelsDepuisTwips(gauche), PixelsDepuisTwips(haut), PixelsDepuisTwips(largeur),
                          PixelsDepuisTwips(hauteur));
}
