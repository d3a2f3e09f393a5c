#pragma once

#include "ExportsListe.h"
#include "ListeFilms.h"

#include <QAbstractTableModel>

#include <optional>

// The preview of the film list: the title column, then one column per ticked box, one row
// per film or title. Rows are filled in one reset; a sort reorders them by the program's
// French comparison of one column's texts.
class ModeleApercu : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeleApercu(QObject *parent = nullptr);

    // The columns after the title, by box, with their headers; rows stay.
    void definirColonnes(const QString &enteteTitre, const QList<int> &boites, const QStringList &entetes);
    // The same columns under new headers (another language); the rows stay.
    void renommerColonnes(const QString &enteteTitre, const QStringList &entetes);
    QList<int> boites() const { return m_boites; }
    QString entete(int colonne) const;

    void remplir(FilmsListe films, GenreListe genre);
    void vider();
    int nombre() const { return int(m_ordre.size()); }
    // The kind the rows were read for; none while empty.
    std::optional<GenreListe> genre() const { return m_genre; }
    // The text of a cell as shown.
    QString texte(int ligne, int colonne) const;
    // The rows in their shown order, for an export of that kind.
    ListeAExporter aExporter(GenreListe genre) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Equal texts keep their order.
    void sort(int colonne, Qt::SortOrder ordre = Qt::AscendingOrder) override;

private:
    const QString &texteFilm(const FilmListe &film, int colonne) const;

    QString m_enteteTitre;
    QList<int> m_boites;
    QStringList m_entetes;
    FilmsListe m_films;
    std::vector<int> m_ordre; // shown row -> index into m_films
    std::optional<GenreListe> m_genre;
};
