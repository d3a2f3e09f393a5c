#include "BasePerso.h"

#include "Libelles.h"

#include "Base.h"
#include "DossierProgramme.h"
#include "JournalEntree.h"
#include "ServicesImport.h"
#include "Vb.h"

namespace {

const QString kBlanc = QStringLiteral(" ");

// What an empty name gives: nothing, or an entry named with a single blank.
enum class Vide { Ignorer, Blanc };

QString OuBlanc(const QString &texte) { return TrimVb(texte).isEmpty() ? kBlanc : texte; }

// Page fields fit the columns of the DVD table: texts are cut, a path too long is dropped.
QString Texte(const QString &texte, int largeur = kLargeurNom) { return texte.left(largeur); }

QString Chemin(const QString &chemin) { return chemin.size() > kLargeurNom ? kBlanc : OuBlanc(chemin); }

// Names of a sheet field: "/", "\" and "," separate them.
QStringList Decouper(const QString &champ)
{
    QString t = champ;
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(',')})
        t.replace(c, QLatin1Char(';'));
    QStringList noms;
    const QStringList parts = t.split(QLatin1Char(';'));
    for (const QString &p : parts)
        if (!TrimVb(p).isEmpty())
            noms << TrimVb(p);
    return noms;
}

// Writes one personal film and its links; the names are found or added on their stored form.
class EcriturePerso {
public:
    EcriturePerso(Base &base, qint64 nFilm) : m_base(base), m_nFilm(nFilm) {}

