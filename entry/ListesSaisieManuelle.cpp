#include "ListesSaisieManuelle.h"

#include "Base.h"
#include "Comparaison.h"
#include "DossierProgramme.h"
#include "General.h"
#include "Vb.h"

namespace {

constexpr int kDureeMaximale = 1200;
constexpr int kPremiereAnnee = 1900;
constexpr int kAnneesAVenir = 10;

enum class Forme { Majuscules, Nettoyee };

bool LireNoms(Base &base, const char *table, Forme forme, QStringList &noms)
{
    Requete r =
        base.requete(QStringLiteral("SELECT Nom FROM %1 WHERE Nom IS NOT NULL").arg(Identifiant(QLatin1String(table))));
    while (r.suivant()) {
        const QString nom = r.valeur(0).toString();
        noms << (forme == Forme::Majuscules ? nom.toUpper() : TrimVb(nom));
    }
    TrierTextes(noms);
    return r.ok();
}

} // namespace

QStringList ItemsDuree()
{
    QStringList items;
    items.reserve(kDureeMaximale + 1);
    for (int n = 0; n <= kDureeMaximale; ++n)
        items << QLatin1Char(' ') + QString::number(n) + QStringLiteral(" min");
    return items;
}

QStringList ItemsAnnees(int anneeCourante)
{
    QStringList items;
    for (int annee = kPremiereAnnee; annee <= anneeCourante + kAnneesAVenir; ++annee)
        items << QLatin1Char(' ') + QString::number(annee);
    return items;
}

QStringList ItemsStandards() { return {QStringLiteral("NTSC"), QStringLiteral("PAL"), QStringLiteral("SECAM")}; }

std::optional<ListesCatalogue> LireListesCatalogue(const DossierProgramme &dossier, QString *erreur)
{
    Base base = Base::ouvrir(dossier.fichier(QLatin1String(General::kNomCatalogue)), ModeOuverture::LectureSeule);
    ListesCatalogue listes;
    const bool lu = base.estOuverte() && LireNoms(base, "Genre", Forme::Majuscules, listes.genres) &&
                    LireNoms(base, "Pays", Forme::Majuscules, listes.pays) &&
                    LireNoms(base, "TSonore", Forme::Majuscules, listes.typesSon) &&
                    LireNoms(base, "FormatCinema", Forme::Nettoyee, listes.formatsCinema);
    if (!lu) {
        if (erreur)
            *erreur = base.estOuverte() ? base.derniereErreur() : base.erreur();
        return std::nullopt;
    }
    return listes;
}
