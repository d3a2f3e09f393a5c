#include "PageWeb.h"

#include "AjustementPhoto.h"
#include "Base.h"
#include "DonneesPageWeb.h"
#include "DossierProgramme.h"
#include "FichierBase.h"
#include "JournalImpression.h"
#include "LectureParTranches.h"
#include "Libelles.h"
#include "ModelePageWeb.h"
#include "PageGardee.h"
#include "Partage.h"
#include "Texte1252.h"
#include "Vb.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

// Interface texts of the colour.
enum Libelle : int { kCouleur = 161, kColorise = 170, kNoirEtBlanc = 171, kColorise2 = 174 };

// The page is written in pieces of about this size.
constexpr qsizetype kTailleEcriture = 1 << 20;

// What the page's writing itself is: a change in how it is written makes every kept page old.
constexpr const char *kFacon = "catalogue web 1";
// A page whose covers lie in more folders than this is not kept: its seal would be a list of them.
constexpr qsizetype kDossiersCouverturesMax = 10000;

void Texte(QStringView texte, QByteArray &o) { AjouterHtml1252(texte, o); }

bool Blanc(const QString &texte) { return TrimVb(texte).isEmpty(); }

// Fills one film's copy of the template.
class Redacteur {
public:
    Redacteur(const DonneesPageWeb &donnees, const TableLibelles &libelles, const QString &pasPhoto)
        : m_d(donnees), m_libelles(libelles), m_pasPhoto(pasPhoto)
    {
    }

    // The folders of the covers looked at, with their state before the first look: a cover
    // added or removed since changes its folder.
    const QList<std::pair<QString, QByteArray>> &dossiersCouvertures() const { return m_dossiers; }
    bool tropDeDossiers() const { return m_dossiersVus.size() > kDossiersCouverturesMax; }

    void ecrire(const TitreWeb &t, const std::vector<MorceauModele> &morceaux, QByteArray &o)
    {
        m_faits.fill(false);
        for (const MorceauModele &m : morceaux) {
            if (m.champ < 0) {
                o.append(m.texte);
                continue;
            }
            QByteArray &valeur = m_valeurs[size_t(m.champ)];
            if (!m_faits[size_t(m.champ)]) {
                valeur.resize(0);
                calculer(ChampWeb(m.champ), t, valeur);
                m_faits[size_t(m.champ)] = true;
            }
            o.append(valeur);
        }
    }

private:
    void calculer(ChampWeb champ, const TitreWeb &t, QByteArray &o)
    {
        const FilmWeb &f = m_d.film(t.film);
        switch (champ) {
        case ChampWeb::Titre: Texte(t.titreNul ? Partage::PointsVides() : t.titre, o); break;
        case ChampWeb::Jaquette1: jaquette(t.photo1, o); break;
        case ChampWeb::Jaquette2: jaquette(t.photo2, o); break;
        case ChampWeb::Ba1: Texte(t.ba1, o); break;
        case ChampWeb::Baa: Texte(Blanc(t.ba1) ? QString() : QStringLiteral("Bande annonce"), o); break;
        case ChampWeb::Ba2: Texte(t.ba2, o); break;
        case ChampWeb::Bab: Texte(Blanc(t.ba2) ? QString() : QStringLiteral("Bande annonce"), o); break;
        case ChampWeb::Site1: Texte(t.site1, o); break;
        case ChampWeb::Sitea: Texte(Blanc(t.site1) ? QString() : QStringLiteral("Site officiel"), o); break;
        case ChampWeb::Site2: Texte(t.site2, o); break;
        case ChampWeb::Siteb: Texte(Blanc(t.site2) ? QString() : QStringLiteral("Site officiel"), o); break;
        case ChampWeb::Synopsis: Texte(t.histoire, o); break;
        case ChampWeb::Duree: Texte(Str(f.duree) + QStringLiteral(" min"), o); break;
        case ChampWeb::TitreOri: Texte(Blanc(f.titreOriginal) ? QString() : f.titreOriginal, o); break;
        case ChampWeb::Annee: Texte(f.annee ? QString::number(*f.annee) : Partage::PointsVides(), o); break;
        case ChampWeb::Qualite: Texte(qualite(f.qualite), o); break;
        case ChampWeb::Couleur: Texte(couleur(f.couleur), o); break;
        case ChampWeb::FormatVideo: Texte(formatVideo(f.formatVideo), o); break;
        case ChampWeb::Genre: joindre(m_d.liensGenres, m_d.genres, t.film, ", ", o); break;
        case ChampWeb::Pays: joindre(m_d.liensPays, m_d.pays, t.film, ", ", o); break;
        case ChampWeb::Synopsys: Texte(TrimVb(t.histoire), o); break;
        case ChampWeb::Son1: Texte(t.son1, o); break;
        case ChampWeb::Son2: Texte(t.son2, o); break;
        case ChampWeb::Acteurs: joindre(m_d.liensActeurs, m_d.acteurs, t.film, ", ", o); break;
        case ChampWeb::Real: joindre(m_d.liensRealisateurs, m_d.realisateurs, t.film, ", ", o); break;
        case ChampWeb::FormatCine: formatCinema(t.film, o); break;
        case ChampWeb::Standard: support(t.film, true, o); break;
        case ChampWeb::Zone: support(t.film, false, o); break;
        case ChampWeb::Edit: joindre(m_d.liensDistributeurs, m_d.distributeurs, t.film, ", ", o); break;
        case ChampWeb::Music: joindre(m_d.liensMusiciens, m_d.musiciens, t.film, ", ", o); break;
        case ChampWeb::Scen: joindre(m_d.liensScenaristes, m_d.scenaristes, t.film, ", ", o); break;
        case ChampWeb::Prod: joindre(m_d.liensProducteurs, m_d.producteurs, t.film, ", ", o); break;
        case ChampWeb::Mont: joindre(m_d.liensMonteurs, m_d.monteurs, t.film, ", ", o); break;
        case ChampWeb::EffSpe: joindre(m_d.liensEffets, m_d.effets, t.film, ", ", o); break;
        case ChampWeb::Audio: audio(t.film, o); break;
        case ChampWeb::St: joindre(m_d.liensSousTitres, m_d.pays, t.film, "<br>", o); break;
        }
    }

