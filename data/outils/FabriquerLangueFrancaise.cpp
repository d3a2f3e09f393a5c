// Build tool: writes the French language file from the built-in texts, so that it gives
// every text exactly as the program holds it, closing blanks included.
// Usage: cinelarix-fabrique-langue COMPLEMENTS.tsv SORTIE.lng
// COMPLEMENTS.tsv gives, one "index<TAB>text" line each, the texts of the labels that
// have no built-in text.

#include "Libelles.h"
#include "Texte1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: " << args.value(0) << " COMPLEMENTS.tsv SORTIE.lng\n";
        return 2;
    }
    QFile complements(args[1]);
    if (!complements.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args[1] << "\n";
        return 1;
    }
    TableLibelles table;
    for (const QString &ligne : QString::fromUtf8(complements.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype tab = ligne.indexOf(QLatin1Char('\t'));
        bool ok = false;
        const int index = tab > 0 ? ligne.left(tab).toInt(&ok) : -1;
        if (ok)
            table.definir(index, ligne.mid(tab + 1));
    }
    // The built-in texts win: the file must read exactly as the program without it.
    table.LibellesParDefaut();

    QStringList lignes;
    for (int i = 0; i < kNombreLibelles; ++i) {
        // A language file cannot give such a text: its reader drops TABs and cuts at the separator.
        if (table[i].contains(QLatin1Char('\t')) || table[i].contains(QLatin1String(kSeparateurLangue))) {
            err << "label " << i << " holds a TAB or the separator\n";
            return 1;
        }
        lignes << QString::number(i) + QLatin1String(kSeparateurLangue) + table[i];
    }
    QString erreur;
    if (!EcrireLignes8Bits(args[2], lignes, &erreur)) {
        err << "cannot write " << args[2] << ": " << erreur << "\n";
        return 1;
    }
    return 0;
}
