#include "GenerateurCatalogue.h"

#include "Base.h"

#include <QFile>
#include <QStringList>

#include <random>

namespace {

const char *const kPrenoms[] = {
    "Jean",   "Marie",    "Pierre", "Anne",     "Louis",    "Catherine", "Michel",  "Isabelle",  "Alain",    "Sophie",
    "Gérard", "Nathalie", "Daniel", "Juliette", "François", "Émilie",    "Jacques", "Béatrice",  "André",    "Hélène",
    "Robert", "Audrey",   "Claude", "Léa",      "Yves",     "Cécile",    "Bernard", "Agnès",     "Philippe", "Zoé",
    "James",  "Mary",     "John",   "Patricia", "Michael",  "Linda",     "William", "Elizabeth", "David",    "Susan",
    "Giulia", "Marco",    "Hans",   "Ingrid",   "Pedro",    "Carmen",    "Akira",   "Yuki",      "Olga",     "Ivan"};

const char *const kNoms[] = {
    "Martin",  "Bernard", "Dubois",   "Thomas",    "Robert",  "Richard",  "Petit",    "Durand", "Leroy",    "Moreau",
    "Simon",   "Laurent", "Lefèvre",  "Michel",    "Garcia",  "David",    "Bertrand", "Roux",   "Vincent",  "Fournier",
    "Morel",   "Girard",  "André",    "Lefebvre",  "Mercier", "Dupont",   "Lambert",  "Bonnet", "François", "Martinez",
    "Legrand", "Garnier", "Faure",    "Rousseau",  "Blanc",   "Guérin",   "Muller",   "Henry",  "Roussel",  "Nicolas",
    "Smith",   "Johnson", "Williams", "Brown",     "Jones",   "Miller",   "Davis",    "Wilson", "Anderson", "Taylor",
    "Rossi",   "Russo",   "Schmidt",  "Schneider", "López",   "González", "Tanaka",   "Suzuki", "Ivanov",   "O'Brien"};

const char *const kMots[] = {"AMOUR",   "NUIT",  "VILLE", "OMBRE",   "SOLEIL",   "GUERRE",    "PARIS",  "RETOUR",
                             "DERNIER", "GRAND", "PETIT", "ROUGE",   "NOIR",     "BLANC",     "ÉTÉ",    "HIVER",
                             "MER",     "FEU",   "CIEL",  "TEMPS",   "ROUTE",    "MAISON",    "JOUR",   "CŒUR",
                             "SECRET",  "TRAIN", "ÎLE",   "FORÊT",   "MONTAGNE", "RÊVE",      "HOMME",  "FEMME",
                             "ENFANT",  "ROI",   "REINE", "CHÂTEAU", "VOYAGE",   "FRONTIÈRE", "MIROIR", "ÉTOILE"};

const char *const kLiaisons[] = {"DE LA", "DU", "DES", "ET LE", "SOUS LE", "SANS", "POUR UN", "AVEC LA"};

template <typename T, size_t N> constexpr int taille(const T (&)[N]) { return int(N); }

} // namespace

QString CatalogueVideGenerateur() { return QStringLiteral(CINELARIX_PARTAGE_BUILD "/NEW.Z"); }

