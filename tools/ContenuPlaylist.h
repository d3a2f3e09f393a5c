#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class Base;

// What the play list page reads of the catalogue; it never writes it. Window-free.

// One film of the play list.
struct FilmPlaylist {
    qint64 numero = 0;
    QString titre;
    bool operator==(const FilmPlaylist &) const = default;
};

// The item key: "A " and the number with its leading blank ("A  42" for 42).
QString CleFilmPlaylist(qint64 numero);
// The number of a key: the key from its second character on, trimmed.
std::optional<qint64> NumeroFilmPlaylist(const QString &cle);

// The films of the play list that still have their title row, by film number, each once.
// Rows of missing films are skipped and stay in the table. Empty with ok false when the
// catalogue could not be read.
QList<FilmPlaylist> LirePlaylist(Base &catalogue, bool *ok = nullptr);

// One file row of a film: its label ("1)" for the first, then its rank and ")") and its path.
struct FichierPlaylist {
    QString libelle;
    QString chemin;
    bool operator==(const FichierPlaylist &) const = default;
};
// The label of the k-th row (from 0) of rank rang.
QString LibelleFichier(int k, const QVariant &rang);
// The film's files in ascending rank.
QList<FichierPlaylist> LireFichiersFilm(Base &catalogue, qint64 film);

// The two picture paths of a film; nothing when its title row is missing.
struct PhotosFilm {
    QString photo1, photo2;
};
std::optional<PhotosFilm> LirePhotosFilm(Base &catalogue, qint64 film);
