#include "Comparaison.h"

#include "CalculParallele.h"

#include <algorithm>
#include <cstring>

#include <QList>
#include <QVarLengthArray>

#include <array>
#include <vector>

namespace {

// One collation unit: a primary weight (the base letter, case and accent gone)
// and a secondary weight (the accent or the ligature mark).
struct Unite {
    quint32 primaire = 0;
    quint16 secondaire = 0;
};

// A character gives one or two units (ligatures give two).
struct Units {
    Unite u[2];
    int n = 1;
};

quint16 poidsAccent(char32_t marque)
{
    switch (marque) {
    case 0x0301: return 1; // acute
    case 0x0300: return 2; // grave
    case 0x0302: return 3; // circumflex
    case 0x0308: return 4; // diaeresis
    case 0x0303: return 5; // tilde
    case 0x030A: return 6; // ring
    case 0x0327: return 7; // cedilla
    case 0x030C: return 8; // caron
    default: return quint16(16 + (marque & 0x3FF));
    }
}

quint32 poidsPrimaire(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return 0x10000 + (c - 'a') * 0x10;
    if (c >= '0' && c <= '9')
        return 0x8000 + (c - '0');
    if (c < 0x80)
        return c;
    if (QChar::isLetter(c))
        return 0x20000 + c;
    if (QChar::isNumber(c))
        return 0x9000 + c;
    return 0x1000 + c; // other punctuation and symbols, before digits
}

constexpr quint16 kLigature = 32;
constexpr quint16 kBarre = 33;

Units calculerUnites(char32_t c)
{
    Units r;
    const char32_t minuscule = QChar::toLower(c);
    auto simple = [&](char32_t base, quint16 sec) {
        r.n = 1;
        r.u[0] = {poidsPrimaire(base), sec};
    };
    auto double_ = [&](char32_t a, char32_t b) {
        r.n = 2;
        r.u[0] = {poidsPrimaire(a), kLigature};
        r.u[1] = {poidsPrimaire(b), kLigature};
    };
    switch (minuscule) {
    case 0x00E6: double_('a', 'e'); return r;   // æ
    case 0x0153: double_('o', 'e'); return r;   // œ
    case 0x00DF: double_('s', 's'); return r;   // ß
    case 0x00F8: simple('o', kBarre); return r; // ø
    case 0x0111:
    case 0x00F0: simple('d', kBarre); return r;               // đ ð
    case 0x0142: simple('l', kBarre); return r;               // ł
    case 0x00FE: r.u[0] = {0x10000 + 26 * 0x10, 0}; return r; // þ after z
    default: break;
    }
    if (QChar::decompositionTag(minuscule) == QChar::Canonical) {
        const QString d = QChar::decomposition(minuscule);
        const QList<uint> points = d.toUcs4();
        if (!points.isEmpty()) {
            quint16 sec = 0;
            for (qsizetype i = 1; i < points.size(); ++i)
                sec = quint16(sec * 64 + poidsAccent(points[i]));
            simple(QChar::toLower(char32_t(points[0])), sec);
            return r;
        }
    }
    simple(minuscule, 0);
    return r;
}

// Latin texts stay inside this range: their units are read from a table.
constexpr char32_t kTailleTable = 0x250;

const std::array<Units, kTailleTable> &tableUnites()
{
    static const std::array<Units, kTailleTable> table = [] {
        std::array<Units, kTailleTable> t{};
        for (char32_t c = 0; c < kTailleTable; ++c)
            t[c] = calculerUnites(c);
        return t;
    }();
    return table;
}

inline Units unitesDe(char32_t c)
{
    if (c < kTailleTable)
        return tableUnites()[c];
    return calculerUnites(c);
}

// Reads code points from UTF-16.
struct LecteurUtf16 {
    QStringView s;
    qsizetype i = 0;
    bool fini() const { return i >= s.size(); }
    char32_t suivant()
    {
        const char16_t h = s[i++].unicode();
        if (QChar::isHighSurrogate(h) && i < s.size() && QChar::isLowSurrogate(s[i].unicode()))
            return QChar::surrogateToUcs4(h, s[i++].unicode());
        return h;
    }
};

// Reads code points from UTF-8; a bad byte counts as itself.
struct LecteurUtf8 {
    const unsigned char *p;
    const unsigned char *fin;
    bool fini() const { return p >= fin; }
    char32_t suivant()
    {
        const unsigned char b = *p++;
        if (b < 0x80)
            return b;
        int suite = 0;
        char32_t c = 0;
        if ((b & 0xE0) == 0xC0) {
            suite = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            suite = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            suite = 3;
            c = b & 0x07;
        } else
            return b;
        if (fin - p < suite)
            return b;
        for (int k = 0; k < suite; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                return b;
            c = (c << 6) | (p[k] & 0x3F);
        }
        p += suite;
        return c;
    }
};

// Walks the units of a text one at a time.
template <typename Lecteur> struct FluxUnites {
    Lecteur lecteur;
    Units courant{};
    int position = 0;
    bool suivant(Unite &u)
    {
        if (position >= courant.n || courant.n == 0) {
            if (lecteur.fini())
                return false;
            courant = unitesDe(lecteur.suivant());
            position = 0;
        }
        u = courant.u[position++];
        return true;
    }
};

template <typename LA, typename LB> int comparer(LA a, LB b)
{
    FluxUnites<LA> fa{a, {}, 0};
    FluxUnites<LB> fb{b, {}, 0};
    fa.courant.n = 0;
    fb.courant.n = 0;
    int ecartAccent = 0;
    for (;;) {
        Unite ua, ub;
        const bool ha = fa.suivant(ua);
        const bool hb = fb.suivant(ub);
        if (!ha || !hb) {
            if (ha != hb)
                return ha ? 1 : -1;
            return ecartAccent;
        }
        if (ua.primaire != ub.primaire)
            return ua.primaire < ub.primaire ? -1 : 1;
        if (ecartAccent == 0 && ua.secondaire != ub.secondaire)
            ecartAccent = ua.secondaire < ub.secondaire ? -1 : 1;
    }
}

char32_t replier(char32_t c) { return QChar::toCaseFolded(c); }

} // namespace

