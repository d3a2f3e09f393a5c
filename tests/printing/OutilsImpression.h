#pragma once

#include "Emplacement.h"

#include <QMetaType>
#include <QTest>

Q_DECLARE_METATYPE(Emplacement)

// Places read as "(left, top, width x height)" in failure messages.
inline char *toString(const Emplacement &e)
{
    return qstrdup(
        QStringLiteral("(%1, %2, %3 x %4)").arg(e.gauche).arg(e.haut).arg(e.largeur).arg(e.hauteur).toUtf8());
}
