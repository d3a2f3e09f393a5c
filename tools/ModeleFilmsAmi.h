#pragma once

#include "CataloguesAmis.h"

#include <QAbstractListModel>

#include <vector>

// The films of a friend's copy, each with its tick. Filled in one reset.
class ModeleFilmsAmi : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kRoleCle = Qt::UserRole + 1;

    explicit ModeleFilmsAmi(QObject *parent = nullptr);

    void definir(QList<FilmAmi> films);
    void vider() { definir({}); }
    const QList<FilmAmi> &films() const { return m_films; }

    bool coche(int ligne) const { return m_coches[size_t(ligne)]; }
    int nombreCoches() const { return m_nombreCoches; }
    // Titles of the ticked films, in list order.
    QStringList titresCoches() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &valeur, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void cochesChangees();

private:
    QList<FilmAmi> m_films;
    std::vector<bool> m_coches;
    int m_nombreCoches = 0;
};
