/*
 * Holds the films of the play list as a one-column model and shows them in a view that turns a
 * right click or the menu key into one signal with a screen point. The view creates the model and
 * owns it as its parent; changes to the rows go through the model, which announces them to the
 * view.
 */
#include "ListePlaylist.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

void ModelePlaylist::Remplir(QList<FilmPlaylist> films)
{
    beginResetModel();
    m_films = std::move(films);
    endResetModel();
}

int ModelePlaylist::LigneDeFilm(qint64 numero) const
{
    for (int i = 0; i < nombre(); ++i)
        if (m_films[i].numero == numero)
            return i;
    return -1;
}

void ModelePlaylist::Retirer(int ligne)
{
    // A row of -1, as LigneDeFilm gives for an absent film, is ignored here.
    if (ligne < 0 || ligne >= nombre())
        return;
    beginRemoveRows({}, ligne, ligne);
    m_films.removeAt(ligne);
    endRemoveRows();
}

int ModelePlaylist::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : nombre(); }

QVariant ModelePlaylist::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= nombre() || index.column() != 0)
        return {};
    const FilmPlaylist &film = m_films[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return film.titre;
    case RoleCle: return CleFilmPlaylist(film.numero);
    case RoleNumero: return film.numero;
    default: return {};
    }
}

VuePlaylist::VuePlaylist(QWidget *parent) : VueColonne(parent), m_modele(new ModelePlaylist(this))
{
    setModel(m_modele);
}

qint64 VuePlaylist::filmChoisi() const
{
    const int ligne = ligneChoisie();
    return ligne >= 0 ? m_modele->films()[ligne].numero : 0;
}

void VuePlaylist::mouseReleaseEvent(QMouseEvent *evenement)
{
    // The base class handles the release first, so slots of the signal run after it.
    VueColonne::mouseReleaseEvent(evenement);
    if (evenement->button() == Qt::RightButton)
        emit boutonDroitRelache(evenement->globalPosition().toPoint());
}

void VuePlaylist::contextMenuEvent(QContextMenuEvent *evenement)
{
    // The mouse's menu comes with the button's release.
    if (evenement->reason() == QContextMenuEvent::Mouse) {
        VueColonne::contextMenuEvent(evenement);
        return;
    }
    evenement->accept();
    emit boutonDroitRelache(PointMenuClavier(*this));
}
