#pragma once

#include <QString>

// The state the pages share, read and written through these functions only.
namespace Partage {

inline constexpr int kLongueurPointsVides = 342;
// The empty-value marker shown for an empty text; stored back as one blank.
const QString &PointsVides();

// The film last chosen in the catalogue's film list; list fields hold PointsVides() when empty.
struct FicheFilm {
    QString Titre, Realisateurs, Acteurs, Duree, Genres, Annee, Pays, Histoire, Distributeurs, Photo1, Photo2;
};
const FicheFilm &FilmCourant();
void DefinirFilmCourant(const FicheFilm &film);
// Its film number as text without blanks; empty when no film was chosen.
QString CleFilmCourant();
void DefinirCleFilmCourant(const QString &cle);

// Reload flags: set by the writer, consumed and cleared by the reader page at its next show.
// ListeARecharger holds a reason ("1", "Open", "moviecovers", "webcreator"); empty = nothing to do.
// "Open": the catalogue was replaced and is read whole; the others: films were added, which
// the catalogue page takes in place.
inline const QString kCatalogueRemplace = QStringLiteral("Open");
QString ListeARecharger();
void DefinirListeARecharger(const QString &raison);
bool StatsARecharger();
void DefinirStatsARecharger(bool oui);
bool PretsARecharger();
void DefinirPretsARecharger(bool oui);
bool StatsCalculees();
void DefinirStatsCalculees(bool oui);
bool PlaylistAMettreAJour();
void DefinirPlaylistAMettreAJour(bool oui);
// -1 = reload the medium names at the next show, 0 = nothing to do.
int MediasAMettreAJour();
void DefinirMediasAMettreAJour(int valeur);

// The file and the position (seconds) the full-screen player had when the user left it.
QString FichierPleinEcran();
void DefinirFichierPleinEcran(const QString &fichier);
double PositionPleinEcran();
void DefinirPositionPleinEcran(double secondes);

// Every flag raised at once: the catalogue was replaced or its entries renumbered.
void ToutARecharger();

// An item the next page opens on (catalogue page and loans page).
QString ClePreselection();
void DefinirClePreselection(const QString &cle);
int IndexPreselection();
void DefinirIndexPreselection(int index);

// Width and height of the page area in twips, "width-height"; empty until the first layout.
QString TailleZone();
void DefinirTailleZone(const QString &taille);
// The page area size read from TailleZone, the screen's size (in twips) when it is empty.
struct Taille {
    qint64 largeur = 0, hauteur = 0;
};
Taille LireTailleZone(const Taille &ecran);

// The question box's mode before it is shown ("R", "I", "Q") and "O" after a yes.
QString ReponseQuestion();
void DefinirReponseQuestion(const QString &reponse);

// True while saved commands are replayed.
bool ChargementEnCours();
void DefinirChargementEnCours(bool oui);

// The chooser exchange of the catalogue page's dialogs; CleChoisie "-1" = cancelled.
QString TableModif();
void DefinirTableModif(const QString &table);
QString ListeCourante();
void DefinirListeCourante(const QString &liste);
QString ValeurCourante();
void DefinirValeurCourante(const QString &valeur);
QString CleChoisie();
void DefinirCleChoisie(const QString &cle);
// The field's current entry numbers, in caption order, joined by "," (for the audio
// tracks "language-type" pairs); empty when the caller gives none.
QString ClesCourantes();
void DefinirClesCourantes(const QString &cles);

// The current look.
qint64 CouleurFondPages();
void DefinirCouleurFondPages(qint64 couleur);
int NumSkin();
void DefinirNumSkin(int numero);
int NumFond();
void DefinirNumFond(int numero);
int NumSkinOnglet();
void DefinirNumSkinOnglet(int numero);
QString NomInterfaceWeb();
void DefinirNomInterfaceWeb(const QString &nom);

// Result of the last archive extraction, 0 on success.
int CodeErreurDezip();
void DefinirCodeErreurDezip(int code);

// Back to the values of a fresh start (tests).
void Reinitialiser();

} // namespace Partage
