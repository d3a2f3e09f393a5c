/*
 * Adds one found film to the catalogue: its own rows, its links to countries, people, genres and
 * sound tracks, its medium and its files. InsererFilmZone picks the page's VarianteImport, opens
 * the base and a transaction, then sends the rows through Ecriture, which finds or adds a lookup
 * entry before linking it. A failure on the film's own two rows or on the commit ends the import
 * through Echec; a failed link only adds a warning. Captured pictures are saved last, after the
 * commit, so an import that fails writes no picture file.
 */
#include "ImportFilm.h"

#include "Libelles.h"

#include "Base.h"
#include "BasesReference.h"
#include "DossierProgramme.h"
#include "General.h"
#include "JournalEntree.h"
#include "PaysDeLangue.h"
#include "ServicesImport.h"
#include "Vb.h"

#include <QDate>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// Titles, original titles, media named after a title and the sheet pages' distributors
// keep their first 50 characters.
constexpr int kLargeurTitre = 50;

// Listes takes actors, directors, sound tracks and cinema formats from film.liste; ChampsCapture
// takes them from text fields of film.saisie, cut up by DecouperListeWeb.
enum class SourceNoms { Listes, ChampsCapture };
// ParElement writes a link for each element, so a repeated language is linked twice; UneFois looks
// for an existing link first.
enum class SousTitres { Aucun, ParElement, UneFois };
// SaufZone1 writes the lists of kEquipe unless the zone is "1", Zone2Seulement only when it is
// "2". ProducteursCapture leaves those lists aside and takes producers from kChampEditeur.
enum class Equipe { SaufZone1, Zone2Seulement, ProducteursCapture };
enum class Support { NommeParTitre, NommeParPage };
enum class Type { SelonZone, Toujours8, Toujours1 };
enum class ZoneSupport { CodeOuZero, CodeOuUn, Toujours2 };
enum class Message { Creation, Extraction, Aucun };

// What sets one page's import apart from the others.
struct VarianteImport {
    SourceNoms noms;         // detail lists, or the capture form's list fields
    bool paysParNationalite; // country words go through the nationality table
    int largeurDistributeur; // the distributor's name is cut to this width
    bool bonus;              // bonus items of Liste(0)
    SousTitres sousTitres;   // subtitle links
    Equipe equipe;           // which crew lists are written
    Support support;         // a new medium named after the title, or the medium the page names
    Type typeFilm;           // type of medium linked to the film
    Type typeSupport;        // type of medium of the medium
    ZoneSupport zoneSupport; // the medium's zone
    bool dureeSurSupport;    // the medium's total duration is the film's
    bool fichiers;           // video-file rows
    bool galerie;            // two gallery rows
    bool images;             // the frames' pictures saved as covers
    Message message;         // closing text
};

