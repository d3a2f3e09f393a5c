/*
 * Maps each link field of a film card to its tables, reads the film's current links and replaces
 * them with a chooser's answer. A caller finds the field with DefinitionDuLien, gives the chooser
 * the current entries as text, parses what comes back and passes the result to ReecrireLiens or,
 * for audio tracks, ReecrirePistes. Both drop entries whose lookup row is missing, compare the
 * rest with what the database holds, and call remplacer only on a difference. The two constant
 * tables are the only shared state; everything else goes through the Base passed in.
 */
#include "LiensFiche.h"

#include "Base.h"
#include "MajElements.h"
#include "RaisonsSysteme.h"

#include <functional>

namespace {

// Apart from "Piste", whose rows have their own functions, each tableModif here needs its row in
// kTablesChoix too: entreeExiste gets the number column from there, not from colonneNumero. The
// link column can differ from the lookup's, as for "STitre", where NSousTitre holds an NPays
// number.
const DefinitionLien kLiens[] = {
    {"Coll", GenreChoix::Simple, "Coll", "CollFilms", "NColl", "NColl", false},
    {"FCinema", GenreChoix::Simple, "FormatCinema", "FormatCinemaFilms", "NFormatCinema", "NFormatCinema", false},
    {"Genre", GenreChoix::Simple, "Genre", "GenreFilms", "NGenre", "NGenre", false},
    {"Realis", GenreChoix::Multiple, "Realis", "RealisFilms", "NReal", "NReal", true},
    {"Acteurs", GenreChoix::Multiple, "Acteur", "ActeurFilms", "NActeur", "NActeur", true},
    {"Pays", GenreChoix::Multiple, "Pays", "PaysFilms", "NPays", "NPays", false},
    {"Distributeur", GenreChoix::Multiple, "Distr", "DistrFilms", "NDistr", "NDistr", false},
    {"Musicien", GenreChoix::Multiple, "Musicien", "MusicienFilms", "NMusicien", "NMusicien", false},
    {"Scenariste", GenreChoix::Multiple, "Scen", "ScenFilms", "NScen", "NScen", false},
    {"Producteur", GenreChoix::Multiple, "Prod", "ProdFilms", "NProd", "NProd", false},
    {"Monteur", GenreChoix::Multiple, "Monteur", "MonteurFilms", "NMonteur", "NMonteur", false},
    {"Decorateur", GenreChoix::Multiple, "Decor", "DecorFilms", "NDecor", "NDecor", false},
    {"Costumier", GenreChoix::Multiple, "Costume", "CostumeFilms", "NCostume", "NCostume", false},
    {"EffSpe", GenreChoix::Multiple, "Effets", "EffetsFilms", "NEffets", "NEffets", false},
    {"STitre", GenreChoix::Multiple, "Pays", "SousTitreFilms", "NSousTitre", "NPays", false},
    {"Piste", GenreChoix::Pistes, "Piste", "TSonoreFilms", "NtSonore", "NTSonore", false},
};

// The lookup tables a chooser may list, with their number column.
const std::pair<const char *, const char *> kTablesChoix[] = {
    {"Genre", "NGenre"},       {"Pays", "NPays"},       {"Coll", "NColl"},     {"Distr", "NDistr"},
    {"Musicien", "NMusicien"}, {"Scen", "NScen"},       {"Prod", "NProd"},     {"Monteur", "NMonteur"},
    {"Decor", "NDecor"},       {"Costume", "NCostume"}, {"Effets", "NEffets"}, {"FormatCinema", "NFormatCinema"},
    {"TSonore", "NTSonore"},   {"Acteur", "NActeur"},   {"Realis", "NReal"},
};

QString id(const char *nom) { return Identifiant(QLatin1String(nom)); }

// Keeps the first of equal values and the order of the rest: 5, 3, 5 gives 5, 3. Each value is
// looked up in the whole result, so equal ones need not be neighbours; the cost grows with the
// square of the length, which suits one film's links.
template <typename T> QList<T> sansDoublons(const QList<T> &valeurs)
{
    QList<T> uniques;
    for (const T &v : valeurs)
        if (!uniques.contains(v))
            uniques << v;
    return uniques;
}

// The table must be one that ColonneNumeroDe knows, since its column name is built into the query.
// Selecting the constant 1 makes a found row give a valid value whatever its columns hold.
bool entreeExiste(Base &base, const QString &table, qint64 numero)
{
    return base
        .valeur(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                    .arg(Identifiant(table), Identifiant(ColonneNumeroDe(table))),
                {numero})
        .isValid();
}

// Removes the film's rows of the link tables, then adds the new ones; an add that fails is
// skipped (and told), the others stay together.
ReecritureLiens remplacer(Base &base, qint64 film, const QStringList &tables,
                          const std::function<bool(QString *)> &ajouter, QString *erreur)
{
    // Deletion and adds share this transaction, so the film is not left without its old links when
    // a deletion fails: that return comes before valider() and before ajouter has run.
    Transaction transaction(base);
    for (const QString &t : tables)
        if (!base.executer(QStringLiteral("DELETE FROM %1 WHERE NFilm = ?").arg(Identifiant(t)), {film})) {
            Echec(erreur, base.derniereErreur());
            return ReecritureLiens::Echec;
        }
    QString raison;
    // The outcome of the adds is kept aside until after the commit, because a failed add must not
    // undo the others.
    const bool tout = ajouter(&raison);
    if (!transaction.valider()) {
        Echec(erreur, base.derniereErreur());
        return ReecritureLiens::Echec;
    }
    // Echec at this point does not mean that nothing changed: the old links are gone and the adds
    // that worked are committed. With three actors of which the second fails, the first and third
    // stay and the caller gets the reason.
    if (!tout) {
        Echec(erreur, raison);
        return ReecritureLiens::Echec;
    }
    return ReecritureLiens::Ecrite;
}

} // namespace