    bool film(const QVariant &titre, const QVariant &duree, const QVariant &titreOriginal, const QVariant &sortie,
              const QVariant &photo1, const QVariant &photo2, const QVariant &histoire1, const QVariant &histoire2)
    {
        return m_base.executer(QStringLiteral("INSERT INTO DVD (NFilm, Titre, Duree, TitreOriginal, sortie, Photo1, "
                                              "Photo2, histoire1, histoire2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                               {m_nFilm, titre, duree, titreOriginal, sortie, photo1, photo2, histoire1, histoire2});
    }

    void nom(const TableNomsReference &genre, const QString &nom, Vide vide = Vide::Ignorer)
    {
        QString stocke = FormeStockee(nom);
        if (stocke.isEmpty()) {
            if (vide == Vide::Ignorer)
                return;
            stocke = kBlanc;
        }
        const QString table = QLatin1String(genre.table), colonne = QLatin1String(genre.idAutres);
        auto numero = m_base.chercherNumero(table, colonne, stocke);
        if (!numero) {
            const qint64 nouveau = m_base.nouveauNumero(table, colonne);
            if (m_base.executer(QStringLiteral("INSERT INTO %1 (%2, Nom) VALUES (?, ?)")
                                    .arg(Identifiant(table), Identifiant(colonne)),
                                {nouveau, stocke}))
                numero = nouveau;
        }
        if (!numero ||
            !m_base.executer(
                QStringLiteral("INSERT INTO %1 (Num, NFilm) VALUES (?, ?)").arg(Identifiant(QLatin1String(genre.lien))),
                {*numero, QString::number(m_nFilm)}))
            qCWarning(lcEntree).noquote() << "base personnelle: « " + stocke + " » non lié au film" << m_nFilm;
    }

    void noms(const TableNomsReference &genre, const QStringList &liste)
    {
        for (const QString &n : liste)
            nom(genre, n);
    }

private:
    Base &m_base;
    qint64 m_nFilm;
};

ResultatCopie Echec(const QString &raison)
{
    ResultatCopie r;
    r.erreur = QStringLiteral("Le film n'a pas été ajouté à la base personnelle : %1").arg(raison);
    qCWarning(lcEntree).noquote() << r.erreur;
    return r;
}

// Opens the personal base and numbers the new film; the writer runs inside one transaction.
template <typename Ecrire> ResultatCopie Copier(const DossierProgramme &dossier, Ecrire ecrire)
{
    Base perso = OuvrirBase(dossier, BaseReference::Personnelle);
    if (!perso.estOuverte())
        return Echec(perso.erreur());
    Transaction transaction(perso);
    qint64 nFilm = 0;
    if (!transaction.active() || !RechercheMax(perso, QStringLiteral("SELECT max(NFilm) FROM DVD"), {}, nFilm))
        return Echec(perso.derniereErreur());
    // The new number may already be a film's when the base holds its numbers as text
    // ("9" sorts after "10"): its links would go to that film.
    const QVariant pris = perso.valeur(QStringLiteral("SELECT 1 FROM DVD WHERE NFilm = ?"), {nFilm});
    if (pris.isValid())
        return Echec(QStringLiteral("le numéro %1 est déjà celui d'un film de la base.").arg(nFilm));
    EcriturePerso ecriture(perso, nFilm);
    if (!ecrire(ecriture))
        return Echec(perso.derniereErreur());
    if (!transaction.valider())
        return Echec(perso.derniereErreur());
    ResultatCopie r;
    r.reussi = true;
    r.nFilm = nFilm;
    return r;
}

} // namespace

ResultatCopie AjouterBasePerso(const DossierProgramme &dossier, BaseReference source, const QString &id)
{
    if (source == BaseReference::Personnelle)
        return Echec(QStringLiteral("le film vient déjà de la base personnelle."));
    Base zone = OuvrirBase(dossier, source);
    if (!zone.estOuverte())
        return Echec(zone.erreur());
    QString erreur;
    const auto fiche = LireFicheReference(zone, source, qint64(Val(TrimVb(id))), true, &erreur);
    if (!erreur.isEmpty())
        return Echec(erreur);
    if (!fiche)
        return Echec(QStringLiteral("le film %1 est introuvable dans %2.")
                         .arg(TrimVb(id), QLatin1String(InfoBase(source).fichier)));
    const bool zone2 = source == BaseReference::Zone2;
    return Copier(dossier, [&](EcriturePerso &e) {
        if (!e.film(fiche->titre, fiche->duree, fiche->titreOriginal, fiche->sortie, zone2 ? fiche->photo1 : kBlanc,
                    zone2 ? fiche->photo2 : kBlanc, zone2 ? TrimVb(fiche->histoire1.toString()) + kBlanc : kBlanc,
                    zone2 ? TrimVb(fiche->histoire2.toString()) + kBlanc : kBlanc))
            return false;
        e.noms(kNomsRealisateurs, fiche->realisateurs);
        e.noms(kNomsActeurs, fiche->acteurs);
        e.noms(kNomsSousTitres, fiche->sousTitres);
        e.noms(kNomsAudio, fiche->audio);
        e.noms(kNomsBonus, fiche->bonus);
        e.noms(kNomsGenres, fiche->genres);
        e.noms(kNomsDistributeurs, fiche->distributeurs);
        e.noms(kNomsFormats, fiche->formats);
        e.noms(kNomsPays, fiche->pays);
        return true;
    });
}

ResultatCopie AjouterBasePerso(const DossierProgramme &dossier, const FilmTrouve &film, PageImport page)
{
    const bool capture = page == PageImport::CaptureWeb;
    if (page != PageImport::ServiceFiches && !capture)
        return Echec(QStringLiteral("cette page ne copie pas ses films dans la base personnelle."));
    const QString titre = TrimVb(film.saisie[kChampTitre]);
    if (titre.isEmpty())
        return Echec(DeclarationLibelles::Libelles()[kLibelleSaisirTitre]);
    const auto &s = film.saisie;
    return Copier(dossier, [&](EcriturePerso &e) {
        if (!e.film(Texte(titre), QString::number(ConvertirDuree(s[kChampDuree])),
                    OuBlanc(Texte(TrimVb(s[kChampTitreOriginal]))), Texte(TrimVb(s[kChampAnnee]), 50),
                    Chemin(film.photo1), capture ? Chemin(film.photo2) : kBlanc,
                    capture ? OuBlanc(s[kChampInfos]) : kBlanc,
                    capture ? OuBlanc(s[kChampHistoire]) : s[kChampHistoire]))
            return false;
        e.noms(kNomsRealisateurs, capture ? Decouper(s[kChampRealisateurs]) : film.liste[kListeRealisateurs]);
        e.noms(kNomsActeurs, capture ? Decouper(s[kChampActeurs]) : film.liste[kListeActeurs]);
        e.noms(kNomsGenres, Decouper(s[kChampGenre]));
        e.noms(kNomsPays, Decouper(s[kChampPays]));
        // The distributor (and on the capture page its audio and cinema format fields) is
        // always linked, to an entry named with a blank when the field is empty.
        e.nom(kNomsDistributeurs, s[kChampEditeur], Vide::Blanc);
        if (capture) {
            e.nom(kNomsAudio, s[kChampLangues], Vide::Blanc);
            e.nom(kNomsFormats, s[kChampFormatsCinema], Vide::Blanc);
        }
        return true;
    });
}

ResultatCopie AjouterBasePerso(const DossierProgramme &dossier, const FilmSaisi &film)
{
    if (TrimVb(film.titre).isEmpty())
        return Echec(DeclarationLibelles::Libelles()[kLibelleSaisirTitreFilm]);
    return Copier(dossier, [&](EcriturePerso &e) {
        if (!e.film(Texte(film.titre), Texte(TexteDuree(film.minutes), 50), Texte(film.titreOriginal),
                    QString::number(film.annee), kBlanc, kBlanc, film.infos + kBlanc, film.histoire + kBlanc))
            return false;
        e.nom(kNomsSousTitres, film.sousTitre);
        if (!TrimVb(film.audio).isEmpty() && !TrimVb(film.typeSon).isEmpty())
            e.nom(kNomsAudio, film.audio + QStringLiteral(" - ") + film.typeSon);
        e.nom(kNomsGenres, film.genre);
        e.nom(kNomsFormats, film.formatCinema);
        e.nom(kNomsPays, film.pays);
        return true;
    });
}

bool SupprimerFilmPerso(const DossierProgramme &dossier, const QString &id, QString *erreur)
{
    Base perso = OuvrirBase(dossier, BaseReference::Personnelle);
    if (!perso.estOuverte()) {
        if (erreur)
            *erreur = perso.erreur();
        return false;
    }
    const qint64 nFilm = qint64(Val(TrimVb(id)));
    Transaction transaction(perso);
    bool ok = transaction.active();
    for (const char *lien : {"acteurdvd", "AudioDvd", "CinemaDvd", "DistrDvd", "GenreDvd", "InterDvd", "PaysDvd",
                             "RealisDvd", "SousTitreDvd", "VideoDvd"})
        ok =
            ok && perso.executer(QStringLiteral("DELETE FROM %1 WHERE NFilm = ?").arg(Identifiant(QLatin1String(lien))),
                                 {QString::number(nFilm)});
    ok = ok && perso.executer(QStringLiteral("DELETE FROM DVD WHERE NFilm = ?"), {nFilm}) && transaction.valider();
    if (!ok && erreur)
        *erreur = perso.derniereErreur();
    return ok;
}