bool GenererCatalogue(const QString &chemin, int nombreFilms, quint32 graine)
{
    QFile::remove(chemin);
    if (!QFile::copy(CatalogueVideGenerateur(), chemin))
        return false;
    QFile::setPermissions(chemin, QFile::permissions(chemin) | QFileDevice::WriteOwner);
    Base base = Base::ouvrir(chemin);
    if (!base.estOuverte())
        return false;

    std::mt19937 hasard(graine);
    auto tirage = [&hasard](int n) { return int(hasard() % quint32(n)); };

    const int nombreGenres = base.valeur(QStringLiteral("SELECT count(*) FROM Genre")).toInt();
    const int nombrePays = base.valeur(QStringLiteral("SELECT count(*) FROM Pays")).toInt();
    const int nombreSonores = base.valeur(QStringLiteral("SELECT count(*) FROM TSonore")).toInt();
    QList<qint64> langues;
    for (const char *l : {"Français", "Anglais", "Allemand", "Italien", "Espagnol", "Japonais"})
        if (const auto numero =
                base.chercherNumero(QStringLiteral("Pays"), QStringLiteral("NPays"), QString::fromUtf8(l)))
            langues << *numero;
    if (langues.isEmpty())
        return false;
    const int nombreActeurs = std::max(100, nombreFilms * 2);
    const int nombreRealisateurs = std::max(20, nombreFilms / 4);

    Transaction transaction(base);
    auto nom = [&](int n) {
        // Distinct names for distinct numbers: first name, last name, then a number past the pairs.
        const int paires = taille(kPrenoms) * taille(kNoms);
        QString t = QString::fromUtf8(kPrenoms[n % taille(kPrenoms)]) + QLatin1Char(' ') +
                    QString::fromUtf8(kNoms[(n / taille(kPrenoms)) % taille(kNoms)]);
        if (n >= paires)
            t += QStringLiteral(" %1").arg(n / paires + 1);
        return t;
    };
    {
        Requete acteur = base.preparer(QStringLiteral("INSERT INTO Acteur (NActeur, Nom) VALUES (?, ?)"));
        for (int i = 1; i <= nombreActeurs; ++i)
            if (!acteur.executer({i, nom(i * 7919 % (nombreActeurs * 3))}))
                return false;
        Requete realis = base.preparer(QStringLiteral("INSERT INTO Realis (NReal, Nom) VALUES (?, ?)"));
        for (int i = 1; i <= nombreRealisateurs; ++i)
            if (!realis.executer({i, nom(i * 104729 % (nombreRealisateurs * 5) + 17)}))
                return false;
    }

    Requete film = base.preparer(QStringLiteral("INSERT INTO Film (NFilm, Original, Vitesse, Duree, DPret, PPret, "
                                                "TOriginal, DSalle, QualiteFilm, Couleur, FormatVideo) "
                                                "VALUES (?, 1, 0, ?, '', 0, ?, ?, ?, 1, 0)"));
    Requete titre = base.preparer(
        QStringLiteral("INSERT INTO LFilms (NFilm, TFilm, Photo1, Photo2, Histoire) VALUES (?, ?, '', '', ?)"));
    Requete support =
        base.preparer(QStringLiteral("INSERT INTO Support (NSupport, Nom, dtotale, drestante, Standard, NTSupport, "
                                     "NbDisks, NbFaces, NbCouche, Zone, "
                                     "ccaption, DateAchat, PrixAchat, NbChapitre, cavclv, PersPret, DatePret) VALUES "
                                     "(?, ?, 0, 0, 1, ?, 1, 1, 1, 2, 0, '', 0, 0, -1, '', '')"));
    auto lien = [&base](const char *table) {
        return base.preparer(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(QLatin1String(table)));
    };
    Requete acteurFilms = lien("ActeurFilms"), realisFilms = lien("RealisFilms"), genreFilms = lien("GenreFilms"),
            paysFilms = lien("PaysFilms"), supportFilms = lien("SupportFilms"), typeFilms = lien("TSupportFilms");
    Requete sonore = base.preparer(QStringLiteral("INSERT INTO TSonoreFilms VALUES (?, ?, ?)"));
    Requete langue = base.preparer(QStringLiteral("INSERT INTO LangueFilms VALUES (?, ?, ?)"));

    for (int n = 1; n <= nombreFilms; ++n) {
        QString t = QString::fromUtf8(kMots[tirage(taille(kMots))]);
        if (tirage(3) > 0)
            t += QLatin1Char(' ') + QString::fromUtf8(kLiaisons[tirage(taille(kLiaisons))]) + QLatin1Char(' ') +
                 QString::fromUtf8(kMots[tirage(taille(kMots))]);
        if (tirage(4) == 0)
            t += QStringLiteral(" %1").arg(tirage(5) + 2);
        t = t.left(50);
        const int type = tirage(3) == 0 ? 1 : 8;
        bool ok = film.executer({n, 80 + tirage(70), t.left(50), 1930 + tirage(95), 1 + tirage(5)}) &&
                  titre.executer({n, t, QStringLiteral("Histoire du film %1.").arg(n)}) &&
                  support.executer({n, t, type}) && supportFilms.executer({n, n}) && typeFilms.executer({type, n});
        for (int k = 0, a = 8 + tirage(5); ok && k < a; ++k)
            ok = acteurFilms.executer({1 + tirage(nombreActeurs), n});
        for (int k = 0, r = 1 + tirage(2); ok && k < r; ++k)
            ok = realisFilms.executer({1 + tirage(nombreRealisateurs), n});
        for (int k = 0; ok && k < 2; ++k)
            ok = genreFilms.executer({1 + tirage(nombreGenres), n});
        for (int k = 0, p = 1 + tirage(2); ok && k < p; ++k)
            ok = paysFilms.executer({1 + tirage(nombrePays), n});
        for (int k = 0, s = 1 + tirage(2); ok && k < s; ++k) {
            const qint64 format = 1 + tirage(nombreSonores), langueFilm = langues[tirage(int(langues.size()))];
            ok = sonore.executer({format, n, langueFilm}) && langue.executer({langueFilm, n, format});
        }
        if (!ok)
            return false;
    }
    return transaction.valider();
}