// The name must match exactly, case included. The pointer leads into the constant table, so it
// stays valid and is not to be freed.
const DefinitionLien *DefinitionDuLien(const QString &bouton)
{
    for (const DefinitionLien &d : kLiens)
        if (bouton == QLatin1String(d.bouton))
            return &d;
    return nullptr;
}

QString ColonneNumeroDe(const QString &table)
{
    for (const auto &[t, colonne] : kTablesChoix)
        if (table == QLatin1String(t))
            return QLatin1String(colonne);
    return {};
}

// Links whose lookup entry is gone are hidden by the EXISTS test, not deleted. Names are put into
// the SQL as quoted identifiers, while the film number is bound.
QList<qint64> NumerosCourants(Base &base, qint64 film, const DefinitionLien &lien, bool *ok)
{
    Requete r =
        base.requete(QStringLiteral("SELECT l.%1 FROM %2 l WHERE l.NFilm = ? AND EXISTS "
                                    "(SELECT 1 FROM %3 WHERE %4 = l.%1) ORDER BY l.%1 %5, l.rowid")
                         .arg(id(lien.colonneLien), id(lien.tableLien), id(lien.tableModif), id(lien.colonneNumero),
                              lien.decroissant ? QStringLiteral("DESC") : QStringLiteral("ASC")),
                     {film});
    QList<qint64> numeros;
    while (r.suivant())
        numeros << r.valeur(0).toLongLong();
    // Asked after the loop so that an error met while reading rows counts too; the list may then
    // be incomplete.
    if (ok)
        *ok = r.ok();
    return sansDoublons(numeros);
}

// Order is by sound type, then by row, so equal tracks may lie apart: rows 1-2, 3-2, 1-2
// (language-type) give 1-2, 3-2.
QList<PisteAudio> PistesCourantes(Base &base, qint64 film, bool *ok)
{
    Requete r = base.requete(QStringLiteral("SELECT t.NLangue, t.NtSonore FROM TSonoreFilms t WHERE t.NFilm = ? "
                                            "AND EXISTS (SELECT 1 FROM Pays WHERE NPays = t.NLangue) "
                                            "AND EXISTS (SELECT 1 FROM TSonore WHERE NTSonore = t.NtSonore) "
                                            "ORDER BY t.NtSonore, t.rowid"),
                             {film});
    QList<PisteAudio> pistes;
    while (r.suivant())
        pistes << PisteAudio{r.valeur(0).toLongLong(), r.valeur(1).toLongLong()};
    if (ok)
        *ok = r.ok();
    return sansDoublons(pistes);
}

QString TexteNumeros(const QList<qint64> &numeros)
{
    QStringList parties;
    for (qint64 n : numeros)
        parties << QString::number(n);
    return parties.join(QLatin1Char(','));
}

QString TextePistes(const QList<PisteAudio> &pistes)
{
    QStringList parties;
    for (const PisteAudio &p : pistes)
        parties << QStringLiteral("%1-%2").arg(p.langue).arg(p.type);
    return parties.join(QLatin1Char(','));
}

// Order and repeats are kept: "12, x,,7" gives 12, 7. An empty answer gives an empty list, which
// ReecrireLiens takes as removing the field's links.
QList<qint64> NumerosChoisis(const QString &cleChoisie)
{
    QList<qint64> numeros;
    for (const QString &partie : cleChoisie.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = partie.trimmed().toLongLong(&ok);
        if (ok)
            numeros << n;
    }
    return numeros;
}

