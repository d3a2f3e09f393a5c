#include "BureauFactice.h"

#include "Ouverture.h"

#include <QDesktopServices>

BureauFactice::BureauFactice(const QStringList &schemas) : m_schemas(schemas)
{
    for (const QString &schema : m_schemas)
        QDesktopServices::setUrlHandler(schema, this, "ouvrir");
    DefinirBureau([this](const QUrl &url) {
        if (!m_schemas.contains(url.scheme(), Qt::CaseInsensitive))
            return false;
        ouvrir(url);
        return true;
    });
}

BureauFactice::~BureauFactice()
{
    DefinirBureau({});
    for (const QString &schema : m_schemas)
        QDesktopServices::unsetUrlHandler(schema);
}
