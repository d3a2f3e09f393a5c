/*
 * Drops the user's input while a wait runs. The first AttenteSansSaisie installs one event filter
 * on the application and a wait cursor, and nested ones only raise g_profondeur; the last to go
 * removes both. The filter asks SaisiePermise, whose objects form a stack headed by g_permise,
 * whether a given input event may still pass.
 */
#include "AttenteSansSaisie.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

namespace {

class FiltreSaisie : public QObject {
public:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // Returning true drops the event before its receiver sees it. Shortcut is dropped without
        // asking SaisiePermise, so a permitted key has to arrive as a key event.
        switch (evenement->type()) {
        // Shortcuts reach their actions as events of their own, not as spontaneous keys.
        case QEvent::Shortcut: return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Close:
            // Only what comes from the window system: the program's own events still pass.
            return evenement->spontaneous() && !SaisiePermise::permet(objet, evenement);
        default: return QObject::eventFilter(objet, evenement);
        }
    }
};

int g_profondeur = 0;
FiltreSaisie *g_filtre = nullptr;
SaisiePermise *g_permise = nullptr;

} // namespace

AttenteSansSaisie::AttenteSansSaisie()
{
    if (g_profondeur++ > 0)
        return;
    if (QCoreApplication *application = QCoreApplication::instance()) {
        g_filtre = new FiltreSaisie;
        application->installEventFilter(g_filtre);
        if (qobject_cast<QGuiApplication *>(application))
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

AttenteSansSaisie::~AttenteSansSaisie()
{
    // Without an application at construction no filter was made, so there is nothing to undo.
    if (--g_profondeur > 0 || !g_filtre)
        return;
    if (QCoreApplication *application = QCoreApplication::instance()) {
        application->removeEventFilter(g_filtre);
        if (qobject_cast<QGuiApplication *>(application))
            QGuiApplication::restoreOverrideCursor();
    }
    delete g_filtre;
    g_filtre = nullptr;
}

void AttenteSansSaisie::attendre()
{
    // QEventLoop forgets a quit() made before exec(), so without m_fini an early quitter() would
    // leave this waiting forever.
    if (!m_fini)
        m_boucle.exec();
}

void AttenteSansSaisie::quitter()
{
    m_fini = true;
    m_boucle.quit();
}

bool AttenteSansSaisie::active() { return g_profondeur > 0; }

SaisiePermise::SaisiePermise(Test test) : m_test(std::move(test)), m_precedente(g_permise) { g_permise = this; }

SaisiePermise::~SaisiePermise()
{
    // Expects destruction in reverse order of creation, since the place is given back only from
    // the top of the stack.
    if (g_permise == this)
        g_permise = m_precedente;
}

bool SaisiePermise::permet(QObject *receveur, QEvent *evenement)
{
    // With no object alive, or with an empty test, nothing is let through.
    return g_permise && g_permise->m_test && g_permise->m_test(receveur, evenement);
}
