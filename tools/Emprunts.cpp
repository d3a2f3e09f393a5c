/*
 * Reads and writes the catalogue's loans and borrowers with short SQL statements, the database
 * being opened anew in each operation. The list readers share one helper that reads the rows,
 * sorts them and tells a failed read (nothing) from an empty list. The writers answer with an
 * IssuePret whose sentence starts with the action that failed and ends with the reason. A loan is
 * the borrower's number written as text in the medium's row, so the queries that look for a
 * borrower's media trim that text and compare it with digits.
 */
#include "Emprunts.h"

#include "Base.h"
#include "Comparaison.h"
#include "Vb.h"

#include <QLocale>

#include <algorithm>

namespace {

// The reason of a failed read or write, in the program's words (who holds the file, when
// another program or task does).
QString raison(const Base &base) { return base.estOuverte() ? base.derniereErreur() : base.erreur(); }

IssuePret echec(const QString &quoi, const Base &base)
{
    // Both texts go in with one arg call, so a "%1" inside the database's message is not taken for
    // a place marker.
    return {false, QStringLiteral("%1 : %2.").arg(quoi, raison(base)), 0};
}

// The rows of a two-column query (number, name), names trimmed for the eye, in list order.
std::optional<ElementsEmprunt> lireElements(Base &base, const QString &sql, const QVariantList &valeurs = {})
{
    if (!base.estOuverte())
        return std::nullopt;
    Requete r = base.requete(sql, valeurs);
    ElementsEmprunt lus;
    while (r.suivant()) {
        const QString nom = r.valeur(1).toString();
        lus.push_back({r.valeur(0).toLongLong(), nom, TrimVb(nom)});
    }
    // A read that breaks off ends the loop just as the last row does. Asking ok() afterwards keeps
    // a partial list from passing for the whole one.
    if (!r.ok())
        return std::nullopt;
    // The rows come in number order: equal names keep it.
    const std::vector<int> ordre =
        OrdreFrancais(int(lus.size()), [&lus](int i) { return QStringView(lus[size_t(i)].nom); });
    ElementsEmprunt tries;
    tries.reserve(lus.size());
    // Each element is moved out of lus, so this relies on ordre naming each index once: a repeated
    // index would give an emptied name.
    for (int i : ordre)
        tries.push_back(std::move(lus[size_t(i)]));
    return tries;
}

// PersPret as written: the number's digits, no blanks.
QString texteEmprunteur(qint64 numero) { return QString::number(numero); }

} // namespace

QString CleEmprunt(qint64 numero) { return QStringLiteral("A-") + Str(numero); }

