#pragma once

#include "DesignerJaquettes.h"
#include "Emplacement.h"
#include "StyleMaquettes.h"

#include <QImage>
#include <QObject>

#include <array>
#include <optional>
#include <vector>

class CataloguePapier;
class CibleMaquette;
class DossierProgramme;
class FormeMaquette;
class ImageMaquette;
class PanneauMaquette;
class QComboBox;
class QLineEdit;
class Panneau3D;
class QRadioButton;
class QStringListModel;
class Reglages;

// The places of the cassette label editor's controls, inside their panels.
void FormulaireEtiquettes(Emplacements &places, const CataloguePapier &catalogue);

// The cassette label editor of the designer (sheet reference "A5070"): the label sheet
// "Etiquette", where a slot is chosen and a picture label is cut from the cover with a
// rubber band, and the text entry "FondSaisie", where one to five lines are typed or
// picked from the film titles.
class EtiquettesK7 : public QObject {
    Q_OBJECT
public:
    EtiquettesK7(Reglages &reglages, Emplacements &places, const DossierProgramme &dossier, QWidget *frame);
    // Its captions and what its parts are, in the language in force.
    void ChargerLib();

    // Fills the film-title list; nothing is stored, no line changes.
    void ChargerListeF(const QStringList &titres);
    bool ListeFVide() const;
    // The cover shown on the sheet: by a show, or by the photo toggle (which also clears
    // the label picture, so that the sheet shows what a print would give).
    void DefinirPhoto(const PhotoMaquette &photo, bool parBascule);
    // The stored texts into the lines that exist (the page's initialisation).
    void InitialiserLignes();
    // The sheet opens on the designer: the stored slot marked, the label surface shaped.
    void Preparer();
    void AppliquerStyle(const StyleMaquettes &style);

    void Cadre_Click(int i);
    void STexte_Click(int i);
    void NbLigne_Click(int n);
    // A title picked in the list goes into the current line.
    void ListeF_Click(int index);

    // The rubber band on the cover picture, in pixels of the picture.
    void Appui(const QPoint &position);
    void Deplacement(const QPoint &position);
    void Relache(const QPoint &position);
    // The label picture from the area under the selection; written to "sel.bmp".
    void CreerImageSel();

    // The label picture to print in picture mode; empty when none was cut.
    const QImage &Selection() const { return m_selection; }
    int LigneCourante() const { return m_ligneCourante; }
    int NombreLignes() const { return int(m_lignes.size()); }
    QLineEdit *Ligne(int i) const;
    // The text label's surface, for a print: the panel that holds it and its rectangle there.
    QWidget *PanneauSurface() const { return m_ssaisie; }
    QRect RectSurface() const;
    // Takes the focus off the lines before a print (onto the line-count option in use).
    void QuitterLignes();

protected:
    // The line that takes the focus becomes the current line.
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void creerFeuille(QWidget *frame);
    void creerSaisie(QWidget *frame);
    int emplacement() const;
    void placer(QWidget *controle);
    void formerSurface();
    void ajusterLignes();
    void disposerOptions();
    void nouvelleLigne();
    void ajusterPhoto();
    void montrerSelection();
    qint64 hauteurLigne() const;

    Reglages &m_reglages;
    Emplacements &m_places;
    const DossierProgramme &m_dossier;
    StyleMaquettes m_style;
    PanneauMaquette *m_etiquette = nullptr, *m_fondSaisie = nullptr;
    ImageMaquette *m_photo = nullptr, *m_imSelection = nullptr;
    FormeMaquette *m_cadrePhoto = nullptr, *m_cadreResize = nullptr, *m_sSelection = nullptr, *m_surface = nullptr;
    std::array<FormeMaquette *, 12> m_etiqq{};
    std::array<CibleMaquette *, 12> m_cadres{};
    std::array<CibleMaquette *, 2> m_sTexte{};
    std::array<QRadioButton *, 5> m_options{};
    Panneau3D *m_titreListe = nullptr;
    QWidget *m_ssaisie = nullptr;
    QLineEdit *m_textTemp = nullptr;
    QComboBox *m_listeF = nullptr;
    QStringListModel *m_titres = nullptr;
    std::vector<QLineEdit *> m_lignes;
    int m_ligneCourante = 0;
    PhotoMaquette m_photoCourante;
    // The rubber band: its start, in twips of the picture, while a selection is made.
    qint64 m_x0 = 0, m_y0 = 0;
    bool m_enCours = false;
    std::optional<Emplacement> m_cadreGarde;
    QImage m_selection;
};
