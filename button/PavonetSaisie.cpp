#include "Pavonet.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>

// Mouse, keyboard, focus and hover. Buttons, keys and shift states reach the
// signals as the codes windows already know (left 1, right 2, middle 4;
// Enter 13, Space 32, arrows 37 to 40; Shift 1, Ctrl 2, Alt 4).

namespace Tessaro {

namespace {

qint16 BoutonVb(Qt::MouseButton bouton)
{
    switch (bouton) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

qint16 BoutonsVb(Qt::MouseButtons boutons)
{
    qint16 code = 0;
    if (boutons & Qt::LeftButton)
        code |= 1;
    if (boutons & Qt::RightButton)
        code |= 2;
    if (boutons & Qt::MiddleButton)
        code |= 4;
    return code;
}

qint16 ShiftVb(Qt::KeyboardModifiers modificateurs)
{
    qint16 code = 0;
    if (modificateurs & Qt::ShiftModifier)
        code |= 1;
    if (modificateurs & Qt::ControlModifier)
        code |= 2;
    if (modificateurs & Qt::AltModifier)
        code |= 4;
    return code;
}

// Key codes; keys without one give 0.
qint16 CodeTouche(const QKeyEvent *e)
{
    const int touche = e->key();
    if ((touche >= Qt::Key_A && touche <= Qt::Key_Z) || (touche >= Qt::Key_0 && touche <= Qt::Key_9))
        return qint16(touche);
    if (touche >= Qt::Key_F1 && touche <= Qt::Key_F24)
        return qint16(112 + touche - Qt::Key_F1);
    switch (touche) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

} // namespace

bool Pavonet::DansFenetre(const QPoint &position) const
{
    return mask().isEmpty() ? rect().contains(position) : mask().contains(position);
}

bool Pavonet::SurImage(const QPoint &position) const
{
    return !m_Picture.isNull() && m_Img.contains(position) && DansFenetre(position);
}

bool Pavonet::SourisDessus(const QPoint &position) const
{
    if (!DansFenetre(position))
        return false;
    // A window lying over the button (a tooltip, a pop-up) counts as outside.
    const QWidget *dessous = QApplication::widgetAt(mapToGlobal(position));
    return !dessous || dessous == this;
}

void Pavonet::Presser(qint16 bouton, qint16 shift, const QPointF &position)
{
    if (!m_Enabled)
        return;
    m_Bouton = bouton;
    if (bouton != 2)
        Redessiner(true);
    emit MouseDown(bouton, shift, float(position.x()), float(position.y()));
}

void Pavonet::Cliquer()
{
    Redessiner(false);
    emit Click();
}

void Pavonet::FinSurvol()
{
    if (!m_SurvolSuivi) {
        // The latch set by a drag back onto the button is released too, or the
        // button would never show its hover again.
        m_Verrou = 0;
        return;
    }
    m_SurvolSuivi = false;
    m_Survol = false;
    m_Verrou = 0;
    Redessiner(false);
    emit MouseOut();
}

void Pavonet::mousePressEvent(QMouseEvent *e)
{
    const qint16 bouton = BoutonVb(e->button());
    if (bouton == 0) {
        e->ignore();
        return;
    }
    const QPoint position = e->position().toPoint();
    if (e->buttons() == e->button()) {
        // A new press: nothing is held over from one whose release never came.
        m_PresseSurImage = false;
        m_PresseSurSurface = false;
    }
    // The picture takes the presses made on it, and every button held with them.
    if (m_PresseSurImage || (!m_PresseSurSurface && SurImage(position))) {
        m_PresseSurImage = true;
        return;
    }
    m_PresseSurSurface = true;
    m_ApresDoubleClic = false;
    Presser(bouton, ShiftVb(e->modifiers()), e->position());
}

void Pavonet::mouseDoubleClickEvent(QMouseEvent *e)
{
    const QPoint position = e->position().toPoint();
    m_ApresDoubleClic = true;
    if (m_Bouton == 1) {
        // The release then comes to the surface, whichever part was double-clicked.
        m_PresseSurImage = false;
        m_PresseSurSurface = true;
        Presser(1, 0, QPointF(0, 0));
    } else if (m_PresseSurImage || (!m_PresseSurSurface && SurImage(position))) {
        m_PresseSurImage = true;
    } else {
        m_PresseSurSurface = true;
    }
}

void Pavonet::mouseReleaseEvent(QMouseEvent *e)
{
    const QPoint position = e->position().toPoint();
    const bool dernier = e->buttons() == Qt::NoButton;
    if (m_PresseSurImage) {
        if (dernier) {
            m_PresseSurImage = false;
            const bool clic = !m_ApresDoubleClic && SurImage(position);
            m_ApresDoubleClic = false;
            if (clic && m_Bouton == 1)
                Cliquer();
        }
        return;
    }
    Redessiner(false);
    emit MouseUp(BoutonVb(e->button()), ShiftVb(e->modifiers()), float(e->position().x()), float(e->position().y()));
    if (!dernier)
        return;
    // A click is a press and a release on the button; the release of a double click makes none.
    const bool clic = m_PresseSurSurface && !m_ApresDoubleClic && DansFenetre(position);
    m_PresseSurSurface = false;
    m_ApresDoubleClic = false;
    if (clic && m_Bouton == 1)
        Cliquer();
}

void Pavonet::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint position = e->position().toPoint();
    if (m_PresseSurImage || (!m_PresseSurSurface && SurImage(position)))
        return;

    const qint16 boutons = BoutonsVb(e->buttons());
    const bool dessus = SourisDessus(position);
    bool signaler = true;
    if (boutons == 0 || boutons == 1) {
        if (dessus) {
            if (m_Verrou == 1) {
                signaler = false;
            } else {
                m_Verrou = 1;
                if (boutons == 0 && !m_Survol) {
                    m_SurvolSuivi = true;
                    m_Survol = true;
                    m_Verrou = 0;
                    Redessiner(false);
                    emit MouseOver();
                } else if (boutons == 1) {
                    m_Survol = true;
                    Redessiner(true);
                    m_Survol = false;
                }
            }
        } else if (m_Verrou == 0) {
            signaler = false;
        } else {
            Redessiner(false);
        }
    }
    if (signaler)
        emit MouseMove(boutons, ShiftVb(e->modifiers()), float(e->position().x()), float(e->position().y()));

    // While a press holds the mouse, the window hears of no leave: the hover ends here.
    if (!dessus && boutons != 0)
        FinSurvol();
}

void Pavonet::leaveEvent(QEvent *e)
{
    QAbstractButton::leaveEvent(e);
    FinSurvol();
}

void Pavonet::focusInEvent(QFocusEvent *e)
{
    QAbstractButton::focusInEvent(e);
    m_Focus = true;
    Redessiner(true);
}

void Pavonet::focusOutEvent(QFocusEvent *e)
{
    QAbstractButton::focusOutEvent(e);
    m_Focus = false;
    Redessiner(false);
}

void Pavonet::keyPressEvent(QKeyEvent *e)
{
    const qint16 code = CodeTouche(e);
    const qint16 shift = ShiftVb(e->modifiers());
    m_Touche = code;
    bool traitee = true;
    if (code == 32 || code == 13) {
        Redessiner(true);
    } else if (code == 37 || code == 39 || code == 38 || code == 40) {
        // Left and right go to the next control, up and down to the previous
        // one, once this key has been handled.
        const bool suivant = code == 37 || code == 39;
        QMetaObject::invokeMethod(
            this, [this, suivant] { focusNextPrevChild(suivant); }, Qt::QueuedConnection);
    } else {
        traitee = false;
    }
    const QPointer<Pavonet> vivant(this);
    emit KeyDown(code, shift);
    if (vivant && !e->text().isEmpty())
        emit KeyPress(qint16(e->text().at(0).unicode()));
    // Other keys go on to the window (Escape, its own shortcuts).
    e->setAccepted(traitee);
}

void Pavonet::keyReleaseEvent(QKeyEvent *e)
{
    // A held key repeats its press only: its release comes once.
    if (e->isAutoRepeat()) {
        e->ignore();
        return;
    }
    const qint16 code = CodeTouche(e);
    const bool traitee = code == 13 || code == 32 || (code >= 37 && code <= 40);
    if ((code == 13 && m_Touche == 13) || (code == 32 && m_Touche == 32)) {
        m_Bouton = 1;
        const QPointer<Pavonet> vivant(this);
        Cliquer();
        if (!vivant)
            return;
    }
    emit KeyUp(code, ShiftVb(e->modifiers()));
    e->setAccepted(traitee);
}

void Pavonet::MajToucheAcces()
{
    // The character after the first "&", or after the first single "&" that
    // follows one doubled "&&".
    QChar touche;
    const QString &c = m_Caption;
    const qsizetype a = c.size() > 1 ? c.indexOf(QLatin1Char('&')) : -1;
    if (a >= 0 && a < c.size() - 1) {
        if (c.at(a + 1) != QLatin1Char('&')) {
            touche = c.at(a + 1);
        } else {
            const qsizetype suivant = c.indexOf(QLatin1Char('&'), a + 2);
            if (suivant >= 0 && suivant < c.size() - 1 && c.at(suivant + 1) != QLatin1Char('&'))
                touche = c.at(suivant + 1);
        }
    }
    setShortcut(touche.isNull() ? QKeySequence()
                                : QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(touche.toUpper().unicode()))));
}

