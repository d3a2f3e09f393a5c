#include "ChoixDossier.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace General {

namespace {
std::function<QString()> &ChoixRemplace()
{
    static std::function<QString()> choix;
    return choix;
}
} // namespace

QString ChoisirDossier()
{
    const QString choisi = ChoixRemplace() ? ChoixRemplace()()
                                           : QFileDialog::getExistingDirectory(QApplication::activeWindow(), QString());
    if (choisi.isEmpty())
        return {};
    const QString dossier = QDir::cleanPath(QFileInfo(choisi).absoluteFilePath());
    return QFileInfo(dossier).isDir() ? dossier : QString();
}

void DefinirChoixDossier(std::function<QString()> choix) { ChoixRemplace() = std::move(choix); }

} // namespace General
