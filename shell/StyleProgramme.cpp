#include "StyleProgramme.h"

#include "Pavonet.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyleOption>
#include <QTextEdit>

namespace {

// The dotted frame just outside a picture button, drawn on its parent; it takes no input.
class CadreFocus : public QWidget {
public:
    explicit CadreFocus(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter peintre(this);
        DessinerCadreFocus(peintre, rect(), palette());
    }
};

// Puts the frame around the picture button that has the keyboard, and keeps it there.
class SuiviFocusBoutons : public QObject {
public:
    explicit SuiviFocusBoutons(QObject *parent) : QObject(parent)
    {
        setObjectName(QStringLiteral("cinelarix-focus-boutons"));
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget *, QWidget *maintenant) { suivre(maintenant); });
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (objet == m_bouton && (evenement->type() == QEvent::Move || evenement->type() == QEvent::Resize ||
                                  evenement->type() == QEvent::Hide || evenement->type() == QEvent::Show))
            placer();
        return false;
    }

private:
    void suivre(QWidget *maintenant)
    {
        if (m_bouton)
            m_bouton->removeEventFilter(this);
        m_bouton = qobject_cast<Tessaro::Pavonet *>(maintenant);
        if (m_bouton && m_bouton->parentWidget()) {
            m_bouton->installEventFilter(this);
            // The frame belongs to the button's parent, and goes with it.
            if (!m_cadre || m_cadre->parentWidget() != m_bouton->parentWidget()) {
                delete m_cadre;
                m_cadre = new CadreFocus(m_bouton->parentWidget());
            }
        }
        placer();
    }

    void placer()
    {
        if (!m_cadre)
            return;
        if (!m_bouton || !m_bouton->isVisible()) {
            m_cadre->hide();
            return;
        }
        m_cadre->setGeometry(m_bouton->geometry().adjusted(-2, -2, 2, 2));
        m_cadre->raise();
        m_cadre->show();
    }

    QPointer<Tessaro::Pavonet> m_bouton;
    QPointer<CadreFocus> m_cadre;
};

bool ListeSansRangeeCourante(const QWidget *widget)
{
    const auto *vue = qobject_cast<const QAbstractItemView *>(widget);
    return vue && !vue->currentIndex().isValid();
}

} // namespace

void DessinerCadreFocus(QPainter &peintre, const QRect &rectangle, const QPalette &palette)
{
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setBrush(Qt::NoBrush);
    peintre.setPen(QPen(palette.color(QPalette::Highlight), 1, Qt::DotLine));
    peintre.drawRect(rectangle.adjusted(0, 0, -1, -1));
    peintre.restore();
}

void MontrerFocusDesBoutons(QApplication &application)
{
    if (!application.findChild<QObject *>(QStringLiteral("cinelarix-focus-boutons"), Qt::FindDirectChildrenOnly))
        new SuiviFocusBoutons(&application);
}

StyleProgramme::StyleProgramme(QStyle *base) : QProxyStyle(base) {}

void StyleProgramme::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // Their frame shows the keyboard: it is drawn again when the keyboard comes or goes.
    if (qobject_cast<QAbstractScrollArea *>(widget))
        widget->installEventFilter(this);
}

void StyleProgramme::unpolish(QWidget *widget)
{
    if (qobject_cast<QAbstractScrollArea *>(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool StyleProgramme::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::FocusIn || evenement->type() == QEvent::FocusOut)
        if (auto *zone = qobject_cast<QAbstractScrollArea *>(objet))
            zone->update();
    return QProxyStyle::eventFilter(objet, evenement);
}

void StyleProgramme::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *peintre,
                                   const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, peintre, widget);
    // A framed text box with the keyboard (not the one inside a drop-down list).
    if (element == PE_PanelLineEdit && (option->state & State_HasFocus) && qobject_cast<const QLineEdit *>(widget) &&
        !qobject_cast<const QComboBox *>(widget->parentWidget()))
        if (const auto *cadre = qstyleoption_cast<const QStyleOptionFrame *>(option); cadre && cadre->lineWidth > 0)
            DessinerCadreFocus(*peintre, option->rect.adjusted(1, 1, -1, -1), option->palette);
}

void StyleProgramme::drawControl(ControlElement element, const QStyleOption *option, QPainter *peintre,
                                 const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, peintre, widget);
    // A box of several lines, or a list with no row to show the keyboard on, framed: the frame
    // is the only part of them the view inside does not cover.
    if (element == CE_ShapedFrame && (option->state & State_HasFocus) &&
        (qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
         ListeSansRangeeCourante(widget)))
        DessinerCadreFocus(*peintre, option->rect, option->palette);
}

void StyleProgramme::drawComplexControl(ComplexControl controle, const QStyleOptionComplex *option, QPainter *peintre,
                                        const QWidget *widget) const
{
    const auto *barre = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (controle != CC_ScrollBar || !barre || option->rect.isEmpty()) {
        QProxyStyle::drawComplexControl(controle, option, peintre, widget);
        return;
    }
    const qreal echelle = peintre->device() ? peintre->device()->devicePixelRatioF() : 1.0;
    // Everything the drawing depends on names the copy.
    const QString cle =
        QStringLiteral("cinelarix-barre-%1x%2-%3-%4-%5-%6-%7-%8-%9")
            .arg(option->rect.width())
            .arg(option->rect.height())
            .arg(QStringLiteral("%1.%2.%3.%4")
                     .arg(barre->minimum)
                     .arg(barre->maximum)
                     .arg(barre->sliderPosition)
                     .arg(barre->sliderValue))
            .arg(QStringLiteral("%1.%2.%3.%4")
                     .arg(barre->pageStep)
                     .arg(barre->singleStep)
                     .arg(int(barre->orientation))
                     .arg(int(barre->upsideDown)))
            .arg(uint(option->state))
            .arg(QStringLiteral("%1.%2").arg(uint(option->subControls)).arg(uint(option->activeSubControls)))
            .arg(int(option->direction))
            .arg(option->palette.cacheKey())
            .arg(echelle);
    QPixmap copie;
    if (!QPixmapCache::find(cle, &copie)) {
        copie = QPixmap((QSizeF(option->rect.size()) * echelle).toSize());
        copie.setDevicePixelRatio(echelle);
        copie.fill(Qt::transparent);
        QStyleOptionSlider origine(*barre);
        origine.rect.moveTopLeft(QPoint(0, 0));
        QPainter p(&copie);
        p.setFont(peintre->font());
        QProxyStyle::drawComplexControl(controle, &origine, &p, widget);
        p.end();
        QPixmapCache::insert(cle, copie);
    }
    peintre->drawPixmap(option->rect.topLeft(), copie);
}
