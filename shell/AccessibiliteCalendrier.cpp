#include "AccessibiliteCalendrier.h"

#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>

#include <map>

namespace {

class GrilleAccessible;

// A cell of the calendar's grid: a day, a day's name on the first row, or a week's number in
// the first column when the calendar shows them. A negative row is the head of a column.
class CaseAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CaseAccessible(QTableView *vue, int ligne, int colonne) : m_vue(vue), m_ligne(ligne), m_colonne(colonne) {}

    bool isValid() const override { return m_vue && m_vue->model(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_vue.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessible::Role role() const override { return m_ligne < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        // The head of a column reads as the calendar's first row shows it ("lun.").
        const QModelIndex index = m_vue->model()->index(m_ligne < 0 ? 0 : m_ligne, m_colonne);
        return index.data(Qt::DisplayRole).toString();
    }

    QRect rect() const override
    {
        if (!isValid() || m_ligne < 0)
            return {};
        const QRect r = m_vue->visualRect(m_vue->model()->index(m_ligne, m_colonne));
        return QRect(m_vue->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        if (m_ligne < 0) {
            s.invisible = true;
            return s;
        }
        const QModelIndex index = m_vue->model()->index(m_ligne, m_colonne);
        const bool jour = index.flags() & Qt::ItemIsSelectable;
        s.selectable = jour;
        s.focusable = jour;
        s.selected = jour && m_vue->selectionModel()->isSelected(index);
        s.focused = jour && m_vue->hasFocus() && m_vue->currentIndex() == index;
        s.disabled = !(index.flags() & Qt::ItemIsEnabled);
        if (!m_vue->isVisible() || m_vue->isRowHidden(m_ligne) || m_vue->isColumnHidden(m_colonne))
            s.invisible = true;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    // Its table's cell interface.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_colonne; }
    int rowIndex() const override { return std::max(0, m_ligne); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<QTableView> m_vue;
    int m_ligne, m_colonne;
};

// The grid of the calendar's days, read as a table whose columns are headed by the names of
// the days as the calendar shows them ("lun.", "mar." ...): Qt's own reading heads them with
// their numbers ("1" ... "8"). Its cells are numbered row by row, as Qt numbers them in the
// events it sends of the grid (its headers are hidden).
class GrilleAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GrilleAccessible(QTableView *vue) : QAccessibleWidget(vue, QAccessible::Table) {}
    ~GrilleAccessible() override
    {
        for (const auto &[cle, id] : m_cases)
            QAccessible::deleteAccessibleInterface(id);
    }

    QTableView *vue() const { return static_cast<QTableView *>(widget()); }
    int lignes() const { return vue()->model() ? vue()->model()->rowCount() : 0; }
    int colonnes() const { return vue()->model() ? vue()->model()->columnCount() : 0; }

    // The cell of that row and column, made once; row -1 is the head of the column.
    QAccessibleInterface *laCase(int ligne, int colonne) const
    {
        if (ligne < -1 || ligne >= lignes() || colonne < 0 || colonne >= colonnes())
            return nullptr;
        const auto cle = std::make_pair(ligne, colonne);
        auto it = m_cases.find(cle);
        if (it == m_cases.end())
            it = m_cases
                     .emplace(cle, QAccessible::registerAccessibleInterface(new CaseAccessible(vue(), ligne, colonne)))
                     .first;
        return QAccessible::accessibleInterface(it->second);
    }

    int childCount() const override { return lignes() * colonnes(); }
    QAccessibleInterface *child(int index) const override
    {
        const int n = colonnes();
        return n > 0 && index >= 0 ? laCase(index / n, index % n) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *enfant) const override
    {
        if (!enfant || enfant->role() != QAccessible::Cell)
            return -1;
        auto *c = const_cast<QAccessibleInterface *>(enfant)->tableCellInterface();
        return c && c->table() == this ? c->rowIndex() * colonnes() + c->columnIndex() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex index = vue()->indexAt(vue()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? laCase(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex index = vue()->currentIndex();
        return vue()->hasFocus() && index.isValid() ? laCase(index.row(), index.column()) : nullptr;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The table interface.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int ligne, int colonne) const override
    {
        return ligne >= 0 ? laCase(ligne, colonne) : nullptr;
    }
    int columnCount() const override { return colonnes(); }
    int rowCount() const override { return lignes(); }
    QString columnDescription(int colonne) const override
    {
        const QAccessibleInterface *tete = laCase(-1, colonne);
        return tete ? tete->text(QAccessible::Name) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return int(vue()->selectionModel()->selectedIndexes().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cases;
        const QModelIndexList choisis = vue()->selectionModel()->selectedIndexes();
        for (const QModelIndex &i : choisis)
            cases << laCase(i.row(), i.column());
        return cases;
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // A day is chosen with the keyboard or the pointer, never a whole row or column.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cases;
};

QList<QAccessibleInterface *> CaseAccessible::columnHeaderCells() const
{
    auto *grille = dynamic_cast<GrilleAccessible *>(parent());
    QAccessibleInterface *tete = grille ? grille->laCase(-1, m_colonne) : nullptr;
    return tete ? QList<QAccessibleInterface *>{tete} : QList<QAccessibleInterface *>{};
}

} // namespace

QAccessibleInterface *FabriqueCalendrier(const QString &classe, QObject *objet)
{
    // The grid inside QCalendarWidget, a table view of Qt's own.
    if (classe == QLatin1String("QCalendarView"))
        if (auto *vue = qobject_cast<QTableView *>(objet))
            return new GrilleAccessible(vue);
    return nullptr;
}
