#include "ListeACocher.h"

ListeACocher::ListeACocher(QWidget *parent) : VueColonne(parent)
{
    setSelectionMode(QAbstractItemView::MultiSelection);
}

void ListeACocher::setModel(QAbstractItemModel *modele)
{
    for (const QMetaObject::Connection &lien : std::as_const(m_liens))
        disconnect(lien);
    m_liens.clear();
    if (!modele) {
        VueColonne::setModel(modele);
        return;
    }
    // Rows going away leave the selection, which is no untick: the guard is up before the
    // selection model, made below, hears of them.
    m_liens << connect(modele, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_accord = true; });
    m_liens << connect(modele, &QAbstractItemModel::rowsRemoved, this, [this] { m_accord = false; });
    VueColonne::setModel(modele);
    m_liens << connect(modele, &QAbstractItemModel::dataChanged, this,
                       [this](const QModelIndex &haut, const QModelIndex &bas, const QList<int> &roles) {
                           if (roles.isEmpty() || roles.contains(Qt::CheckStateRole))
                               cochesVersSelection(haut.row(), bas.row());
                       });
    m_liens << connect(
        modele, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &, int premiere, int derniere) { cochesVersSelection(premiere, derniere); });
    const auto tout = [this] { cochesVersSelection(0, model()->rowCount() - 1); };
    m_liens << connect(modele, &QAbstractItemModel::modelReset, this, tout);
    m_liens << connect(modele, &QAbstractItemModel::layoutChanged, this, tout);
    m_liens << connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                       &ListeACocher::selectionVersCoches);
    tout();
}

QItemSelectionModel::SelectionFlags ListeACocher::selectionCommand(const QModelIndex &, const QEvent *) const
{
    return QItemSelectionModel::NoUpdate;
}

bool ListeACocher::coche(int ligne) const
{
    return model()->index(ligne, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void ListeACocher::cochesVersSelection(int premiere, int derniere)
{
    if (m_accord || !model() || premiere < 0)
        return;
    m_accord = true;
    QItemSelection cochees, decochees;
    const int colonne = std::max(0, model()->columnCount() - 1);
    for (int ligne = premiere; ligne <= derniere && ligne < model()->rowCount(); ++ligne) {
        if (coche(ligne) == selectionModel()->isRowSelected(ligne))
            continue;
        (coche(ligne) ? cochees : decochees).select(model()->index(ligne, 0), model()->index(ligne, colonne));
    }
    if (!cochees.isEmpty())
        selectionModel()->select(cochees, QItemSelectionModel::Select);
    if (!decochees.isEmpty())
        selectionModel()->select(decochees, QItemSelectionModel::Deselect);
    m_accord = false;
}

void ListeACocher::selectionVersCoches(const QItemSelection &choisies, const QItemSelection &quittees)
{
    if (m_accord)
        return;
    m_accord = true;
    int premiere = model()->rowCount(), derniere = -1;
    const auto cocher = [&](const QItemSelection &plages, Qt::CheckState etat) {
        for (const QItemSelectionRange &plage : plages)
            for (int ligne = plage.top(); ligne <= plage.bottom(); ++ligne) {
                model()->setData(model()->index(ligne, 0), etat, Qt::CheckStateRole);
                premiere = std::min(premiere, ligne);
                derniere = std::max(derniere, ligne);
            }
    };
    cocher(choisies, Qt::Checked);
    cocher(quittees, Qt::Unchecked);
    m_accord = false;
    // A tick the model refused takes its row's selection back.
    cochesVersSelection(premiere, derniere);
}
