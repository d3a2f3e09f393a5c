/*
 * Builds a calendar panel with a title strip and a close button, and reports a chosen day or a
 * wish to close by signal. The panel starts hidden and never hides itself after that: closing it
 * is left to the receiver of the signals. PositionnerCalendrier sets the day shown,
 * HabillerFermeture can be called again when the frame's look changes, and moveEvent keeps the
 * panel inside its parent.
 */
#include "PanelDatePret.h"

#include "Apparence.h"
#include "BoutonRuban.h"
#include "DeplacementFenetre.h"
#include "DispositionPrets.h"
#include "Emprunts.h"
#include "Panneau3D.h"
#include "PolicesCouleurs.h"
#include "Vb.h"

#include <QCalendarWidget>
#include <QKeyEvent>

namespace {
// In twips; at 96 dpi a pixel is 15 twips, which makes this 22 pixels.
constexpr qint64 kHauteurTitrePanel = 330;
}

PanelDatePret::PanelDatePret(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelPret"));
    setFrameShape(QFrame::Box);
    // A child widget paints no background of its own by default, and the page would show through.
    setAutoFillBackground(true);
    resize(PixelsDepuisTwips(kLargeurPanelPret), PixelsDepuisTwips(kHauteurPanelPret));
    const int largeur = width(), hautTitre = PixelsDepuisTwips(kHauteurTitrePanel);

    m_titre = new Panneau3D(this);
    m_titre->setObjectName(QStringLiteral("Titre_PP(14)"));
    m_titre->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    // The title of the frame in force, as every dialog's, whatever the interface colour.
    m_titre->setProperty(kCouleurDuCadre, true);
    // The title leaves a square of its own height at the right for the close button: in a width of
    // 200 with a height of 22, it takes 178.
    m_titre->setGeometry(0, 0, largeur - hautTitre, hautTitre);

    m_fermer = new BoutonRuban(this);
    m_fermer->setObjectName(QStringLiteral("Im_Commande(0)"));
    // Its name, in the language in force, comes with the page's texts.
    m_fermer->setFocusPolicy(Qt::NoFocus);
    m_fermer->setGeometry(largeur - hautTitre, 0, hautTitre, hautTitre);
    connect(m_fermer, &QAbstractButton::clicked, this, [this] {
        // The value is read before the button is released again; a click that leaves it up asks
        // for nothing.
        const bool appuye = m_fermer->Value();
        m_fermer->setValue(false);
        if (appuye)
            emit fermetureDemandee();
    });
    connect(m_fermer, &BoutonRuban::entree, m_fermer,
            [this] { m_fermer->setPicture(Apparence::Cadre().fermer.survol); });
    connect(m_fermer, &BoutonRuban::sortie, m_fermer,
            [this] { m_fermer->setPicture(Apparence::Cadre().fermer.normal); });
    // Needs the title and the button, both created above.
    HabillerFermeture();

    m_calendrier = new QCalendarWidget(this);
    m_calendrier->setObjectName(QStringLiteral("Calendar1"));
    m_calendrier->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendrier->setGeometry(0, hautTitre, largeur, height() - hautTitre);
    // Qt sends clicked for a mouse click and activated for Enter or a double-click, so one
    // double-click can reach choisir by both.
    connect(m_calendrier, &QCalendarWidget::clicked, this, &PanelDatePret::choisir);
    connect(m_calendrier, &QCalendarWidget::activated, this, &PanelDatePret::choisir);

    auto *deplacement = new DeplacementFenetre(this);
    deplacement->ajouterPoignee(m_titre);
    deplacement->ajouterPoignee(this);
    hide();
}

void PanelDatePret::HabillerFermeture()
{
    m_titre->setPictureBackground(Apparence::Cadre().haut);
    m_titre->setForeColor(Apparence::Cadre().couleurTitre);
    m_fermer->setPicture(Apparence::Cadre().fermer.normal);
    m_fermer->setPictureDisabled(Apparence::Cadre().fermer.normal);
    m_fermer->setPictureDn(Apparence::Cadre().fermer.enfonce);
}

void PanelDatePret::PositionnerCalendrier(const QString &texteBoite)
{
    const std::optional<QDate> date = LireTexteDatePret(texteBoite);
    const QDate jour = date.value_or(QDate::currentDate());
    m_calendrier->setSelectedDate(jour);
    // The page is set apart from the date: the user may have turned to another month while the
    // selected day stayed the same.
    m_calendrier->setCurrentPage(jour.year(), jour.month());
}

void PanelDatePret::choisir(const QDate &date)
{
    // A double-click sends a second notice after the panel was closed by the first.
    if (isVisible())
        emit dateChoisie(date);
}

void PanelDatePret::moveEvent(QMoveEvent *evenement)
{
    QFrame::moveEvent(evenement);
    // The position is clamped to the room left: in a page 800 wide, a panel 200 wide dropped at x
    // = 700 goes back to 600. A panel larger than the page stays at 0, which also keeps the
    // clamp's bounds in order.
    const QWidget *page = parentWidget();
    if (!page)
        return;
    // Dragged inside the page only.
    const QPoint dans(std::clamp(x(), 0, std::max(0, page->width() - width())),
                      std::clamp(y(), 0, std::max(0, page->height() - height())));
    // This move calls moveEvent again; the position is then within bounds, so the second pass
    // stops here.
    if (dans != pos())
        move(dans);
}

void PanelDatePret::keyPressEvent(QKeyEvent *evenement)
{
    // Escape is used up here and does not go on to the page.
    if (evenement->key() == Qt::Key_Escape) {
        emit fermetureDemandee();
        return;
    }
    QFrame::keyPressEvent(evenement);
}
