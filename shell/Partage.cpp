/*
 * Keeps in a single record the values that pages and dialogs hand to one another. The functions
 * read or write that record directly and announce nothing: a page learns of a change when it next
 * asks, and a flag stays as set until someone writes it again. Nothing here locks, so the calls
 * belong on one thread. LireTailleZone, which parses a stored text, and ToutARecharger, which sets
 * several fields together, do more than pass a value.
 */
#include "Partage.h"

#include <QStringList>

namespace Partage {

namespace {

// The initial values written here are those of a fresh start, and Reinitialiser takes them from
// here: a new field needs its initial value in this struct and no other step.
struct Etat {
    FicheFilm film;
    QString cleFilm;
    QString listeARecharger;
    bool statsARecharger = false, pretsARecharger = false, statsCalculees = false, playlistAMettreAJour = false;
    int mediasAMettreAJour = 0;
    QString fichierPleinEcran;
    double positionPleinEcran = 0;
    QString clePreselection;
    int indexPreselection = 0;
    QString tailleZone;
    QString reponseQuestion;
    bool chargementEnCours = false;
    QString tableModif, listeCourante, valeurCourante, cleChoisie, clesCourantes;
    qint64 couleurFondPages = 0xE0E0E0;
    int numSkin = 1, numFond = 1, numSkinOnglet = 1;
    QString nomInterfaceWeb = QStringLiteral("01");
    int codeErreurDezip = 0;
};

// Built at the first call, so code that runs during static initialisation of another source can
// already use it.
Etat &etat()
{
    static Etat e;
    return e;
}

} // namespace

// The same string is returned for the whole run, so a caller may keep the reference.
const QString &PointsVides()
{
    static const QString points(kLongueurPointsVides, QLatin1Char('.'));
    return points;
}

// Refers to the stored record itself: after DefinirFilmCourant or Reinitialiser the same reference
// shows the new content. Copy it to keep the former film.
const FicheFilm &FilmCourant() { return etat().film; }
// The film and its number are stored apart, and setting one leaves the other as it was; a change
// of film needs both calls.
void DefinirFilmCourant(const FicheFilm &film) { etat().film = film; }
QString CleFilmCourant() { return etat().cleFilm; }
// Trimmed on the way in, so readers can compare it as it is: " 12 " is kept as "12".
void DefinirCleFilmCourant(const QString &cle) { etat().cleFilm = cle.trimmed(); }

QString ListeARecharger() { return etat().listeARecharger; }
// Holds one reason at a time, the last one written.
void DefinirListeARecharger(const QString &raison) { etat().listeARecharger = raison; }
bool StatsARecharger() { return etat().statsARecharger; }
void DefinirStatsARecharger(bool oui) { etat().statsARecharger = oui; }
bool PretsARecharger() { return etat().pretsARecharger; }
void DefinirPretsARecharger(bool oui) { etat().pretsARecharger = oui; }
bool StatsCalculees() { return etat().statsCalculees; }
void DefinirStatsCalculees(bool oui) { etat().statsCalculees = oui; }
bool PlaylistAMettreAJour() { return etat().playlistAMettreAJour; }
void DefinirPlaylistAMettreAJour(bool oui) { etat().playlistAMettreAJour = oui; }
int MediasAMettreAJour() { return etat().mediasAMettreAJour; }
void DefinirMediasAMettreAJour(int valeur) { etat().mediasAMettreAJour = valeur; }

QString FichierPleinEcran() { return etat().fichierPleinEcran; }
// The file and the position are independent fields, so whoever leaves the player has to store both
// for them to match.
void DefinirFichierPleinEcran(const QString &fichier) { etat().fichierPleinEcran = fichier; }
double PositionPleinEcran() { return etat().positionPleinEcran; }
void DefinirPositionPleinEcran(double secondes) { etat().positionPleinEcran = secondes; }

// Marks what was read from the catalogue as out of date. The current film, its number and the
// preselection are left alone.
void ToutARecharger()
{
    Etat &e = etat();
    // Takes the place of a reason still waiting, such as "moviecovers": reading the catalogue
    // whole also brings in the films that were added.
    e.listeARecharger = kCatalogueRemplace;
    e.mediasAMettreAJour = -1;
    // Lowered while the others are raised, because here true says that the work is done.
    e.statsCalculees = false;
    e.statsARecharger = true;
    e.pretsARecharger = true;
    e.playlistAMettreAJour = true;
}

QString ClePreselection() { return etat().clePreselection; }
void DefinirClePreselection(const QString &cle) { etat().clePreselection = cle; }
int IndexPreselection() { return etat().indexPreselection; }
void DefinirIndexPreselection(int index) { etat().indexPreselection = index; }

QString TailleZone() { return etat().tailleZone; }
void DefinirTailleZone(const QString &taille) { etat().tailleZone = taille; }

// ecran is returned for a text that cannot be read as well as for an empty one. Numbers that parse
// are returned as they are, with no check of their range.
Taille LireTailleZone(const Taille &ecran)
{
    const QString t = etat().tailleZone;
    // The first hyphen separates the two: "12000-9000" gives 12000 and 9000. In "-5-10" it comes
    // first, the width is then an empty text that does not parse, and ecran is returned.
    const qsizetype tiret = t.indexOf(QLatin1Char('-'));
    if (t.isEmpty() || tiret < 0)
        return ecran;
    bool okL = false, okH = false;
    const qint64 largeur = t.left(tiret).trimmed().toLongLong(&okL);
    const qint64 hauteur = t.mid(tiret + 1).trimmed().toLongLong(&okH);
    // Both numbers or neither, so that a stored width is not paired with the screen's height.
    if (!okL || !okH)
        return ecran;
    return {largeur, hauteur};
}

// One field carries the mode in and the answer out: set the mode again before each question, and
// read the answer before the next one overwrites it.
QString ReponseQuestion() { return etat().reponseQuestion; }
void DefinirReponseQuestion(const QString &reponse) { etat().reponseQuestion = reponse; }

bool ChargementEnCours() { return etat().chargementEnCours; }
void DefinirChargementEnCours(bool oui) { etat().chargementEnCours = oui; }

QString TableModif() { return etat().tableModif; }
void DefinirTableModif(const QString &table) { etat().tableModif = table; }
QString ListeCourante() { return etat().listeCourante; }
void DefinirListeCourante(const QString &liste) { etat().listeCourante = liste; }
QString ValeurCourante() { return etat().valeurCourante; }
void DefinirValeurCourante(const QString &valeur) { etat().valeurCourante = valeur; }
// The cancel mark is an ordinary text in this field, so a caller must test for "-1" before using
// the value as a key.
QString CleChoisie() { return etat().cleChoisie; }
void DefinirCleChoisie(const QString &cle) { etat().cleChoisie = cle; }
QString ClesCourantes() { return etat().clesCourantes; }
void DefinirClesCourantes(const QString &cles) { etat().clesCourantes = cles; }

qint64 CouleurFondPages() { return etat().couleurFondPages; }
void DefinirCouleurFondPages(qint64 couleur) { etat().couleurFondPages = couleur; }
int NumSkin() { return etat().numSkin; }
void DefinirNumSkin(int numero) { etat().numSkin = numero; }
int NumFond() { return etat().numFond; }
void DefinirNumFond(int numero) { etat().numFond = numero; }
int NumSkinOnglet() { return etat().numSkinOnglet; }
void DefinirNumSkinOnglet(int numero) { etat().numSkinOnglet = numero; }
QString NomInterfaceWeb() { return etat().nomInterfaceWeb; }
void DefinirNomInterfaceWeb(const QString &nom) { etat().nomInterfaceWeb = nom; }

int CodeErreurDezip() { return etat().codeErreurDezip; }
void DefinirCodeErreurDezip(int code) { etat().codeErreurDezip = code; }

// Replaces the whole record, the look and the full-screen position included. A reference obtained
// from FilmCourant stays valid and then shows an empty film.
void Reinitialiser() { etat() = Etat(); }

} // namespace Partage
