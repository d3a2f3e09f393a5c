#pragma once

#include <QStringList>

class Commandes;
class TableLibelles;

// What the look commands list: counts and names from the skins, the tab styles,
// the web templates and the language files.
struct ListesApparence {
    int MaxSkin = 0;
    int MaxFond = 0;
    QStringList NomsFonds;
    int MaxOnglet = 0;
    QStringList NomsOnglets;
    QStringList ModelesWeb;
    QStringList Langues; // captions of the language commands, in folder order
};

namespace mMain {

// The commands and bars of the main toolbar and the sub-toolbars.
void CreerBarreOutils(Commandes &commandes, const TableLibelles &libelles);
// The menu commands, the look and colour commands and every remaining bar.
// styleMenu is the saved menu style, which sets the automatic text colour.
void CreerMenus(Commandes &commandes, const TableLibelles &libelles, const ListesApparence &listes,
                const QString &styleMenu);
void CreerBarreCouleurs(Commandes &commandes, const QString &cleBarre, const TableLibelles &libelles,
                        const QString &styleMenu);
void AjouterCouleurAuto(Commandes &commandes, const QString &nom, qint64 couleur, const QString &infobulle,
                        const QString &legende);
void AjouterCouleur(Commandes &commandes, const QString &nom, qint64 couleur, const QString &infobulle,
                    const QString &legende);

} // namespace mMain
