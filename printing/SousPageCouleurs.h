#pragma once

#include "Emplacement.h"
#include "StyleMaquettes.h"

#include <QColor>
#include <QObject>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class Reglages;
class TableLibelles;
class Panneau3D;
class QWidget;
class EchantillonCouleur;
class FondEchantillons;

namespace Tessaro {
class Pavonet;
}

// The places of the colours sub-page's controls, inside its panel "P(3)".
void FormulaireCouleurs(Emplacements &places);

// The colour chooser: the colour it starts from, the dialog's title; it gives back the
// chosen colour, or the starting one when the user cancels. Replaceable (tests).
using ChoixCouleur = std::function<QColor(const QColor &initiale, const QString &titre, QWidget *parent)>;
void DefinirChoixCouleur(ChoixCouleur choix);

// The colours and fonts of the covers and labels (panel "P(3)" of frame 4 of the printing
// page): four samples on the background, the chosen sample's bold and italic, the font of
// every mock-up text and the size of the cassette label lines, kept in "ConfigImp".
class SousPageCouleurs : public QObject {
    Q_OBJECT
public:
    SousPageCouleurs(Reglages &reglages, Emplacements &places, QWidget *frame);

    void ChargerLib(const TableLibelles &lib);
    // The font and size lists filled, the stored choices selected, the samples coloured.
    void Initialiser();
    // The samples in their colours and the list captions in white (the page's show).
    void Colorer(const StyleMaquettes &style);
    // The samples' background, bold and italic.
    void AppliquerStyle(const StyleMaquettes &style);

    void BColor_Click(int i);
    void Texemple_Click(int i);
    void Fond_Click();
    void GGras_Click();
    void IItalic_Click();
    void ListeColor_Click(int k);

    int Marque() const;
    QComboBox *ListeColor(int k) const { return m_listes[size_t(k)]; }

signals:
    // A choice was stored: the mock-ups take it.
    void styleModifie();

protected:
    // The sample buttons keep their captions centred.
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void creer(QWidget *frame);
    void drapeau(bool italique);

    Reglages &m_reglages;
    Emplacements &m_places;
    QWidget *m_panneau = nullptr;
    std::array<Panneau3D *, 2> m_legendes{};
    std::array<QComboBox *, 2> m_listes{};
    FondEchantillons *m_fond = nullptr;
    std::array<EchantillonCouleur *, kNombreEchantillons> m_exemples{};
    std::array<Tessaro::Pavonet *, kNombreEchantillons> m_boutons{};
    QCheckBox *m_gras = nullptr, *m_italique = nullptr;
};
