#pragma once

#include "ListeTitres.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QList>

// The title list of the film-sheet service page: one row per title, its text the title,
// its icon 1 (the sheet is on the service's site) or 2 (the sheet is in "movies"). A
// title is listed once, case ignored.
class ModeleTitres : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ModeleTitres(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Replaces every row in one reset by a list as read (each title once, with its rows).
    void remplir(ListeTitres liste);
    // Empties the list in one reset and gives back what it held: a long list takes time to
    // free, which is better spent away from the window.
    ListeTitres vider();
    // The row of a title (case ignored), -1 when it is not listed.
    int ligne(const QString &titre) const;
    // The title's row, added at the end when it is not listed.
    int ajouter(const QString &titre);

    QString titre(int ligne) const;
    bool fiche(int ligne) const;
    void definirFiche(int ligne, bool fiche);

    // The two icons: 1 the sheet is on the site, 2 it is here.
    static QIcon IconeSurSite();
    static QIcon IconeFiche();

private:
    bool valide(int ligne) const { return ligne >= 0 && ligne < m_titres.size(); }
    QList<TitreService> m_titres;
    QHash<QString, int> m_lignes; // CleTitre -> row
    QIcon m_surSite, m_fiche;
};
