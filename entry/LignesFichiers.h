#pragma once

#include "DispositionSaisie.h"
#include "FilmTrouve.h"

#include <QScrollArea>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

// The video files of a film being entered, in the scroll box SS of an entry page: row k
// is the number label LF(k) "k+1)", the file button Fichiers(k) and the remove button
// SuppFic(k).
//
// Choix (manual entry, film-sheet service, web capture): the file button opens the open
// dialog and its row takes the chosen file; the remove button takes the row out and the
// rows below move up. There is always exactly one empty row, the last, showing the empty
// marker without a remove button: filling it adds the next one.
//
// Analyse (easy entry): the page adds and takes out the files itself (ajouterFichier,
// retirerFichier); the buttons show the file names, with the full path as tooltip; no
// remove button, no trailing empty row; the first row is hidden while there is no file.
class LignesFichiers : public QScrollArea {
    Q_OBJECT
public:
    enum class Mode { Choix, Analyse };

    // Design values of a row, in twips, in the box's coordinates.
    static constexpr qint64 kGaucheLabel = 100, kLargeurLabel = 350, kHauteurLabel = 255;
    static constexpr qint64 kGaucheFichier = 500, kHauteurFichier = 300, kLargeurSuppression = 315;

    explicit LignesFichiers(Mode mode = Mode::Choix, QWidget *parent = nullptr);
    ~LignesFichiers() override;

    // What the file button asks: the file for a row, given its present file ("" when
    // empty); "" when the user cancels. The default is the open dialog of video files.
    using Choisisseur = std::function<QString(QWidget *parent, const QString &actuel)>;
    void definirChoisisseur(Choisisseur choisir);

    int nombreLignes() const { return int(m_lignes.size()); }
    // The row's full path; "" for an empty row.
    QString chemin(int ligne) const;
    // The filled rows, numbered as their labels read.
    QList<FichierVideo> fichiers() const;

    // Choix: row k takes the file; a path longer than the database keeps (255 characters)
    // is refused with a message and leaves the row as it was. False when refused.
    bool definirFichier(int ligne, const QString &chemin);
    // Choix: the row goes, the rows below move up one.
    void SupprimerLigneFichier(int ligne);
    // Analyse: a row for the file at the end; the first row with that path goes.
    void ajouterFichier(const QString &chemin);
    void retirerFichier(const QString &chemin);
    // Back to a single empty row.
    void vider();

    // The page's background, tiled behind the rows.
    void definirFond(const QPixmap &fond);

    // The file button's and the remove button's clicks (also for tests).
    void Fichiers_Click(int ligne);
    void SuppFic_Click(int ligne);

signals:
    // The files changed (chosen, removed, added, emptied).
    void fichiersModifies();

protected:
    void resizeEvent(QResizeEvent *evenement) override;
    // The rows' names follow the language in force.
    void changeEvent(QEvent *evenement) override;

private:
    struct Ligne {
        QLabel *lf = nullptr;
        QPushButton *fichier = nullptr;
        QToolButton *supp = nullptr;
        QString chemin;
    };
    Ligne &nouvelleLigne();
    void retirerDerniereLigne();
    void montrer(Ligne &ligne);
    // Reset the scroll, place every row, keep one empty row at the end (Choix).
    void RangerFichiers();

    Mode m_mode;
    Choisisseur m_choisir;
    QWidget *m_contenu;
    std::vector<Ligne> m_lignes;
};
