// A stand-in of the film-sheet service on 127.0.0.1, to try the service page by hand:
// it serves a title list archive ("DATA/movies.zip") and one sheet archive per title
// ("getzip.html/<title>.zip"), all made at start in a temporary folder. One title of
// the list has no archive (the service answers 404), to see a failed download.
//
//     build/bin/cinelarix-serveur-fiches [port]      (8765 by default)

#include "ServeurHttpTest.h"
#include "ServiceFichesEssai.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream sortie(stdout);
    const QStringList arguments = application.arguments();
    bool ok = true;
    const quint16 port = arguments.size() > 1 ? arguments[1].toUShort(&ok) : 8765;
    if (!ok) {
        sortie << "usage : cinelarix-serveur-fiches [port]\n";
        return 2;
    }

    QTemporaryDir dossier;
    ServeurHttpTest serveur;
    QString erreur;
    if (!PreparerServiceFiches(serveur, dossier.path(), &erreur)) {
        sortie << erreur << "\n";
        return 1;
    }

    if (!serveur.demarrer(port)) {
        sortie << "Le port " << port << " n'est pas libre.\n";
        return 1;
    }
    sortie << "Service de fiches d'essai : " << serveur.adresse() << "\n"
           << "Dans Cinelarix.ini, section [Moviecovers] : Adresse=" << serveur.adresse() << "\n"
           << "Ctrl+C pour arrêter.\n";
    sortie.flush();

    // Each request as it arrives, with the answer's kind.
    int vues = 0;
    QTimer journal;
    QObject::connect(&journal, &QTimer::timeout, [&] {
        const QList<RequeteHttpTest> &requetes = serveur.requetes();
        for (; vues < requetes.size(); ++vues)
            sortie << requetes[vues].methode << ' ' << requetes[vues].chemin << '\n';
        sortie.flush();
    });
    journal.start(200);
    return application.exec();
}
