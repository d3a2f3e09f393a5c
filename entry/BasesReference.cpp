#include "BasesReference.h"

#include "Base.h"
#include "Comparaison.h"
#include "DossierProgramme.h"
#include "Vb.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

constexpr InfoBaseReference kZone1{"DvdZone1.dvd", "1", "A ", "1"};
constexpr InfoBaseReference kZone2{"DvdZone2.dvd", "2", "B ", "2"};
constexpr InfoBaseReference kPersonnelle{"Perso.qpl", "P", "P ", "1"};

QString Id(const char *colonne) { return Identifiant(QLatin1String(colonne)); }

// Names linked to the film, in link order; only the first link when premier is set.
QStringList LireNoms(Base &base, BaseReference quelle, const TableNomsReference &genre, qint64 nFilm, bool premier)
{
    const char *colonneId = quelle == BaseReference::Zone1 ? genre.idZone1 : genre.idAutres;
    QStringList noms;
    if (!colonneId)
        return noms;
    // The zone-1 base holds the film id as a number, the others as decimal text.
    const QVariant film = quelle == BaseReference::Zone1 ? QVariant(nFilm) : QVariant(QString::number(nFilm));
    Requete liens =
        base.requete(QStringLiteral("SELECT Num FROM %1 WHERE NFilm = ? ORDER BY rowid").arg(Id(genre.lien)), {film});
    while (liens.suivant()) {
        Requete nom =
            base.requete(QStringLiteral("SELECT Nom FROM %1 WHERE %2 = ? ORDER BY Nom COLLATE FRANCAIS LIMIT 1")
                             .arg(Id(genre.table), Id(colonneId)),
                         {liens.valeur(0)});
        if (nom.suivant()) {
            const QVariant v = nom.valeur(0);
            noms << (v.isNull() ? QString() : v.toString());
            if (premier)
                break;
        }
    }
    return noms;
}

QString TexteDe(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

// Zone-2 texts end with a full stop.
QString AvecPoint(const QString &texte)
{
    if (TrimVb(texte).isEmpty() || texte.endsWith(QLatin1Char('.')))
        return texte;
    return texte + QLatin1Char('.');
}

void Trier(QStringList &liste)
{
    std::stable_sort(liste.begin(), liste.end(),
                     [](const QString &a, const QString &b) { return ComparerTextes(a, b) < 0; });
}

QStringList Tronques(const QStringList &noms)
{
    QStringList t;
    for (const QString &n : noms)
        t << TrimVb(n);
    return t;
}

} // namespace

const InfoBaseReference &InfoBase(BaseReference base)
{
    switch (base) {
    case BaseReference::Zone1: return kZone1;
    case BaseReference::Zone2: return kZone2;
    case BaseReference::Personnelle: return kPersonnelle;
    }
    return kZone1;
}

QString CheminBase(const DossierProgramme &dossier, BaseReference base)
{
    return dossier.fichier(QLatin1String(InfoBase(base).fichier));
}

Base OuvrirBase(const DossierProgramme &dossier, BaseReference base)
{
    return Base::ouvrir(CheminBase(dossier, base), base == BaseReference::Personnelle ? ModeOuverture::LectureEcriture
                                                                                      : ModeOuverture::LectureSeule);
}

std::optional<BaseReference> BaseDeCle(const QString &cle)
{
    for (const BaseReference b : {BaseReference::Zone1, BaseReference::Zone2, BaseReference::Personnelle})
        if (cle.startsWith(QLatin1String(InfoBase(b).prefixe)))
            return b;
    return std::nullopt;
}

QString IdDeCle(const QString &cle) { return TrimVb(cle.mid(2)); }

QString ZoneImportDeCle(const QString &cle)
{
    const auto base = BaseDeCle(cle);
    return base ? QLatin1String(InfoBase(*base).zoneImport) : QString();
}

QString CheminJaquetteReference(const DossierProgramme &dossier, const QString &chemin)
{
    if (TrimVb(chemin).isEmpty())
        return {};
    // Parts are taken below the program folder whatever separators lead them.
    const QString dansLeDossier = dossier.fichier(chemin);
    // Only "/" begins a full path here; "\covers" is the Windows form of a relative one.
    if (chemin.startsWith(QLatin1Char('/'))) {
        const QString complet = QDir::cleanPath(chemin);
        if (complet.startsWith(QDir::cleanPath(dossier.chemin()) + QLatin1Char('/')) ||
            (!QFileInfo::exists(dansLeDossier) && QFileInfo(complet).isFile()))
            return chemin;
    }
    return dansLeDossier;
}

