#include "ServiceFichesEssai.h"

#include "OutilsArchives.h"
#include "ServeurHttpTest.h"
#include "Texte1252.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QUrl>

namespace {

struct Film {
    const char *ligneListe; // as the list writes it
    const char *titre;      // as the page shows it
    const char *realisateurs, *annee, *pays, *genre, *duree, *acteurs, *histoire, *editeur, *original;
    QRgb couleur;
};

// Invented films.
const Film kFilms[] = {
    {"VOYAGE IMMOBILE (LE)", "LE VOYAGE IMMOBILE", "Claire Aubanel / Marc Ternier", "2003", "Français", "Drame", "1h42",
     "Sophie Variel;Louis Marchetti;Anne Dorval", "Un gardien de phare décide de ne plus jamais quitter son île.",
     "Films du Levant", "The Still Journey", 0x2F5D8A},
    {"AMOUR EN HIVER (L')", "L'AMOUR EN HIVER", "Jean Parrot", "1998", "Français", "Comédie dramatique", "95 min",
     "Hélène Corbin;Paul Sauvat", "Deux voisins que tout oppose se découvrent pendant la grande panne de 1998.",
     "Éditions Boréales", "", 0x8A2F4E},
    {"ROCK %26 ROLL A PARIS", "ROCK & ROLL A PARIS", "Nina Costa", "2011", "Américain", "Musical", "1h30",
     "Tom Reyes;Lou Ambre;Victor Hale", "Un groupe de lycéens américains joue son premier concert à Pigalle.",
     "Northern Lights", "Rock & Roll in Paris", 0xC0392B},
    {"100%25 COTON", "100% COTON", "Yves Lambert", "2007", "Belge", "Comédie", "88mn", "Michel Dupas;Julie Staes",
     "Une filature de Gand lutte pour sa survie.", "Filmes Anvers", "", 0x6C8A2F},
    {"ENQUETE : LA MAISON VIDE", "ENQUETE : LA MAISON VIDE", "Pierre Maudet", "2015", "Français", "Policier", "1h55",
     "Karim Sall;Élise Bonnet;Jacques Rieu", "Un inspecteur retraité reprend l'enquête qui l'a hanté.", "Polar Vidéo",
     "", 0x34495E},
    {"PHARE DES BRUMES (LE)", "LE PHARE DES BRUMES", "Agnès Vidal / Luc Morin", "1986", "Français", "Fantastique",
     "2h05", "Bernard Lys;Claude Ferrat", "Chaque nuit de brouillard, le phare s'allume tout seul.",
     "Cinémathèque Bleue", "", 0x5B4B8A},
    {"ETE A 37%b0", "ETE A 37°", "Rosa Ferri", "2019", "Italien", "Drame", "1H41min", "Giulia Neri;Marco Salvi",
     "Un été de canicule dans un village des Pouilles.", "Luce Film", "Estate a 37°", 0xD68910},
    {"CHAMBRE 2%2b2", "CHAMBRE 2+2", "Henri Caillou", "1972", "Français", "Comédie", "1h28",
     "Denise Arnal;Robert Fayol;Odile Janvier", "Deux couples réservent par erreur la même chambre d'hôtel.",
     "Studio Fayol", "", 0x1ABC9C},
    {"TRAIN DE MINUIT", "TRAIN DE MINUIT", "Olga Perin", "2001", "Suisse", "Thriller", "1h47",
     "Stefan Huber;Mara Keller", "Un contrôleur découvre un passager qui n'existe sur aucune liste.", "Helvetia Films",
     "Der Mitternachtszug", 0x283747},
    {"MISERABLES DU PORT (LES)", "LES MISERABLES DU PORT", "Paul Girard", "1994", "Français", "Drame social", "2h12",
     "Louise Marant;Éric Tanner;Ali Benhaddou", "Les dockers de Marseille face à la fermeture du port.",
     "Éditions Phocée", "", 0x7B241C},
    {"JARDIN D'HIVER (UN)", "UN JARDIN D'HIVER", "Maud Lefort", "2009", "Canadien", "Romance", "1h36",
     "Chloé Brassard;Simon Gagné", "Une botaniste de Québec hérite d'une serre abandonnée.", "Érable Vidéo",
     "A Winter Garden", 0x196F3D},
    {"CITE SOUS LA MER (LA)", "LA CITE SOUS LA MER", "Victor Amand", "1958", "Français", "Aventure", "1h39",
     "Jean Darcel;Micheline Roy", "Une expédition découvre une ville engloutie au large de Belle-Île.",
     "Archives du Cinéma", "", 0x1F618D},
    {"QUI A VOLE LE TABLEAU #7 ?", "QUI A VOLE LE TABLEAU #7 ?", "Lise Moreau", "1979", "Français", "Comédie policière",
     "1h34", "Fernand Brach;Odette Lamy", "Un gardien de musée myope mène l'enquête sur un vol impossible.",
     "Studio Fayol", "", 0x935116},
    {"SOLDES A 50%25", "SOLDES A 50%", "Marc Ternier", "1992", "Français", "Comédie", "1h29",
     "Gérard Blain;Nadia Ferri", "Le dernier jour des soldes dans un grand magasin de Lyon.", "Films du Levant", "",
     0xAF601A},
    {"DERNIER QUAI", "DERNIER QUAI", "Sarah Olin", "2022", "Américain", "Drame", "1h51", "Ben Arlow;Maya Finch",
     "La dernière nuit d'une gare de province avant sa démolition.", "Harbor Pictures", "Last Platform", 0x4D5656},
};
// Listed, but the service has no archive for it.
const char *const kSansArchive = "FILM SANS FICHE";

QString T(const char *texte) { return QString::fromUtf8(texte); }

// The name of a title's files: ":" (which archives of the service cannot hold) as "-".
QString NomLocal(const QString &titre)
{
    QString nom = titre.trimmed();
    nom.replace(QLatin1Char(':'), QLatin1Char('-'));
    return nom;
}

// The request path of a title's archive, every byte but the plain ones escaped: the server
// compares paths once decoded, as a web server reads them.
QByteArray CheminArchive(const QString &titre) { return "/getzip.html/" + QUrl::toPercentEncoding(titre) + ".zip"; }

QImage Couverture(const Film &film)
{
    QImage image(300, 420, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient degrade(0, 0, 0, 420);
    degrade.setColorAt(0, QColor(film.couleur).lighter(150));
    degrade.setColorAt(1, QColor(film.couleur).darker(180));
    p.fillRect(image.rect(), degrade);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 90), 6));
    p.drawEllipse(QPointF(150, 170), 90, 90);
    p.setPen(Qt::white);
    QFont police(QStringLiteral("DejaVu Sans"), 20, QFont::Bold);
    p.setFont(police);
    p.drawText(QRect(20, 280, 260, 100), Qt::AlignCenter | Qt::TextWordWrap, T(film.titre));
    police.setPointSize(10);
    police.setBold(false);
    p.setFont(police);
    p.drawText(QRect(20, 380, 260, 30), Qt::AlignCenter, T(film.realisateurs).section(QLatin1Char('/'), 0, 0));
    return image;
}

