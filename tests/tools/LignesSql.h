#pragma once

#include "Base.h"

#include <QStringList>

// The rows of a query on a catalogue, columns joined by "|", rows by ";".
inline QString LignesSql(const QString &catalogue, const QString &sql)
{
    Base base = Base::ouvrir(catalogue);
    Requete r = base.requete(sql);
    QStringList lignes;
    while (r.suivant()) {
        QStringList colonnes;
        for (int i = 0; i < r.nombreColonnes(); ++i)
            colonnes << r.valeur(i).toString();
        lignes << colonnes.join(QLatin1Char('|'));
    }
    return lignes.join(QLatin1Char(';'));
}
