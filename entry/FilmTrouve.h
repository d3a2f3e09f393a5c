#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One video file row of an entry page: its row number and the file's full path.
struct FichierVideo {
    int rang = 0;
    QString nom;
};

// Indices of the detail fields saisie(0..13) of the entry pages, and of the capture
// form's list fields (14..18).
enum ChampFilm : int {
    kChampTitre = 0,
    kChampTypeSupport = 1,
    kChampZone = 2,
    kChampPays = 5,
    kChampEditeur = 6,
    kChampGenre = 7,
    kChampTitreOriginal = 8,
    kChampStandard = 9,
    kChampAnnee = 10,
    kChampInfos = 11,
    kChampDuree = 12,
    kChampHistoire = 13,
    kChampRealisateurs = 14,
    kChampActeurs = 15,
    kChampLangues = 16,
    kChampFormatsCinema = 18,
};

// Indices of the detail lists Liste(0..13).
enum ListeFilm : int {
    kListeBonus = 0,
    kListeRealisateurs = 1,
    kListeAudio = 2,
    kListeActeurs = 3,
    kListeSousTitres = 4,
    kListeFormatsCinema = 5,
    kListeProducteurs = 6,
    kListeScenaristes = 8,
    kListeMusiciens = 9,
    kListeCostumiers = 10,
    kListeEffets = 11,
    kListeDecorateurs = 12,
    kListeMonteurs = 13,
};

// A film found by an entry page, as its detail frame (or capture form) shows it:
// what the import writes into the catalogue and the copies into the personal base.
struct FilmTrouve {
    static constexpr int kNombreChamps = 19;
    static constexpr int kNombreListes = 14;

    std::array<QString, kNombreChamps> saisie;
    std::array<QStringList, kNombreListes> liste;
    // The two cover paths kept with the film (tags of saisie(1) and saisie(2), the
    // sheet page's picture, the capture form's first two frames).
    QString photo1, photo2;
    // The capture form's gallery frames: their paths and, for all four frames, the pictures.
    QString galerie1, galerie2;
    std::array<QImage, 4> images;
    QList<FichierVideo> fichiers;
    // Easy entry page: the medium chosen by name, and the film sheet the film came from.
    QString nomSupport;
    QString cheminFiche;

    void vider() { *this = FilmTrouve(); }
};
