#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Base;

// Renaming and deleting the entries of the catalogue page's lists, window-free.
// Each runs in one transaction on the catalogue it is given.

struct ResultatEcriture {
    bool ok = false;        // the entry's own row was written or removed
    QStringList echecs;     // statements that failed (skipped, the rest kept)
    bool rienEcrit = false; // the whole write was refused: nothing of it reached the file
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

// Another medium than numero that already bears the name nom, compared as the imports find
// a medium by its name (blanks around and letter case aside); nothing when there is none.
std::optional<qint64> AutreSupportNomme(Base &base, qint64 numero, const QString &nom);
// The question asked before a medium takes the name of another one.
QString QuestionSupportHomonyme(const QString &nom);

// Whether the list of that index can be renamed or deleted from.
bool ListeModifiable(int index);
