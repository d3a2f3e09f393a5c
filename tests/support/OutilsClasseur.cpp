#include "OutilsClasseur.h"

#include <QProcess>
#include <QXmlStreamReader>

FeuilleLue LireFeuilleXlsx(const QString &chemin)
{
    FeuilleLue feuille;
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), chemin, QStringLiteral("xl/worksheets/sheet1.xml")});
    if (!unzip.waitForFinished(60000) || unzip.exitCode() != 0) {
        feuille.erreur = QStringLiteral("unzip: ") + QString::fromLocal8Bit(unzip.readAllStandardError());
        return feuille;
    }
    QXmlStreamReader xml(unzip.readAllStandardOutput());
    QString cellule, type, texte, valeur;
    bool formule = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("c")) {
                cellule = xml.attributes().value(QLatin1String("r")).toString();
                type = xml.attributes().value(QLatin1String("t")).toString();
                texte.clear();
                valeur.clear();
                formule = false;
            } else if (xml.name() == QLatin1String("f")) {
                formule = true;
            } else if (xml.name() == QLatin1String("t")) {
                texte += xml.readElementText();
            } else if (xml.name() == QLatin1String("v")) {
                valeur = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
            if (formule)
                feuille.formules << cellule;
            else if (type == QLatin1String("inlineStr") || type == QLatin1String("str"))
                feuille.textes.insert(cellule, texte);
            else if (type.isEmpty() || type == QLatin1String("n"))
                feuille.nombres.insert(cellule, valeur);
            else
                feuille.autres << cellule;
        }
    }
    if (xml.hasError()) {
        feuille.erreur = xml.errorString();
        return feuille;
    }
    feuille.ok = true;
    return feuille;
}
