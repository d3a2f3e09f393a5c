#pragma once

#include "ControlesImpression.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

// The pieces the cover and label mock-ups are made of. Each keeps its own colours and font,
// set by the covers' look, so that the page's interface font and colour never reach what
// is printed; each paints through QPainter, so that a print renders it at any resolution.

// A plain-text label: a caption, a value, or a spine title (one character a line).
class TexteMaquette : public QWidget {
    Q_OBJECT
public:
    explicit TexteMaquette(const QString &nom, QWidget *parent = nullptr);

    QString texte() const { return m_texte; }
    void definirTexte(const QString &texte);
    // Lines of a spine are separated by a carriage return.
    void definirTranche(bool tranche);
    void definirAlignement(Qt::Alignment alignement);
    void definirRetourLigne(bool oui);
    void definirCouleur(const QColor &couleur);
    QColor couleur() const { return m_couleur; }
    void definirPolice(const QFont &police);
    QFont police() const { return m_police; }
    // Read before the text by accessibility tools ("Réalisateur(s)").
    void definirLegende(const QString &legende);

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    void nommer();

    QString m_texte, m_legende;
    QColor m_couleur = Qt::black;
    QFont m_police;
    Qt::Alignment m_alignement = Qt::AlignLeft | Qt::AlignTop;
    bool m_retourLigne = false, m_tranche = false;
};

// A picture stretched over the control; nothing painted without one. Reports the mouse
// over it (the rubber band of the label sheet), in pixels of the control.
class ImageMaquette : public QWidget {
    Q_OBJECT
public:
    explicit ImageMaquette(const QString &nom, QWidget *parent = nullptr);

    const QImage &image() const { return m_image; }
    void definirImage(const QImage &image);

signals:
    void appui(QPoint position);
    void deplacement(QPoint position);
    void relache(QPoint position);

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;
    void mouseMoveEvent(QMouseEvent *evenement) override;
    void mouseReleaseEvent(QMouseEvent *evenement) override;

private:
    QImage m_image;
};

// A flat panel in one colour: the jacket and CD panels and the masks over parts of them.
class PanneauMaquette : public QWidget {
    Q_OBJECT
public:
    explicit PanneauMaquette(const QString &nom, QWidget *parent = nullptr);
    QColor couleur() const { return m_couleur; }
    void definirCouleur(const QColor &couleur);

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    QColor m_couleur = Qt::white;
};

// The disc mask over the CD front: white outside the disc inscribed in the control.
class MasqueDisque : public QWidget {
    Q_OBJECT
public:
    explicit MasqueDisque(const QString &nom, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *evenement) override;
};

// An outline: plain, dotted, dashed, rounded or hatched; mouse clicks go through it.
class FormeMaquette : public QWidget {
    Q_OBJECT
public:
    enum Style { Plein, Pointille, Tirets, Arrondi, Hachure };
    FormeMaquette(const QString &nom, Style style, const QColor &bordure, QWidget *parent = nullptr);

    QColor bordure() const { return m_bordure; }
    void definirBordure(const QColor &couleur, int epaisseur = 1);
    // No fill (the default) lets what lies under the outline show.
    void definirRemplissage(const QColor &couleur);

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    Style m_style;
    QColor m_bordure, m_remplissage;
    int m_epaisseur = 1;
};

// A transparent click target (over a label slot, on a text that switches the editor's mode);
// a text one is underlined under the pointer.
class CibleMaquette : public BoutonSurvole {
    Q_OBJECT
public:
    explicit CibleMaquette(const QString &nom, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *evenement) override;
};
