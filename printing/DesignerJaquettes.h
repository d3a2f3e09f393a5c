#pragma once

#include "Emplacement.h"
#include "ImagesDesigner.h"
#include "StyleMaquettes.h"

#include <QImage>
#include <QObject>

#include <array>

class BoutonRuban;
class ImageMaquette;
class PanneauMaquette;
class QRadioButton;
class Reglages;
class TableLibelles;
class TexteMaquette;
class QWidget;

// Gives a control the place its name has in the page's layout.
void PlacerControle(QWidget *controle, const Emplacements &places);

// The cover picture every mock-up shows, with its natural size in twips.
struct PhotoMaquette {
    QImage image;
    QSize tailleTwips;
    bool vide() const { return image.isNull(); }
};
// A cover read from its stored path ("\" reads as "/"); empty when the path is empty or
// names no readable picture file.
PhotoMaquette LirePhotoMaquette(const QString &chemin);

// The spine of a title: a carriage return before each character, so that the spine shows
// one character a line after an empty first line.
QString TexteTranche(const QString &titre);

// The cover mock-ups of the designer (frame 1 of the printing page): the DVD or VHS jacket
// "DVD" and the CD panel "VCD", filled with the current film, with the three toggles of the
// designer (cover picture, whole jacket or front only, DVD or VHS box) and the choices of the
// upper or lower jacket and label.
class DesignerJaquettes : public QObject {
    Q_OBJECT
public:
    DesignerJaquettes(Reglages &reglages, Emplacements &places, QWidget *frame);

    void ChargerLib(const TableLibelles &lib);
    // The designer's part of the page's show: the film's cover 1, spines and texts.
    void Remplir();
    // Fits the holder's picture into the image, centred in the frame (names of the layout).
    void ReafficherPhoto(const QString &cadre, const QString &image);
    // After a layout pass: the pictures fitted again into their resized frames.
    void Reajuster();
    // The covers' look on the jackets.
    void AppliquerStyle(const StyleMaquettes &style);
    // Every caption, value, spine title and spine outline visible (the designer opens).
    void MontrerTextes();
    // The end of the DVD/VHS re-layout, once the page's layout has run.
    void TerminerDvdVhs();

    // The toggles' clicks (the button is pressed first, as a click does) and their pictures.
    void ImgRecto_Click();
    void Rectoverso_Click();
    void Dividi_Click();
    void AfficherBoutonImgRecto();
    void AfficherBoutonRectoVerso();
    void AfficherBoutonDvdVhs();
    // Puts the photo toggle in a state (the page's initialisation).
    void DefinirTagImgRecto(const QString &tag);
    QString TagImgRecto() const;

    const PhotoMaquette &Photo() const { return m_photo; }
    bool EtiquetteBas() const;
    bool JaquetteBas() const;
    QWidget *Jaquette() const;
    QWidget *Disque() const;

signals:
    // The holder's picture changed: by a show, or by the photo toggle.
    void photoChangee(bool parBascule);
    // The DVD/VHS option of that index is chosen: the page runs its re-layout.
    void choixDvdVhs(int index);

private:
    struct Bascule {
        BoutonRuban *bouton = nullptr;
        ImagesBouton images;
        QString nom; // in French; read in the language in force
    };
    void creerJaquette(QWidget *frame);
    void creerDisque(QWidget *frame);
    void creerBascules(QWidget *frame);
    void creerChoix(QWidget *frame);
    void chargerPhoto(const QString &chemin);
    // What a toggle shows for one state: its pictogram and its name.
    struct Etat {
        const char *pictogramme;
        const char16_t *nom; // in French
    };
    void afficherBouton(Bascule &b, const Etat &etat);
    void montrerDos(bool visible);
    TexteMaquette *texte(const QString &nom) const;
    ImageMaquette *image(const QString &nom) const;
    void placer(const QString &nom);

    Reglages &m_reglages;
    Emplacements &m_places;
    QWidget *m_frame;
    PanneauMaquette *m_dvd = nullptr, *m_vcd = nullptr;
    QList<TexteMaquette *> m_textes;
    PhotoMaquette m_photo;
    Bascule m_imgRecto, m_rectoverso, m_dividi;
    QString m_tagImgRecto;
    std::array<QRadioButton *, 2> m_etiqu{}, m_jaquet{};
};
