#pragma once

#include "ListesCatalogue.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>

#include <functional>

// The rows of one list of the catalogue page or of a chooser, as a model: one item per row
// of its query, never a widget per film. Text, icon and key of each item: "N " and the
// number with its leading blank on the page, "A-" and that number in the choosers.
class ModeleListe : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RoleCle = Qt::UserRole + 1, RoleNumero };

    explicit ModeleListe(QObject *parent = nullptr);

    void setIcone(const QIcon &icone) { m_icone = icone; }
    // "N " by default; the choosers' lists use "A-".
    void setPrefixeCle(const QString &prefixe) { m_prefixe = prefixe; }
    // Keys made otherwise than from one number (the chosen audio tracks' pairs).
    void setCleDe(std::function<QString(qint64 numero)> cleDe) { m_cleDe = std::move(cleDe); }
    QString cle(qint64 numero) const;
    QIcon icone() const { return m_icone; }
    // All the rows at once (one reset).
    void Remplir(ElementsListe elements);
    void Vider() { Remplir({}); }
    const ElementsListe &elements() const { return m_elements; }
    const ElementListe *element(int ligne) const;
    int nombre() const { return int(m_elements.size()); }

    // The row of the item with that key, or -1.
    int LigneDeCle(const QString &cle) const;
    int LigneDeNumero(qint64 numero) const;
    void Retirer(int ligne);
    // Inserts the item before row ligne (at the end for -1).
    void Inserer(ElementListe element, int ligne = -1);
    void DefinirTexte(int ligne, const QString &texte);
    // The item of ligne, among others in French order (AvantEnFrancais), goes to its place
    // there: moved, so that the views' current row and selection follow it. Its new row.
    int Replacer(int ligne);

    // A label edit ends here: the function writes the new text and says whether it took it.
    // Without one, or while editing is off, no edit is accepted.
    using Renommage = std::function<bool(int ligne, const QString &texte)>;
    void DefinirRenommage(Renommage renommage) { m_renommage = std::move(renommage); }
    void setEditionPermise(bool oui) { m_editionPermise = oui; }
    bool editionPermise() const { return m_editionPermise; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &valeur, int role = Qt::EditRole) override;

private:
    void construireIndex() const;

    ElementsListe m_elements;
    QIcon m_icone;
    QString m_prefixe = QStringLiteral("N ");
    std::function<QString(qint64)> m_cleDe;
    Renommage m_renommage;
    bool m_editionPermise = false;
    mutable QHash<qint64, int> m_lignesParNumero; // built on first look-up
    mutable bool m_indexAJour = false;
};
