#include "FicheArtiste.h"

#include "Base.h"
#include "MajElements.h"
#include "Vb.h"

namespace {

QString texte(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

std::optional<TableArtiste> TableDeCode(int code)
{
    if (code == kCodeActeur)
        return TableArtiste{QStringLiteral("Acteur"), QStringLiteral("NActeur")};
    if (code == kCodeRealisateur)
        return TableArtiste{QStringLiteral("Realis"), QStringLiteral("NReal")};
    return std::nullopt;
}

std::optional<FicheArtiste> LireFicheArtiste(Base &base, int code, qint64 numero, bool *ok)
{
    const std::optional<TableArtiste> t = TableDeCode(code);
    if (ok)
        *ok = t && base.estOuverte();
    if (!t || !base.estOuverte())
        return std::nullopt;
    Requete r = base.requete(QStringLiteral("SELECT DateNaissance, LieuNaissance, PhotoArtiste1, PhotoArtiste2, Bio1, "
                                            "Bio2, Site1, Site2, BA1, BA2, Observ1, Observ2, Bio, Observ FROM %1 "
                                            "WHERE %2 = ? ORDER BY rowid LIMIT 1")
                                 .arg(Identifiant(t->table), Identifiant(t->colonneCle)),
                             {numero});
    const bool trouve = r.suivant();
    if (ok)
        *ok = r.ok();
    if (!trouve)
        return std::nullopt;
    FicheArtiste f;
    f.dateNaissance = TrimVb(texte(r.valeur(0)));
    f.lieu = texte(r.valeur(1));
    for (int i = 0; i < 2; ++i) {
        f.photos[size_t(i)] = texte(r.valeur(2 + i));
        f.liens[size_t(i)] = TrimVb(texte(r.valeur(6 + i)));
        f.bandesAnnonces[size_t(i)] = TrimVb(texte(r.valeur(8 + i)));
    }
    f.biographie = TrimVb(texte(r.valeur(4))) + TrimVb(texte(r.valeur(5))) + texte(r.valeur(12));
    f.observations = TrimVb(texte(r.valeur(10))) + TrimVb(texte(r.valeur(11))) + texte(r.valeur(13));
    return f;
}

bool EcrireChampArtiste(Base &base, int code, qint64 numero, ChampArtiste champ, const QString &valeur, QString *erreur)
{
    const std::optional<TableArtiste> t = TableDeCode(code);
    if (!t) {
        if (erreur)
            *erreur = QStringLiteral("Aucune liste d'artistes n'est choisie.");
        return false;
    }
    const int colonne = int(champ);
    if (champ != ChampArtiste::Bio && champ != ChampArtiste::Observ)
        return MajElement(base, Lignes(t->table, t->colonneCle, numero), colonne, numero, valeur, erreur,
                          SiAbsente::Rien);
    Transaction transaction(base);
    const int ancien = champ == ChampArtiste::Bio ? 6 : 12;
    if (!MajElementLong(base, t->table, t->colonneCle, numero, colonne, valeur, erreur))
        return false;
    for (int c : {ancien, ancien + 1})
        if (!MajElement(base, Lignes(t->table, t->colonneCle, numero), c, numero, QString(), erreur, SiAbsente::Rien))
            return false;
    if (!transaction.valider()) {
        if (erreur)
            *erreur = base.derniereErreur();
        return false;
    }
    return true;
}

QString DateStockee(const QDate &date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

QDate LireDate(const QString &texte)
{
    const QString t = TrimVb(texte);
    // Two-digit years read as 19xx.
    for (const char *forme : {"d/M/yyyy", "yyyy-MM-dd", "d.M.yyyy", "d-M-yyyy", "d/M/yy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(forme));
        if (d.isValid())
            return d;
    }
    return {};
}
