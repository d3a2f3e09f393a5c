#include "CreationFilm.h"

#include "Base.h"
#include "DossierProgramme.h"
#include "General.h"
#include "JournalEntree.h"
#include "Libelles.h"
#include "ServicesImport.h"
#include "Vb.h"

namespace {

// Titles are kept to their first 50 characters in the catalogue.
constexpr int kLargeurTitre = 50;
constexpr int kLargeurMorceau = 255;
// The type of medium of a film typed by hand: "Fichiers vidéo", the import's default.
constexpr int kTypeSupport = 1;

QString TitreCatalogue(const QString &titre) { return TrimVb(TrimVb(titre).toUpper().left(kLargeurTitre)); }

ResultatImport EchecImport(const QString &raison)
{
    ResultatImport r;
    r.message = QStringLiteral("Le film n'a pas été ajouté au catalogue : %1").arg(raison);
    qCWarning(lcEntree).noquote() << r.message;
    return r;
}

// Writes the rows of the new film; a link that cannot be written is noted and the others go on.
class EcritureManuelle {
public:
    EcritureManuelle(Base &base, qint64 nFilm, QStringList &avertissements)
        : m_base(base), m_nFilm(nFilm), m_avertissements(avertissements)
    {
    }

    // The number of the chosen name in its table; nothing for a list without a choice,
    // nor for a name the table no longer holds (never a number of another lookup).
    std::optional<qint64> numero(const char *table, const char *colonne, const QString &nom, const QString &quoi)
    {
        if (TrimVb(nom).isEmpty())
            return std::nullopt;
        const auto n = m_base.chercherNumero(QLatin1String(table), QLatin1String(colonne), nom);
        if (!n)
            avertir(QStringLiteral("%1 « %2 » n'a pas été trouvé dans le catalogue : il n'est pas lié au film.")
                        .arg(quoi, TrimVb(nom)));
        return n;
    }

    void lier(const char *table, const char *colonne, const QVariantList &numeros, const QString &quoi)
    {
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(Identifiant(QLatin1String(table)), QLatin1String(colonne),
                                     QStringList(numeros.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        if (!m_base.executer(sql, numeros))
            avertir(QStringLiteral("%1 n'a pas pu être lié au film.").arg(quoi));
    }

    void lierNom(const char *table, const char *colonne, const char *lien, const char *colonneLien, const QString &nom,
                 const QString &quoi)
    {
        if (const auto n = numero(table, colonne, nom, quoi))
            lier(lien, colonneLien, {*n, m_nFilm}, QStringLiteral("%1 « %2 »").arg(quoi, TrimVb(nom)));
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

} // namespace

DefautSaisie VerifierSaisie(const FilmSaisi &film)
{
    if (TrimVb(film.titre).isEmpty())
        return DefautSaisie::Titre;
    if (TrimVb(film.support).isEmpty())
        return DefautSaisie::Support;
    // "Colorisé" alone says nothing of the film's colour.
    if (!film.couleurs[0] && !film.couleurs[1])
        return DefautSaisie::Couleur;
    return DefautSaisie::Aucun;
}

QString MessageDefaut(DefautSaisie defaut)
{
    switch (defaut) {
    case DefautSaisie::Titre: return Texte(181);
    case DefautSaisie::Support: return Texte(182);
    case DefautSaisie::Couleur: return Texte(183);
    case DefautSaisie::Aucun: break;
    }
    return {};
}

int CodeCouleur(const std::array<bool, 3> &couleurs)
{
    return (couleurs[0] ? 1 : 0) + (couleurs[1] ? 2 : 0) + (couleurs[2] ? 4 : 0);
}

std::array<QString, 4> DecouperMorceaux(const QString &texte)
{
    std::array<QString, 4> morceaux;
    QString reste = texte;
    for (size_t i = 0; i < 3; ++i) {
        morceaux[i] = CouperALaLargeur(reste, kLargeurMorceau);
        reste = reste.mid(morceaux[i].size());
    }
    morceaux[3] = reste;
    return morceaux;
}

QString TexteDuree(int minutes) { return QLatin1Char(' ') + QString::number(minutes) + QStringLiteral(" min"); }

ResultatImport CreationFilm(const DossierProgramme &dossier, const FilmSaisi &film)
{
    const QString titre = TitreCatalogue(film.titre);
    if (titre.isEmpty())
        return EchecImport(Texte(kLibelleSaisirTitreFilm));

    Base base = Base::ouvrir(dossier.fichier(QLatin1String(General::kNomCatalogue)));
    if (!base.estOuverte())
        return EchecImport(base.erreur());
    Transaction transaction(base);
    qint64 nFilm = 0;
    if (!transaction.active() || !RechercheMax(base, QStringLiteral("SELECT max(NFilm) FROM Film"), {}, nFilm))
        return EchecImport(base.derniereErreur());

    ResultatImport resultat;
    EcritureManuelle ecriture(base, nFilm, resultat.avertissements);

    const QString histoire = TrimVb(film.histoire);
    const QString infos = TrimVb(film.infos);
    const auto synopsis = DecouperMorceaux(histoire);
    const auto commentaires = DecouperMorceaux(infos);

    // The film's own rows: without them there is no film, so nothing is kept.
    if (!base.executer(QStringLiteral("INSERT INTO Film (NFilm, Original, Vitesse, Duree, DPret, PPret, TOriginal, "
                                      "DSalle, commentaire1, commentaire2, QualiteFilm, Synopsis1, Couleur, "
                                      "FormatVideo, Synopsis2, Synopsis3, Synopsis4, commentaire3, commentaire4) "
                                      "VALUES (?, 1, 0, ?, '', 0, ?, ?, ?, ?, 5, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {nFilm, film.minutes, TitreCatalogue(film.titreOriginal), film.annee, commentaires[0],
                        commentaires[1], synopsis[0], CodeCouleur(film.couleurs), film.format43 ? 1 : 0, synopsis[1],
                        synopsis[2], synopsis[3], commentaires[2], commentaires[3]}) ||
        // The card shows the title record's story and information: they go there whole.
        !base.executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm, Photo1, Photo2, Histoire, Commentaire) "
                                      "VALUES (?, ?, '', '', ?, ?)"),
                       {nFilm, titre, histoire, infos}))
        return EchecImport(base.derniereErreur());

