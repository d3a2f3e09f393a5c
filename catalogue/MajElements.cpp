/*
 * Turns an edit addressed by column position into an UPDATE of one row, or an INSERT when no row
 * matches. The writers that look for a row fill an Ecriture with one set of values for a row found
 * and another for a row to add, and ecrire picks between them inside a transaction. The two
 * MajElementMultiple writers skip the search and go straight to inserer. On every path ouvrir must
 * load the table's columns first, because preparer needs them to turn positions into names and to
 * convert the values before anything is written.
 */
#include "MajElements.h"

#include "Base.h"
#include "Partage.h"
#include "RaisonsSysteme.h"
#include "Vb.h"

#include <map>
#include <optional>
#include <vector>

namespace {

// How a value is converted before it is bound; a declared type that matches no number pattern
// counts as Texte.
enum class Genre { Entier, Reel, Texte };

struct ColonneTypee {
    QString nom;
    Genre genre = Genre::Texte;
};

// The table's columns; none, with the reason in echec, when they cannot be read.
std::vector<ColonneTypee> colonnesDe(Base &base, const QString &table, QString *echec)
{
    std::vector<ColonneTypee> colonnes;
    // For a table that does not exist SQLite returns no row and no error, which is why ouvrir
    // tests the error and the empty result separately.
    Requete r = base.requete(QStringLiteral("PRAGMA table_info(%1)").arg(Identifiant(table)));
    while (r.suivant()) {
        const QString type = r.valeur(2).toString().toUpper();
        // Substrings of the declared type decide, INT first: "BIGINT" gives Entier, "DOUBLE" gives
        // Reel, "VARCHAR(255)" and a column declared without a type give Texte.
        const Genre genre = type.contains(QLatin1String("INT")) ? Genre::Entier
                            : type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
                                    type.contains(QLatin1String("DOUB"))
                                ? Genre::Reel
                                : Genre::Texte;
        colonnes.push_back({r.valeur(1).toString(), genre});
    }
    // The loop ends the same way at the last row and on a failed read; only ok() tells a complete
    // column list from a cut one.
    if (!r.ok())
        *echec = r.erreur();
    return colonnes;
}

// The value as its column stores it; nothing when it cannot be (a text that is no number
// for a number column).
std::optional<QVariant> convertir(const ColonneTypee &c, const QVariant &v, bool couper, QString *erreur)
{
    // A Null is accepted for every kind of column and is bound as Null, without conversion.
    if (!v.isValid() || v.isNull())
        return QVariant();
    // A text is read trimmed of blanks; a value that is already a number stays one.
    const bool texte = v.typeId() == QMetaType::QString;
    bool ok = false;
    switch (c.genre) {
    case Genre::Entier: {
        // The whole trimmed text must be an integer: " 42 " gives 42, while "4.5", "42 min" and a
        // text of blanks only are refused.
        const qint64 n = texte ? TrimVb(v.toString()).toLongLong(&ok) : v.toLongLong(&ok);
        if (ok)
            return QVariant(n);
        Echec(erreur, QStringLiteral("« %1 » n'est pas un nombre entier (colonne %2).").arg(v.toString(), c.nom));
        return std::nullopt;
    }
    case Genre::Reel: {
        // The decimal sign is the point whatever the user's locale: "1.5" is stored as 1.5, "1,5"
        // is refused.
        const double d = texte ? TrimVb(v.toString()).toDouble(&ok) : v.toDouble(&ok);
        if (ok)
            return QVariant(d);
        Echec(erreur, QStringLiteral("« %1 » n'est pas un nombre (colonne %2).").arg(v.toString(), c.nom));
        return std::nullopt;
    }
    case Genre::Texte: break;
    }
    // A number meant for a text column is written out as text, then cut like any other unless
    // couper is off.
    return QVariant(couper ? CouperALaLargeur(v.toString(), kLongueurTexteCourt) : v.toString());
}

using Valeurs = std::map<int, QVariant>;

// Two sets of values, because an update must leave the key columns of the row found as they are,
// while a new row needs them.
struct Ecriture {
    Valeurs modifiees; // columns set in the row found
    Valeurs ajout;     // columns of a new row (key columns included)
    bool couper = true;
    SiAbsente siAbsente = SiAbsente::Ajouter;
};

// Converts every value for its column; false (with the reason) when one cannot be stored.
bool preparer(const std::vector<ColonneTypee> &colonnes, const QString &table, const Valeurs &valeurs, bool couper,
              QStringList &noms, QVariantList &liees, QString *erreur)
{
    // Each turn adds one name and one value, so noms and liees stay parallel and a value is bound
    // to its own column. After a failure they may be partly filled, and the callers then drop
    // them.
    for (const auto &[position, valeur] : valeurs) {
        // Positions come from the callers and are checked here against the real table, before they
        // index the vector.
        if (position < 0 || position >= int(colonnes.size()))
            return Echec(erreur, QStringLiteral("La table %1 n'a pas de colonne %2.").arg(table).arg(position));
        const std::optional<QVariant> v = convertir(colonnes[size_t(position)], valeur, couper, erreur);
        if (!v)
            return false;
        noms << Identifiant(colonnes[size_t(position)].nom);
        liees << *v;
    }
    return true;
}

// Fills colonnes for the later steps, and fails with a separate reason for a closed catalogue, a
// failed read and a missing table.
bool ouvrir(Base &base, const QString &table, std::vector<ColonneTypee> &colonnes, QString *erreur)
{
    if (!base.estOuverte())
        return Echec(erreur,
                     base.erreur().isEmpty() ? QStringLiteral("Le catalogue n'est pas ouvert.") : base.erreur());
    QString echec;
    colonnes = colonnesDe(base, table, &echec);
    // A read refused (another program holds the file within a group) is no missing table.
    if (!echec.isEmpty())
        return Echec(erreur, echec);
    if (colonnes.empty())
        return Echec(erreur, QStringLiteral("La table %1 est introuvable.").arg(table));
    return true;
}

// A single INSERT, with no transaction opened here: ecrire calls it inside its own. Columns absent
// from valeurs take the table's defaults.
bool inserer(Base &base, const QString &table, const std::vector<ColonneTypee> &colonnes, const Valeurs &valeurs,
             bool couper, QString *erreur)
{
    QStringList noms;
    QVariantList liees;
    if (!preparer(colonnes, table, valeurs, couper, noms, liees, erreur))
        return false;
    // One mark per name, so three columns give "?, ?, ?" and the marks match liees in number and
    // order.
    const QStringList marques(noms.size(), QStringLiteral("?"));
    if (!base.executer(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(Identifiant(table), noms.join(QStringLiteral(", ")), marques.join(QStringLiteral(", "))),
            liees))
        return Echec(erreur, base.derniereErreur());
    return true;
}

// Looks for the row, then updates or adds it; each early return after the transaction is opened
// leaves before valider, so nothing is committed on those paths.
bool ecrire(Base &base, const LignesVisees &l, const Ecriture &e, QString *erreur)
{
    std::vector<ColonneTypee> colonnes;
    if (!ouvrir(base, l.table, colonnes, erreur))
        return false;
    // Without a key column the WHERE clause would be empty, and with unequal counts the marks and
    // the bound values would not match.
    if (l.colonnes.isEmpty() || l.colonnes.size() != l.valeurs.size())
        return Echec(erreur, QStringLiteral("Aucune ligne de %1 n'est désignée.").arg(l.table));
    QStringList conditions;
    for (const QString &c : l.colonnes)
        conditions << Identifiant(c) + QStringLiteral(" = ?");

    // Opened before the search, so that the rowid found and the write that uses it belong to the
    // same transaction.
    Transaction transaction(base);
    // The first row only: a key listed twice changes its first row, as it is shown.
    Requete r = base.requete(QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY rowid LIMIT 1")
                                 .arg(Identifiant(l.table), conditions.join(QStringLiteral(" AND "))),
                             l.valeurs);
    const bool trouvee = r.suivant();
    // Must come before the test of trouvee: a failed read also yields no row, and taking it for an
    // absent one would add a duplicate.
    if (!r.ok())
        return Echec(erreur, r.erreur());
    if (!trouvee) {
        if (e.siAbsente == SiAbsente::Rien)
            return Echec(erreur, QStringLiteral("Aucune ligne de %1 ne porte ce numéro.").arg(l.table));
        if (!inserer(base, l.table, colonnes, e.ajout, e.couper, erreur))
            return false;
    } else {
        const qint64 rowid = r.valeur(0).toLongLong();
        QStringList noms;
        QVariantList liees;
        if (!preparer(colonnes, l.table, e.modifiees, e.couper, noms, liees, erreur))
            return false;
        QStringList affectations;
        for (const QString &n : std::as_const(noms))
            affectations << n + QStringLiteral(" = ?");
        // The rowid goes last because its mark follows those of the SET list: with two columns
        // set, the marks take value 1, value 2, then the rowid.
        liees << rowid;
        if (!base.executer(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                               .arg(Identifiant(l.table), affectations.join(QStringLiteral(", "))),
                           liees))
            return Echec(erreur, base.derniereErreur());
    }
    // The commit can fail although each statement succeeded, so success is reported only after it.
    if (!transaction.valider())
        return Echec(erreur, base.derniereErreur());
    return true;
}

} // namespace

