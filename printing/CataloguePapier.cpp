#include "CataloguePapier.h"

#include "JournalImpression.h"

#include <QFile>

Q_LOGGING_CATEGORY(lcImpression, "cinelarix.printing")

namespace {

const QString kAucun = QStringLiteral("-");

struct NomGenre {
    const char *nom;
    GenrePapier genre;
};
constexpr NomGenre kGenres[] = {
    {"jaquette-cd", GenrePapier::JaquetteCd},
    {"etiquette-cd", GenrePapier::EtiquetteCd},
    {"etiquette-cd-petit-trou", GenrePapier::EtiquetteCdPetitTrou},
    {"dvd-vhs", GenrePapier::FeuilleDvdVhs},
    {"jaquette-dvd-photo", GenrePapier::JaquetteDvdPhoto},
    {"etiquettes-k7", GenrePapier::EtiquettesK7},
    {"livret-cd", GenrePapier::LivretCd},
    {"pochette-cd", GenrePapier::PochetteCd},
};

std::optional<GenrePapier> genreNomme(const QString &nom)
{
    for (const NomGenre &g : kGenres)
        if (nom == QLatin1String(g.nom))
            return g.genre;
    return std::nullopt;
}

std::optional<qint64> entier(const QString &texte)
{
    bool ok = false;
    const qint64 n = texte.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<qint64> entierOuAucun(const QString &texte, bool *ok)
{
    if (texte == kAucun)
        return std::nullopt;
    const std::optional<qint64> n = entier(texte);
    *ok = *ok && n.has_value();
    return n;
}

std::optional<double> reel(const QString &texte)
{
    bool ok = false;
    const double n = texte.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

std::optional<TagContour> lireTag(const QString &tag)
{
    const QStringList parts = tag.split(QLatin1Char('-'));
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    TagContour t;
    const std::optional<qint64> h = entier(parts[0]), l = entier(parts[1]);
    if (!h || !l)
        return std::nullopt;
    t.hauteur = *h;
    t.largeur = *l;
    if (parts.size() == 3) {
        t.haut = entier(parts[2]);
        if (!t.haut)
            return std::nullopt;
    }
    return t;
}

QString cleDe(const QString &a, const QString &b) { return a + QLatin1Char('/') + b; }

} // namespace

QString NomGenrePapier(GenrePapier genre)
{
    for (const NomGenre &g : kGenres)
        if (g.genre == genre)
            return QLatin1String(g.nom);
    return {};
}

QString ReferencePapier::texteElement() const
{
    const QString texte = remplissage > 0 ? description.leftJustified(remplissage, QLatin1Char(' ')) : description;
    return cle.mid(1) + QString(13, QLatin1Char(' ')) + texte;
}

const CataloguePapier &CataloguePapier::Integre()
{
    static const CataloguePapier catalogue = [] {
        QFile f(QStringLiteral(":/impression/catalogue-papiers.txt"));
        QString erreur = QStringLiteral("illisible");
        if (f.open(QIODevice::ReadOnly))
            if (std::optional<CataloguePapier> c = Lire(QString::fromUtf8(f.readAll()), &erreur))
                return *c;
        qCWarning(lcImpression) << "catalogue des papiers:" << erreur;
        return CataloguePapier();
    }();
    return catalogue;
}

std::optional<CataloguePapier> CataloguePapier::Lire(const QString &texte, QString *erreur)
{
    CataloguePapier c;
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lignes.size(); ++n) {
        QString ligne = lignes[n];
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = ligne.split(QLatin1Char('\t'));
        const QString &genre = f[0];
        bool ok = true;
        if (genre == QLatin1String("categorie") && f.size() == 3) {
            const std::optional<qint64> index = entier(f[1]);
            ok = index.has_value();
            if (ok)
                c.m_categories.append({int(*index), f[2]});
        } else if (genre == QLatin1String("reference") && f.size() == 8) {
            ReferencePapier r;
            r.cle = f[1];
            const std::optional<qint64> categorie = entier(f[2]);
            const std::optional<GenrePapier> g = genreNomme(f[6]);
            r.description = f[3];
            r.legende = f[5];
            r.reglageMode = f[7] == kAucun ? QString() : f[7];
            const std::optional<qint64> remplissage = entierOuAucun(f[4], &ok);
            ok = ok && categorie && g && r.cle.size() > 1;
            if (ok) {
                r.categorie = int(*categorie);
                r.remplissage = int(remplissage.value_or(0));
                r.genre = *g;
                c.m_references.append(r);
            }
        } else if (genre == QLatin1String("feuille") && f.size() == 4) {
            const std::optional<double> l = reel(f[2]), h = reel(f[3]);
            ok = l && h;
            if (ok)
                c.m_feuille = QSizeF(*l, *h);
        } else if (genre == QLatin1String("impression") && f.size() == 5) {
            ImpressionPapier imp;
            ok =
                genreNomme(f[1]).has_value() && (f[3] == QLatin1String("portrait") || f[3] == QLatin1String("paysage"));
            imp.paysage = f[3] == QLatin1String("paysage");
            const QStringList captures = f[4].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &capture : captures) {
                const QStringList zt = capture.split(QLatin1Char(':'));
                ok = ok && zt.size() == 2 && !zt[0].isEmpty() && !zt[1].isEmpty();
                if (zt.size() == 2)
                    imp.captures.append({zt[0], zt[1]});
            }
            if (ok)
                c.m_impressions.insert(cleDe(f[1], f[2]), imp);
        } else if (genre == QLatin1String("zone") && f.size() == 7) {
            const std::optional<double> x = reel(f[3]), y = reel(f[4]), l = reel(f[5]), h = reel(f[6]);
            ok = x && y && l && h;
            if (ok)
                c.m_zones.insert(cleDe(f[1], f[2]), {*x, *y, *l, *h});
        } else if (genre == QLatin1String("contour") && f.size() == 4) {
            const std::optional<TagContour> tag = lireTag(f[3]);
            ok = tag.has_value();
            if (ok)
                c.m_contours.insert(f[2], *tag);
        } else if ((genre == QLatin1String("marge") && f.size() == 5) ||
                   (genre == QLatin1String("taille") && f.size() == 4)) {
            const bool marge = genre == QLatin1String("marge");
            const QString &nom = marge ? f[2] : f[1];
            const std::optional<qint64> a = entier(f[marge ? 3 : 2]), b = entier(f[marge ? 4 : 3]);
            ok = a && b;
            if (ok)
                (marge ? c.m_marges : c.m_tailles).insert(nom, QSize(int(*a), int(*b)));
        } else if (genre == QLatin1String("place") && f.size() == 6) {
            PlaceConception p;
            p.gauche = entierOuAucun(f[2], &ok);
            p.haut = entierOuAucun(f[3], &ok);
            p.largeur = entierOuAucun(f[4], &ok);
            p.hauteur = entierOuAucun(f[5], &ok);
            if (ok)
                c.m_places.insert(f[1], p);
        } else {
            ok = false;
        }
        if (!ok) {
            if (erreur)
                *erreur = QStringLiteral("ligne %1 : %2").arg(n + 1).arg(ligne);
            return std::nullopt;
        }
    }
    return c;
}

