#pragma once

#include <QUrl>
#include <QWebEngineView>

// The web capture page's browser. Web pages run as in any browser but never reach local
// files; the one local page it shows is the page's help, without scripts. Its own context
// menu replaces the browser's: menuDemande gives what was under the pointer.
class NavigateurWeb : public QWebEngineView {
    Q_OBJECT
public:
    explicit NavigateurWeb(QWidget *parent = nullptr);

    // The help page, the only local file it opens.
    void definirPageAide(const QString &chemin);

signals:
    // selection: the selected text; image: the picture under the pointer when its address
    // is http or https, else empty.
    void menuDemande(const QPoint &global, const QString &selection, const QUrl &image);

protected:
    void contextMenuEvent(QContextMenuEvent *evenement) override;
};

// A picture address the photo import takes: http or https only.
bool AdresseImageValide(const QUrl &adresse);
