#pragma once

#include <QDialog>

#include <array>

class BoutonRuban;
class Panneau3D;

// A borderless dialog dressed like a small copy of the main window: frame panels
// Fond(0) (centre) to Fond(8), the corner block CoinHaut with the close button
// Im_Commande(0), the title strip Titre(1), and the side strip PP with the pictures
// of the four menu styles Ic(0) to Ic(3). Moved by its title strip, closed by its button.
class FenetreHabillee : public QDialog {
    Q_OBJECT
public:
    // Sides an edge panel keeps whatever place the dressing gives it.
    enum Alignement { Libre, Haut, Bas, Gauche, Droite };

    FenetreHabillee(const QString &nom, qint64 largeurTw, qint64 hauteurTw, QWidget *parent = nullptr);

    Panneau3D *Fond(int i) const { return m_fond[size_t(i)]; }
    Panneau3D *CoinHaut() const { return m_coinHaut; }
    Panneau3D *Titre(int i = 1) const { return i == 0 ? m_titre0 : m_titre1; }
    BoutonRuban *Im_Commande() const { return m_fermer; }
    Panneau3D *PP() const { return m_pp; }
    Panneau3D *Ic(int i) const { return m_ic[size_t(i)]; }

    void aligner(int fond, Alignement alignement) { m_alignement[size_t(fond)] = alignement; }
    // The small boxes' frame: its edge panels 2, 3, 4 and 8 kept on their sides, the box
    // painted with fond.
    void preparerBoite(const QColor &fond);
    Alignement alignement(int fond) const { return m_alignement[size_t(fond)]; }
    // Adds a second title strip (the About box's lower line), which also moves the dialog.
    Panneau3D *ajouterTitre0();

    qint64 largeurTw() const;
    qint64 hauteurTw() const;
    // Places a control in twips inside its parent.
    static void placer(QWidget *controle, qint64 gauche, qint64 haut, qint64 largeur, qint64 hauteur);

signals:
    // The close button was clicked in its pressed state.
    void fermetureDemandee();

private:
    void deplacer();
    std::array<Panneau3D *, 9> m_fond{};
    std::array<Alignement, 9> m_alignement{};
    Panneau3D *m_coinHaut;
    Panneau3D *m_titre1;
    Panneau3D *m_titre0 = nullptr;
    BoutonRuban *m_fermer;
    Panneau3D *m_pp;
    std::array<Panneau3D *, 4> m_ic{};
};
