#include "VueWeb.h"

#include "ContextePartage.h"
#include "Demarrage.h"
#include "JournalShell.h"
#include "MemoireLibre.h"
#include "Ouverture.h"
#include "ServeurParties.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

namespace {

class PageLocale : public QWebEnginePage {
public:
    PageLocale(const QString &dossierNavigable, QObject *parent) : QWebEnginePage(parent)
    {
        if (!dossierNavigable.isEmpty())
            m_dossierNavigable = QFileInfo(dossierNavigable).canonicalFilePath();
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &demande) {
            // A link opening another window: the same rule as a click, never a new window.
            if (!demande.isUserInitiated())
                return;
            if (estNavigable(demande.requestedUrl()))
                setUrl(demande.requestedUrl());
            else
                ouvrirDehors(demande.requestedUrl());
        });
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        Q_UNUSED(isMainFrame);
        // The program's own loads and reloads, and going back to a page already accepted.
        if (type == NavigationTypeTyped || type == NavigationTypeReload || type == NavigationTypeBackForward)
            return true;
        // An anchor of the page shown.
        if (url.hasFragment() && url.adjusted(QUrl::RemoveFragment) == this->url().adjusted(QUrl::RemoveFragment))
            return true;
        if (estNavigable(url))
            return true;
        if (type == NavigationTypeLinkClicked)
            ouvrirDehors(url);
        return false;
    }

private:
    bool estNavigable(const QUrl &url) const
    {
        // The parts of a large page, from one to another.
        if (url.scheme() == QLatin1String(kSchemaParties))
            return true;
        if (m_dossierNavigable.isEmpty() || !url.isLocalFile())
            return false;
        const QFileInfo page(url.toLocalFile());
        const QString suffixe = page.suffix().toLower();
        return page.isFile() && (suffixe == QLatin1String("htm") || suffixe == QLatin1String("html")) &&
               page.canonicalFilePath().startsWith(m_dossierNavigable + QLatin1Char('/'));
    }

    static void ouvrirDehors(const QUrl &url)
    {
        const QString schema = url.scheme().toLower();
        if (schema == QLatin1String("http") || schema == QLatin1String("https") || schema == QLatin1String("file"))
            OuvrirAvecProgrammeAssocie(url.toString(QUrl::FullyEncoded));
    }

    QString m_dossierNavigable;
};

// A view of the program's pages lets its page go while the user is elsewhere: its display
// process and what the engine holds for it are given back, and the page is read again
// from its address (the history kept) when the view shows again.
class MiseEnVeille : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        auto *vue = static_cast<QWebEngineView *>(objet);
        // Hidden with its page, not by the page itself (which hides it while it loads).
        if (evenement->type() == QEvent::Hide && !vue->isHidden() && !vue->url().isEmpty())
            // Once the view has told its page that it is hidden.
            QMetaObject::invokeMethod(
                this,
                [vue] {
                    if (vue->isVisible())
                        return;
                    vue->page()->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
                    // With it goes what writing its page freed (a catalogue or a report of
                    // tens of megabytes), which the allocator would otherwise keep.
                    RendreMemoireLibre();
                },
                Qt::QueuedConnection);
        else if (evenement->type() == QEvent::Show)
            vue->page()->setLifecycleState(QWebEnginePage::LifecycleState::Active);
        return false;
    }
};

} // namespace

