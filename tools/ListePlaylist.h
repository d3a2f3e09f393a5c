#pragma once

#include "ContenuPlaylist.h"
#include "VueColonne.h"

#include <QAbstractListModel>

// The films of the play list as a model: text the title, key "A " + number.
class ModelePlaylist : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RoleCle = Qt::UserRole + 1, RoleNumero };

    using QAbstractListModel::QAbstractListModel;

    void Remplir(QList<FilmPlaylist> films);
    const QList<FilmPlaylist> &films() const { return m_films; }
    int nombre() const { return int(m_films.size()); }
    // The row of the film, or -1.
    int LigneDeFilm(qint64 numero) const;
    void Retirer(int ligne);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<FilmPlaylist> m_films;
};

// The list ListeA(0): one column, one selected film.
class VuePlaylist : public VueColonne {
    Q_OBJECT
public:
    explicit VuePlaylist(QWidget *parent = nullptr);

    ModelePlaylist *modele() const { return m_modele; }
    // The selected film, 0 when none.
    qint64 filmChoisi() const;

signals:
    // The right button released over the list, at that point of the screen; the menu key
    // (or Shift+F10) asks the same at the current row.
    void boutonDroitRelache(const QPoint &global);

protected:
    void mouseReleaseEvent(QMouseEvent *evenement) override;
    void contextMenuEvent(QContextMenuEvent *evenement) override;

private:
    ModelePlaylist *m_modele;
};
