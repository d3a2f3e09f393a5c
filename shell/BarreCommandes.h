#pragma once

#include <QList>
#include <QWidget>

class Commandes;
class QAction;
class QMenuBar;
class QToolBar;

// A command bar control of the main window: shows one bar of the shared collection,
// as a menu bar or as a toolbar, with icons of one size.
class BarreCommandes : public QWidget {
    Q_OBJECT
public:
    enum class Genre { MenuPrincipal, BarreOutils };
    BarreCommandes(Commandes &commandes, Genre genre, int tailleIcones, QWidget *parent = nullptr);

    // Shows the bar of that key in place of the one shown; an empty key shows none.
    void afficherBarre(const QString &cle);
    QString barreAffichee() const { return m_cle; }
    // The bar's own names in the language in force.
    void Traduire();
    int tailleIcones() const { return m_tailleIcones; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;
    void changeEvent(QEvent *evenement) override;

private:
    void demanderAjustement();
    // In a window too narrow for the whole toolbar, its last buttons show their icon alone.
    void ajusterLegendes();
    Commandes &m_commandes;
    Genre m_genre;
    int m_tailleIcones;
    QString m_cle;
    QMenuBar *m_menu = nullptr;
    QToolBar *m_outils = nullptr;
    QList<QAction *> m_marges;               // room left by the margin commands of the bar shown
    QList<QMetaObject::Connection> m_suivis; // the shown commands' changes
    bool m_ajustementDemande = false;
};