int ComparerTextes(QStringView a, QStringView b) { return comparer(LecteurUtf16{a}, LecteurUtf16{b}); }

bool TextesEgaux(QStringView a, QStringView b) { return ComparerTextes(a, b) == 0; }

int ComparerTextesUtf8(const char *a, int longueurA, const char *b, int longueurB)
{
    const auto *pa = reinterpret_cast<const unsigned char *>(a);
    const auto *pb = reinterpret_cast<const unsigned char *>(b);
    return comparer(LecteurUtf8{pa, pa + longueurA}, LecteurUtf8{pb, pb + longueurB});
}

QByteArray CleTexte(QStringView texte)
{
    // One byte for the units of plain letters, digits and ASCII signs, six bytes (0xFF,
    // then the weights) for any other: the first byte tells the length, so two keys are
    // equal exactly when their units are. Short keys make the name maps of large tables
    // (200,000 actors) quick to build and to search.
    QByteArray cle;
    cle.reserve(texte.size() + 8);
    FluxUnites<LecteurUtf16> flux{LecteurUtf16{texte}, {}, 0};
    flux.courant.n = 0;
    Unite u;
    while (flux.suivant(u)) {
        const quint32 p = u.primaire;
        if (u.secondaire == 0) {
            if (p < 0x80) {
                cle.append(char(p));
                continue;
            }
            if (p >= 0x10000 && p <= 0x10000 + 26 * 0x10 && (p & 0xF) == 0) {
                cle.append(char(0x80 + ((p - 0x10000) >> 4)));
                continue;
            }
            if (p >= 0x8000 && p <= 0x8009) {
                cle.append(char(0xA0 + (p - 0x8000)));
                continue;
            }
        }
        const char octets[6] = {char(0xFF), char(p >> 16),           char(p >> 8),
                                char(p),    char(u.secondaire >> 8), char(u.secondaire)};
        cle.append(octets, 6);
    }
    return cle;
}

namespace {

// A primary weight in a sort key: one byte for the common ones (ASCII signs, digits, the 26
// letters), else an escape byte and the weight in three bytes. Each escape byte sits, among
// the one-byte codes, where its weights sort, and no code begins another: the keys' bytes
// compare as their weights do. 0 is left for the end of the primary weights.
inline char *ecrirePrimaire(quint32 p, char *o)
{
    const auto echappe = [p, o](unsigned char e) {
        o[0] = char(e);
        o[1] = char(p >> 16);
        o[2] = char(p >> 8);
        o[3] = char(p);
        return o + 4;
    };
    if (p < 0x80) {
        *o = char(p + 1); // 0x01 .. 0x80
        return o + 1;
    }
    if (p < 0x8000)
        return echappe(0x81);
    if (p <= 0x8009) {
        *o = char(0x82 + (p - 0x8000)); // digits: 0x82 .. 0x8B
        return o + 1;
    }
    if (p < 0x10000)
        return echappe(0x8C);
    const quint32 lettre = (p - 0x10000) >> 4;
    if (lettre > 26)
        return echappe(0xC2);
    if ((p & 0xF) == 0) {
        *o = char(0x8D + 2 * lettre); // a .. z, then þ: 0x8D .. 0xC1
        return o + 1;
    }
    return echappe(0x8E + 2 * lettre); // between two letters
}

// A secondary weight: most are 0, one byte; the others an escape and two bytes.
inline char *ecrireSecondaire(quint16 s, char *o)
{
    if (s == 0) {
        *o = 1;
        return o + 1;
    }
    o[0] = 2;
    o[1] = char(s >> 8);
    o[2] = char(s);
    return o + 3;
}

} // namespace

