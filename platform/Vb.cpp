#include "Vb.h"

#include <cmath>

qint64 ArrondiBancaire(double valeur)
{
    return qint64(std::nearbyint(valeur)); // the default rounding mode is to nearest, ties to even
}

qint64 DivEntiere(double dividende, double diviseur)
{
    const qint64 a = ArrondiBancaire(dividende);
    const qint64 b = ArrondiBancaire(diviseur);
    if (b == 0)
        return 0;
    return a / b;
}

QString Str(double valeur)
{
    QString t = QString::number(valeur, 'g', 15);
    if (valeur >= 0 || std::isnan(valeur))
        t.prepend(QLatin1Char(' '));
    return t;
}

QString Str(qint64 valeur)
{
    return valeur >= 0 ? QLatin1Char(' ') + QString::number(valeur) : QString::number(valeur);
}

double Val(const QString &texte)
{
    QString t;
    t.reserve(texte.size());
    for (const QChar c : texte)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            t += c;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ||
        t.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        const int base = t[1].toUpper() == QLatin1Char('H') ? 16 : 8;
        qsizetype fin = 2;
        while (fin < t.size() && QStringLiteral("0123456789abcdefABCDEF").left(base == 16 ? 22 : 8).contains(t[fin]))
            ++fin;
        bool ok = false;
        const qlonglong n = t.mid(2, fin - 2).toLongLong(&ok, base);
        return ok ? double(n) : 0.0;
    }
    qsizetype fin = 0;
    if (fin < t.size() && (t[fin] == QLatin1Char('+') || t[fin] == QLatin1Char('-')))
        ++fin;
    bool point = false;
    while (fin < t.size() && (t[fin].isDigit() || (t[fin] == QLatin1Char('.') && !point))) {
        if (t[fin] == QLatin1Char('.'))
            point = true;
        ++fin;
    }
    if (fin < t.size() && (t[fin] == QLatin1Char('e') || t[fin] == QLatin1Char('E'))) {
        qsizetype e = fin + 1;
        if (e < t.size() && (t[e] == QLatin1Char('+') || t[e] == QLatin1Char('-')))
            ++e;
        if (e < t.size() && t[e].isDigit()) {
            while (e < t.size() && t[e].isDigit())
                ++e;
            fin = e;
        }
    }
    bool ok = false;
    const double n = t.left(fin).toDouble(&ok);
    return ok ? n : 0.0;
}

qint64 ValeurCouleur(const QColor &couleur)
{
    return qint64(couleur.red()) | (qint64(couleur.green()) << 8) | (qint64(couleur.blue()) << 16);
}

QColor CouleurDepuisValeur(qint64 valeur, const QColor &defaut)
{
    if (valeur < 0 || valeur > 0xFFFFFF)
        return defaut;
    return QColor(int(valeur & 0xFF), int((valeur >> 8) & 0xFF), int((valeur >> 16) & 0xFF));
}

bool DeuxEtats(const QString &valeur, bool defaut)
{
    const QString t = valeur.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok ? n != 0.0 : defaut;
}

QString TrimVb(const QString &texte)
{
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && texte[debut] == QLatin1Char(' '))
        ++debut;
    while (fin > debut && texte[fin - 1] == QLatin1Char(' '))
        --fin;
    return texte.mid(debut, fin - debut);
}
