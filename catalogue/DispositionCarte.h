#pragma once

#include "DispositionCatalogue.h"

#include <QString>

#include <map>
#include <vector>

// The inside of the film card and of the artist card: one pure function of the card's
// width and height, in twips. Every control is found by its name ("Duree", "L(7)",
// "B_Actions(5)"...); positions inside a page are relative to that page.

// The name of element i of a control array: "Onglet(4)".
inline QString NomIndice(const char *nom, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(i); }

inline constexpr qint64 kMargeCarte = 150;
inline constexpr qint64 kHauteurLigne = 315, kHauteurEtiquette = 255;
inline constexpr qint64 kLargeurQualiteMaximale = 1155;
// The reference size of the cover frame: its height follows its width in this proportion.
inline constexpr qint64 kLargeurReferencePhotos = 6360, kHauteurReferencePhotos = 3400;
inline constexpr qint64 kEcartBoutonsListe = 50;

struct DispositionCarte {
    std::map<QString, RectTw> zones;
    // Heights of the four pages of the card and its scrolled height for each tab.
    qint64 hauteurInfoFilm = 0, hauteurInfoDivers = 0, hauteurInfoLiens = 0, hauteurInfoGalerie = 0;
    RectTw zone(const QString &nom) const;
};

// S: width of the card container; hauteur: its height; etatFenetre: the saved window
// state ("Screen"/"WindowState"), which places the artist gallery.
DispositionCarte DisposerCarte(qint64 S, qint64 hauteur, int etatFenetre);

// The scrolled height of the card for a tab (0 to 4).
qint64 HauteurDefilee(const DispositionCarte &d, int onglet);

// The technical tab's file rows (number LF, path Fichiers, delete button SuppFic), then its
// lists of buttons (audio tracks, subtitles), n buttons each, below the last file row; gives
// the place of each and the scrolled height of the tab.
struct DispositionPistes {
    std::vector<RectTw> lf, fichiers, suppFic;
    RectTw lPiste, lSTitre;
    std::vector<RectTw> pistes, sousTitres;
    qint64 hauteurDefilee = 0;
};
DispositionPistes DisposerPistes(const DispositionCarte &d, int pistes, int sousTitres, int lignesFichiers = 1);
