#pragma once

#include <QColor>
#include <QRect>
#include <QString>

// Conversions the window layouts and the stored values rely on.

inline constexpr int kTwipsParPixel = 15;

// Twips to pixels and back; partial pixels are dropped.
constexpr int PixelsDepuisTwips(qint64 twips) { return int(twips / kTwipsParPixel); }
constexpr qint64 TwipsDepuisPixels(int pixels) { return qint64(pixels) * kTwipsParPixel; }
inline QRect PixelsDepuisTwips(const QRect &twips)
{
    return QRect(PixelsDepuisTwips(twips.x()), PixelsDepuisTwips(twips.y()), PixelsDepuisTwips(twips.width()),
                 PixelsDepuisTwips(twips.height()));
}

// A computed length that would be negative on a very small page: controls never get one.
constexpr qint64 Positif(qint64 longueur) { return longueur < 0 ? 0 : longueur; }

// Rounds half to even, as the integer conversions do ("2.5" -> 2, "3.5" -> 4).
qint64 ArrondiBancaire(double valeur);

// Integer division "\": both operands are first rounded half to even, then the
// quotient is cut toward zero. Division by zero gives 0.
qint64 DivEntiere(double dividende, double diviseur);

// Text of a number with a leading blank when it is not negative (" 42", "-3", " 2.5").
QString Str(double valeur);
QString Str(qint64 valeur);
inline QString Str(int valeur) { return Str(qint64(valeur)); }

// The number at the start of a text, blanks skipped: "12 ans" -> 12, "abc" -> 0, "&H1F" -> 31.
double Val(const QString &texte);

// Colour values keep red in the low byte: 0x00BBGGRR.
qint64 ValeurCouleur(const QColor &couleur);
QColor CouleurDepuisValeur(qint64 valeur, const QColor &defaut = QColor(Qt::black));

// Two-state settings: on when "True" (any case) or a number other than 0, off when
// "False" or 0; anything else cannot be read and gives the default.
bool DeuxEtats(const QString &valeur, bool defaut = false);

// Blanks only (not tabs) removed at both ends.
QString TrimVb(const QString &texte);
