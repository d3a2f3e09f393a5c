#include "ElementsRecherche.h"

#include "Panneau3D.h"
#include "Vb.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTreeView>

TitreResultats CreerTitreListe(QWidget *parent)
{
    TitreResultats t;
    t.titre = new Panneau3D(parent);
    t.titre->setObjectName(QStringLiteral("TitreListe"));
    t.titre->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    t.titre->setBackColor(QColor(0xC9, 0xD3, 0xE0));
    t.nombre = new QLabel(t.titre);
    t.nombre->setObjectName(QStringLiteral("Nombre"));
    t.nombre->setTextFormat(Qt::PlainText);
    t.nombre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t.nombre->setContentsMargins(0, 0, 4, 0);
    return t;
}

QWidget *CreerOmbre(QWidget *parent, QWidget *liste)
{
    auto *ombre = new QWidget(parent);
    ombre->setObjectName(QStringLiteral("P(1)"));
    ombre->setAutoFillBackground(true);
    QPalette sombre = ombre->palette();
    sombre.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    ombre->setPalette(sombre);
    ombre->stackUnder(liste);
    return ombre;
}

VueColonne *CreerListeUneColonne(QWidget *parent, const QString &nom)
{
    auto *liste = new VueColonne(parent);
    liste->setObjectName(nom);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return liste;
}

void RetaillerColonne(QTreeView *liste)
{
    const int lignes = liste->model() ? liste->model()->rowCount() : 0;
    const int interieur = liste->width() - 2 * liste->frameWidth();
    const bool deborde = lignes > 0 && qint64(lignes) * liste->sizeHintForRow(0) > liste->viewport()->height();
    liste->header()->resizeSection(0, PixelsDepuisTwips(LargeurColonneListe(TwipsDepuisPixels(interieur), deborde)));
}

PanneauChargement CreerChargement(QWidget *parent, const CadreTwips &cadre, const QString &nomLegende)
{
    PanneauChargement c;
    c.panneau = new Panneau3D(parent);
    c.panneau->setObjectName(QStringLiteral("Chargement"));
    c.panneau->setBackColor(QColor(0x50, 0x5A, 0x6E));
    c.fond = new Panneau3D(c.panneau);
    c.fond->setObjectName(QStringLiteral("Fond3"));
    c.fond->setBackColor(QColor(0xEC, 0xEC, 0xEC));
    Placer(c.fond, {30, 30, cadre.largeur - 60, cadre.hauteur - 60});
    c.legende = new QLabel(c.fond);
    c.legende->setObjectName(nomLegende);
    c.legende->setTextFormat(Qt::PlainText);
    Placer(c.legende, {150, 180, cadre.largeur - 360, 300});
    c.pb = new QProgressBar(c.fond);
    c.pb->setObjectName(QStringLiteral("PB"));
    c.pb->setTextVisible(false);
    Placer(c.pb, {150, 630, cadre.largeur - 360, 300});
    Placer(c.panneau, cadre);
    c.panneau->hide();
    return c;
}
