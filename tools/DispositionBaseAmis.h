#pragma once

#include "DispositionPlaylist.h"

// The friends' catalogues page's geometry: a pure function of its main panel's size, in twips.

// Design places and sizes the rules start from.
inline constexpr qint64 kGaucheListeAmis = 360;                                        // the film list's Left
inline constexpr qint64 kHautBases = 240, kHautBasesAmis = 525, kHautTitreListe = 960; // panels and drop-down
inline constexpr qint64 kHautListeAmis = 1245;                                         // the film list's Top
inline constexpr qint64 kHauteurBandeauAmis = 285; // Bases, TitreListe, MessageBody, LEmail
inline constexpr qint64 kHauteurBasesAmis = 315, kHauteurEmail = 315, kLargeurEmail = 4815;
inline constexpr qint64 kLargeurBoutonAmis = 2655, kHauteurBoutonAmis = 555;

struct DispositionBaseAmis {
    ZoneTw bases, basesAmis, titreListe, liste, messageBody, body, lEmail, email, valider, ajouterAmis, retirerAmis;
};

DispositionBaseAmis DisposerBaseAmis(qint64 largeur, qint64 hauteur);