void AjouterCleTri(QStringView texte, QByteArray &cle)
{
    // Every primary weight first, then the end mark, then the accents: a difference of letters
    // always wins over a difference of accents. A UTF-16 unit gives two units at most, each of
    // four bytes of primary and three of secondary at most: room for all is made at once.
    // An ASCII character is one unit without accent, of a one-byte code: most of a list's
    // characters are taken straight from this table.
    static const std::array<char, 0x80> kCodesAscii = [] {
        std::array<char, 0x80> codes{};
        for (char32_t c = 0; c < 0x80; ++c)
            ecrirePrimaire(tableUnites()[c].u[0].primaire, &codes[c]);
        return codes;
    }();
    const qsizetype debut = cle.size();
    cle.resize(debut + texte.size() * 14 + 1);
    char *o = cle.data() + debut;
    QVarLengthArray<char, 256> secondaires(texte.size() * 6);
    char *s = secondaires.data();
    LecteurUtf16 lecteur{texte};
    while (!lecteur.fini()) {
        const char16_t c = texte[lecteur.i].unicode();
        if (c < 0x80) {
            *o++ = kCodesAscii[c];
            *s++ = 1;
            ++lecteur.i;
            continue;
        }
        const Units unites = unitesDe(lecteur.suivant());
        for (int k = 0; k < unites.n; ++k) {
            o = ecrirePrimaire(unites.u[k].primaire, o);
            s = ecrireSecondaire(unites.u[k].secondaire, s);
        }
    }
    *o++ = 0;
    const qsizetype n = s - secondaires.data();
    std::memcpy(o, secondaires.constData(), size_t(n));
    cle.resize(o + n - cle.constData());
}

QByteArray CleTri(QStringView texte)
{
    QByteArray cle;
    AjouterCleTri(texte, cle);
    return cle;
}

namespace {

struct Jeton {
    enum Genre { Litteral, UnCaractere, Etoile, Chiffre, Classe };
    explicit Jeton(Genre g, char32_t caractere = 0) : genre(g), c(caractere) {}
    Genre genre;
    char32_t c = 0;
    std::vector<std::pair<char32_t, char32_t>> plages;
    bool negation = false;

    bool accepte(char32_t x) const
    {
        switch (genre) {
        case Litteral: return x == c;
        case UnCaractere: return true;
        case Chiffre: return x >= '0' && x <= '9';
        case Classe: {
            bool dedans = false;
            for (const auto &[debut, fin] : plages)
                if (x >= debut && x <= fin) {
                    dedans = true;
                    break;
                }
            return dedans != negation;
        }
        case Etoile: return false;
        }
        return false;
    }
};

std::vector<char32_t> pointsRepliés(QStringView s)
{
    std::vector<char32_t> r;
    r.reserve(s.size());
    LecteurUtf16 l{s};
    while (!l.fini())
        r.push_back(replier(l.suivant()));
    return r;
}

std::vector<Jeton> analyserMotif(QStringView motif)
{
    const std::vector<char32_t> m = pointsRepliés(motif);
    std::vector<Jeton> jetons;
    for (size_t i = 0; i < m.size(); ++i) {
        const char32_t c = m[i];
        if (c == '*') {
            if (jetons.empty() || jetons.back().genre != Jeton::Etoile)
                jetons.emplace_back(Jeton::Etoile);
        } else if (c == '?') {
            jetons.emplace_back(Jeton::UnCaractere);
        } else if (c == '#') {
            jetons.emplace_back(Jeton::Chiffre);
        } else if (c == '[') {
            size_t j = i + 1;
            while (j < m.size() && m[j] != ']')
                ++j;
            if (j >= m.size()) { // no closing bracket: an ordinary character
                jetons.emplace_back(Jeton::Litteral, c);
                continue;
            }
            Jeton classe(Jeton::Classe);
            size_t k = i + 1;
            if (k < j && m[k] == '!') {
                classe.negation = true;
                ++k;
            }
            for (; k < j; ++k) {
                if (k + 2 < j && m[k + 1] == '-') {
                    classe.plages.emplace_back(m[k], m[k + 2]);
                    k += 2;
                } else {
                    classe.plages.emplace_back(m[k], m[k]);
                }
            }
            jetons.push_back(std::move(classe));
            i = j;
        } else {
            jetons.emplace_back(Jeton::Litteral, c);
        }
    }
    return jetons;
}

} // namespace

