#pragma once

#include "BasesReference.h"

#include <QAbstractListModel>
#include <QList>

// The result list of a reference-base search: one row per film found, its text the
// title, its key the base's prefix and the film's number ("A  12"), and a check box
// that chooses the films of the next export.
class ModeleResultats : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Replaces every row in one reset; rows start unticked.
    void remplir(const QList<FilmResultat> &films);
    void vider() { remplir({}); }

    QString cle(int ligne) const;
    QString texte(int ligne) const;
    bool estCoche(int ligne) const;
    void definirCoche(int ligne, bool coche);
    int nombreCoches() const;
    // The film of this row was copied into the personal base by an export whose import
    // then failed: exporting it again must not copy it a second time.
    bool estCopieEnPerso(int ligne) const;
    void marquerCopieEnPerso(int ligne);
    void retirer(int ligne);

private:
    struct Ligne {
        FilmResultat film;
        bool coche = false;
        bool copieEnPerso = false;
    };
    bool valide(int ligne) const { return ligne >= 0 && ligne < m_lignes.size(); }
    QList<Ligne> m_lignes;
};
