#pragma once

#include "CataloguePapier.h"
#include "ChoixPapier.h"

#include <QWidget>

class CadreDessin;
class ListePapier;
class Panneau3D;
class QFrame;
class Reglages;

// The paper sub-page (frame 0 of the printing page): the categories, the references of the
// chosen category and the scaled drawing of the chosen sheet. The choice is kept in the
// settings "Settings"/"ChoixCateg" and "Settings"/"ChoixPaper".
class SousPagePapier : public QWidget {
    Q_OBJECT
public:
    SousPagePapier(Reglages &reglages, const CataloguePapier &catalogue, QWidget *parent = nullptr);

    // The lists' columns and categories, then the stored category is chosen.
    void InitialiserListes();
    void LImp_Click();
    void LMicroApp_Click();
    // The sheet-variant panels: 0 shows the jacket of the two-product sheet, 1 its other product.
    void NumDVD_Click(int index);
    void NumLivret_Click(int index);
    // Lays the sheet drawings out for the inner frame's size (twips).
    void Papiers(qint64 largeur, qint64 hauteur);
    // Column headers and accessible names from the title strips.
    void ChargerLib(const QString &titreCategories, const QString &titreReferences);

    ListePapier *LImp() const { return m_categories; }
    ListePapier *LMicroApp() const { return m_references; }
    CadreDessin *dessin(const QString &nom) const;

signals:
    // A reference was chosen: the designer's text entry waits for the designer to open.
    void referenceChoisie();

private:
    void afficher(const DessinChoisi &choix);
    void variante(bool jaquette);
    // The drawings and their page-number panels read what they show, in the language in force.
    void nommerDessins();

    struct Numero {
        const char *dessin, *numero, *autre;
        void (SousPagePapier::*clic)(int);
        int index;
    };
    static const Numero kNumeros[4];

    Reglages &m_reglages;
    const CataloguePapier &m_catalogue;
    Panneau3D *m_titreCategories, *m_titreReferences;
    ListePapier *m_categories, *m_references;
    QFrame *m_cadre;
    QWidget *m_cadreMarges;
    QList<CadreDessin *> m_dessins;
};