bool Pavonet::event(QEvent *e)
{
    if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent *>(e)->key() == shortcut()) {
        if (!m_Enabled)
            return true;
        // An access key that several controls share moves the focus from one to
        // the next instead of clicking.
        if (static_cast<QShortcutEvent *>(e)->isAmbiguous()) {
            setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        m_Bouton = 1;
        Cliquer();
        return true;
    }
    return QAbstractButton::event(e);
}

void Pavonet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_Image);
    if (!m_Picture.isNull() && !m_Img.isEmpty())
        p.drawPixmap(m_Img, m_Picture);
}

void Pavonet::resizeEvent(QResizeEvent *e)
{
    QAbstractButton::resizeEvent(e);
    LireZone();
    Redessiner(false);
}

void Pavonet::showEvent(QShowEvent *e)
{
    QAbstractButton::showEvent(e);
    Redessiner(false);
}

void Pavonet::changeEvent(QEvent *e)
{
    QAbstractButton::changeEvent(e);
    switch (e->type()) {
    case QEvent::EnabledChange: {
        // QWidget::setEnabled() called directly keeps Enabled in step.
        const bool actif = !testAttribute(Qt::WA_ForceDisabled);
        if (actif != m_Enabled) {
            m_Enabled = actif;
            emit EnabledChanged();
            emit ProprieteModifiee(QStringLiteral("Enabled"));
            Redessiner(false);
        }
        break;
    }
    case QEvent::FontChange: Redessiner(false); break;
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
        SuivreCouleurs();
        Redessiner(false);
        break;
    default: break;
    }
}

} // namespace Tessaro
