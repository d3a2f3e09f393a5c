#pragma once

#include <QMap>
#include <QString>

// What a spreadsheet file holds, read back as its users' programs read it: the first
// sheet's XML taken out of the archive by unzip.
struct FeuilleLue {
    bool ok = false;
    QString erreur;
    QMap<QString, QString> textes;  // cell ("A1") -> its text, for text cells
    QMap<QString, QString> nombres; // cell -> its value as written, for number cells
    QStringList formules;           // cells holding a formula
    QStringList autres;             // cells of any other type (booleans, errors ...)
};
FeuilleLue LireFeuilleXlsx(const QString &chemin);
