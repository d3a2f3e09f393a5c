#include "Texte1252.h"

#include "Journal.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>
#include <optional>

namespace {

// Bytes 0x80 to 0x9F; the five unused ones keep their C1 code points.
constexpr std::array<char16_t, 32> kPlage80 = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of a character in Windows-1252, none when it has no byte there.
std::optional<char> octet1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (size_t k = 0; k < kPlage80.size(); ++k)
        if (kPlage80[k] == c)
            return char(0x80 + k);
    return std::nullopt;
}

// Lines are gathered up to this size before they reach the file.
constexpr qsizetype kTailleTampon = 256 * 1024;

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

QByteArray VersWindows1252(QStringView texte)
{
    QByteArray octets;
    AjouterWindows1252(texte, octets);
    return octets;
}

void AjouterWindows1252(QStringView texte, QByteArray &octets)
{
    // At most one byte per UTF-16 unit: room is made once, then written through a pointer.
    const qsizetype debut = octets.size();
    octets.resize(debut + texte.size());
    char *d = octets.data() + debut;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        if (c < 0x80) {
            *d++ = char(c);
            continue;
        }
        if (const std::optional<char> b = octet1252(c)) {
            *d++ = *b;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            ++i; // one "?" for the whole character
        *d++ = '?';
    }
    octets.resize(d - octets.constData());
}

QByteArray VersHtml1252(QStringView texte)
{
    QByteArray octets;
    AjouterHtml1252(texte, octets);
    return octets;
}

namespace {

// Appends text in Windows-1252, a character without a byte as a numeric reference; with
// echapper, the markup characters as references too.
void ajouterHtml(QStringView texte, QByteArray &octets, bool echapper)
{
    // The longest form of one unit is a reference such as "&#1114111;".
    constexpr qsizetype kPlusLong = 10;
    const qsizetype debut = octets.size();
    octets.resize(debut + texte.size() * kPlusLong);
    char *d = octets.data() + debut;
    auto ecrire = [&d](const char *s) {
        while (*s)
            *d++ = *s++;
    };
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        if (echapper) {
            switch (c) {
            case u'&': ecrire("&amp;"); continue;
            case u'<': ecrire("&lt;"); continue;
            case u'>': ecrire("&gt;"); continue;
            case u'"': ecrire("&quot;"); continue;
            case u'\'': ecrire("&#39;"); continue;
            default: break;
            }
        }
        if (const std::optional<char> b = octet1252(c)) {
            *d++ = *b;
            continue;
        }
        char32_t point = c;
        if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            point = QChar::surrogateToUcs4(c, texte[++i].unicode());
        ecrire(QByteArray("&#" + QByteArray::number(quint32(point)) + ';').constData());
    }
    octets.resize(d - octets.constData());
}

} // namespace

void AjouterHtml1252(QStringView texte, QByteArray &octets) { ajouterHtml(texte, octets, true); }

void AjouterBalises1252(QStringView texte, QByteArray &octets) { ajouterHtml(texte, octets, false); }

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

QStringList DecouperLignes(const QString &texte, qsizetype lignesMax)
{
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lignes << texte.mid(debut, i - debut);
            if (lignesMax >= 0 && lignes.size() > lignesMax)
                return lignes;
            if (c == QLatin1Char('\r') && i + 1 < n && texte[i + 1] == QLatin1Char('\n'))
                ++i;
            debut = i + 1;
        }
    }
    if (debut < n)
        lignes << texte.mid(debut);
    return lignes;
}

LectureTexte LireLignes8Bits(const QString &chemin, qint64 tailleMax, qsizetype lignesMax)
{
    LectureTexte r;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        r.erreur = QStringLiteral("Le fichier %1 ne peut pas être lu : vérifiez qu'il existe et que vous avez le droit "
                                  "de le lire.")
                       .arg(QFileInfo(chemin).fileName());
        qCWarning(lcPlateforme).noquote() << chemin << f.errorString();
        return r;
    }
    // Beyond a bound: nothing of the file is kept, the reason names it.
    const auto refus = [&r, &chemin](bool &drapeau, const QString &depasse) {
        drapeau = true;
        r.lignes.clear();
        r.erreur = QStringLiteral("Le fichier %1 est trop %2.").arg(QFileInfo(chemin).fileName(), depasse);
        qCWarning(lcPlateforme).noquote() << chemin << "trop" << depasse;
        return r;
    };
    // Read one byte past the limit rather than trusting the size the system reports.
    const QByteArray octets = tailleMax < 0 ? f.readAll() : f.read(tailleMax + 1);
    if (tailleMax >= 0 && octets.size() > tailleMax)
        return refus(r.tropGrand, QStringLiteral("grand (plus de %1 octets)").arg(tailleMax));
    r.lignes = DecouperLignes(DecoderTexte8Bits(octets, &r.utf8), lignesMax);
    if (lignesMax >= 0 && r.lignes.size() > lignesMax)
        return refus(r.tropDeLignes, QStringLiteral("long (plus de %1 lignes)").arg(lignesMax));
    r.ok = true;
    return r;
}

bool EcrireLignes8Bits(const QString &chemin, const QStringList &lignes, QString *erreur)
{
    Ecrivain1252 ecrivain(chemin);
    if (!ecrivain.ouvrir(erreur))
        return false;
    for (const QString &ligne : lignes)
        ecrivain.ligne(ligne);
    return ecrivain.terminer(erreur);
}

Ecrivain1252::Ecrivain1252(const QString &chemin) : m_fichier(chemin) {}

bool Ecrivain1252::ouvrir(QString *erreur)
{
    m_ok = m_fichier.open(QIODevice::WriteOnly);
    if (!m_ok && erreur)
        *erreur = m_fichier.errorString();
    m_tampon.reserve(kTailleTampon + 4096);
    return m_ok;
}

void Ecrivain1252::ligne(QStringView texte) { ecrireLigne(texte, AjouterWindows1252); }

void Ecrivain1252::ligneHtml(QStringView texte) { ecrireLigne(texte, AjouterHtml1252); }

void Ecrivain1252::ecrireLigne(QStringView texte, void (*coder)(QStringView, QByteArray &))
{
    if (!m_ok)
        return;
    coder(texte, m_tampon);
    m_tampon.append("\r\n", 2);
    if (m_tampon.size() >= kTailleTampon)
        vider();
}

void Ecrivain1252::octets(QByteArrayView octets)
{
    if (!m_ok)
        return;
    m_tampon.append(octets);
    if (m_tampon.size() >= kTailleTampon)
        vider();
}

void Ecrivain1252::vider()
{
    if (m_ok && !m_tampon.isEmpty() && m_fichier.write(m_tampon) != m_tampon.size())
        m_ok = false;
    m_tampon.clear();
}

bool Ecrivain1252::terminer(QString *erreur)
{
    vider();
    if (!m_ok || !m_fichier.commit()) {
        if (erreur)
            *erreur = m_fichier.errorString();
        m_fichier.cancelWriting();
        m_ok = false;
        return false;
    }
    m_ok = false;
    return true;
}
