#pragma once

#include <QString>
#include <QStringList>

// A text file that came from outside (a film sheet, the service's title list), taken only
// when it is text: its bytes bounded before they are read, Windows-1252, UTF-8 or UTF-16
// with its byte-order mark recognised, and nothing else let through: no NUL (a binary file,
// UTF-16 without its mark), no control character but the tab and the line ends, no byte
// that is no character of the code it is read in. The readers give the reasons their own
// words.

struct LimitesTexte {
    qint64 tailleMax = -1;           // bytes
    qsizetype lignesMax = -1;        // lines, when bounded
    qsizetype longueurLigneMax = -1; // characters of one line, when bounded
};

enum class RefusTexte {
    Aucun,
    Absent,          // no regular file there
    Illisible,       // it cannot be opened
    TropGrand,       // more bytes than tailleMax
    Binaire,         // a NUL outside UTF-16
    Codage,          // a control character, or a byte of no character
    TropDeLignes,    // more lines than lignesMax
    LigneTropLongue, // a line longer than longueurLigneMax
};

struct TexteExterieur {
    RefusTexte refus = RefusTexte::Aucun;
    QStringList lignes; // empty when refused
    qint64 taille = 0;  // the file's size as the system gives it
    QString detail;     // for the log: the system's words, the character met, the line
    bool ok() const { return refus == RefusTexte::Aucun; }
};

// Reads the file's lines (split at CR LF, LF or a lone CR) when it is a text within limites;
// otherwise no line, and why.
TexteExterieur LireTexteExterieur(const QString &chemin, const LimitesTexte &limites);
