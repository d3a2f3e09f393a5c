#pragma once

#include "TypesSane.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QImage>

// What the program and its scanning program (cinelarix-numeriseur) say to each other
// through the latter's standard input and output. A message is its body's length (8
// bytes, big-endian) then the body, written with QDataStream, whose first byte names it.
// The scanning program answers its requests one after the other, in their order.
namespace EchangesNumeriseur {

enum Genre : quint8 {
    // Requests.
    Lister = 1,  // answered by Peripheriques
    LireOptions, // QString device; answered by Options
    Numeriser,   // ReglagesNumerisation; Progression as it goes, then Fin
    Annuler,     // stops the scan under way or waiting; no answer of its own
    // Answers.
    Peripheriques = 11, // ResultatSane, QList<PeripheriqueSane>
    Options,            // QString device, ResultatSane, OptionsNumerisation
    Progression,        // qint32 thousandths, -1 when unknown
    Fin,                // ResultatSane, picture (see EcrireImage)
};

inline constexpr QDataStream::Version kVersion = QDataStream::Qt_6_4;
// The largest body read: a picture QImage can hold, and its description.
inline constexpr qint64 kTailleMax = (qint64(1) << 31) + 1024 * 1024;
// How long a scanning program may take to stop once asked (a cancel, the end of its
// input) before it is ended: enough for a device to stop its head and let go.
inline constexpr int kAttenteArretMs = 10000;

template <typename... Valeurs> QByteArray Message(Genre genre, const Valeurs &...valeurs)
{
    QByteArray message;
    QDataStream flux(&message, QIODevice::WriteOnly);
    flux.setVersion(kVersion);
    flux.writeRawData("\0\0\0\0\0\0\0\0", 8);
    flux << quint8(genre);
    ((flux << valeurs), ...);
    const quint64 taille = quint64(message.size() - 8);
    for (int i = 0; i < 8; ++i)
        message[i] = char(taille >> (8 * (7 - i)));
    return message;
}

// Takes the first whole message off the front of tampon into corps; false while none is
// whole, or when the length announced is beyond kTailleMax (invalide is then set).
bool Extraire(QByteArray &tampon, QByteArray &corps, bool &invalide);

// A picture as its size, format and lines: 8-bit grey and 32-bit RGB only, as scans are.
struct ImageBrute {
    QImage image;
};

} // namespace EchangesNumeriseur

QDataStream &operator<<(QDataStream &flux, const ResultatSane &r);
QDataStream &operator>>(QDataStream &flux, ResultatSane &r);
QDataStream &operator<<(QDataStream &flux, const PeripheriqueSane &p);
QDataStream &operator>>(QDataStream &flux, PeripheriqueSane &p);
// Bounded by what the message holds, unlike QDataStream's own list reading.
QDataStream &operator>>(QDataStream &flux, QList<PeripheriqueSane> &liste);
QDataStream &operator<<(QDataStream &flux, const OptionsNumerisation &o);
QDataStream &operator>>(QDataStream &flux, OptionsNumerisation &o);
QDataStream &operator<<(QDataStream &flux, const ReglagesNumerisation &r);
QDataStream &operator>>(QDataStream &flux, ReglagesNumerisation &r);
QDataStream &operator<<(QDataStream &flux, const EchangesNumeriseur::ImageBrute &i);
QDataStream &operator>>(QDataStream &flux, EchangesNumeriseur::ImageBrute &i);
