#include "DossierProgramme.h"
#include "General.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cinelarix"));

    const DossierProgramme dossier(DossierProgramme::choisir(QApplication::arguments()));
    QString erreur;
    if (!General::PreparerDossierProgramme(dossier, DossierProgramme::dossierLivre(), &erreur))
        QMessageBox::warning(nullptr, QStringLiteral("Cinelarix"), erreur);
    General::MettreAJourBase(dossier.fichier(QLatin1String(General::kNomCatalogue)));

    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Cinelarix"));
    fenetre.resize(1024, 700);
    fenetre.show();
    return QApplication::exec();
}
