#pragma once

#include "Emprunts.h"

#include <QAbstractListModel>
#include <QIcon>

// One list of the loans page (borrowers, lent media, available media) as a model: the
// available media can be every medium of the catalogue, so never a widget per item.
class ModeleEmprunts : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RoleCle = Qt::UserRole + 1, RoleNumero };

    explicit ModeleEmprunts(QObject *parent = nullptr);

    void setIcone(const QIcon &icone) { m_icone = icone; }
    // The title of the single column, for a list that shows it.
    void setTitre(const QString &titre)
    {
        m_titre = titre;
        emit headerDataChanged(Qt::Horizontal, 0, 0);
    }

    // Every item at once (one reset).
    void Remplir(ElementsEmprunt elements);
    void Vider() { Remplir({}); }
    int nombre() const { return int(m_elements.size()); }
    const ElementEmprunt *element(int ligne) const;
    // The row of the item with exactly that key ("A-" and the number with its blank), or -1.
    int LigneDeCle(const QString &cle) const;

    // At the end, out of order (a new borrower, a medium just lent).
    void Ajouter(ElementEmprunt element);
    // At its place in list order, so the list reads as a reload would; returns its row.
    int Inserer(ElementEmprunt element);
    void Retirer(int ligne);
    void DefinirTexte(int ligne, const QString &texte);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void insererA(int ligne, ElementEmprunt element);

    ElementsEmprunt m_elements;
    QIcon m_icone;
    QString m_titre;
};