// Zone "1" gives type 8 to both film and medium, sets the medium's zone to 1 and skips the crew.
// An empty zone gives type 1 to both and medium zone 0, and the crew is written.
constexpr VarianteImport kServiceFiches{
    .noms = SourceNoms::Listes,
    .paysParNationalite = true,
    .largeurDistributeur = kLargeurTitre,
    .bonus = true,
    .sousTitres = SousTitres::ParElement,
    .equipe = Equipe::SaufZone1,
    .support = Support::NommeParTitre,
    .typeFilm = Type::SelonZone,
    .typeSupport = Type::SelonZone,
    .zoneSupport = ZoneSupport::CodeOuZero,
    .dureeSurSupport = false,
    .fichiers = true,
    .galerie = false,
    .images = false,
    .message = Message::Creation,
};
// Only the film's type follows the zone here: zone "2" links the film to type 8, while the medium
// is of type 1 with zone 2.
constexpr VarianteImport kFacile{
    .noms = SourceNoms::Listes,
    .paysParNationalite = true,
    .largeurDistributeur = kLargeurTitre,
    .bonus = false,
    .sousTitres = SousTitres::UneFois,
    .equipe = Equipe::SaufZone1,
    .support = Support::NommeParPage,
    .typeFilm = Type::SelonZone,
    .typeSupport = Type::Toujours1,
    .zoneSupport = ZoneSupport::CodeOuZero,
    .dureeSurSupport = false,
    .fichiers = true,
    .galerie = false,
    .images = false,
    .message = Message::Extraction,
};
// Zone "3" still links the film to type 8, but the medium gets type 1 and zone 1, and no crew is
// written.
constexpr VarianteImport kBasesReference{
    .noms = SourceNoms::Listes,
    .paysParNationalite = false,
    .largeurDistributeur = kLargeurNom,
    .bonus = true,
    .sousTitres = SousTitres::ParElement,
    .equipe = Equipe::Zone2Seulement,
    .support = Support::NommeParTitre,
    .typeFilm = Type::Toujours8,
    .typeSupport = Type::SelonZone,
    .zoneSupport = ZoneSupport::CodeOuUn,
    .dureeSurSupport = false,
    .fichiers = false,
    .galerie = false,
    .images = false,
    .message = Message::Aucun,
};
// The types and the medium's zone are fixed at 8, 1 and 2, so the zone passed to InsererFilmZone
// changes nothing in what this page writes.
constexpr VarianteImport kCaptureWeb{
    .noms = SourceNoms::ChampsCapture,
    .paysParNationalite = false,
    .largeurDistributeur = kLargeurNom,
    .bonus = false,
    .sousTitres = SousTitres::Aucun,
    .equipe = Equipe::ProducteursCapture,
    .support = Support::NommeParTitre,
    .typeFilm = Type::Toujours8,
    .typeSupport = Type::Toujours1,
    .zoneSupport = ZoneSupport::Toujours2,
    .dureeSurSupport = true,
    .fichiers = true,
    .galerie = true,
    .images = true,
    .message = Message::Aucun,
};

// The switch has no default, so a compiler can warn when a new page is left out of it. A value
// outside the enumeration falls back to kServiceFiches.
const VarianteImport &Variante(PageImport page)
{
    switch (page) {
    case PageImport::ServiceFiches: return kServiceFiches;
    case PageImport::Facile: return kFacile;
    case PageImport::BasesReference: return kBasesReference;
    case PageImport::CaptureWeb: return kCaptureWeb;
    }
    return kServiceFiches;
}

// A lookup table and the link table that ties its entries to films.
struct Lien {
    // table and numero name the lookup table and its number column; lien and colonneLien name the
    // link table and the column that holds this number beside NFilm.
    const char *table;
    const char *numero;
    const char *lien;
    const char *colonneLien;
};

constexpr Lien kPays{"Pays", "NPays", "PaysFilms", "NPays"};
constexpr Lien kDistr{"Distr", "NDistr", "DistrFilms", "NDistr"};
constexpr Lien kGenre{"Genre", "NGenre", "GenreFilms", "NGenre"};
constexpr Lien kBonus{"Bonus", "NBonus", "BonusFilms", "NBonus"};
constexpr Lien kActeur{"Acteur", "NActeur", "ActeurFilms", "NActeur"};
constexpr Lien kRealis{"Realis", "NReal", "RealisFilms", "NReal"};
// Subtitle languages share the Pays table with countries. The link column has its own name,
// NSousTitre, which is why Lien keeps numero and colonneLien apart.
constexpr Lien kSousTitre{"Pays", "NPays", "SousTitreFilms", "NSousTitre"};
constexpr Lien kFormat{"FormatCinema", "NFormatCinema", "FormatCinemaFilms", "NFormatCinema"};
constexpr Lien kProd{"Prod", "NProd", "ProdFilms", "NProd"};

// The crew lists, in the order they are written.
struct Equipier {
    int liste;
    Lien lien;
};
constexpr Equipier kEquipe[] = {
    {kListeProducteurs, kProd},
    {kListeScenaristes, {"Scen", "NScen", "ScenFilms", "NScen"}},
    {kListeMusiciens, {"Musicien", "NMusicien", "MusicienFilms", "NMusicien"}},
    {kListeCostumiers, {"Costume", "NCostume", "CostumeFilms", "NCostume"}},
    {kListeEffets, {"Effets", "NEffets", "EffetsFilms", "NEffets"}},
    {kListeDecorateurs, {"Decor", "NDecor", "DecorFilms", "NDecor"}},
    {kListeMonteurs, {"Monteur", "NMonteur", "MonteurFilms", "NMonteur"}},
};