bool JetLike(QStringView valeur, QStringView motif)
{
    const std::vector<Jeton> jetons = analyserMotif(motif);
    const std::vector<char32_t> v = pointsRepliés(valeur);
    size_t iv = 0, ij = 0;
    size_t etoile = SIZE_MAX, reprise = 0;
    while (iv < v.size()) {
        if (ij < jetons.size() && jetons[ij].genre == Jeton::Etoile) {
            etoile = ij++;
            reprise = iv;
        } else if (ij < jetons.size() && jetons[ij].accepte(v[iv])) {
            ++ij;
            ++iv;
        } else if (etoile != SIZE_MAX) {
            ij = etoile + 1;
            iv = ++reprise;
        } else {
            return false;
        }
    }
    while (ij < jetons.size() && jetons[ij].genre == Jeton::Etoile)
        ++ij;
    return ij == jetons.size();
}

std::vector<int> OrdreFrancais(int n, const std::function<QStringView(int)> &texte)
{
    // Sorting on keys made once costs far less than comparing the texts at each step; the
    // first sixteen bytes of each key (the first characters of most names), kept beside it,
    // settle most comparisons.
    struct Cle {
        quint64 debutCle, suiteCle;
        const char *octets;
        qsizetype longueur;
        int index;
    };
    const auto avant = [](const Cle &a, const Cle &b) {
        if (a.debutCle != b.debutCle)
            return a.debutCle < b.debutCle;
        if (a.suiteCle != b.suiteCle)
            return a.suiteCle < b.suiteCle;
        const int c = std::memcmp(a.octets, b.octets, size_t(std::min(a.longueur, b.longueur)));
        if (c != 0)
            return c < 0;
        return a.longueur < b.longueur;
    };
    n = std::max(n, 0);
    // The texts are asked for on this thread only; a long list then makes its keys and
    // sorts them in parts side by side, and the sorted parts are merged (stable throughout).
    std::vector<QStringView> textes;
    textes.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        textes.push_back(texte(i));
    const int parts = PartsUtiles(n, 40000);
    const auto borne = [n, parts](int p) { return int(qint64(n) * p / parts); };
    std::vector<Cle> cles(static_cast<size_t>(n));
    std::vector<QByteArray> tampons(static_cast<size_t>(parts));
    const auto preparer = [&](int p) {
        const int debut = borne(p), fin = borne(p + 1);
        QByteArray &tampon = tampons[size_t(p)];
        tampon.reserve(qsizetype(fin - debut) * 24);
        std::vector<qsizetype> positions;
        positions.reserve(size_t(fin - debut + 1));
        for (int i = debut; i < fin; ++i) {
            positions.push_back(tampon.size());
            AjouterCleTri(textes[size_t(i)], tampon);
        }
        positions.push_back(tampon.size());
        // The buffer no longer grows: the keys can point into it.
        const char *octets = tampon.constData();
        for (int i = debut; i < fin; ++i) {
            const qsizetype position = positions[size_t(i - debut)];
            Cle c{0, 0, octets + position, positions[size_t(i - debut) + 1] - position, i};
            for (qsizetype b = 0; b < 8; ++b) {
                c.debutCle = (c.debutCle << 8) | quint8(b < c.longueur ? c.octets[b] : 0);
                c.suiteCle = (c.suiteCle << 8) | quint8(b + 8 < c.longueur ? c.octets[b + 8] : 0);
            }
            cles[size_t(i)] = c;
        }
        std::stable_sort(cles.begin() + debut, cles.begin() + fin, avant);
    };
    EnParallele(parts, preparer);
    for (int largeur = 1; largeur < parts; largeur *= 2)
        for (int p = 0; p + largeur < parts; p += 2 * largeur)
            std::inplace_merge(cles.begin() + borne(p), cles.begin() + borne(p + largeur),
                               cles.begin() + borne(std::min(p + 2 * largeur, parts)), avant);
    std::vector<int> ordre;
    ordre.reserve(cles.size());
    for (const Cle &c : cles)
        ordre.push_back(c.index);
    return ordre;
}

void TrierTextes(QStringList &textes)
{
    const std::vector<int> ordre =
        OrdreFrancais(int(textes.size()), [&textes](int i) { return QStringView(textes[i]); });
    QStringList tries;
    tries.reserve(textes.size());
    for (int i : ordre)
        tries.append(std::move(textes[i]));
    textes = std::move(tries);
}
