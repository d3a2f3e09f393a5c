// Build tool: makes a database file from schema and row scripts.
// Usage: cinelarix-fabrique-base SORTIE SCRIPT.sql...

#include "Base.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 3) {
        err << "usage: " << args.value(0) << " SORTIE SCRIPT.sql...\n";
        return 2;
    }
    const QString sortie = args[1];
    const QString provisoire = sortie + QStringLiteral(".tmp");
    QFile::remove(provisoire);
    {
        QFile vide(provisoire);
        if (!vide.open(QIODevice::WriteOnly)) {
            err << "cannot create " << provisoire << "\n";
            return 1;
        }
    }
    {
        Base base = Base::ouvrir(provisoire);
        if (!base.estOuverte()) {
            err << base.erreur() << "\n";
            return 1;
        }
        Transaction transaction(base);
        for (int i = 2; i < args.size(); ++i) {
            QFile script(args[i]);
            if (!script.open(QIODevice::ReadOnly) || !base.executerScript(QString::fromUtf8(script.readAll()))) {
                err << "script failed: " << args[i] << ": " << base.derniereErreur() << "\n";
                return 1;
            }
        }
        if (!transaction.valider())
            return 1;
    }
    QFile::remove(sortie);
    if (!QFile::rename(provisoire, sortie)) {
        err << "cannot write " << sortie << "\n";
        return 1;
    }
    return 0;
}
