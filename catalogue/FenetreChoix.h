#pragma once

#include "FenetreHabillee.h"
#include "ListesCatalogue.h"

#include <array>

class Panneau3D;
class Programme;
class QLineEdit;
class VueListe;
namespace Tessaro {
class Pavonet;
}

// What the three choosers share: the dressed frame, lists with their title strips, the
// input field Txt_Saisie(0) with its buttons Boutons(0) "Ajouter", Boutons(1) "Modifier"
// and Boutons(2) "Accepter", the typing rule, the close button that cancels, and the
// answer through the chooser exchange (Partage: TableModif, ListeCourante, ClesCourantes,
// ValeurCourante, CleChoisie). List items are keyed "A-" and the entry's number.
//
// Entries added or renamed are written at once, whatever the answer; a write that fails,
// or a list that cannot be read, is told, and nothing that was not stored is listed.
class FenetreChoix : public FenetreHabillee {
    Q_OBJECT
public:
    QLineEdit *Txt_Saisie() const { return m_saisie; }
    Tessaro::Pavonet *Boutons(int i) const { return m_boutons[size_t(i)]; }
    // The three buttons: 0 add, 1 rename, 2 accept.
    void Boutons_Click(int i);

    // The entries written while it was shown, added or renamed, in their order.
    struct EntreeEcrite {
        QString table;
        qint64 numero = 0;
    };
    const QList<EntreeEcrite> &entreesEcrites() const { return m_ecrites; }

protected:
    FenetreChoix(Programme &programme, const QString &nom, qint64 largeurTw, qint64 hauteurTw, QWidget *parent);

    // A list with its title strip (the main window's strip picture behind its caption).
    VueListe *creerListe(const QString &nom, Panneau3D *titre, const QString &legende);
    Panneau3D *creerTitre(const QString &nom);
    Tessaro::Pavonet *creerBouton(const QString &nom, const QString &legende);
    // Dressing, fonts and place, then the layout and the lists' columns.
    void terminer();
    // Places the controls inside the frame's centre Fond(0), of that size in pixels.
    virtual void disposer(QSize centre) = 0;
    // The list "Ajouter" adds to and "Modifier" renames in, and the table it shows.
    virtual VueListe *listeEcrite() const = 0;
    virtual QString tableEcrite() const = 0;
    virtual void Accepter() = 0;

    // The entries of the table; none, and told, when it could not be read.
    ElementsListe lire(const QString &table);
    // The lists' columns fit their lists.
    void retaillerListes();
    // The selected item's text becomes the input field's and the remembered text.
    void prendreTexte(const QString &texte);
    void Txt_Saisie_Change();
    // Inserts an item at its place in French order and shows it.
    static void insererTrie(VueListe *vue, qint64 numero, const QString &texte);
    void repondre(const QString &cle, const QString &valeur);
    void informer(const QString &message);
    // Places a control in pixels inside the centre.
    static void placerPx(QWidget *controle, int x, int y, int largeur, int hauteur);
    static inline constexpr int kMarge = 8, kHauteurTitre = 20, kHauteurBouton = 26, kEcart = 6;

    Programme &m_programme;
    QString m_texteMemorise;

private:
    void ajouter();
    void modifier();

    QLineEdit *m_saisie;
    std::array<Tessaro::Pavonet *, 3> m_boutons{};
    QList<EntreeEcrite> m_ecrites;
};
