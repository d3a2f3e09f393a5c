#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// One frame of a scan as the scanner describes it and sends it.
struct TrameSane {
    enum class Genre { Gris, Rvb, Rouge, Vert, Bleu };
    Genre genre = Genre::Gris;
    int octetsParLigne = 0;
    int pixelsParLigne = 0;
    int lignes = -1; // -1: not known before the end of the frame
    int profondeur = 8;
    QByteArray donnees;
};

// The picture made of the frames of one scan: one grey or colour frame, or three
// single-colour frames in any order. Depth 1 (a grey 1 is black, a colour 1 full
// intensity), 8 or 16 bits (16-bit samples in the machine's byte order, kept to their
// high byte). An unknown height is the number of whole lines received. Grey pictures
// are 8-bit grey, colour ones 32-bit RGB. A null picture with the reason when the
// frames cannot make one.
QImage ImageDepuisTrames(const QList<TrameSane> &trames, QString *raison = nullptr);
