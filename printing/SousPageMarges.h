#pragma once

#include "Decalages.h"
#include "Emplacement.h"

#include <QWidget>

#include <array>

class BoutonMarge;
class Panneau3D;
class QLabel;
class Reglages;

// The printer offsets (panel of frame 3 of the printing page): two blocks of buttons, -7 to
// +7 mm each, and a preview sheet that moves inside four bars. The chosen offsets are kept
// in "PrintMarge"/"MargeLeft" and "PrintMarge"/"MargeTop".
class SousPageMarges : public QWidget {
    Q_OBJECT
public:
    enum Bloc { Horizontal = 0, Vertical = 1 };

    explicit SousPageMarges(Reglages &reglages, QWidget *parent = nullptr);

    // A click on a button of a block.
    void Cliquer(Bloc bloc, const BoutonDecalage &bouton);
    // Shows the stored offsets on the buttons (and stores them in their usual form).
    void Restaurer();
    // After a layout pass: the preview sheet takes its place for the chosen offsets.
    void placerFeuille(const Emplacements &places);
    void ChargerLib(const QString &explication, const QString &titreHorizontal, const QString &titreVertical);

    BoutonMarge *bouton(Bloc bloc, const BoutonDecalage &bouton) const;
    // The caption of the block's chosen button; empty before the first choice.
    QString choix(Bloc bloc) const { return m_choix[bloc]; }
    Emplacement feuille() const { return m_feuille; }

private:
    void selectionner(Bloc bloc, const std::optional<BoutonDecalage> &bouton);

    Reglages &m_reglages;
    QLabel *m_explication;
    std::array<Panneau3D *, 2> m_titres{};
    // Minus row then plus row, index 0 to 7, per block.
    std::array<std::array<BoutonMarge *, 16>, 2> m_boutons{};
    std::array<QString, 2> m_choix;
    std::array<qint64, 2> m_valeurs{};
    QLabel *m_feuilleApercu;
    Emplacements m_places;
    Emplacement m_feuille;
};