bool MajElement(Base &base, const LignesVisees &lignes, int numCol, const QVariant &cle, const QString &data,
                QString *erreur, SiAbsente siAbsente)
{
    // The empty marker is never stored.
    const QString valeur = data == Partage::PointsVides() ? QStringLiteral(" ") : data;
    Ecriture e;
    // The key is left out here and given in ajout only. A map keeps the first entry of a repeated
    // position, so with numCol 0 a new row would get cle, not the text.
    e.modifiees = {{numCol, valeur}};
    e.ajout = {{0, cle}, {numCol, valeur}};
    e.siAbsente = siAbsente;
    return ecrire(base, lignes, e, erreur);
}

bool MajElement2(Base &base, const LignesVisees &lignes, int numCol1, int numCol2, const QVariant &cle,
                 const QString &data1, const QString &data2, QString *erreur)
{
    // Both texts go into one statement, so the row never holds one new value beside one old one.
    // Unlike MajElement, the empty marker is not replaced here.
    Ecriture e;
    e.modifiees = {{numCol1, data1}, {numCol2, data2}};
    e.ajout = {{0, cle}, {numCol1, data1}, {numCol2, data2}};
    return ecrire(base, lignes, e, erreur);
}

bool MajElement3(Base &base, const LignesVisees &lignes, int numCol1, int numCol2, const QVariant &cle,
                 const QVariant &cle2, const QString &data1, const QString &data2, QString *erreur)
{
    Ecriture e;
    e.modifiees = {{numCol1, data1}, {numCol2, data2}};
    // cle2 appears in this set only: when the row already exists, its column 1 is left alone
    // unless numCol1 or numCol2 names it.
    e.ajout = {{0, cle}, {1, cle2}, {numCol1, data1}, {numCol2, data2}};
    return ecrire(base, lignes, e, erreur);
}

