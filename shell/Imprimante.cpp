#include "Imprimante.h"

#include "JournalShell.h"
#include "Reglages.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

const QString kSection = QStringLiteral("Imprimante");
const QString kCleNom = QStringLiteral("Nom");
const QString kCleFichier = QStringLiteral("Fichier");

} // namespace

QPrinter &ImprimanteProgramme()
{
    static QPrinter imprimante(QPrinter::HighResolution);
    return imprimante;
}

void EnregistrerImprimante(Reglages &reglages, const QPrinter &imprimante)
{
    const bool fichier = imprimante.outputFormat() == QPrinter::PdfFormat && !imprimante.outputFileName().isEmpty();
    reglages.ecrire(kSection, kCleFichier, fichier ? imprimante.outputFileName() : QString());
    reglages.ecrire(kSection, kCleNom, fichier ? QString() : imprimante.printerName());
}

void RestaurerImprimante(const Reglages &reglages, QPrinter &imprimante)
{
    const QString fichier = reglages.lire(kSection, kCleFichier);
    if (!fichier.isEmpty()) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(fichier);
        return;
    }
    const QString nom = reglages.lire(kSection, kCleNom);
    if (nom.isEmpty())
        return;
    if (QPrinterInfo::printerInfo(nom).isNull()) {
        qCInfo(lcShell) << "l'imprimante retenue" << nom << "n'est plus installée";
        return;
    }
    imprimante.setOutputFormat(QPrinter::NativeFormat);
    imprimante.setPrinterName(nom);
}
