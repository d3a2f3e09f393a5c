#include "ContextePartage.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <optional>

// Qt's own hook for the application-wide shared context, the one Qt WebEngine sets.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

void ReserverContextePartage()
{
    // With a shared context in place, Qt WebEngine makes none at the start. The windows
    // check the attribute before they share their contexts with it.
    if (!QOpenGLContext::globalShareContext())
        qt_gl_set_global_share_context(new QOpenGLContext);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool CreerContextePartage()
{
    QOpenGLContext *contexte = QOpenGLContext::globalShareContext();
    if (!contexte)
        return false;
    if (contexte->isValid())
        return true;
    // Reserved before any screen was known.
    contexte->setScreen(QGuiApplication::primaryScreen());
    return contexte->create();
}

bool ContextePartageLogiciel()
{
    static std::optional<bool> logiciel;
    if (logiciel)
        return *logiciel;
    logiciel = true;
    if (!CreerContextePartage())
        return true;
    QOpenGLContext *contexte = QOpenGLContext::globalShareContext();
    QOffscreenSurface surface(contexte->screen());
    surface.setFormat(contexte->format());
    surface.create();
    if (!surface.isValid() || !contexte->makeCurrent(&surface))
        return true;
    const auto *nom = reinterpret_cast<const char *>(contexte->functions()->glGetString(GL_RENDERER));
    const QByteArray rendu = QByteArray(nom ? nom : "").toLower();
    contexte->doneCurrent();
    logiciel = rendu.isEmpty() || rendu.contains("llvmpipe") || rendu.contains("softpipe") ||
               rendu.contains("swrast") || rendu.contains("software rasterizer");
    return *logiciel;
}