void PreparerBacASableWeb(bool root)
{
    if (!root || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qCWarning(lcShell).noquote() << QStringLiteral(
        "Cinelarix tourne sous le compte root : le bac à sable du moteur web ne peut pas y démarrer, il est "
        "désactivé (QTWEBENGINE_DISABLE_SANDBOX=1). Les pages web s'affichent sans cette protection ; "
        "lancez plutôt le programme sous un compte ordinaire.");
}

namespace {

// The engine's start, in the two long steps that DemarrerMoteurWebPuis spreads over turns of
// the event loop, and the pages waiting for it.
struct EtatMoteur {
    bool graphisme = false, demarre = false, enCours = false;
    QList<QPair<QPointer<QObject>, std::function<void()>>> attentes;
};

EtatMoteur &Moteur()
{
    static EtatMoteur etat;
    return etat;
}

void preparerGraphisme()
{
    if (std::exchange(Moteur().graphisme, true))
        return;
    // A view drawn through OpenGL turns the whole main window into a GL-composited surface
    // for the rest of the session. Where that GL is a software rasteriser, every later
    // repaint of a button or a list then goes through it (tens of times the processor
    // time) and the window keeps its textures: there the views draw with Qt Quick's
    // raster adaptation and the engine's own software compositor, as plain widgets.
    if (ContextePartageLogiciel())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void lancerMoteur()
{
    if (std::exchange(Moteur().demarre, true))
        return;
    DeclarerSchemaParties();
    InstallerServeurParties(QWebEngineProfile::defaultProfile());
}

// Each step on its own turn, the window painting and answering between them.
constexpr int kPauseEtapes = 10; // ms

void etapeMoteur(int etape)
{
    EtatMoteur &m = Moteur();
    if (mMain::ArretEffectue() || QCoreApplication::closingDown()) {
        m.enCours = false;
        m.attentes.clear();
        return;
    }
    switch (etape) {
    case 0:
        mMain::SuivreEtape("moteur-web");
        preparerGraphisme();
        break;
    case 1: lancerMoteur(); break;
    default: {
        m.enCours = false;
        const auto attentes = std::exchange(m.attentes, {});
        for (const auto &[contexte, pret] : attentes)
            if (contexte)
                pret();
        return;
    }
    }
    QTimer::singleShot(kPauseEtapes, qApp, [etape] { etapeMoteur(etape + 1); });
}

// Starts the engine's steps once the widget watched was painted; after a while without a
// paint (a minimised window) they go anyway.
class ApresPeinture : public QObject {
public:
    explicit ApresPeinture(QWidget *annonce) : QObject(annonce)
    {
        annonce->installEventFilter(this);
        QTimer::singleShot(kDelaiSansPeinture, this, &ApresPeinture::lancer);
    }
    // The panel went before it was painted: the engine's steps go on all the same.
    ~ApresPeinture() override
    {
        if (!m_lance)
            QTimer::singleShot(kPauseEtapes, qApp, [] { etapeMoteur(0); });
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // Once the paint under way has reached the screen.
        if (evenement->type() == QEvent::Paint)
            QTimer::singleShot(kPauseEtapes, this, &ApresPeinture::lancer);
        return QObject::eventFilter(objet, evenement);
    }

private:
    static constexpr int kDelaiSansPeinture = 1000; // ms

    void lancer()
    {
        if (std::exchange(m_lance, true))
            return;
        parent()->removeEventFilter(this);
        etapeMoteur(0);
        deleteLater();
    }

    bool m_lance = false;
};

} // namespace

void DemarrerMoteurWeb()
{
    preparerGraphisme();
    lancerMoteur();
}

bool MoteurWebDemarre() { return Moteur().demarre; }

void DemarrerMoteurWebPuis(QWidget *annonce, QObject *contexte, std::function<void()> pret)
{
    EtatMoteur &m = Moteur();
    if (m.demarre && !m.enCours) {
        pret();
        return;
    }
    m.attentes.append({contexte, std::move(pret)});
    if (std::exchange(m.enCours, true))
        return;
    if (annonce)
        new ApresPeinture(annonce);
    else
        QTimer::singleShot(0, qApp, [] { etapeMoteur(0); });
}

QWebEngineView *NouvelleVueWeb(QWidget *parent, const QString &dossierNavigable)
{
    DemarrerMoteurWeb();
    auto *vue = new QWebEngineView(parent);
    PreparerVueWeb(vue, dossierNavigable);
    return vue;
}

void PreparerVueWeb(QWebEngineView *vue, const QString &dossierNavigable)
{
    auto *page = new PageLocale(dossierNavigable, vue);
    QWebEngineSettings *reglages = page->settings();
    reglages->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    // A local page then loads nothing from the network, whatever a template or a value names.
    reglages->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // LocalContentCanAccessFileUrls stays on: without it a local page loses its own style
    // sheet and pictures (the covers). With no script, the page can read nothing with it.
    reglages->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    vue->setPage(page);
    vue->installEventFilter(new MiseEnVeille(vue));
}

namespace {

void Montrer(QWebEngineView *vue, const QUrl &url)
{
    if (vue->url() == url)
        vue->page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    else
        vue->setUrl(url);
}

} // namespace

void AfficherPageLocale(QWebEngineView *vue, const QString &chemin)
{
    Montrer(vue, QUrl::fromLocalFile(QFileInfo(chemin).absoluteFilePath()));
}

void AfficherPageEnParties(QWebEngineView *vue, const QString &nom, const QString &chemin,
                           const DecoupagePage &decoupage, const QString &elements)
{
    const QUrl partie = PublierPageEnParties(nom, chemin, decoupage, elements);
    if (partie.isEmpty())
        AfficherPageLocale(vue, chemin);
    else
        Montrer(vue, partie);
}

void MontrerApresChargement(QWebEngineView *vue, QWidget *panneau, QProgressBar *barre, std::function<bool()> occupe,
                            std::function<void()> arret)
{
    QObject::connect(vue->page(), &QWebEnginePage::loadingChanged, panneau,
                     [vue, panneau, occupe](const QWebEngineLoadingInfo &info) {
                         if (occupe() || (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus &&
                                          info.status() != QWebEngineLoadingInfo::LoadFailedStatus))
                             return;
                         panneau->hide();
                         vue->show();
                     });
    QObject::connect(vue->page(), &QWebEnginePage::renderProcessTerminated, panneau,
                     [vue, panneau, arret](QWebEnginePage::RenderProcessTerminationStatus statut) {
                         if (statut == QWebEnginePage::NormalTerminationStatus)
                             return;
                         panneau->hide();
                         vue->show();
                         arret();
                     });
    QObject::connect(vue, &QWebEngineView::loadProgress, barre, [panneau, barre, occupe](int progression) {
        if (!occupe() && panneau->isVisible())
            barre->setValue(progression);
    });
}