std::optional<qint64> NumeroDeCleEmprunt(const QString &cle)
{
    bool ok = false;
    // For number 12 the key is "A- 12": mid(2) leaves " 12" and the trim "12". A key of two
    // characters or fewer leaves an empty text, which toLongLong refuses.
    const qint64 n = cle.mid(2).trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// An invalid date gives an empty text, the same text that stands for no date in a medium's row.
QString TexteDatePret(const QDate &date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

std::optional<QDate> LireTexteDatePret(const QString &texte)
{
    const QString t = texte.trimmed();
    // The day-first forms are tried before the locale's, so "03/04/2024" is 3 April even where the
    // locale puts the month first.
    for (const QString &format : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy")})
        if (const QDate d = QDate::fromString(t, format); d.isValid())
            return d;
    // The locale's short form, its year whole first ("M/d/yy" also reads "12/31/2024").
    const QString courte = QLocale().dateFormat(QLocale::ShortFormat);
    QString entiere = courte;
    // The test is needed because replace would also act inside "yyyy" and double it. "M/d/yy"
    // becomes "M/d/yyyy"; the short form itself is still tried afterwards, for texts with a
    // two-digit year.
    if (!courte.contains(QLatin1String("yyyy")))
        entiere.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    for (const QString &format : {entiere, courte})
        if (const QDate d = QLocale().toDate(t, format); d.isValid())
            return d;
    return std::nullopt;
}

bool AvantDansLaListe(const ElementEmprunt &a, const ElementEmprunt &b)
{
    // This order must agree with the one lireElements produces, where equal names keep the query's
    // number order. Two entries with the same name and the numbers 4 and 9 stay 4, then 9.
    const int c = ComparerTextes(a.nom, b.nom);
    return c != 0 ? c < 0 : a.numero < b.numero;
}

std::optional<ElementsEmprunt> RegistrePrets::LireMediasDisponibles() const
{
    Base base = Base::ouvrir(m_catalogue);
    // A returned medium holds an empty text, not Null, so both have to count as free; a PersPret
    // made only of blanks does too.
    return lireElements(base, QStringLiteral("SELECT NSupport, Nom FROM Support WHERE Nom IS NOT NULL AND "
                                             "(PersPret IS NULL OR trim(PersPret, ' ') = '') ORDER BY NSupport"));
}

std::optional<ElementsEmprunt> RegistrePrets::LireEmprunteurs() const
{
    Base base = Base::ouvrir(m_catalogue);
    return lireElements(base, QStringLiteral("SELECT NPret, Nom FROM Pret WHERE Nom IS NOT NULL ORDER BY NPret"));
}

std::optional<ElementsEmprunt> RegistrePrets::LireMediasPretes(qint64 emprunteur) const
{
    Base base = Base::ouvrir(m_catalogue);
    // trim gives a text, so the number is bound as its digits: borrower 12 matches "12" and " 12
    // ", but not "012".
    return lireElements(base,
                        QStringLiteral("SELECT NSupport, Nom FROM Support WHERE trim(PersPret, ' ') = ? AND "
                                       "Nom IS NOT NULL ORDER BY NSupport"),
                        {texteEmprunteur(emprunteur)});
}

std::optional<FichePret> RegistrePrets::LireFichePret(qint64 emprunteur) const
{
    Base base = Base::ouvrir(m_catalogue);
    if (!base.estOuverte())
        return std::nullopt;
    Requete r = base.requete(QStringLiteral("SELECT Nom, Adresse, Email, Telephone FROM Pret WHERE NPret = ? LIMIT 1"),
                             {emprunteur});
    if (!r.suivant())
        return std::nullopt;
    // The fields are filled by position, so the SELECT must keep the order of FichePret: nom,
    // adresse, email, telephone. A Null column reads as an empty text.
    return FichePret{r.valeur(0).toString(), r.valeur(1).toString(), r.valeur(2).toString(), r.valeur(3).toString()};
}

bool RegistrePrets::LireDatePret(qint64 support, QString &date) const
{
    Base base = Base::ouvrir(m_catalogue);
    if (!base.estOuverte())
        return false;
    Requete r = base.requete(QStringLiteral("SELECT DatePret FROM Support WHERE NSupport = ? LIMIT 1"), {support});
    // False covers both a medium that is not there and a query that gave no row because it failed;
    // the caller cannot tell them apart.
    if (!r.suivant())
        return false;
    date = r.valeur(0).toString();
    return true;
}

IssuePret RegistrePrets::MajPret(qint64 support, const QString &emprunteur, const QString &date) const
{
    // The arguments decide which action the error sentence names: no borrower is a return, a
    // borrower without a date is a loan, and both together are a change of date.
    const QString quoi = emprunteur.isEmpty() ? QStringLiteral("Le retour du média n'a pas pu être enregistré")
                         : date.isEmpty()     ? QStringLiteral("Le prêt n'a pas pu être enregistré")
                                              : QStringLiteral("La date du prêt n'a pas pu être enregistrée");
    // Tested on the text's length before the database is opened: 99999 passes with five
    // characters, 100000 is refused with six and nothing is written.
    if (emprunteur.size() > kLargeurPersPret)
        return {false,
                QStringLiteral("%1 : l'emprunteur porte le numéro %2, et un prêt ne garde que les numéros de %3 "
                               "chiffres au plus.")
                    .arg(quoi, emprunteur)
                    .arg(kLargeurPersPret),
                0};
    Base base = Base::ouvrir(m_catalogue);
    if (!base.estOuverte())
        return echec(quoi, base);
    if (!base.executer(QStringLiteral("UPDATE Support SET PersPret = ?, DatePret = ? WHERE NSupport = ?"),
                       {emprunteur, date, support}))
        return echec(quoi, base);
    // An UPDATE that finds no row is not an SQL error, so only the count of changed rows shows
    // that the medium is gone.
    if (base.lignesModifiees() == 0)
        return {false, QStringLiteral("%1 : ce média n'est plus dans le catalogue.").arg(quoi), 0};
    return {};
}

IssuePret RegistrePrets::MajTotalSupport(qint64 emprunteur) const
{
    Base base = Base::ouvrir(m_catalogue);
    // No count is checked here, unlike in MajPret: a borrower with nothing on loan is a normal
    // case and counts as success.
    if (!base.estOuverte() ||
        !base.executer(QStringLiteral("UPDATE Support SET PersPret = '', DatePret = '' WHERE trim(PersPret, ' ') = ?"),
                       {texteEmprunteur(emprunteur)}))
        return echec(QStringLiteral("Les médias de l'emprunteur n'ont pas pu être rendus"), base);
    return {};
}

IssuePret RegistrePrets::MajPersonnePret(qint64 numero, ModePersonne mode, const FichePret &fiche) const
{
    Base base = Base::ouvrir(m_catalogue);
    switch (mode) {
    case ModePersonne::Ajout: {
        const QString quoi = QStringLiteral("L'emprunteur n'a pas pu être ajouté");
        if (!base.estOuverte())
            return echec(quoi, base);
        // The new number is taken inside the transaction that inserts it. The commit is tried only
        // when the INSERT worked, and the number reaches the caller only after the commit.
        Transaction transaction(base);
        const qint64 nouveau = base.nouveauNumero(QStringLiteral("Pret"), QStringLiteral("NPret"));
        if (!base.executer(
                QStringLiteral("INSERT INTO Pret (NPret, Nom, Email, Adresse, Telephone) VALUES (?, ?, ?, ?, ?)"),
                {nouveau, fiche.nom, fiche.email, fiche.adresse, fiche.telephone}) ||
            !transaction.valider())
            return echec(quoi, base);
        return {true, {}, nouveau};
    }
    case ModePersonne::Modification: {
        const QString quoi = QStringLiteral("L'emprunteur n'a pas pu être modifié");
        if (!base.estOuverte() ||
            !base.executer(
                QStringLiteral("UPDATE Pret SET Nom = ?, Email = ?, Adresse = ?, Telephone = ? WHERE NPret = ?"),
                {fiche.nom, fiche.email, fiche.adresse, fiche.telephone, numero}))
            return echec(quoi, base);
        if (base.lignesModifiees() == 0)
            return {false, QStringLiteral("%1 : il n'est plus dans le catalogue.").arg(quoi), 0};
        return {true, {}, numero};
    }
    case ModePersonne::Suppression: {
        const QString quoi = QStringLiteral("L'emprunteur n'a pas pu être supprimé");
        if (!base.estOuverte())
            return echec(quoi, base);
        Transaction transaction(base);
        if (!base.executer(QStringLiteral("DELETE FROM Pret WHERE NPret = ?"), {numero}))
            return echec(quoi, base);
        // The order matters: the commit is asked for only once the borrower's media have been
        // returned. If either step fails, the user reads that the deletion failed.
        if (!MajTotalSupport(numero).ok || !transaction.valider())
            return echec(quoi, base);
        return {true, {}, numero};
    }
    }
    // Each case returns by itself, so this is reached only with a value outside the enumeration.
    return {false, {}, 0};
}
