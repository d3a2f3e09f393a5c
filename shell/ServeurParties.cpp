#include "ServeurParties.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <memory>

namespace {

struct Publication {
    // Kept open: a page written again in its place (renamed over it) leaves the parts of
    // this one whole until the new one is published.
    std::shared_ptr<QFile> fichier;
    DecoupagePage decoupage;
    LiensParties liens;
};

QHash<QString, Publication> &Publications()
{
    static QHash<QString, Publication> publications;
    return publications;
}

QString Adresse(const QString &nom) { return QLatin1String(kSchemaParties) + QStringLiteral(":/") + nom + u'/'; }

class ServeurParties : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob *demande) override
    {
        if (demande->requestMethod() != "GET") {
            demande->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        // "/<page>/<part>"
        const QStringList chemin = demande->requestUrl().path().split(u'/', Qt::SkipEmptyParts);
        bool nombre = false;
        const int partie = chemin.size() == 2 ? chemin[1].toInt(&nombre) : 0;
        const auto publication = chemin.size() == 2 ? Publications().constFind(chemin[0]) : Publications().cend();
        if (!nombre || publication == Publications().cend()) {
            demande->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        const QByteArray octets =
            PartieDePage(*publication->fichier, publication->decoupage, partie, publication->liens);
        if (octets.isEmpty()) {
            demande->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *tampon = new QBuffer(demande);
        tampon->setData(octets);
        // No charset: the views read the program's pages as Windows-1252.
        demande->reply("text/html", tampon);
    }
};

} // namespace

void DeclarerSchemaParties()
{
    if (QWebEngineUrlScheme::schemeByName(kSchemaParties).name() == kSchemaParties)
        return;
    QWebEngineUrlScheme schema(kSchemaParties);
    schema.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Local like a file: a page from the network cannot reach it; its parts may show the
    // local pictures and style sheets their page names.
    schema.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(schema);
}

void InstallerServeurParties(QWebEngineProfile *profil)
{
    if (!profil->urlSchemeHandler(kSchemaParties))
        profil->installUrlSchemeHandler(kSchemaParties, new ServeurParties(profil));
}

void RetirerPageEnParties(const QString &nom) { Publications().remove(nom); }

QUrl PublierPageEnParties(const QString &nom, const QString &chemin, const DecoupagePage &decoupage,
                          const QString &elements)
{
    RetirerPageEnParties(nom);
    auto fichier = std::make_shared<QFile>(chemin);
    if (decoupage.nombreParties() < 2 || !fichier->open(QIODevice::ReadOnly) || fichier->size() != decoupage.taille)
        return {};
    const QUrl base = QUrl::fromLocalFile(QFileInfo(chemin).absoluteFilePath());
    Publications().insert(nom, {fichier, decoupage, {Adresse(nom), QString::fromLatin1(base.toEncoded()), elements}});
    return QUrl(Adresse(nom) + QLatin1Char('1'));
}
