#include "ListeDeroulante.h"

#include <QComboBox>
#include <QStandardItemModel>

namespace {

QStringView SansBlancsEnTete(QStringView texte)
{
    while (!texte.isEmpty() && texte.front() == QLatin1Char(' '))
        texte = texte.mid(1);
    return texte;
}

// A list's items, found by the keys without their leading blanks.
class ModeleSansBlancs : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    QModelIndexList match(const QModelIndex &debut, int role, const QVariant &valeur, int nombre,
                          Qt::MatchFlags drapeaux) const override
    {
        const QString cherche = valeur.toString();
        if (role != Qt::DisplayRole || (drapeaux & Qt::MatchTypeMask) != Qt::MatchStartsWith ||
            SansBlancsEnTete(cherche).isEmpty() || !debut.isValid())
            return QStandardItemModel::match(debut, role, valeur, nombre, drapeaux);
        const Qt::CaseSensitivity casse = drapeaux & Qt::MatchCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const int lignes = rowCount(debut.parent());
        QModelIndexList trouves;
        for (int n = 0; n < lignes && (nombre < 0 || trouves.size() < nombre); ++n) {
            const int ligne = debut.row() + n;
            if (ligne >= lignes && !(drapeaux & Qt::MatchWrap))
                break;
            const QModelIndex i = index(ligne % lignes, debut.column(), debut.parent());
            if (SansBlancsEnTete(i.data(role).toString()).startsWith(SansBlancsEnTete(cherche), casse))
                trouves << i;
        }
        return trouves;
    }
};

} // namespace

void BornerListeDeroulante(QComboBox *liste)
{
    liste->setMaxVisibleItems(kLignesListeDeroulante);
    const QString regle = QStringLiteral("QComboBox { combobox-popup: 0; }");
    if (liste->styleSheet().contains(QLatin1String("combobox-popup")))
        return;
    // The style sheet's property is the one switch that every style obeys. A widget given a
    // style sheet may take its parent's font again: it keeps its own.
    const QFont police = liste->font();
    liste->setStyleSheet(liste->styleSheet() + QLatin1Char(' ') + regle);
    if (liste->font() != police)
        liste->setFont(police);
}

void ChercherSansBlancs(QComboBox *liste) { liste->setModel(new ModeleSansBlancs(liste)); }