// A part without "-" or with a half that is no number is dropped whole: "2-5,3-x,4" gives only
// language 2 with type 5.
QList<PisteAudio> PistesChoisies(const QString &cleChoisie)
{
    QList<PisteAudio> pistes;
    for (const QString &partie : cleChoisie.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype tiret = partie.indexOf(QLatin1Char('-'));
        if (tiret < 0)
            continue;
        bool okLangue = false, okType = false;
        const qint64 langue = partie.left(tiret).trimmed().toLongLong(&okLangue);
        const qint64 type = partie.mid(tiret + 1).trimmed().toLongLong(&okType);
        if (okLangue && okType)
            pistes << PisteAudio{langue, type};
    }
    return pistes;
}

// A rewrite deletes all the film's rows in the link table, including those NumerosCourants hides
// because their entry is gone.
ReecritureLiens ReecrireLiens(Base &base, qint64 film, const DefinitionLien &lien, const QList<qint64> &numeros,
                              QString *erreur)
{
    if (!base.estOuverte()) {
        Echec(erreur, base.erreur());
        return ReecritureLiens::Echec;
    }
    const QString table = QLatin1String(lien.tableModif);
    // Missing entries are dropped before the single choice is cut to one: with 99 missing, the
    // choice 99, 4, 6 keeps 4.
    QList<qint64> existants;
    for (qint64 n : numeros)
        if (entreeExiste(base, table, n))
            existants << n;
    // A single choice keeps one entry.
    if (lien.choix == GenreChoix::Simple && existants.size() > 1)
        existants.resize(1);
    bool lu = false;
    // The comparison heeds order: current 3, 7 against a choice of 7, 3 is a change. lu is set by
    // the call on the left, and without it a failed read giving an empty list would pass for an
    // unchanged empty choice.
    if (NumerosCourants(base, film, lien, &lu) == existants && lu)
        return ReecritureLiens::Inchangee;
    const QString tableLien = QLatin1String(lien.tableLien);
    return remplacer(
        base, film, {tableLien},
        [&](QString *raison) {
            bool tout = true;
            for (qint64 n : std::as_const(existants)) {
                const bool fait = lien.choix == GenreChoix::Simple
                                      ? MajElement(base, Lignes(tableLien, QStringLiteral("NFilm"), film), 1, n,
                                                   QString::number(film), raison)
                                      : MajElementMultiple(base, tableLien, 1, n, film, raison);
                // fait is computed before it is combined, so one failure does not keep the later
                // entries from being tried.
                tout = tout && fait;
            }
            return tout;
        },
        erreur);
}

ReecritureLiens ReecrirePistes(Base &base, qint64 film, const QList<PisteAudio> &pistes, QString *erreur)
{
    if (!base.estOuverte()) {
        Echec(erreur, base.erreur());
        return ReecritureLiens::Echec;
    }
    // A track needs both its language and its sound type to exist; if either is missing, the whole
    // pair is left out.
    QList<PisteAudio> existantes;
    for (const PisteAudio &p : pistes)
        if (entreeExiste(base, QStringLiteral("Pays"), p.langue) &&
            entreeExiste(base, QStringLiteral("TSonore"), p.type))
            existantes << p;
    bool lu = false;
    // Only TSonoreFilms is compared, so equal tracks leave LangueFilms untouched as well.
    if (PistesCourantes(base, film, &lu) == existantes && lu)
        return ReecritureLiens::Inchangee;
    // Both tables are emptied for the film and refilled in one transaction, which keeps the mirror
    // from being committed apart from the tracks.
    return remplacer(
        base, film, {QStringLiteral("TSonoreFilms"), QStringLiteral("LangueFilms")},
        [&](QString *raison) {
            bool tout = true;
            for (const PisteAudio &p : std::as_const(existantes)) {
                // TSonoreFilms: type, film, language; its mirror LangueFilms: language, film, type.
                const bool piste =
                    MajElementMultipleSpecial(base, QStringLiteral("TSonoreFilms"), film, p.langue, p.type, raison);
                // The last two numbers are swapped for the mirror: track 2-5 is passed as 2, 5
                // above and as 5, 2 here. This add is tried even if the first failed.
                const bool miroir =
                    MajElementMultipleSpecial(base, QStringLiteral("LangueFilms"), film, p.type, p.langue, raison);
                tout = tout && piste && miroir;
            }
            return tout;
        },
        erreur);
}