    ecriture.lier("TSupportFilms", "NTSupport, NFilm", {kTypeSupport, nFilm}, QStringLiteral("Le type de support"));

    // A medium of that name already holds other films: it is shared as the user left it.
    const QString nomSupport = FormeStockee(film.support);
    const auto standard = CodeStandard(film.standard);
    const QVariantList valeursSupport = {0,
                                         0,
                                         standard ? QVariant(*standard) : QVariant(),
                                         QStringLiteral(""),
                                         QStringLiteral(""),
                                         kTypeSupport,
                                         0,
                                         0,
                                         0,
                                         0,
                                         0,
                                         QStringLiteral(""),
                                         0.0,
                                         0,
                                         0};
    if (const auto support = TrouverOuCreerSupport(base, nomSupport, true, valeursSupport))
        ecriture.lier("SupportFilms", "NSupport, NFilm", {*support, nFilm},
                      QStringLiteral("Le média « %1 »").arg(nomSupport));
    else
        ecriture.avertir(QStringLiteral("Le média « %1 » n'a pas pu être créé.").arg(nomSupport));

    ecriture.lierNom("Genre", "NGenre", "GenreFilms", "NGenre, NFilm", film.genre, QStringLiteral("Le genre"));

    // The audio track is a language and a sound type, written in both audio tables.
    const bool langue = !TrimVb(film.audio).isEmpty(), son = !TrimVb(film.typeSon).isEmpty();
    if (langue && son) {
        const auto nLangue = ecriture.numero("Pays", "NPays", film.audio, QStringLiteral("La langue"));
        const auto nSon = ecriture.numero("TSonore", "NTSonore", film.typeSon, QStringLiteral("Le type de son"));
        if (nLangue && nSon) {
            const QString piste =
                QStringLiteral("La piste audio « %1 - %2 »").arg(TrimVb(film.audio), TrimVb(film.typeSon));
            ecriture.lier("TSonoreFilms", "NtSonore, NFilm, NLangue", {*nSon, nFilm, *nLangue}, piste);
            ecriture.lier("LangueFilms", "NLangue, NFilm, NtSonore", {*nLangue, nFilm, *nSon}, piste);
        }
    } else if (langue != son) {
        ecriture.avertir(
            QStringLiteral("La piste audio n'est pas liée au film : il lui faut une langue et un type de son."));
    }

    ecriture.lierNom("Pays", "NPays", "SousTitreFilms", "NSousTitre, NFilm", film.sousTitre,
                     QStringLiteral("Le sous-titre"));
    ecriture.lierNom("Pays", "NPays", "PaysFilms", "NPays, NFilm", film.pays, QStringLiteral("Le pays"));
    ecriture.lierNom("FormatCinema", "NFormatCinema", "FormatCinemaFilms", "NFormatCinema, NFilm", film.formatCinema,
                     QStringLiteral("Le format cinéma"));

    // Rows an earlier film of the same number may have left go first.
    EnregistrerFichiersFilm(base, nFilm, film.fichiers, &resultat.avertissements);

    if (!transaction.valider())
        return EchecImport(base.derniereErreur());
    base.fermer();

    resultat.reussi = true;
    resultat.nFilm = nFilm;
    resultat.message = resultat.avertissements.isEmpty()
                           ? Texte(kLibelleCreationTerminee)
                           : QStringLiteral("Le film a été ajouté au catalogue, mais :\n") +
                                 resultat.avertissements.join(QLatin1Char('\n'));
    return resultat;
}