    // A cover is shown from its own file only when that is a regular file.
    void jaquette(const QString &chemin, QByteArray &o)
    {
        if (!chemin.isEmpty())
            noterDossier(chemin);
        Texte(!chemin.isEmpty() && QFileInfo(chemin).isFile() ? chemin : m_pasPhoto, o);
    }

    void noterDossier(const QString &chemin)
    {
        if (tropDeDossiers())
            return;
        const QString vu = chemin.left(chemin.lastIndexOf(u'/') + 1);
        if (m_dossiersVus.contains(vu))
            return;
        m_dossiersVus.insert(vu);
        const QString dossier = QFileInfo(chemin).absolutePath();
        m_dossiers.append({dossier, EtatChemin(dossier)});
    }

    static QString qualite(const std::optional<qint64> &q)
    {
        switch (q.value_or(0)) {
        case 2: return QStringLiteral(" Mauvaise ");
        case 3: return QStringLiteral(" Moyenne ");
        case 4: return QStringLiteral(" Passable ");
        case 5: return QStringLiteral("Excellente ");
        default: return QStringLiteral(" Très Mauvaise ");
        }
    }

    QString couleur(const std::optional<qint64> &c) const
    {
        const QString &coul = m_libelles[kCouleur], &nb = m_libelles[kNoirEtBlanc];
        const QString &colorise = m_libelles[kColorise2];
        const QString virgule = QStringLiteral(", ");
        switch (c.value_or(0)) {
        case 1: return coul;
        case 2: return nb;
        case 3: return coul + virgule + nb;
        case 4: return m_libelles[kColorise];
        case 5: return colorise + virgule + coul;
        case 6: return colorise + virgule + nb;
        case 7: return colorise + virgule + coul + virgule + nb;
        default: return Partage::PointsVides();
        }
    }

    static QString formatVideo(const std::optional<qint64> &f)
    {
        if (f == 0)
            return QStringLiteral("16/9 compatible 4/3");
        if (f == 1)
            return QStringLiteral("4/3");
        return Partage::PointsVides();
    }

    // The names of the film's links, an entry that is not found left out.
    static void joindre(const LiensWeb &liens, const NomsWeb &noms, int film, const char *separateur, QByteArray &o)
    {
        bool premier = true;
        const auto [debut, fin] = liens.duFilm(film);
        for (const qint64 *n = debut; n != fin; ++n) {
            const auto nom = noms.constFind(*n);
            if (nom == noms.cend())
                continue;
            if (!premier)
                o.append(separateur);
            o.append(*nom);
            premier = false;
        }
    }