// The sheet archive of one film: its sheet, its cover and "(c).txt".
QByteArray ArchiveFiche(const QString &dossier, const Film &film)
{
    const QString nom = NomLocal(T(film.titre));
    const QStringList lignes{T(film.titre), T(film.realisateurs), T(film.annee),    T(film.pays),    T(film.genre),
                             T(film.duree), T(film.acteurs),      T(film.histoire), T(film.editeur), T(film.original)};
    if (!EcrireLignes8Bits(dossier + QLatin1Char('/') + nom + QStringLiteral(".film"), lignes) ||
        !Couverture(film).save(dossier + QLatin1Char('/') + nom + QStringLiteral(".JPG"), "JPEG", 90) ||
        !EcrireFichierTest(dossier + QStringLiteral("/(c).txt"), "Fiche d'essai de Cinelarix.\r\n"))
        return {};
    return FaireZip(dossier + QStringLiteral("/archives/") + nom + QStringLiteral(".zip"), dossier,
                    {nom + QStringLiteral(".film"), nom + QStringLiteral(".JPG"), QStringLiteral("(c).txt")});
}

} // namespace

bool PreparerServiceFiches(ServeurHttpTest &serveur, const QString &dossier, QString *erreur)
{
    const auto echec = [erreur](const QString &raison) {
        if (erreur)
            *erreur = raison;
        return false;
    };
    QDir().mkpath(dossier);
    serveur.comparerCheminsDecodes(true);
    QStringList liste{QStringLiteral("Liste des films de Moviecovers (essai)")};
    for (const Film &film : kFilms) {
        liste << T(film.ligneListe);
        const QByteArray archive = ArchiveFiche(dossier, film);
        if (archive.isEmpty())
            return echec(
                QStringLiteral("L'archive de %1 n'a pas pu être faite (le programme zip manque ?)").arg(T(film.titre)));
        serveur.servir(CheminArchive(T(film.titre)), archive);
    }
    liste << T(kSansArchive);
    const QString fichierListe = dossier + QStringLiteral("/movies.txt");
    QByteArray archiveListe;
    if (EcrireLignes8Bits(fichierListe, liste))
        archiveListe =
            FaireZip(dossier + QStringLiteral("/archives/movies.zip"), dossier, {QStringLiteral("movies.txt")});
    if (archiveListe.isEmpty())
        return echec(QStringLiteral("La liste des titres n'a pas pu être faite."));
    serveur.servir("/DATA/movies.zip", archiveListe);
    return true;
}

QStringList TitresServiceFiches()
{
    QStringList titres;
    for (const Film &film : kFilms)
        titres << T(film.titre);
    return titres;
}

QString TitreSansFicheServiceFiches() { return T(kSansArchive); }
