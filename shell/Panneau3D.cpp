/*
 * Paints a panel in layers and describes it to screen readers. The setters store a value and ask
 * for a repaint, and paintEvent reads them all; the text colour has no field and lives in the
 * palette. Drawing and measuring share zoneTexte, optionTexte and kMarge, so a change to the
 * margin or the wrapping must reach both, or HauteurTexte and CaptionCoupee would no longer match
 * what is painted.
 */
#include "Panneau3D.h"

#include "AccessibiliteControles.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// Room kept between the caption and the panel's sides.
constexpr int kMarge = 4;

// What a screen reader reads of a panel: its caption as a label (a message, a title
// strip), or as the name of the controls it holds; a bare panel is only a container.
class PanneauAccessible : public QAccessibleWidget {
public:
    explicit PanneauAccessible(Panneau3D *panneau) : QAccessibleWidget(panneau, QAccessible::Client) {}

    // Worked out at each query, because the caption and the children can change after the
    // interface is built; the role given to the base constructor is not the one reported.
    QAccessible::Role role() const override
    {
        const auto *panneau = static_cast<const Panneau3D *>(widget());
        if (panneau->Caption().trimmed().isEmpty())
            return QAccessible::Client;
        const bool controles = panneau->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
        return controles ? QAccessible::Grouping : QAccessible::StaticText;
    }
};

// Qt tries the class names of an object from the most derived upwards, so a subclass gets here too
// under its base's name. A null result lets Qt go on looking; an interface returned belongs to Qt.
QAccessibleInterface *fabriquePanneau(const QString &classe, QObject *objet)
{
    if (classe == QLatin1String("Panneau3D") && objet && objet->isWidgetType())
        return new PanneauAccessible(static_cast<Panneau3D *>(objet));
    return nullptr;
}

} // namespace

Panneau3D::Panneau3D(QWidget *parent) : QWidget(parent)
{
    InstallerFabriqueUneFois(fabriquePanneau);
    // The panel may leave pixels unpainted when it has no colour or picture, so Qt must still draw
    // what lies behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Panneau3D::setCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    // Replaces any accessible name given to the panel earlier.
    setAccessibleName(caption);
    update();
}

void Panneau3D::setPictureBackground(const QPixmap &fond)
{
    m_fond = fond;
    update();
}

void Panneau3D::setPicture(const QPixmap &image)
{
    m_image = image;
    update();
}

void Panneau3D::setBackColor(const QColor &couleur)
{
    m_couleurFond = couleur;
    update();
}

QColor Panneau3D::ForeColor() const { return palette().color(QPalette::WindowText); }

void Panneau3D::setForeColor(const QColor &couleur)
{
    // Changes one role and keeps the rest of the palette. setPalette repaints by itself, and child
    // widgets without a colour of their own inherit this one.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, couleur);
    setPalette(p);
}

void Panneau3D::setAlignementTexte(Qt::Alignment alignement)
{
    m_alignement = alignement;
    update();
}

void Panneau3D::setRetourLigne(bool oui)
{
    m_retourLigne = oui;
    update();
}

void Panneau3D::setElision(Qt::TextElideMode elision)
{
    m_elision = elision;
    update();
}

QRect Panneau3D::zoneTexte() const { return rect().adjusted(kMarge, 0, -kMarge, 0); }

bool Panneau3D::CaptionCoupee() const
{
    // A wrapped caption does not count as cut. A panel 108 pixels wide leaves 100 for the text: a
    // caption of 100 fits, one of 101 is cut.
    return !m_retourLigne && fontMetrics().horizontalAdvance(m_caption) > zoneTexte().width();
}

void Panneau3D::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    // An invalid colour, the initial value, means no fill. The order matters from here on, as each
    // layer covers the one before.
    if (m_couleurFond.isValid())
        peintre.fillRect(rect(), m_couleurFond);
    if (!m_fond.isNull())
        peintre.drawTiledPixmap(rect(), m_fond);
    if (!m_image.isNull())
        peintre.drawPixmap(0, 0, m_image);
    if (!m_caption.isEmpty()) {
        peintre.setPen(ForeColor());
        const QRect zone = zoneTexte();
        // Elision applies to the single-line branch alone; a wrapped caption is given to the
        // painter whole.
        if (m_retourLigne)
            peintre.drawText(QRectF(zone), m_caption, optionTexte());
        else
            peintre.drawText(zone, int(m_alignement) | Qt::TextSingleLine,
                             m_elision == Qt::ElideNone
                                 ? m_caption
                                 : fontMetrics().elidedText(m_caption, m_elision, zone.width(), Qt::TextSingleLine));
    }
}

QTextOption Panneau3D::optionTexte() const
{
    QTextOption option(m_alignement);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

int Panneau3D::HauteurTexte(int largeur) const
{
    // Laid out line by line as the painter lays out a wrapped text.
    QString texte = m_caption;
    // A text layout breaks lines at the line separator and not at '\n'; without this, a caption of
    // several lines would measure too short.
    texte.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout mise(texte, font());
    mise.setTextOption(optionTexte());
    const qreal interligne = QFontMetricsF(font()).leading();
    qreal hauteur = 0;
    mise.beginLayout();
    for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
        // The same width as zoneTexte, 92 for a panel of 100, held to at least 1 pixel when the
        // margins take up the whole panel.
        ligne.setLineWidth(std::max(1, largeur - 2 * kMarge));
        // The leading goes between lines, not before the first: three lines of 15 with a leading
        // of 2 make 49. A negative leading counts as 0.
        if (hauteur > 0)
            hauteur += std::max<qreal>(0, interligne);
        hauteur += ligne.height();
    }
    mise.endLayout();
    // Rounded up, so that a fraction of a pixel does not clip the last line.
    return int(std::ceil(hauteur));
}

void Panneau3D::mousePressEvent(QMouseEvent *evenement)
{
    // The event lives just for this call, so a receiver must use it at once. The base handler then
    // ignores it, which passes the press on to the parent even if a receiver accepted it.
    emit appuiSouris(evenement);
    QWidget::mousePressEvent(evenement);
}

Panneau3D *Bandeau(QWidget *parent, const QString &nom)
{
    auto *p = new Panneau3D(parent);
    p->setObjectName(nom);
    p->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    p->setForeColor(Qt::white);
    return p;
}