    void formatCinema(int film, QByteArray &o) const
    {
        const auto [debut, fin] = m_d.liensFormatsCinema.duFilm(film);
        if (debut != fin)
            o.append(m_d.formatsCinema.value(*debut));
    }

    // The standard or the zone of the film's first medium.
    void support(int film, bool standard, QByteArray &o) const
    {
        const auto [debut, fin] = m_d.liensSupports.duFilm(film);
        if (debut == fin)
            return;
        const auto s = m_d.supports.constFind(*debut);
        if (standard) {
            if (s == m_d.supports.cend()) {
                o.append("PAL");
                return;
            }
            switch (s->standard.value_or(0)) {
            case 2: o.append("SECAM"); break;
            case 3: o.append("NTSC"); break;
            default: o.append("PAL"); break;
            }
            return;
        }
        // The zone means something only for DVDs: a film with another medium type shows none.
        const auto [type, dernierType] = m_d.liensTypes.duFilm(film);
        for (const qint64 *n = type; n != dernierType; ++n)
            if (*n != 8)
                return;
        if (s == m_d.supports.cend())
            o.append('2');
        else if (s->zone == 0)
            o.append("All");
        else if (s->zone)
            o.append(QByteArray::number(*s->zone));
    }

    void audio(int film, QByteArray &o) const
    {
        const PistesWeb &p = m_d.pistes;
        if (size_t(film) + 1 >= p.debut.size())
            return;
        bool premier = true;
        for (qsizetype i = p.debut[size_t(film)]; i < p.debut[size_t(film) + 1]; ++i) {
            const PisteWeb &piste = p.pistes[size_t(i)];
            const auto langue = m_d.paysEnCasePropre.constFind(piste.langue);
            if (langue == m_d.paysEnCasePropre.cend())
                continue;
            if (!premier)
                o.append("<br>");
            o.append(*langue).append(" -  ").append(m_d.typesSonores.value(piste.type));
            premier = false;
        }
    }

    const DonneesPageWeb &m_d;
    const TableLibelles &m_libelles;
    QString m_pasPhoto;
    std::array<QByteArray, kNombreChampsWeb> m_valeurs;
    std::array<bool, kNombreChampsWeb> m_faits{};
    QSet<QString> m_dossiersVus; // as the covers' paths write them
    QList<std::pair<QString, QByteArray>> m_dossiers;
};

QString Ecrite(const QString &chemin, const QString &raison)
{
    return QStringLiteral("Le fichier %1 ne peut pas être écrit (%2).").arg(chemin, raison);
}

// The page's two head lines: the template's style sheet and background.
QByteArray Tete(const DossierProgramme &dossier, const QString &nomModele)
{
    const QString style = QStringLiteral("templates/images_") + nomModele;
    QByteArray o;
    o.append("<LINK href='");
    Texte(dossier.fichier(style + QStringLiteral("/style.css")), o);
    o.append("' type=text/css rel=stylesheet>\r\n<BODY background='");
    Texte(dossier.fichier(style + QStringLiteral("/fond.jpg")), o);
    o.append("'>\r\n");
    return o;
}

// What a page is made from besides the rows of the catalogue: the catalogue's state, the
// template as read, the head, the placeholder picture, the texts of the colours and the
// folder relative covers are found from. Empty when the catalogue's state cannot be told (a
// write under way): such a page is never kept.
QByteArray Empreinte(const DossierProgramme &dossier, const QString &nomModele, const QString &modele,
                     const QString &cheminCatalogue, const TableLibelles &libelles)
{
    const QByteArray catalogue = EmpreinteFichierBase(cheminCatalogue);
    if (catalogue.isEmpty())
        return {};
    EmpreinteEntrees e;
    e << kFacon << catalogue << QFile::encodeName(cheminCatalogue) << modele.toUtf8() << Tete(dossier, nomModele)
      << dossier.fichier(QLatin1String(kNomPasPhoto)).toUtf8();
    for (const int libelle : {kCouleur, kColorise, kNoirEtBlanc, kColorise2})
        e << libelles[libelle].toUtf8();
    e << QDir::currentPath().toUtf8();
    return e.resultat();
}

} // namespace

