/*
 * Renames or deletes one entry of a catalogue list and reports the outcome in a ResultatEcriture.
 * The list's index gives the table and column names through DefinitionDeListe, except when a film
 * is deleted, which goes through kTablesFilm. A rename is a single MajElement call, while a
 * deletion runs several statements in one transaction and gathers their failures in echecs.
 * AutreSupportNomme and its question write nothing: they serve before a medium is renamed.
 */
#include "EditionListes.h"

#include "Base.h"
#include "ListesCatalogue.h"
#include "MajElements.h"
#include "Partage.h"
#include "TablesFilm.h"
#include "Vb.h"

namespace {

// The condition goes into the SQL as it stands, so the caller must already have quoted its column
// names; the values are bound. A failure adds "table : reason" to echecs and leaves the
// transaction to the caller.
bool supprimerLignes(Base &base, const char *table, const QString &condition, const QVariantList &valeurs,
                     ResultatEcriture &resultat)
{
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(Identifiant(QLatin1String(table)), condition);
    if (base.executer(sql, valeurs))
        return true;
    resultat.echecs << QStringLiteral("%1 : %2").arg(QLatin1String(table), base.derniereErreur());
    return false;
}

} // namespace

std::optional<qint64> AutreSupportNomme(Base &base, qint64 numero, const QString &nom)
{
    // The name is cut to the stored length before the comparison, otherwise a longer one would not
    // match its own stored form.
    const QString cherche = CouperALaLargeur(TrimVb(nom), kLongueurTexteCourt);
    if (cherche.isEmpty())
        return std::nullopt;
    const QVariant autre = base.valeur(QStringLiteral("SELECT NSupport FROM Support WHERE NSupport <> ? AND "
                                                      "trim(Nom) = ? COLLATE FRANCAIS ORDER BY NSupport LIMIT 1"),
                                       {numero, cherche});
    if (!autre.isValid() || autre.isNull())
        return std::nullopt;
    return autre.toLongLong();
}

QString QuestionSupportHomonyme(const QString &nom)
{
    return QStringLiteral(
               "Un autre support s'appelle déjà « %1 ».\nVoulez-vous quand même donner ce nom à ce support ?")
        .arg(TrimVb(nom));
}

// Both writers test this first, so DefinitionDeListe is not asked here about an index outside the
// five lists.
bool ListeModifiable(int index) { return index >= kEntiteFilms && index <= kEntiteMedias; }

ResultatEcriture Renommer(Base &base, int index, qint64 numero, const QString &texte)
{
    ResultatEcriture resultat;
    if (!ListeModifiable(index))
        return resultat;
    const DefinitionListe &d = DefinitionDeListe(index);
    QString erreur;
    resultat.ok = MajElement(base, Lignes(QLatin1String(d.table), QLatin1String(d.colonneNumero), numero), 1, numero,
                             texte, &erreur, SiAbsente::Rien);
    if (!resultat.ok)
        resultat.echecs << erreur;
    else if (index == kEntiteMedias)
        Partage::DefinirMediasAMettreAJour(-1);
    return resultat;
}

ResultatEcriture Supprimer(Base &base, int index, qint64 numero)
{
    ResultatEcriture resultat;
    if (!ListeModifiable(index))
        return resultat;
    if (!base.estOuverte()) {
        resultat.echecs << base.erreur();
        return resultat;
    }
    Transaction transaction(base);
    if (!transaction.active()) {
        // Nothing is removed: one reason, who holds the file.
        resultat.rienEcrit = true;
        resultat.echecs << base.derniereErreur();
        return resultat;
    }
    // A failing statement is skipped and the others still go; the entry counts as removed
    // when its own row went.
    const QVariantList n{numero};
    if (index == kEntiteFilms) {
        for (const TableFilm &t : kTablesFilm) {
            const bool fait = supprimerLignes(
                base, t.table, Identifiant(QLatin1String(t.colonne)) + QStringLiteral(" = ?"), n, resultat);
            // The film's own row is the one in LFilms. If another table fails, ok stays true and
            // only echecs tells of it.
            if (qstrcmp(t.table, "LFilms") == 0)
                resultat.ok = fait;
        }
    } else {
        const DefinitionListe &d = DefinitionDeListe(index);
        const QString condition = Identifiant(QLatin1String(d.colonneNumero)) + QStringLiteral(" = ?");
        resultat.ok = supprimerLignes(base, d.table, condition, n, resultat);
        supprimerLignes(base, d.tableLien, Identifiant(QLatin1String(d.colonneLien)) + QStringLiteral(" = ?"), n,
                        resultat);
        // GalerieArtiste holds actors (code 1) and directors (code 2) together. By number alone,
        // deleting actor 12 would also remove the rows of director 12.
        if (index == kEntiteActeurs || index == kEntiteRealisateurs)
            supprimerLignes(base, "GalerieArtiste", QStringLiteral("NumArtiste = ? AND CodeArtiste = ?"),
                            {numero, index == kEntiteActeurs ? 1 : 2}, resultat);
    }
    // A refused commit undoes every statement, so an ok set above no longer holds, and the single
    // reason replaces the failures gathered on the way.
    if (!transaction.valider()) {
        resultat.ok = false;
        resultat.rienEcrit = true;
        resultat.echecs = QStringList{base.derniereErreur()};
        return resultat;
    }
    // Done after the commit, so a refused deletion leaves the shared value as it was.
    if (index == kEntiteMedias)
        Partage::DefinirMediasAMettreAJour(-1);
    return resultat;
}
