#pragma once

#include <QString>
#include <QStringList>

// Every film title of the catalogue in the order the user reads lists (the program's
// French comparison); Null titles are left out. One query. False with the reason
// when the catalogue cannot be read.
bool LireTitresFilms(const QString &cheminCatalogue, QStringList &titres, QString *erreur = nullptr);
