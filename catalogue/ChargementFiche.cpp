/*
 * Reads one film from the catalogue into a record ready for display, and turns stored codes into
 * the words shown. ChargerFiche starts from a fresh record and fills it in steps: the film's row,
 * its texts and links, the captions of linked entries, the medium, then the files and the gallery.
 * The steps share one success flag that a failed query can only lower, so one failure does not
 * stop the others. A missing row is not a failure and leaves defaults. The conversion functions at
 * the end take the raw value and fall back to a default when it is empty, not a number or unknown.
 */
#include "ChargementFiche.h"

#include "Base.h"
#include "Libelles.h"
#include "ListesCatalogue.h"
#include "Partage.h"
#include "Vb.h"

#include <QVariant>

#include <optional>

namespace {

// A NULL reads as empty text whatever type the variant carries.
QString texte(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

// A stored code as a number; nothing when it is empty or not a number.
std::optional<qint64> codeStocke(const QVariant &v)
{
    bool ok = false;
    // The whole text must be an integer: " 3 " gives 3, while "3a" and "2.5" give nothing.
    const qint64 c = v.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional(c) : std::nullopt;
}

// A link caption: the names of the entries linked to the film, joined by ", "; a link
// whose entry is missing adds nothing. An entry number listed twice in its own table
// gives the name of its first row.
QString legendeLiens(Base &base, qint64 film, const char *tableLien, const char *colonne, const char *tableNom,
                     const char *cle, bool decroissant, bool *ok)
{
    // Table and column names cannot be bound as parameters, so they go into the text through
    // Identifiant; the film number is bound.
    const QString lien = Identifiant(QLatin1String(tableLien)), col = Identifiant(QLatin1String(colonne));
    const QString nom = Identifiant(QLatin1String(tableNom)), k = Identifiant(QLatin1String(cle));
    // EXISTS drops links without an entry, and the inner LIMIT 1 settles duplicates. With links to
    // 7, 40 and 55 where 40 has no entry, descending order gives the name of 55, then that of 7.
    // The first arg call fills %1 to %5, the second fills %6, the length at which each name is
    // cut.
    Requete r =
        base.requete(QStringLiteral("SELECT (SELECT substr(Nom, 1, %6) FROM %3 WHERE %4 = l.%2 ORDER BY rowid LIMIT 1) "
                                    "FROM %1 l WHERE l.NFilm = ? AND EXISTS "
                                    "(SELECT 1 FROM %3 WHERE %4 = l.%2) ORDER BY l.%2 %5, l.rowid")
                         .arg(lien, col, nom, k, decroissant ? QStringLiteral("DESC") : QStringLiteral("ASC"))
                         .arg(kLargeurTexteListe),
                     {film});
    QStringList noms;
    while (r.suivant())
        noms << texte(r.valeur(0));
    // The loop ends the same way on the last row and on an error; only ok() tells them apart.
    if (!r.ok())
        *ok = false;
    return noms.isEmpty() ? Partage::PointsVides() : noms.join(QStringLiteral(", "));
}

void lireFilm(Base &base, FicheAffichee &f, const TableLibelles &libelles, bool *ok)
{
    Requete r = base.requete(QStringLiteral("SELECT Duree, TOriginal, DSalle, QualiteFilm, Couleur, FormatVideo "
                                            "FROM Film WHERE NFilm = ? ORDER BY rowid LIMIT 1"),
                             {f.numero});
    // No row can mean an unknown film or a failed query, and only the second lowers the flag.
    if (!r.suivant()) {
        if (!r.ok())
            *ok = false;
        // A film without its row shows the defaults, never the previous film's values.
        f.couleur = Partage::PointsVides();
        f.formatVideo = Partage::PointsVides();
        return;
    }
    f.filmTrouve = true;
    // Duration and year pass through NombreAffiche, so a value that is not a number shows as 0.
    f.duree = NombreAffiche(r.valeur(0));
    const QString original = texte(r.valeur(1));
    // A title made only of blanks counts as none; any other is kept with its own spacing.
    f.titreOriginal = TrimVb(original).isEmpty() ? QString() : original;
    f.annee = NombreAffiche(r.valeur(2));
    f.qualite = QualiteDepuisValeur(r.valeur(3));
    // The raw code is kept beside the words, which could not be turned back reliably into it.
    f.couleurCode = texte(r.valeur(4));
    f.couleur = CouleurAffichee(r.valeur(4), libelles);
    f.formatVideoCode = texte(r.valeur(5));
    f.formatVideo = FormatVideoAffiche(r.valeur(5));
}

// Reads the long texts, the covers and the links from LFilms. On a missing row the fields keep
// their defaults and titreTrouve is not set.
void lireTitre(Base &base, FicheAffichee &f, bool *ok)
{
    // ?1 is the display limit, used four times, and ?2 the film. With a limit of 100, a text of
    // 250 characters comes back as its first 100 with the cut flag true. A NULL text gives a NULL
    // comparison, which reads as false.
    Requete r = base.requete(QStringLiteral("SELECT substr(Histoire, 1, ?1), length(Histoire) > ?1, "
                                            "substr(Commentaire, 1, ?1), length(Commentaire) > ?1, Photo1, Photo2, "
                                            "Site1, Site2, BA1, BA2, Son1, Son2 FROM LFilms WHERE NFilm = ?2 "
                                            "ORDER BY rowid LIMIT 1"),
                             {kTexteLongAffiche, f.numero});
    if (!r.suivant()) {
        if (!r.ok())
            *ok = false;
        return;
    }
    f.titreTrouve = true;
    f.histoire = TrimVb(texte(r.valeur(0)));
    f.histoireCoupee = r.valeur(1).toBool();
    f.commentaire = TrimVb(texte(r.valeur(2)));
    f.commentaireCoupe = r.valeur(3).toBool();
    f.photo1 = texte(r.valeur(4));
    f.photo2 = texte(r.valeur(5));
    // The last six columns come in pairs: i = 1 reads columns 7, 9 and 11. The order in the SELECT
    // must keep to this.
    for (int i = 0; i < 2; ++i) {
        f.liens[size_t(i)] = TrimVb(texte(r.valeur(6 + i)));
        f.bandesAnnonces[size_t(i)] = TrimVb(texte(r.valeur(8 + i)));
        f.musiques[size_t(i)] = TrimVb(texte(r.valeur(10 + i)));
    }
}

// Runs four independent queries, for the medium, subtitles, tracks and cinema format. A failure in
// one lowers the flag and the next still runs.
void lireSupport(Base &base, FicheAffichee &f, bool *ok)
{
    // A film on several media shows the one with the smallest number: linked to 12 and 5, it shows
    // 5. If that number has no row in Support, no other medium is tried.
    Requete r = base.requete(QStringLiteral("SELECT s.Nom, s.Standard FROM Support s WHERE s.rowid = "
                                            "(SELECT rowid FROM Support WHERE NSupport = "
                                            "(SELECT min(NSupport) FROM SupportFilms WHERE NFilm = ?) "
                                            "ORDER BY rowid LIMIT 1)"),
                             {f.numero});
    if (r.suivant()) {
        f.nomSupport = texte(r.valeur(0));
        f.standard = StandardAffiche(r.valeur(1));
        f.standardCode = texte(r.valeur(1));
    } else if (!r.ok()) {
        *ok = false;
    }

    // Subtitles follow the order of their language number; a link without its language is skipped.
    Requete st = base.requete(QStringLiteral("SELECT (SELECT Nom FROM Pays WHERE NPays = s.NSousTitre ORDER BY rowid "
                                             "LIMIT 1) FROM SousTitreFilms s WHERE s.NFilm = ? AND EXISTS "
                                             "(SELECT 1 FROM Pays WHERE NPays = s.NSousTitre) "
                                             "ORDER BY s.NSousTitre, s.rowid"),
                              {f.numero});
    while (st.suivant())
        f.sousTitres << texte(st.valeur(0));
    if (!st.ok())
        *ok = false;

    // A track without its language is left out; a missing sound type reads as nothing.
    Requete p = base.requete(
        QStringLiteral("SELECT (SELECT Nom FROM Pays WHERE NPays = t.NLangue ORDER BY rowid LIMIT 1), "
                       "(SELECT Nom FROM TSonore WHERE NTSonore = t.NtSonore ORDER BY rowid LIMIT 1) "
                       "FROM TSonoreFilms t WHERE t.NFilm = ? AND EXISTS (SELECT 1 FROM Pays WHERE NPays = t.NLangue) "
                       "ORDER BY t.NtSonore, t.rowid"),
        {f.numero});
    // "Français" with "Stéréo" gives "FRANÇAIS -  STÉRÉO"; without a sound type the caption ends
    // after the dash and its blanks.
    while (p.suivant())
        f.pistes << texte(p.valeur(0)).toUpper() + QStringLiteral(" -  ") + texte(p.valeur(1)).toUpper();
    if (!p.ok())
        *ok = false;

    // The first link by rowid is chosen before the join. If its format has no entry the result is
    // empty, even when the film has other links.
    Requete fc = base.requete(QStringLiteral("SELECT n.Nom FROM FormatCinemaFilms l JOIN FormatCinema n ON "
                                             "n.NFormatCinema = l.NFormatCinema WHERE l.rowid = (SELECT rowid FROM "
                                             "FormatCinemaFilms WHERE NFilm = ? ORDER BY rowid LIMIT 1) "
                                             "ORDER BY n.rowid LIMIT 1"),
                              {f.numero});
    f.formatCinema = fc.suivant() ? texte(fc.valeur(0)) : Partage::PointsVides();
    if (!fc.ok())
        *ok = false;
}

} // namespace

// Always returns a record, complete or not; ok, which may be null, tells whether everything was
// read.
FicheAffichee ChargerFiche(Base &base, qint64 numero, const TableLibelles &libelles, bool *ok)
{
    FicheAffichee f;
    // The helpers take the film number from the record, so it must be set before they run.
    f.numero = numero;
    bool lu = base.estOuverte();
    if (lu) {
        lireFilm(base, f, libelles, &lu);
        lireTitre(base, f, &lu);
        // Each row pairs a field of f with the tables and columns its caption comes from. The
        // pointers aim into the local f, which stays in place while the loop runs.
        struct Legende {
            QString *cible;
            const char *lien, *colonne, *nom, *cle;
            bool decroissant;
        };
        // Actors and directors are listed from the highest number down, the other links from the
        // lowest up.
        const Legende legendes[] = {
            {&f.acteurs, "ActeurFilms", "NActeur", "Acteur", "NActeur", true},
            {&f.realisateurs, "RealisFilms", "NReal", "Realis", "NReal", true},
            {&f.genres, "GenreFilms", "NGenre", "Genre", "NGenre", false},
            {&f.pays, "PaysFilms", "NPays", "Pays", "NPays", false},
            {&f.collections, "CollFilms", "NColl", "Coll", "NColl", false},
            {&f.equipes[size_t(Equipe::Distributeur)], "DistrFilms", "NDistr", "Distr", "NDistr", false},
            {&f.equipes[size_t(Equipe::Musicien)], "MusicienFilms", "NMusicien", "Musicien", "NMusicien", false},
            {&f.equipes[size_t(Equipe::Scenariste)], "ScenFilms", "NScen", "Scen", "NScen", false},
            {&f.equipes[size_t(Equipe::Producteur)], "ProdFilms", "NProd", "Prod", "NProd", false},
            {&f.equipes[size_t(Equipe::Monteur)], "MonteurFilms", "NMonteur", "Monteur", "NMonteur", false},
            {&f.equipes[size_t(Equipe::Decorateur)], "DecorFilms", "NDecor", "Decor", "NDecor", false},
            {&f.equipes[size_t(Equipe::Costumier)], "CostumeFilms", "NCostume", "Costume", "NCostume", false},
            {&f.equipes[size_t(Equipe::EffSpe)], "EffetsFilms", "NEffets", "Effets", "NEffets", false},
        };
        for (const Legende &l : legendes)
            *l.cible = legendeLiens(base, numero, l.lien, l.colonne, l.nom, l.cle, l.decroissant, &lu);
        lireSupport(base, f, &lu);
        // Starts at false, so the files count as read only if the loader says so.
        bool fichiersLus = false;
        f.fichiers = ChargerFicFilm(base, numero, &fichiersLus);
        lu = lu && fichiersLus;
        bool galerieLue = false;
        f.galerie = LireGalerieFilm(base, numero, &galerieLue);
        lu = lu && galerieLue;
    }
    // Only fields still empty get the mark, so captions read before or after the failure are kept.
    // On a closed base all of them get it.
    if (!lu) {
        // What could not be read shows as empty, never as another film's value.
        for (QString *t : {&f.collections, &f.genres, &f.realisateurs, &f.acteurs, &f.pays, &f.couleur, &f.formatVideo,
                           &f.formatCinema})
            if (t->isEmpty())
                *t = Partage::PointsVides();
        for (QString &e : f.equipes)
            if (e.isEmpty())
                e = Partage::PointsVides();
    }
    if (ok)
        *ok = lu;
    return f;
}

// Pairs a number with the word for the quality. Value 1 has no case of its own: it shares the
// default with anything out of range.
Qualite QualiteAffichee(int valeur)
{
    // The words in the language in force, the blanks around them as they stand.
    const auto mot = [](QStringView francais, bool avant) {
        // The blanks are added around the translated word, not passed with it, so they do not take
        // part in the lookup.
        return (avant ? QStringLiteral(" ") : QString()) + DeclarationLibelles::TextePropre(francais) +
               QLatin1Char(' ');
    };
    switch (valeur) {
    case 2: return {500, mot(u"Mauvaise", true)};
    case 3: return {700, mot(u"Moyenne", true)};
    case 4: return {950, mot(u"Passable", true)};
    case 5: return {1155, mot(u"Excellente", false)};
    default: return {250, mot(u"Très Mauvaise", true)};
    }
}

// Anything outside 1 to 5 becomes 1, not the nearest bound: 9 gives 1, as do 0, an empty value and
// "abc".
int QualiteDepuisValeur(const QVariant &valeur)
{
    const qint64 v = codeStocke(valeur).value_or(0);
    return v >= 1 && v <= 5 ? int(v) : 1;
}

// Combines label numbers from the table: code 3 joins the labels of codes 1 and 2, and code 7 puts
// label 174 before those two. A missing or unknown code shows the empty mark.
QString CouleurAffichee(const QVariant &code, const TableLibelles &libelles)
{
    const qint64 c = codeStocke(code).value_or(-1);
    const QString sep = QStringLiteral(", ");
    switch (c) {
    case 1: return libelles[161];
    case 2: return libelles[171];
    case 3: return libelles[161] + sep + libelles[171];
    case 4: return libelles[170];
    case 5: return libelles[174] + sep + libelles[161];
    case 6: return libelles[174] + sep + libelles[171];
    case 7: return libelles[174] + sep + libelles[161] + sep + libelles[171];
    default: return Partage::PointsVides();
    }
}

QString FormatVideoAffiche(const QVariant &code)
{
    // Zero is a real code here, so a missing value is read as -1; read as 0 it would show as 16/9.
    switch (codeStocke(code).value_or(-1)) {
    case 0: return QStringLiteral("16/9 compatible 4/3");
    case 1: return QStringLiteral("4/3");
    default: return Partage::PointsVides();
    }
}

// Code 1, an empty value and an unknown one all show as PAL. The two leading blanks belong to the
// caption.
QString StandardAffiche(const QVariant &code)
{
    switch (codeStocke(code).value_or(-1)) {
    case 2: return QStringLiteral("  SECAM");
    case 3: return QStringLiteral("  NTSC");
    default: return QStringLiteral("  PAL");
    }
}

// The number is only tested, never reformatted: "95" stays "95" and "12.50" keeps its zero, while
// "1h30" and NULL give "0".
QString NombreAffiche(const QVariant &valeur)
{
    const QString t = TrimVb(texte(valeur));
    bool ok = false;
    t.toDouble(&ok);
    return ok ? t : QStringLiteral("0");
}
