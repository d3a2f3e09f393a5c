#include "ListeDeroulante.h"

#include <QComboBox>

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
