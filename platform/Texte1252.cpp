#include "Texte1252.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// Bytes 0x80 to 0x9F; the five unused ones keep their C1 code points.
constexpr std::array<char16_t, 32> kPlage80 = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString DepuisWindows1252(const QByteArray &octets)
{
    QString texte(octets.size(), Qt::Uninitialized);
    QChar *d = texte.data();
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto b = static_cast<unsigned char>(octets[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kPlage80[b - 0x80]) : QChar(b);
    }
    return texte;
}

QByteArray VersWindows1252(const QString &texte)
{
    QByteArray octets;
    octets.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            octets.append(char(c));
            continue;
        }
        char b = '?';
        for (size_t k = 0; k < kPlage80.size(); ++k)
            if (kPlage80[k] == c) {
                b = char(0x80 + k);
                break;
            }
        if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            ++i; // one "?" for the whole character
        octets.append(b);
    }
    return octets;
}

void AjouterHtml1252(QStringView texte, QByteArray &octets, bool echapper)
{
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = texte[i].unicode();
        if (echapper) {
            const char *reference = nullptr;
            switch (c) {
            case u'&': reference = "&amp;"; break;
            case u'<': reference = "&lt;"; break;
            case u'>': reference = "&gt;"; break;
            case u'"': reference = "&quot;"; break;
            case u'\'': reference = "&#39;"; break;
            default: break;
            }
            if (reference) {
                octets.append(reference);
                continue;
            }
        }
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            octets.append(char(c));
            continue;
        }
        const auto k = std::find(kPlage80.begin(), kPlage80.end(), c);
        if (k != kPlage80.end()) {
            octets.append(char(0x80 + (k - kPlage80.begin())));
            continue;
        }
        char32_t point = c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && texte[i + 1].isLowSurrogate())
            point = QChar::surrogateToUcs4(c, texte[++i].unicode());
        octets.append("&#").append(QByteArray::number(quint32(point))).append(';');
    }
}

QString DecoderTexte8Bits(const QByteArray &octets, bool *utf8)
{
    if (utf8)
        *utf8 = false;
    const bool utf16le = octets.startsWith("\xFF\xFE");
    if (utf16le || octets.startsWith("\xFE\xFF")) {
        if (utf8)
            *utf8 = true;
        QStringDecoder decodeur(utf16le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return decodeur.decode(octets.mid(2));
    }
    if (octets.startsWith("\xEF\xBB\xBF")) {
        if (utf8)
            *utf8 = true;
        return QString::fromUtf8(octets.mid(3));
    }
    bool nonAscii = false;
    for (const char c : octets)
        if (static_cast<unsigned char>(c) >= 0x80) {
            nonAscii = true;
            break;
        }
    if (nonAscii) {
        QStringDecoder decodeur(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString texte = decodeur.decode(octets);
        if (!decodeur.hasError()) {
            if (utf8)
                *utf8 = true;
            return texte;
        }
    }
    return DepuisWindows1252(octets);
}

QStringList DecouperLignes(const QString &texte)
{
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lignes << texte.mid(debut, i - debut);
            if (c == QLatin1Char('\r') && i + 1 < n && texte[i + 1] == QLatin1Char('\n'))
                ++i;
            debut = i + 1;
        }
    }
    if (debut < n)
        lignes << texte.mid(debut);
    return lignes;
}

LectureTexte LireLignes8Bits(const QString &chemin, qint64 tailleMax)
{
    LectureTexte r;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        r.erreur = QStringLiteral("Le fichier %1 ne peut pas être lu (%2).").arg(chemin, f.errorString());
        return r;
    }
    // Read one byte past the limit rather than trusting the size the system reports.
    const QByteArray octets = tailleMax < 0 ? f.readAll() : f.read(tailleMax + 1);
    if (tailleMax >= 0 && octets.size() > tailleMax) {
        r.tropGrand = true;
        r.erreur = QStringLiteral("Le fichier %1 est trop grand (plus de %2 octets).").arg(chemin).arg(tailleMax);
        return r;
    }
    r.lignes = DecouperLignes(DecoderTexte8Bits(octets, &r.utf8));
    r.ok = true;
    return r;
}

bool EcrireLignes8Bits(const QString &chemin, const QStringList &lignes, QString *erreur)
{
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    for (const QString &ligne : lignes) {
        f.write(VersWindows1252(ligne));
        f.write("\r\n", 2);
    }
    if (!f.commit()) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    return true;
}
