/*
 * Reads, adds and renames the entries of a lookup table given by its name. Each of the three first
 * checks that ColonneNumeroDe knows the table, because that column is needed to build the
 * statement. Refusals made here go through Echec, which stores the reason and gives false.
 */
#include "EntreesChoix.h"

#include "Base.h"
#include "LiensFiche.h"
#include "ListesCatalogue.h"
#include "MajElements.h"
#include "RaisonsSysteme.h"
#include "Vb.h"

namespace {

bool tableConnue(const QString &table, QString *erreur)
{
    if (ColonneNumeroDe(table).isEmpty())
        return Echec(erreur, QStringLiteral("La table %1 n'a pas de liste de choix.").arg(table));
    return true;
}

} // namespace

// Cut first, then trimmed, so a blank left at the cut goes too. LireEntrees works in the same
// order.
QString TexteEntree(const QString &nom) { return TrimVb(CouperALaLargeur(nom, kLongueurTexteCourt)); }

ElementsListe LireEntrees(Base &base, const QString &table, bool *ok, QString *erreur)
{
    ElementsListe entrees;
    bool lu = tableConnue(table, erreur);
    if (lu && !base.estOuverte())
        lu = Echec(erreur, base.erreur());
    if (lu) {
        Requete r = base.requete(QStringLiteral("SELECT %1, substr(Nom, 1, %3) FROM %2 WHERE %1 IS NOT NULL")
                                     .arg(Identifiant(ColonneNumeroDe(table)), Identifiant(table))
                                     .arg(kLargeurTexteListe));
        while (r.suivant()) {
            const QString nom = TrimVb(r.valeur(1).toString());
            if (!nom.isEmpty())
                entrees.push_back({r.valeur(0).toLongLong(), nom});
        }
        // An error in the middle of the rows ends the loop just as the last row does, so it is
        // tested afterwards and the partial list is dropped.
        if (!r.ok()) {
            lu = Echec(erreur, r.erreur());
            entrees.clear();
        }
    }
    // The sort comes before GarderPremiers, which goes by the order it finds.
    TrierFrancais(entrees);
    GarderPremiers(entrees);
    if (ok)
        *ok = lu;
    return entrees;
}

std::optional<qint64> AjouterEntree(Base &base, const QString &table, const QString &nom, QString *erreur)
{
    if (!tableConnue(table, erreur))
        return std::nullopt;
    if (TrimVb(nom).isEmpty()) {
        Echec(erreur, QStringLiteral("Un nom vide n'est pas enregistré."));
        return std::nullopt;
    }
    if (!base.estOuverte()) {
        Echec(erreur, base.erreur());
        return std::nullopt;
    }
    const QString colonne = ColonneNumeroDe(table);
    // The number is taken inside the write: nothing added meanwhile can take it.
    Transaction transaction(base);
    const qint64 numero = base.nouveauNumero(table, colonne);
    // No row bears the new number yet, so MajElement adds one.
    if (!MajElement(base, Lignes(table, colonne, numero), 1, numero, nom, erreur))
        return std::nullopt;
    // The number is given back only once the commit has passed, as the caller lists the entry on
    // the strength of it.
    if (!transaction.valider()) {
        Echec(erreur, base.derniereErreur());
        return std::nullopt;
    }
    return numero;
}

bool RenommerEntree(Base &base, const QString &table, qint64 numero, const QString &nom, QString *erreur)
{
    if (!tableConnue(table, erreur))
        return false;
    if (TrimVb(nom).isEmpty())
        return Echec(erreur, QStringLiteral("Un nom vide n'est pas enregistré."));
    return MajElement(base, Lignes(table, ColonneNumeroDe(table), numero), 1, numero, nom, erreur);
}
