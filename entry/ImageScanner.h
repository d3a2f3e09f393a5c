#pragma once

#include <QImage>
#include <QString>

class TableLibelles;

// What the scanner page does to its picture and its files, away from the window.

enum class Retournement {
    QuartGauche,      // a point right of the centre goes above it
    QuartDroite,      // a point right of the centre goes below it
    MiroirHorizontal, // left and right exchanged
    MiroirVertical,   // top and bottom exchanged
};

// Exact and lossless: four quarter turns, or a mirror done twice, give the picture back.
QImage Retourner(const QImage &image, Retournement retournement);

// The open dialog's filters, "text|patterns|text|patterns" as the program writes them: the
// page's own, then every picture the program knows.
QString FiltreOuverture(const TableLibelles &libelles);

// What the save dialog proposes after the file name the dialogs last held: a name ending
// in "jpg" becomes the same name ending in "bmp", offered with the bitmap filter first;
// any other name is kept. Both offer the formats the page writes (bmp, jpg, ico).
struct PropositionEnregistrement {
    QString nom;
    QString filtre;
};
PropositionEnregistrement ProposerEnregistrement(const QString &dernierNom, const TableLibelles &libelles);

// A "text|patterns|text|patterns" filter as the file dialogs read it; the patterns
// match names in any case ("*.jpg" also finds "COVER.JPG").
QString FiltreDialogue(const QString &filtre);

// Writes the picture in the format its name's extension gives (".bmp", ".jpg" or
// ".jpeg", ".ico", in any case), in one step: a failed write leaves the old file whole.
// False with the reason for any other extension (nothing is written) or a failed write.
bool EnregistrerImage(const QImage &image, const QString &chemin, QString *raison = nullptr);
