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

// Sets column `position` of the row of `table` whose number column equals numero. Texts
// are cut to 255 characters and the empty marker is stored as one blank. With
// ajouterSiAbsent a missing row is added with its number; without it, nothing is written
// and the call fails.
bool MajElement(Base &base, const QString &table, const QString &colonneNumero, qint64 numero, int position,
                const QString &valeur, bool ajouterSiAbsent, QString *erreur = nullptr);

// Writes a new name for entry numero of list index (0 films to 4 media): column 1 of its
// row, the text as typed. The types of medium (5) cannot be renamed. Never adds a row.
ResultatEcriture Renommer(Base &base, int index, qint64 numero, const QString &texte);

// Removes entry numero of list index (0 to 4) and what hangs on it: for a film its row in
// every film-keyed table (links, subtitles, extras, files, gallery, play list); for an
// artist its links and its own gallery rows; for a genre or a medium its links.
// Nothing is removed for a type of medium.
ResultatEcriture Supprimer(Base &base, int index, qint64 numero);

// Whether the list of that index can be renamed or deleted from.
bool ListeModifiable(int index);