// Writes the rows of one film; a row that fails is noted and the others go on.
class Ecriture {
public:
    // Keeps references to the base and to the warning list, so both must outlive this object. The
    // film's number must be settled before it is built, since lier and pisteAudio put it in their
    // rows.
    Ecriture(Base &base, qint64 nFilm, QStringList &avertissements)
        : m_base(base), m_nFilm(nFilm), m_avertissements(avertissements)
    {
    }

    // Columns and values must match in number and order: two columns give "VALUES (?, ?)", and the
    // values are passed apart from the text. A failure is only returned, since the caller decides
    // whether it ends the import or costs a warning.
    bool inserer(const char *table, const QStringList &colonnes, const QVariantList &valeurs)
    {
        QStringList noms, marques;
        for (const QString &c : colonnes) {
            noms << Identifiant(c);
            marques << QStringLiteral("?");
        }
        return m_base.executer(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(Identifiant(QLatin1String(table)), noms.join(QStringLiteral(", ")),
                                        marques.join(QStringLiteral(", "))),
                               valeurs);
    }

    // An empty result means the entry could be neither found nor added. The warning is already
    // noted by then, so callers just skip the link.
    std::optional<qint64> entree(const char *table, const char *numero, const QString &nom, int largeur = kLargeurNom)
    {
        const auto n = TrouverOuAjouter(m_base, QLatin1String(table), QLatin1String(numero), nom, largeur);
        if (!n)
            avertir(QStringLiteral("« %1 » n'a pas pu être ajouté à la table %2.").arg(nom, QLatin1String(table)));
        return n;
    }

    void lier(const Lien &lien, qint64 numero, const QString &nom, bool uneSeuleFois)
    {
        if (uneSeuleFois) {
            // Rechercher needs somewhere to put the number it reads; only trouve matters here. A
            // link that already exists counts as done, without a warning.
            qint64 inutile = 0;
            bool trouve = false;
            Rechercher(m_base,
                       QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ? AND NFilm = ?")
                           .arg(Identifiant(QLatin1String(lien.colonneLien)), Identifiant(QLatin1String(lien.lien))),
                       {numero, m_nFilm}, inutile, trouve);
            if (trouve)
                return;
        }
        if (!inserer(lien.lien, {QLatin1String(lien.colonneLien), QStringLiteral("NFilm")}, {numero, m_nFilm}))
            avertir(QStringLiteral("Le lien de « %1 » (%2) n'a pas pu être écrit.").arg(nom, QLatin1String(lien.lien)));
    }

    // Find-or-add, then the link; a name that is empty once stored adds nothing.
    void nommer(const Lien &lien, const QString &nom, bool uneSeuleFois = false, int largeur = kLargeurNom)
    {
        // The width must be the one given to entree, so that the name is judged in the form it
        // would be stored in. The test comes first because entree would otherwise be asked to add
        // a blank entry.
        if (FormeStockee(nom, largeur).isEmpty())
            return;
        if (const auto numero = entree(lien.table, lien.numero, nom, largeur))
            lier(lien, *numero, nom, uneSeuleFois);
    }

    void nommerTous(const Lien &lien, const QStringList &noms, bool uneSeuleFois = false)
    {
        for (const QString &nom : noms)
            nommer(lien, nom, uneSeuleFois);
    }

