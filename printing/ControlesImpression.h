#pragma once

#include "DessinsFeuilles.h"

#include <QAbstractButton>
#include <QSet>
#include <QTreeWidget>

class BoutonVariante;
class Panneau3D;

// The settings section of the printing page and its sub-pages.
inline const QString kSectionSettings = QStringLiteral("Settings");

// A title strip of the page: its caption at the left, over the main window's strip picture.
Panneau3D *BandeTitre(QWidget *parent, const QString &nom);

// A one-column list whose marked item is drawn bold and black (the list keeps the marked
// item's index as the tag, -1 when none).
class ListePapier : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListePapier(QWidget *parent = nullptr);

    int Tag() const { return m_marque; }
    // Marks one item (unmarking the one marked before); an index out of the list marks none.
    void marquer(int index);
    void definirEnTete(const QString &texte);

private:
    int m_marque = -1;
};

// A button drawn by the page that knows whether the pointer is over it; a hand pointer,
// reached with the tab key.
class BoutonSurvole : public QAbstractButton {
    Q_OBJECT
public:
    explicit BoutonSurvole(QWidget *parent = nullptr);
    bool survole() const { return m_survol; }

protected:
    void enterEvent(QEnterEvent *evenement) override;
    void leaveEvent(QEvent *evenement) override;

private:
    bool m_survol = false;
};

// A small caption panel on a sheet drawing that switches between the two products of the
// sheet; red and bold under the pointer.
class BoutonVariante : public BoutonSurvole {
    Q_OBJECT
public:
    explicit BoutonVariante(QWidget *parent = nullptr) : BoutonSurvole(parent) {}

protected:
    void paintEvent(QPaintEvent *evenement) override;
};

// One scaled sheet drawing: a white sheet with its outlines, captions and page-number panels.
class CadreDessin : public QWidget {
    Q_OBJECT
public:
    explicit CadreDessin(const QString &nom, QWidget *parent = nullptr);

    // Takes the drawing laid out for the current size; hidden parts stay hidden.
    void definir(const DessinFeuille &dessin);
    const DessinFeuille &dessin() const { return m_dessin; }
    void montrerForme(const QString &nom, bool visible);
    bool formeVisible(const QString &nom) const { return !m_cachees.contains(nom); }
    BoutonVariante *numero(const QString &nom) const;

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    DessinFeuille m_dessin;
    QSet<QString> m_cachees;
    QList<BoutonVariante *> m_numeros;
};

// An offset button: a small bordered square with its caption; the chosen one of its block
// is opaque (dark blue), the others let the page show through. Checked = chosen.
class BoutonMarge : public QAbstractButton {
    Q_OBJECT
public:
    explicit BoutonMarge(const QString &legende, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void nextCheckState() override {}
};
