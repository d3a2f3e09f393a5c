// Makes a synthetic catalogue for trying the program or measuring it by hand.
// Usage: cinelarix-generer-catalogue FICHIER NOMBRE_DE_FILMS [GRAINE]

#include "GenerateurCatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    bool nombreLu = false, graineLue = true;
    const int nombre = args.value(2).toInt(&nombreLu);
    const quint32 graine = args.size() > 3 ? args[3].toUInt(&graineLue) : 1;
    if (args.size() < 3 || args.size() > 4 || !nombreLu || nombre < 0 || !graineLue) {
        err << "usage: " << args.value(0) << " FICHIER NOMBRE_DE_FILMS [GRAINE]\n";
        return 2;
    }
    if (QFile::exists(args[1])) {
        err << args[1] << " exists already\n";
        return 1;
    }
    if (!GenererCatalogue(args[1], nombre, graine)) {
        err << "cannot make " << args[1] << "\n";
        return 1;
    }
    return 0;
}