    // "Français - Dolby": a language (in Pays) and a sound type (in TSonore), one row in
    // each of the two audio tables. Both parts are kept even when empty.
    void pisteAudio(const QString &piste)
    {
        // The cut is at the first hyphen: "Anglais - DTS-HD" gives "Anglais " and " DTS-HD". A
        // track with no hyphen writes nothing and gives no warning.
        const qsizetype tiret = piste.indexOf(QLatin1Char('-'));
        if (tiret < 0)
            return;
        // Both lookup entries are made before the inner transaction, so they stay outside the pair
        // of link rows that succeed or fail together.
        const auto langue = entree("Pays", "NPays", piste.left(tiret));
        const auto type = entree("TSonore", "NTSonore", piste.mid(tiret + 1));
        if (!langue || !type)
            return;
        // The two rows of a track go in together or not at all.
        Transaction ensemble(m_base);
        // The tests stop at the first failure, so valider() is reached only when both rows went
        // in.
        if (!inserer("LangueFilms", {QStringLiteral("NLangue"), QStringLiteral("NFilm"), QStringLiteral("NtSonore")},
                     {*langue, m_nFilm, *type}) ||
            !inserer("TSonoreFilms", {QStringLiteral("NtSonore"), QStringLiteral("NFilm"), QStringLiteral("NLangue")},
                     {*type, m_nFilm, *langue}) ||
            !ensemble.valider())
            avertir(QStringLiteral("La piste audio « %1 » n'a pas pu être écrite.").arg(piste));
    }

    // Links the film to its medium (see TrouverOuCreerSupport).
    void support(const QString &nom, bool existant, const QVariantList &valeurs)
    {
        // Without a medium name the import goes on, with a warning in place of the link.
        if (nom.isEmpty()) {
            avertir(QStringLiteral("Aucun média n'est nommé : le film n'est rangé sur aucun média."));
            return;
        }
        const auto numero = TrouverOuCreerSupport(m_base, nom, existant, valeurs);
        if (!numero) {
            avertir(QStringLiteral("Le média « %1 » n'a pas pu être créé.").arg(nom));
            return;
        }
        lier({"Support", "NSupport", "SupportFilms", "NSupport"}, *numero, nom, false);
    }

    void avertir(const QString &texte)
    {
        qCWarning(lcEntree).noquote() << "film" << m_nFilm << ":" << texte;
        m_avertissements << texte;
    }

private:
    Base &m_base;
    qint64 m_nFilm;
    QStringList &m_avertissements;
};

bool ZoneDeBase(const QString &zone) { return zone == QLatin1String("1") || zone == QLatin1String("2"); }

int TypeSupport(Type type, const QString &zone)
{
    switch (type) {
    case Type::SelonZone: return ZoneDeBase(zone) ? 8 : 1;
    case Type::Toujours8: return 8;
    case Type::Toujours1: return 1;
    }
    return 1;
}

// The text "3" gives 3 under CodeOuZero but 1 under CodeOuUn, which accepts just "1" and "2". A
// blank text gives 0 under the first and 1 under the second.
int ZoneDuSupport(ZoneSupport regle, const QString &zone)
{
    switch (regle) {
    case ZoneSupport::CodeOuZero: return TrimVb(zone).isEmpty() ? 0 : int(Val(zone));
    case ZoneSupport::CodeOuUn: return ZoneDeBase(zone) ? zone.toInt() : 1;
    case ZoneSupport::Toujours2: return 2;
    }
    return 0;
}

// The year as a number: the current year when empty, Null when it holds no number.
QVariant Annee(const QString &texte)
{
    // "1998" gives 1998, while "abc", "0" and "12000" give Null. The caller notes a warning for
    // Null and still writes the film.
    if (texte.isEmpty())
        return QDate::currentDate().year();
    const double annee = Val(texte);
    if (annee <= 0 || annee > 9999)
        return {};
    return qlonglong(ArrondiBancaire(annee));
}

// A cover path of the other pages: a path relative to the program folder is made full;
// a blank path stays empty.
QString CheminCouverture(const DossierProgramme &dossier, const QString &chemin)
{
    if (TrimVb(chemin).isEmpty())
        return {};
    // The slashes are changed only to test the path; an absolute one is returned as it was
    // written.
    QString normal = chemin;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(normal))
        return chemin;
    return dossier.fichier(chemin);
}

// Only the ends of the whole text are trimmed: "France, Italie" gives "France" and " Italie". A
// blank text gives one empty element, not an empty list.
QStringList ElementsSepares(const QString &texte, QChar separateur) { return TrimVb(texte).split(separateur); }

