#include "WebCreatorNavigateur.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>

namespace {

class PageNavigateur : public QWebEnginePage {
public:
    explicit PageNavigateur(QObject *parent) : QWebEnginePage(parent)
    {
        QWebEngineSettings *r = settings();
        // Local content is only the help page: it reaches neither files nor the network.
        r->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        r->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        // A page that opens a window shows in the browser itself.
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &demande) {
            if (demande.isUserInitiated() && demande.requestedUrl().scheme() != QLatin1String("file"))
                setUrl(demande.requestedUrl());
        });
    }

    QString m_pageAide;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        Q_UNUSED(type);
        if (url.isLocalFile() || url.scheme() == QLatin1String("file")) {
            if (!isMainFrame || !estPageAide(url))
                return false;
            settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
            return true;
        }
        if (isMainFrame)
            settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
        return true;
    }

private:
    bool estPageAide(const QUrl &url) const
    {
        const QString aide = QFileInfo(m_pageAide).canonicalFilePath();
        return !aide.isEmpty() && QFileInfo(url.toLocalFile()).canonicalFilePath() == aide;
    }
};

} // namespace

NavigateurWeb::NavigateurWeb(QWidget *parent) : QWebEngineView(parent) { setPage(new PageNavigateur(this)); }

void NavigateurWeb::definirPageAide(const QString &chemin)
{
    static_cast<PageNavigateur *>(page())->m_pageAide = chemin;
}

void NavigateurWeb::contextMenuEvent(QContextMenuEvent *evenement)
{
    const QWebEngineContextMenuRequest *demande = lastContextMenuRequest();
    QString selection;
    QUrl image;
    if (demande) {
        selection = demande->selectedText();
        if (demande->mediaType() == QWebEngineContextMenuRequest::MediaTypeImage &&
            AdresseImageValide(demande->mediaUrl()))
            image = demande->mediaUrl();
    }
    evenement->accept();
    emit menuDemande(evenement->globalPos(), selection, image);
}

bool AdresseImageValide(const QUrl &adresse)
{
    const QString schema = adresse.scheme().toLower();
    return adresse.isValid() && !adresse.host().isEmpty() &&
           (schema == QLatin1String("http") || schema == QLatin1String("https"));
}
