#include "PanneauDate.h"

#include "AccessibiliteControles.h"
#include "ImagesCatalogue.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

PanneauDate::PanneauDate(QWidget *page)
    : QFrame(page), m_titre(new QLabel(QStringLiteral("Date du prêt"), this)), m_fermer(new QToolButton(this)),
      m_calendrier(new QCalendarWidget(this))
{
    setObjectName(QStringLiteral("PanelPret"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    m_titre->setObjectName(QStringLiteral("Titre_PP(14)"));
    m_titre->setTextFormat(Qt::PlainText);
    m_titre->setAlignment(Qt::AlignCenter);
    QFont gras = m_titre->font();
    gras.setBold(true);
    m_titre->setFont(gras);
    m_titre->setCursor(Qt::SizeAllCursor);
    m_fermer->setObjectName(QStringLiteral("Im_Commande(0)"));
    m_fermer->setIcon(QIcon(ImageSuppression()));
    m_fermer->setAutoRaise(true);
    m_calendrier->setObjectName(QStringLiteral("Calendar1"));
    m_calendrier->setGridVisible(true);

    auto *bandeau = new QHBoxLayout;
    bandeau->addWidget(m_titre, 1);
    bandeau->addWidget(m_fermer);
    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(6, 4, 6, 6);
    colonne->addLayout(bandeau);
    colonne->addWidget(m_calendrier);
    adjustSize();
    hide();

    connect(m_fermer, &QToolButton::clicked, this, &PanneauDate::Fermer);
    const auto choisir = [this](const QDate &date) {
        marquerSelection(true);
        emit dateChoisie(date);
        Fermer();
    };
    connect(m_calendrier, &QCalendarWidget::clicked, this, choisir);
    connect(m_calendrier, &QCalendarWidget::activated, this, choisir);
    // Moving in the calendar marks the day reached.
    connect(m_calendrier, &QCalendarWidget::selectionChanged, this, [this] { marquerSelection(true); });
    m_titre->installEventFilter(this);
    installEventFilter(this);
}

void PanneauDate::marquerSelection(bool oui)
{
    QPalette p = m_calendrier->palette();
    const QPalette normale = m_calendrier->style()->standardPalette();
    p.setColor(QPalette::Highlight, oui ? normale.color(QPalette::Highlight) : normale.color(QPalette::Base));
    p.setColor(QPalette::HighlightedText,
               oui ? normale.color(QPalette::HighlightedText) : normale.color(QPalette::Text));
    m_calendrier->setPalette(p);
}

void PanneauDate::Ouvrir(QWidget *panneauPrincipal, const QDate &date, const QString &tag)
{
    m_panneauPrincipal = panneauPrincipal;
    m_tag = tag;
    m_retour = QApplication::focusWidget();
    adjustSize();
    const QRect zone = panneauPrincipal ? panneauPrincipal->geometry() : parentWidget()->rect();
    move(zone.x() + (zone.width() - width()) / 2, zone.y() + (zone.height() - height()) / 2);
    {
        const QSignalBlocker silence(m_calendrier);
        m_calendrier->setSelectedDate(date.isValid() ? date : QDate::currentDate());
    }
    marquerSelection(date.isValid());
    show();
    raise();
    // The keyboard goes straight to the calendar, and the panel behind is disabled only then,
    // so that it never passes through another control on the way.
    m_calendrier->setFocus();
    if (m_panneauPrincipal)
        m_panneauPrincipal->setEnabled(false);
}

void PanneauDate::Fermer()
{
    if (m_panneauPrincipal)
        m_panneauPrincipal->setEnabled(true);
    // Back to the control that opened it, before the calendar goes.
    if (isVisible() && m_retour && m_retour->isVisible() && m_retour->isEnabled())
        m_retour->setFocus();
    hide();
}

bool PanneauDate::eventFilter(QObject *objet, QEvent *evenement)
{
    // Dragged inside the page, never out of it.
    if (objet != m_titre && objet != this)
        return QFrame::eventFilter(objet, evenement);
    auto *souris = static_cast<QMouseEvent *>(evenement);
    switch (evenement->type()) {
    case QEvent::MouseButtonPress:
        if (souris->button() == Qt::LeftButton) {
            m_glisse = true;
            m_prise = souris->globalPosition().toPoint() - pos();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (m_glisse) {
            QPoint p = souris->globalPosition().toPoint() - m_prise;
            const QRect page = parentWidget()->rect();
            p.setX(std::clamp(p.x(), 0, std::max(0, page.width() - width())));
            p.setY(std::clamp(p.y(), 0, std::max(0, page.height() - height())));
            move(p);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: m_glisse = false; break;
    default: break;
    }
    return QFrame::eventFilter(objet, evenement);
}

void PanneauDate::ChargerLib(const QString &titre, const QString &fermer)
{
    m_titre->setText(titre);
    m_calendrier->setAccessibleName(titre);
    m_fermer->setToolTip(fermer);
    m_fermer->setAccessibleName(fermer);
    NommerCalendrier(*m_calendrier);
}