QList<ReferencePapier> CataloguePapier::referencesDe(int categorie) const
{
    QList<ReferencePapier> liste;
    for (const ReferencePapier &r : m_references)
        if (r.categorie == categorie)
            liste.append(r);
    return liste;
}

const ReferencePapier *CataloguePapier::reference(const QString &cle) const
{
    for (const ReferencePapier &r : m_references)
        if (r.cle == cle)
            return &r;
    return nullptr;
}

GenrePapier CataloguePapier::genre(const QString &cle) const
{
    const ReferencePapier *r = reference(cle);
    return r ? r->genre : GenrePapier::EtiquetteCd;
}

std::optional<ImpressionPapier> CataloguePapier::impression(GenrePapier genre, const QString &mode) const
{
    const auto i = m_impressions.constFind(cleDe(NomGenrePapier(genre), mode.isEmpty() ? kAucun : mode));
    return i == m_impressions.cend() ? std::nullopt : std::optional<ImpressionPapier>(*i);
}

std::optional<ZoneImpression> CataloguePapier::zone(const QString &type, const QString &variante) const
{
    const auto i = m_zones.constFind(cleDe(type, variante.isEmpty() ? kAucun : variante));
    return i == m_zones.cend() ? std::nullopt : std::optional<ZoneImpression>(*i);
}

std::optional<TagContour> CataloguePapier::contour(const QString &nom) const
{
    const auto i = m_contours.constFind(nom);
    return i == m_contours.cend() ? std::nullopt : std::optional<TagContour>(*i);
}

std::optional<QSize> CataloguePapier::marge(const QString &nom) const
{
    const auto i = m_marges.constFind(nom);
    return i == m_marges.cend() ? std::nullopt : std::optional<QSize>(*i);
}

std::optional<QSize> CataloguePapier::taille(const QString &nom) const
{
    const auto i = m_tailles.constFind(nom);
    return i == m_tailles.cend() ? std::nullopt : std::optional<QSize>(*i);
}

PlaceConception CataloguePapier::place(const QString &nom) const { return m_places.value(nom); }