void EnregistrerImages(const DossierProgramme &dossier, const FilmTrouve &film, QStringList &avertissements)
{
    // k is the picture's place in the list and goes on counting over skipped ones: if picture 0 is
    // null, picture 1 still goes to the name ending in "_1.JPG".
    for (int k = 0; k < int(film.images.size()); ++k) {
        const QImage &image = film.images[size_t(k)];
        const QString chemin = CheminImageCapture(dossier, film.saisie[kChampTitre], k);
        if (image.isNull() || chemin.isEmpty())
            continue;
        QDir().mkpath(dossier.fichier(QStringLiteral("covers")));
        QSaveFile fichier(chemin);
        QImageWriter ecrivain(&fichier, "jpeg");
        // The steps run left to right and stop at the first failure. Without commit() QSaveFile
        // drops what was written, and the next picture is still tried.
        if (!fichier.open(QIODevice::WriteOnly) || !ecrivain.write(image) || !fichier.commit())
            avertissements << QStringLiteral("L'image %1 n'a pas pu être enregistrée.").arg(chemin);
    }
}

// The result comes in with the warnings gathered so far and keeps them. nFilm goes back to 0 so
// that the caller never receives the number of a film that was not added.
ResultatImport Echec(ResultatImport resultat, const QString &raison)
{
    resultat.reussi = false;
    resultat.nFilm = 0;
    resultat.message = QStringLiteral("Le film n'a pas été ajouté au catalogue : %1").arg(raison);
    qCWarning(lcEntree).noquote() << resultat.message;
    return resultat;
}

} // namespace

// The name is built from the whole title, not from the 50 characters stored in LFilms. A title
// with nothing left after cleaning gives an empty path, which EnregistrerImages takes as nothing
// to save.
QString CheminImageCapture(const DossierProgramme &dossier, const QString &titre, int k)
{
    const QString nom = NettoyerNomFichier(TrimVb(titre));
    if (nom.isEmpty())
        return {};
    return dossier.fichier(QStringLiteral("covers/%1_%2.JPG").arg(nom).arg(k));
}

