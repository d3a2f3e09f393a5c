#pragma once

#include "FichiersCarte.h"
#include "Galeries.h"

#include <QString>
#include <QStringList>

#include <array>

class Base;
class TableLibelles;

// What the film card shows of one film, read in one pass over the catalogue. Every text
// is the one the card shows (the empty marker where a list has no entry); the codes the
// editing keeps beside the texts are here too. Reading never writes.

inline constexpr int kNombreEquipes = 8;
// The characters of a story or comment the card shows: a box lays out a longer single
// paragraph slowly enough to freeze the window (a second a megabyte).
inline constexpr int kTexteLongAffiche = 65536;
// The crew buttons, in the order their captions are read.
enum class Equipe { Distributeur, Musicien, Scenariste, Producteur, Monteur, Decorateur, Costumier, EffSpe };

struct FicheAffichee {
    qint64 numero = 0;

    // Film row (defaults when the film has none).
    bool filmTrouve = false;
    QString duree = QStringLiteral("0"); // as shown and as kept in its tag
    QString titreOriginal;
    QString annee = QStringLiteral("0");
    int qualite = 1;                      // 1 to 5
    QString couleurCode, formatVideoCode; // stored codes, empty when none
    QString couleur, formatVideo;         // captions

    // Title row (empty texts when the film has none).
    bool titreTrouve = false;
    QString histoire, commentaire;
    // A story or comment longer than the card shows (written by another program): only its
    // start is read, and the card must not write that start back over the whole.
    bool histoireCoupee = false, commentaireCoupe = false;
    QString photo1, photo2; // as stored, empty when empty
    std::array<QString, 2> liens, bandesAnnonces, musiques;

    // Link captions.
    QString collections, genres, realisateurs, acteurs, pays;
    std::array<QString, kNombreEquipes> equipes;

    // Medium and technical data.
    QString nomSupport;
    QString standard = QStringLiteral("  PAL");
    QString standardCode;
    QStringList sousTitres; // languages found, without the trailing empty button
    QStringList pistes;     // "LANGUE -  TYPE"
    QString formatCinema;   // the marker when none
    LignesFichier fichiers; // the video files, then the empty row
    std::vector<PhotoGalerie> galerie;
};

// Reads everything the card shows of the film; ok is false when the catalogue could not
// be read (the card then shows the defaults).
FicheAffichee ChargerFiche(Base &base, qint64 numero, const TableLibelles &libelles, bool *ok = nullptr);

// The card's rules for the stored codes.
struct Qualite {
    qint64 largeur; // twips
    QString infobulle;
};
Qualite QualiteAffichee(int valeur);
// Any stored value: 1 to 5 as they are, everything else 1.
int QualiteDepuisValeur(const QVariant &valeur);
QString CouleurAffichee(const QVariant &code, const TableLibelles &libelles);
QString FormatVideoAffiche(const QVariant &code);
QString StandardAffiche(const QVariant &code);
// A stored number as the card shows it: "0" when empty or not a number.
QString NombreAffiche(const QVariant &valeur);