std::optional<BaseReference> BaseDeZone(const QString &zone)
{
    for (const BaseReference b : {BaseReference::Zone1, BaseReference::Zone2, BaseReference::Personnelle})
        if (zone == QLatin1String(InfoBase(b).zone))
            return b;
    return std::nullopt;
}

std::optional<FicheReference> LireFicheReference(Base &base, BaseReference quelle, qint64 nFilm, bool avecBonus,
                                                 QString *erreur)
{
    Requete film = base.requete(QStringLiteral("SELECT * FROM DVD WHERE NFilm = ? ORDER BY NFilm"), {nFilm});
    if (!film.suivant()) {
        if (!film.ok() && erreur)
            *erreur = film.erreur();
        return std::nullopt;
    }
    FicheReference fiche;
    fiche.nFilm = film.valeur(0).toLongLong();
    fiche.titre = film.valeur(1);
    fiche.duree = film.valeur(QStringLiteral("Duree"));
    fiche.titreOriginal = film.valeur(QStringLiteral("TitreOriginal"));
    fiche.sortie = film.valeur(QStringLiteral("sortie"));
    if (quelle != BaseReference::Zone1) {
        fiche.photo1 = film.valeur(QStringLiteral("Photo1"));
        fiche.photo2 = film.valeur(QStringLiteral("Photo2"));
        fiche.histoire1 = film.valeur(QStringLiteral("histoire1"));
        fiche.histoire2 = film.valeur(QStringLiteral("histoire2"));
    }
    const qint64 n = fiche.nFilm;
    fiche.realisateurs = LireNoms(base, quelle, kNomsRealisateurs, n, false);
    fiche.acteurs = LireNoms(base, quelle, kNomsActeurs, n, false);
    fiche.sousTitres = LireNoms(base, quelle, kNomsSousTitres, n, false);
    fiche.audio = LireNoms(base, quelle, kNomsAudio, n, false);
    if (avecBonus)
        fiche.bonus = LireNoms(base, quelle, kNomsBonus, n, false);
    fiche.genres = LireNoms(base, quelle, kNomsGenres, n, true);
    fiche.distributeurs =
        LireNoms(base, quelle, quelle == BaseReference::Zone1 ? kNomsStudio : kNomsDistributeurs, n, true);
    fiche.formats = LireNoms(base, quelle, kNomsFormats, n, true);
    fiche.pays = LireNoms(base, quelle, kNomsPays, n, false);
    return fiche;
}

