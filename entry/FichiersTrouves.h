#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The easy entry page's found video files: one row per file, its key the full path (each
// path once), its text the file name, its tooltip the path, and a check box that attaches
// the file to the film being entered.
struct FichierTrouve {
    QString chemin;
    QString nom;
};

class ModeleFichiersTrouves : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Appends the files whose path is not listed yet, in one insertion; how many were added.
    int ajouter(const QList<FichierTrouve> &fichiers);
    // Replaces every row in one reset (paths listed twice are kept once); rows start unticked.
    void remplir(const QList<FichierTrouve> &fichiers);
    void vider() { remplir({}); }
    // Takes out the ticked rows in one pass; their paths, in list order.
    QStringList retirerCoches();

    QList<FichierTrouve> fichiers() const;
    QString chemin(int ligne) const;
    bool estCoche(int ligne) const;
    // The row of a path; -1 when it is not listed.
    int ligneDe(const QString &chemin) const { return m_index.value(chemin, -1); }

signals:
    // The user (or code through setData) ticked or unticked a row.
    void cocheModifiee(const QString &chemin, bool coche);

private:
    struct Ligne {
        FichierTrouve fichier;
        bool coche = false;
    };
    bool valide(int ligne) const { return ligne >= 0 && ligne < m_lignes.size(); }
    void indexer();
    QList<Ligne> m_lignes;
    QHash<QString, int> m_index;
};

// The list file "ListeFacile.tmp" of the program folder: one line per found file, in list
// order: the full path, "#", the file name; Windows-1252, CR LF.
inline constexpr const char *kFichierListeFacile = "ListeFacile.tmp";

// Reads the list file. A line is split at the "#" followed by exactly the file name of the
// path before it (paths may hold "#"); a line without one is skipped. A missing or
// unreadable file gives an empty list.
QList<FichierTrouve> LireListeFacile(const QString &chemin);
// Replaces the list file in one step; false with the reason when it cannot be written.
bool EcrireListeFacile(const QString &chemin, const QList<FichierTrouve> &fichiers, QString *erreur = nullptr);
