#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The easy entry page's found video files: one row per file, its key the full path (each
// path once), its text the file name, its tooltip the path, and a check box that attaches
// the file to the film being entered. Rows stand in French order of the names (the
// program's comparison), then of the paths, however they were found.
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

    // Adds the files whose path is not listed yet, each at its place in the order; how many
    // were added. They are appended in one insertion, then the rows are ordered in one
    // layout change that keeps the view's current row and selection on their files.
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
    int ligneDe(const QString &chemin) const;

signals:
    // The user (or code through setData) ticked or unticked a row.
    void cocheModifiee(const QString &chemin, bool coche);

private:
    struct Ligne {
        FichierTrouve fichier;
        QByteArray cleNom, cleChemin; // sort keys of the name and of the path
        bool coche = false;
    };
    static Ligne nouvelleLigne(const FichierTrouve &fichier);
    static bool avant(const Ligne &a, const Ligne &b);
    bool valide(int ligne) const { return ligne >= 0 && ligne < m_lignes.size(); }
    QList<Ligne> m_lignes;
    QSet<QString> m_chemins;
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