ResultatLecture ChercherDataZone(const DossierProgramme &dossier, const QString &id, BaseReference quelle,
                                 PageLecture page)
{
    ResultatLecture resultat;
    FilmTrouve &f = resultat.film;
    Base base = OuvrirBase(dossier, quelle);
    if (!base.estOuverte()) {
        resultat.erreur = base.erreur();
        return resultat;
    }
    resultat.ok = true;

    switch (quelle) {
    case BaseReference::Zone1:
        f.saisie[kChampZone] = QStringLiteral("1");
        f.saisie[kChampStandard] = QStringLiteral("NTSC");
        f.saisie[kChampTypeSupport] = QStringLiteral("DVD");
        break;
    case BaseReference::Zone2:
        f.saisie[kChampZone] = QStringLiteral("2");
        f.saisie[kChampTypeSupport] = QStringLiteral("DVD");
        f.saisie[kChampStandard] = QStringLiteral("PAL");
        break;
    case BaseReference::Personnelle: f.saisie[kChampStandard] = QStringLiteral("PAL"); break;
    }

    const auto fiche =
        LireFicheReference(base, quelle, qint64(Val(TrimVb(id))), page == PageLecture::SaisieAuto, &resultat.erreur);
    if (!fiche) {
        resultat.ok = resultat.erreur.isEmpty();
        return resultat;
    }

    // The title as the result list shows it.
    const QString titre = TexteDe(fiche->titre);
    f.saisie[kChampTitre] = titre.isEmpty() ? QStringLiteral(" ") : titre;
    f.saisie[kChampDuree] = TexteDe(fiche->duree);
    f.saisie[kChampTitreOriginal] = TexteDe(fiche->titreOriginal);
    f.saisie[kChampAnnee] = TexteDe(fiche->sortie);
    if (quelle != BaseReference::Zone1) {
        const QString photo1 = TexteDe(fiche->photo1), photo2 = TexteDe(fiche->photo2);
        f.photo1 = photo1.isEmpty() ? QStringLiteral(" ") : photo1;
        f.photo2 = photo2.isEmpty() ? QStringLiteral(" ") : photo2;
        f.saisie[kChampInfos] = TrimVb(TexteDe(fiche->histoire1));
        f.saisie[kChampHistoire] = TrimVb(TexteDe(fiche->histoire2));
        if (quelle == BaseReference::Zone2) {
            f.saisie[kChampInfos] = AvecPoint(f.saisie[kChampInfos]);
            if (page == PageLecture::SaisieAuto)
                f.saisie[kChampHistoire] = AvecPoint(f.saisie[kChampHistoire]);
        }
    }

    f.liste[kListeRealisateurs] = fiche->realisateurs;
    f.liste[kListeActeurs] = fiche->acteurs;
    f.liste[kListeSousTitres] = Tronques(fiche->sousTitres);
    f.liste[kListeAudio] = Tronques(fiche->audio);
    f.liste[kListeBonus] = Tronques(fiche->bonus);
    f.saisie[kChampGenre] = fiche->genres.value(0);
    f.saisie[kChampEditeur] = fiche->distributeurs.value(0);
    f.liste[kListeFormatsCinema] = fiche->formats;
    f.saisie[kChampPays] = fiche->pays.join(QLatin1Char(','));
    for (const int l : {kListeRealisateurs, kListeAudio, kListeActeurs, kListeSousTitres, kListeFormatsCinema})
        Trier(f.liste[size_t(l)]);
    return resultat;
}

ResultatRecherche RechercherFilms(const DossierProgramme &dossier, BaseReference quelle, const QString &texte,
                                  OptionRecherche option)
{
    ResultatRecherche resultat;
    Base base = OuvrirBase(dossier, quelle);
    if (!base.estOuverte()) {
        resultat.erreurs << base.erreur();
        return resultat;
    }
    const QString mot = TrimVb(texte);
    QString motif;
    switch (option) {
    case OptionRecherche::CommencantPar: motif = mot + QLatin1Char('*'); break;
    case OptionRecherche::Contenant: motif = QLatin1Char('*') + mot + QLatin1Char('*'); break;
    case OptionRecherche::Finissant: motif = QLatin1Char('*') + mot; break;
    }
    Requete r =
        base.requete(QStringLiteral("SELECT * FROM DVD WHERE Titre LIKE ? ORDER BY Titre COLLATE FRANCAIS"), {motif});
    const QString prefixe = QLatin1String(InfoBase(quelle).prefixe);
    while (r.suivant()) {
        const QString titre = TexteDe(r.valeur(1));
        resultat.films << FilmResultat{prefixe + Str(r.valeur(0).toLongLong()),
                                       titre.isEmpty() ? QStringLiteral(" ") : titre};
    }
    if (!r.ok())
        resultat.erreurs << r.erreur();
    return resultat;
}

ResultatRecherche RechercherDansBases(const DossierProgramme &dossier, const QList<BaseReference> &cochees,
                                      const QString &texte, OptionRecherche option,
                                      const std::function<void(BaseReference)> &avantBase)
{
    ResultatRecherche resultat;
    QSet<QString> cles;
    for (const BaseReference b : {BaseReference::Zone2, BaseReference::Zone1, BaseReference::Personnelle}) {
        if (!cochees.contains(b))
            continue;
        if (avantBase)
            avantBase(b);
        const ResultatRecherche une = RechercherFilms(dossier, b, texte, option);
        resultat.erreurs += une.erreurs;
        for (const FilmResultat &film : une.films) {
            // Keys name one item of the list: a number found twice in a base is listed once.
            if (cles.contains(film.cle))
                continue;
            cles.insert(film.cle);
            resultat.films << film;
        }
    }
    std::stable_sort(resultat.films.begin(), resultat.films.end(),
                     [](const FilmResultat &a, const FilmResultat &b) { return ComparerTextes(a.texte, b.texte) < 0; });
    return resultat;
}
