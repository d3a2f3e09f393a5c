#include "BureauFactice.h"

#include <QDesktopServices>

BureauFactice::BureauFactice(const QStringList &schemas) : m_schemas(schemas)
{
    for (const QString &schema : m_schemas)
        QDesktopServices::setUrlHandler(schema, this, "ouvrir");
}

BureauFactice::~BureauFactice()
{
    for (const QString &schema : m_schemas)
        QDesktopServices::unsetUrlHandler(schema);
}
