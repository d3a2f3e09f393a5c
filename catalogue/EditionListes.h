#pragma once

#include <QString>
#include <QStringList>

class Base;

// Renaming and deleting the entries of the catalogue page's lists, window-free.
// Each runs in one transaction on the catalogue it is given.

struct ResultatEcriture {
    bool ok = false;    // the entry's own row was written or removed
    QStringList echecs; // statements that failed (skipped, the rest kept)
};

// Writes a new name for entry numero of list index (0 films to 4 media): column 1 of its
// row, the text as typed (MajElement). The types of medium (5) cannot be renamed. Never
// adds a row: an entry that is gone is not brought back.
ResultatEcriture Renommer(Base &base, int index, qint64 numero, const QString &texte);

// Removes entry numero of list index (0 to 4) and what hangs on it: for a film its row in
// every film-keyed table (links, subtitles, extras, files, gallery, play list); for an
// artist its links and its own gallery rows; for a genre or a medium its links.
// Nothing is removed for a type of medium.
ResultatEcriture Supprimer(Base &base, int index, qint64 numero);

// Whether the list of that index can be renamed or deleted from.
bool ListeModifiable(int index);
