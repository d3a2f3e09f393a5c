#include "PolicesCouleurs.h"

#include "Reglages.h"
#include "Vb.h"

#include <QPointer>
#include <QWidget>

namespace {

constexpr int kLongueurPrefixeCouleur = 11; // "FORECOLOUR:"

bool ignore(const QWidget *w) { return w->objectName() == QLatin1String("Bouton"); }

// A dressed window's title takes the skin's title colour, readable on its strip.
bool garderCouleur(const QWidget *w) { return ignore(w) || w->property(kCouleurDuCadre).toBool(); }

void donnerNomPolice(QWidget *controle, const QString &nom)
{
    QFont f = controle->font();
    f.setFamily(nom);
    // The control keeps its own size: only the family changes.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF());
    else
        f.setPixelSize(f.pixelSize());
    controle->setFont(f);
}

void donnerCouleur(QWidget *controle, const QColor &couleur)
{
    QPalette p = controle->palette();
    // Disabled controls keep their greyed text, so that they still look disabled.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive})
            p.setColor(groupe, role, couleur);
    controle->setPalette(p);
}

// Controls named "Bouton" keep their look: Qt would otherwise hand them the font or
// colour of their parent, so their own is pinned while the others change.
class Epingles {
public:
    explicit Epingles(QWidget *racine)
    {
        const QList<QWidget *> controles = racine->findChildren<QWidget *>();
        for (QWidget *c : controles)
            if (ignore(c)) {
                QFont f = c->font();
                f.setResolveMask(QFont::AllPropertiesResolved);
                QPalette p = c->palette();
                p.setResolveMask(~QPalette::ResolveMask(0));
                m_gardes.append({c, f, p});
            }
    }
    ~Epingles()
    {
        for (const Garde &g : std::as_const(m_gardes))
            if (g.controle) {
                g.controle->setFont(g.police);
                g.controle->setPalette(g.palette);
            }
    }

private:
    struct Garde {
        QPointer<QWidget> controle;
        QFont police;
        QPalette palette;
    };
    QList<Garde> m_gardes;
};

QPointer<QWidget> &titrePrincipal()
{
    static QPointer<QWidget> titre;
    return titre;
}

} // namespace

PoliceInterface LirePoliceInterface(const Reglages &reglages)
{
    PoliceInterface police;
    police.nom = reglages.lire(QStringLiteral("Fonts"), QStringLiteral("Font"), QStringLiteral("Verdana"));
    const QString texte = reglages.lire(QStringLiteral("Fonts"), QStringLiteral("FontSize"), QStringLiteral("8"));
    bool ok = false;
    // Written in the user's number format: either decimal mark is accepted.
    double taille = QString(texte).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (!ok || taille <= 0 || taille > 72)
        taille = 8;
    police.taille = taille;
    return police;
}

std::optional<QColor> LireCouleurTexte(const Reglages &reglages)
{
    const QString choix =
        reglages.lire(QStringLiteral("Couleur"), QStringLiteral("Couleur"), QStringLiteral("FORECOLOUR:AUTOMATIC"));
    const QString suite = choix.mid(kLongueurPrefixeCouleur);
    if (suite == QLatin1String("AUTOMATIC"))
        return QColor(Qt::black);
    const QString perso = reglages.lire(QStringLiteral("Couleur"), QStringLiteral("Custom"));
    QString chiffres;
    if (perso.isEmpty()) {
        if (!suite.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
            return std::nullopt;
        chiffres = suite.mid(2);
    } else {
        chiffres = perso.mid(kLongueurPrefixeCouleur + 1);
        if (chiffres.startsWith(QLatin1Char('H'), Qt::CaseInsensitive))
            chiffres = chiffres.mid(1);
    }
    bool ok = false;
    const qint64 valeur = chiffres.toLongLong(&ok, 16);
    if (!ok || chiffres.isEmpty())
        return std::nullopt;
    const QColor couleur = CouleurDepuisValeur(valeur, QColor());
    if (!couleur.isValid())
        return std::nullopt;
    return couleur;
}

void ModifierFontsPage(QWidget *page, const QString &genre, const Reglages &reglages)
{
    const Epingles epingles(page);
    if (genre == QLatin1String("FONT")) {
        const PoliceInterface police = LirePoliceInterface(reglages);
        QFont f = page->font();
        f.setFamily(police.nom);
        f.setPointSizeF(police.taille);
        page->setFont(f);
        const QString nom = page->font().family();
        const QList<QWidget *> controles = page->findChildren<QWidget *>();
        for (QWidget *c : controles)
            if (!ignore(c))
                donnerNomPolice(c, nom);
    } else if (genre == QLatin1String("COULEUR")) {
        const std::optional<QColor> couleur = LireCouleurTexte(reglages);
        if (!couleur)
            return;
        const QList<QWidget *> controles = page->findChildren<QWidget *>();
        for (QWidget *c : controles)
            if (!garderCouleur(c))
                donnerCouleur(c, *couleur);
    }
}

namespace mMain {

void DefinirTitreFenetrePrincipale(QWidget *titre) { titrePrincipal() = titre; }

void AppliquerFontsFenetre(QWidget *fenetre, const QString &genre, const Reglages &reglages)
{
    const Epingles epingles(fenetre);
    if (genre == QLatin1String("FONT")) {
        const QString nom = LirePoliceInterface(reglages).nom;
        const QList<QWidget *> controles = fenetre->findChildren<QWidget *>();
        for (QWidget *c : controles)
            if (!ignore(c))
                donnerNomPolice(c, nom);
        if (titrePrincipal())
            donnerNomPolice(titrePrincipal(), QStringLiteral("tahoma"));
    } else if (genre == QLatin1String("COULEUR")) {
        const std::optional<QColor> couleur = LireCouleurTexte(reglages);
        if (!couleur)
            return;
        const QList<QWidget *> controles = fenetre->findChildren<QWidget *>();
        for (QWidget *c : controles)
            if (!garderCouleur(c))
                donnerCouleur(c, *couleur);
    }
}

} // namespace mMain