ResultatImport InsererFilmZone(const DossierProgramme &dossier, const FilmTrouve &film, const QString &zone,
                               PageImport page)
{
    const VarianteImport &v = Variante(page);
    const bool capture = v.noms == SourceNoms::ChampsCapture;
    ResultatImport resultat;

    // Upper case comes before the cut because it can lengthen a text ("ß" becomes "SS"). The
    // second trim removes a blank left at the cut: if only character 50 is a space, 49 characters
    // are stored.
    const QString titre = TrimVb(TrimVb(film.saisie[kChampTitre]).toUpper().left(kLargeurTitre));
    if (titre.isEmpty())
        return Echec(resultat, Texte(kLibelleSaisirTitre));

    Base base = Base::ouvrir(dossier.fichier(QLatin1String(General::kNomCatalogue)));
    if (!base.estOuverte())
        return Echec(resultat, base.erreur());
    // The rows written up to valider() belong to this transaction, so a return through Echec on
    // the way leaves the film uncommitted.
    Transaction transaction(base);
    if (!transaction.active())
        return Echec(resultat, base.derniereErreur());

    qint64 nFilm = 0;
    if (!RechercheMax(base, QStringLiteral("SELECT max(NFilm) FROM Film"), {}, nFilm))
        return Echec(resultat, base.derniereErreur());
    Ecriture ecriture(base, nFilm, resultat.avertissements);

    QString titreOriginal = TrimVb(film.saisie[kChampTitreOriginal]).left(kLargeurTitre);
    // A blank original title is stored as one space, not as an empty text.
    if (titreOriginal.isEmpty())
        titreOriginal = QStringLiteral(" ");
    QString duree = TrimVb(film.saisie[kChampDuree]);
    if (duree.isEmpty())
        duree = QStringLiteral("0 min");
    // The same figure goes into the Film row and, where dureeSurSupport is set, into the medium's
    // duration.
    const int minutes = ConvertirDuree(duree);
    const QString annee = TrimVb(film.saisie[kChampAnnee]);
    const QVariant dSalle = Annee(annee);
    if (dSalle.isNull())
        ecriture.avertir(QStringLiteral("L'année « %1 » n'est pas un nombre.").arg(annee));

    // The film's own rows: without them there is no film, so nothing is kept.
    if (!ecriture.inserer("Film",
                          {QStringLiteral("NFilm"), QStringLiteral("Original"), QStringLiteral("Vitesse"),
                           QStringLiteral("Duree"), QStringLiteral("DPret"), QStringLiteral("PPret"),
                           QStringLiteral("TOriginal"), QStringLiteral("DSalle"), QStringLiteral("commentaire1"),
                           QStringLiteral("commentaire2"), QStringLiteral("QualiteFilm"), QStringLiteral("Couleur"),
                           QStringLiteral("FormatVideo"), QStringLiteral("commentaire3"),
                           QStringLiteral("commentaire4")},
                          {nFilm, 1, 0, minutes, QStringLiteral(""), 0, titreOriginal, dSalle, QStringLiteral(""),
                           QStringLiteral(""), 5, 1, 0, QStringLiteral(""), QStringLiteral("")}))
        return Echec(resultat, base.derniereErreur());

    // A film of a reference base holds the base's own cover paths.
    const bool deBase = (page == PageImport::BasesReference || page == PageImport::Facile) && ZoneDeBase(zone);
    // Only zones "1" and "2" of the two pages tested above go through CheminJaquetteReference. A
    // path longer than kLargeurNom is replaced by an empty one, so it costs the film its cover and
    // not its entry.
    auto photo = [&](const QString &chemin) {
        const QString complet = deBase ? CheminJaquetteReference(dossier, chemin) : CheminCouverture(dossier, chemin);
        if (complet.size() > kLargeurNom) {
            ecriture.avertir(QStringLiteral("Le chemin « %1 » est trop long pour être enregistré.").arg(complet));
            return QString();
        }
        return complet;
    };
    if (!ecriture.inserer("LFilms",
                          {QStringLiteral("NFilm"), QStringLiteral("TFilm"), QStringLiteral("Photo1"),
                           QStringLiteral("Photo2"), QStringLiteral("Histoire"), QStringLiteral("Commentaire")},
                          {nFilm, titre, photo(film.photo1), photo(film.photo2), film.saisie[kChampHistoire],
                           film.saisie[kChampInfos]}))
        return Echec(resultat, base.derniereErreur());

    // numero grows even when a row fails, so galerie1 stays photo 1 and galerie2 stays photo 2.
    if (v.galerie) {
        int numero = 0;
        for (const QString &chemin : {film.galerie1, film.galerie2})
            if (!ecriture.inserer("Galerie",
                                  {QStringLiteral("NumFilm"), QStringLiteral("NumPhoto"), QStringLiteral("NomPhoto")},
                                  {nFilm, ++numero, chemin}))
                ecriture.avertir(QStringLiteral("La photo « %1 » n'a pas été ajoutée à la galerie.").arg(chemin));
    }

    const int typeFilm = TypeSupport(v.typeFilm, zone);
    if (!ecriture.inserer("TSupportFilms", {QStringLiteral("NTSupport"), QStringLiteral("NFilm")}, {typeFilm, nFilm}))
        ecriture.avertir(QStringLiteral("Le type de support n'a pas pu être lié au film."));

    // Countries. Sheets give nationality words; the reference bases give country names,
    // which the easy entry page takes as they are too.
    const bool nationalites = v.paysParNationalite && !(page == PageImport::Facile && !zone.isEmpty());
    const QStringList pays = capture ? DecouperListeWeb(film.saisie[kChampPays])
                                     : ElementsSepares(film.saisie[kChampPays], QLatin1Char(','));
    for (const QString &element : pays)
        ecriture.nommer(kPays, nationalites ? PaysDeLangue(element) : element);

    ecriture.nommer(kDistr, film.saisie[kChampEditeur], false, v.largeurDistributeur);

    // The capture field can name several genres. On the other pages the whole field is one genre,
    // even if it holds a separator.
    if (capture)
        ecriture.nommerTous(kGenre, DecouperListeWeb(film.saisie[kChampGenre]));
    else
        ecriture.nommer(kGenre, film.saisie[kChampGenre]);

    // The medium: a new one named after the title, or the one the easy entry page names.
    const QVariantList valeursSupport = {v.dureeSurSupport ? minutes : 0,
                                         0,
                                         CodeStandard(film.saisie[kChampStandard]).value_or(0),
                                         QStringLiteral(""),
                                         QStringLiteral(""),
                                         TypeSupport(v.typeSupport, zone),
                                         1,
                                         1,
                                         1,
                                         ZoneDuSupport(v.zoneSupport, zone),
                                         false,
                                         QStringLiteral(""),
                                         0.0,
                                         0,
                                         true};
    // The values above go by position, so their order must stay the one TrouverOuCreerSupport
    // expects: the duration is first, the standard third, the type sixth and the zone tenth. The
    // page's name is cut to 50 characters before it is trimmed.
    if (v.support == Support::NommeParPage)
        ecriture.support(TrimVb(film.nomSupport.left(kLargeurTitre)), true, valeursSupport);
    else
        ecriture.support(titre, false, valeursSupport);

    if (v.bonus)
        ecriture.nommerTous(kBonus, film.liste[kListeBonus]);
    // Actors get a link for each mention, whereas directors and cinema formats, passed with true,
    // are linked once even when a name comes twice.
    ecriture.nommerTous(kActeur, capture ? DecouperListeWeb(film.saisie[kChampActeurs]) : film.liste[kListeActeurs]);
    ecriture.nommerTous(
        kRealis, capture ? DecouperListeWeb(film.saisie[kChampRealisateurs]) : film.liste[kListeRealisateurs], true);
    if (v.sousTitres != SousTitres::Aucun)
        ecriture.nommerTous(kSousTitre, film.liste[kListeSousTitres], v.sousTitres == SousTitres::UneFois);
    const QStringList pistes = capture ? DecouperListeWeb(film.saisie[kChampLangues]) : film.liste[kListeAudio];
    for (const QString &piste : pistes)
        ecriture.pisteAudio(piste);
    ecriture.nommerTous(
        kFormat, capture ? DecouperListeWeb(film.saisie[kChampFormatsCinema]) : film.liste[kListeFormatsCinema], true);

    switch (v.equipe) {
    case Equipe::SaufZone1:
    case Equipe::Zone2Seulement:
        // An empty zone writes the crew under SaufZone1 but not under Zone2Seulement.
        if (v.equipe == Equipe::SaufZone1 ? zone != QLatin1String("1") : zone == QLatin1String("2"))
            for (const Equipier &e : kEquipe)
                ecriture.nommerTous(e.lien, film.liste[size_t(e.liste)]);
        break;
    // The same field was linked whole as the distributor above; here it is cut up and each name
    // becomes a producer.
    case Equipe::ProducteursCapture: ecriture.nommerTous(kProd, DecouperListeWeb(film.saisie[kChampEditeur])); break;
    }

    // This must run before valider() and on the same base, so that the file rows are committed
    // with the film.
    if (v.fichiers)
        EnregistrerFichiersFilm(base, nFilm, film.fichiers, &resultat.avertissements);

    // Until this succeeds the film is not in the catalogue. Saving the pictures comes later and
    // can only add warnings: the import still counts as a success.
    if (!transaction.valider())
        return Echec(resultat, base.derniereErreur());
    base.fermer();

    if (v.images)
        EnregistrerImages(dossier, film, resultat.avertissements);

    resultat.reussi = true;
    resultat.nFilm = nFilm;
    switch (v.message) {
    case Message::Creation: resultat.message = Texte(kLibelleCreationTerminee); break;
    case Message::Extraction:
        // With no zone the text names the sheet's path; otherwise it gives the title as it stands
        // in saisie, before the upper case and the cut.
        resultat.message = Texte(kLibelleExtractionDe) + QLatin1Char(' ') +
                           (zone.isEmpty() ? film.cheminFiche : film.saisie[kChampTitre]) + QLatin1Char(' ') +
                           Texte(kLibelleTerminee);
        break;
    case Message::Aucun: break;
    }
    return resultat;
}