std::optional<DecoupagePage> PageWebAJour(const DossierProgramme &dossier, const QString &nomModele,
                                          const QString &cheminCatalogue, const TableLibelles &libelles)
{
    QString modele;
    if (!LireModeleWeb(CheminModeleWeb(dossier, nomModele), modele))
        return std::nullopt;
    return PageAJour(dossier.fichier(QLatin1String(kPageWebGeneree)),
                     Empreinte(dossier, nomModele, modele, cheminCatalogue, libelles));
}

ResultatPageWeb GenererPageWeb(const DossierProgramme &dossier, const QString &nomModele,
                               const QString &cheminCatalogue, const TableLibelles &libelles, const SuiviPageWeb &suivi)
{
    ResultatPageWeb resultat;
    QString modele;
    if (!LireModeleWeb(CheminModeleWeb(dossier, nomModele), modele, &resultat.erreur))
        return resultat;
    const ModeleDecoupe morceaux = DecouperModele(modele);
    // Taken before the catalogue is read: a write after it makes the page kept old.
    const QByteArray empreinte = Empreinte(dossier, nomModele, modele, cheminCatalogue, libelles);

    resultat.chemin = dossier.fichier(QLatin1String(kPageWebGeneree));
    QSaveFile page(resultat.chemin);
    if (!page.open(QIODevice::WriteOnly)) {
        resultat.erreur = Ecrite(resultat.chemin, page.errorString());
        return resultat;
    }
    QByteArray o = Tete(dossier, nomModele);
    qint64 ecrits = 0;
    DecoupeurPage decoupeur;
    decoupeur.navigation(o.size());
    decoupeur.finEntete(o.size());

    // Stopped by the follower: the page in place stays (the new one is never committed).
    const auto continuer = [&suivi, &resultat](qint64 fait, qint64 total) {
        if (!suivi || suivi(fait, total))
            return true;
        resultat.annulee = true;
        resultat.films = 0;
        return false;
    };
    if (!continuer(0, 0))
        return resultat;

    // From here on a part that cannot be read is left out: the page is still written.
    DonneesPageWeb donnees;
    Base base = Base::ouvrirAPart(cheminCatalogue);
    const bool catalogueLu = base.estOuverte();
    if (catalogueLu) {
        // The films counted first, so that the reading moves the progress too.
        const qint64 films = CompterParTranches(base, QStringLiteral("LFilms")).value_or(Comptage()).lignes;
        if (!donnees.lire(base, [&continuer, films](int etape, int etapes) {
                return continuer(films * etape / std::max(etapes, 1), 2 * films);
            }))
            return resultat;
    } else {
        qCWarning(lcImpression) << "Catalogue web : catalogue illisible" << cheminCatalogue << base.erreur();
    }
    base.fermer();

    Redacteur redacteur(donnees, libelles, dossier.fichier(QLatin1String(kNomPasPhoto)));
    const qint64 total = qint64(donnees.titres().size());
    for (const TitreWeb &t : donnees.titres()) {
        if (!continuer(total + resultat.films, 2 * total))
            return resultat;
        const FilmWeb &f = donnees.film(t.film);
        decoupeur.element(ecrits + o.size());
        redacteur.ecrire(t, f.existe ? morceaux.avecFilm : morceaux.sansFilm, o);
        ++resultat.films;
        if (o.size() >= kTailleEcriture) {
            page.write(o);
            ecrits += o.size();
            o.resize(0);
        }
    }
    const qint64 debutFin = ecrits + o.size();
    o.append("\r\n</BODY>\r\n");
    decoupeur.fin(debutFin, ecrits + o.size());
    resultat.decoupage = decoupeur.decoupage();
    page.write(o);
    if (!page.commit()) {
        resultat.erreur = Ecrite(resultat.chemin, page.errorString());
        resultat.films = 0;
        return resultat;
    }
    resultat.ok = true;
    // Kept for the next show, while nothing it was made from changes; never a page that
    // missed part of the catalogue (a lock, a damaged table): the next show tries again.
    if (!catalogueLu || !donnees.complet() || redacteur.tropDeDossiers())
        OublierPage(resultat.chemin);
    else
        ScellerPage(resultat.chemin, {empreinte, redacteur.dossiersCouvertures(), resultat.decoupage});
    return resultat;
}
