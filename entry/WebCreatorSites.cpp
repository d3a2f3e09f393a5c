/*
 * Reads and writes the favourite sites, the start pages and the last visit in the settings;
 * nothing is cached here. The caller holds the displayed list and passes it in, so that adding or
 * removing a favourite changes the list and the stored keys together. The keys run from 1 while
 * the list runs from 0: entry i is stored under i + 1. Each function that changes the settings
 * saves them before returning.
 */
#include "WebCreatorSites.h"

#include "Reglages.h"
#include "Vb.h"

namespace {

const QString kSurf = QStringLiteral("surf");
const QString kCompteur = QStringLiteral("Compteur");
const QString kWebCreator = QStringLiteral("webcreator");

// Far more favourites than a list is used with; a count beyond it (a hand-edited file) is
// read as no count at all, as any setting out of its range, rather than read key by key.
constexpr qint64 kFavorisMaximum = 1000;

qint64 Compteur(const Reglages &reglages) { return reglages.lireEntier(kSurf, kCompteur, 0, 0, kFavorisMaximum); }

QString Cle(qint64 numero) { return QString::number(numero); }

} // namespace

namespace WebCreatorSites {

QString SiteDefaut(const Reglages &reglages)
{
    return reglages.lire(kWebCreator, QStringLiteral("SiteDefaut"), QLatin1String(kSiteDefaut));
}

QString Accueil(const Reglages &reglages)
{
    return reglages.lire(kWebCreator, QStringLiteral("Accueil"), SiteDefaut(reglages));
}

QString Recherche(const Reglages &reglages)
{
    return reglages.lire(kWebCreator, QStringLiteral("Recherche"), SiteDefaut(reglages));
}

QString DerniereVisite(const Reglages &reglages)
{
    return reglages.lire(kSurf, QStringLiteral("LastVisited"), SiteDefaut(reglages));
}

void DefinirDerniereVisite(Reglages &reglages, const QString &adresse)
{
    reglages.ecrire(kSurf, QStringLiteral("LastVisited"), adresse);
    reglages.enregistrer();
}

// "Firstime" marks the seeding as done, so a user who later removes every favourite does not get
// the default one back.
void PremierDemarrage(Reglages &reglages)
{
    if (reglages.lireEntier(kSurf, QStringLiteral("Firstime"), 0, 0, 1) != 0)
        return;
    reglages.ecrire(kSurf, Cle(1), SiteDefaut(reglages));
    reglages.ecrire(kSurf, kCompteur, QStringLiteral("1"));
    reglages.ecrire(kSurf, QStringLiteral("Firstime"), QStringLiteral("1"));
    reglages.enregistrer();
}

QStringList ChargerSites(const Reglages &reglages)
{
    QStringList sites;
    const qint64 n = Compteur(reglages);
    for (qint64 k = 1; k <= n; ++k)
        sites << reglages.lire(kSurf, Cle(k));
    return sites;
}

void AjouterFavori(Reglages &reglages, QStringList &liste, const QString &adresse)
{
    // With 3 favourites stored, the new one goes under "4" and the count becomes 4.
    const qint64 n = Compteur(reglages) + 1;
    reglages.ecrire(kSurf, Cle(n), TrimVb(adresse));
    liste << adresse;
    reglages.ecrire(kSurf, QStringLiteral("LastVisited"), adresse);
    reglages.ecrire(kSurf, kCompteur, Cle(n));
    reglages.enregistrer();
}

Suppression SupprimerFavori(Reglages &reglages, QStringList &liste, const QString &adresse)
{
    Suppression s;
    const QString cherchee = TrimVb(adresse);
    qsizetype i = -1;
    for (qsizetype k = 0; k < liste.size(); ++k)
        if (TrimVb(liste[k]) == cherchee) {
            i = k;
            break;
        }
    if (i < 0)
        return s;

    // Takes the larger of the count and the list, so that no old key stays behind when they
    // differ. Removing b from a, b, c gives i = 1: keys 2 and 3 go, c is written under 2 and the
    // count becomes 2. Keys before the removed entry are not touched.
    const qint64 avant = std::max<qint64>(Compteur(reglages), liste.size());
    for (qint64 k = i + 1; k <= avant; ++k)
        reglages.supprimer(kSurf, Cle(k));
    liste.removeAt(i);
    for (qsizetype k = i; k < liste.size(); ++k)
        reglages.ecrire(kSurf, Cle(k + 1), TrimVb(liste[k]));
    reglages.ecrire(kSurf, kCompteur, Cle(liste.size()));
    s.supprime = true;
    if (!liste.isEmpty()) {
        // The entry that followed takes the place, or the new last one if the end was removed:
        // without c, a, b, c leads to b. An emptied list leaves the last visit as it was.
        s.suivante = liste[std::min(i, liste.size() - 1)];
        reglages.ecrire(kSurf, QStringLiteral("LastVisited"), s.suivante);
    }
    reglages.enregistrer();
    return s;
}

} // namespace WebCreatorSites