bool MajElementLong(Base &base, const QString &table, const QString &colonneCle, const QVariant &cle, int numCol,
                    const QString &data, QString *erreur)
{
    // ajout stays empty, which holds only because SiAbsente::Rien makes ecrire return before
    // inserer; an INSERT without columns is not valid SQL.
    Ecriture e;
    e.modifiees = {{numCol, data}};
    e.couper = false;
    e.siAbsente = SiAbsente::Rien;
    return ecrire(base, Lignes(table, colonneCle, cle), e, erreur);
}

bool MajElementMultiple(Base &base, const QString &table, int numCol, const QVariant &cle, const QVariant &data,
                        QString *erreur)
{
    std::vector<ColonneTypee> colonnes;
    // ouvrir has to succeed first, since it fills the colonnes that inserer reads. No existing row
    // is looked for: the same pair given twice is inserted twice, unless the table itself forbids
    // it.
    return ouvrir(base, table, colonnes, erreur) &&
           inserer(base, table, colonnes, {{0, cle}, {numCol, data}}, true, erreur);
}

bool MajElementMultipleSpecial(Base &base, const QString &table, const QVariant &cle, const QVariant &pays,
                               const QVariant &tSonore, QString *erreur)
{
    std::vector<ColonneTypee> colonnes;
    return ouvrir(base, table, colonnes, erreur) &&
           inserer(base, table, colonnes, {{1, cle}, {2, pays}, {0, tSonore}}, true, erreur);
}
