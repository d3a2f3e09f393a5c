#pragma once

// What the catalogue benchmarks share: the bare SQLite queries that stand as the floor of
// their figures, and the catalogue page opened on a program folder.

#include "DossierProgramme.h"
#include "FondCentre.h"
#include "ListesCatalogue.h"
#include "Partage.h"
#include "Programme.h"
#include "Reglages.h"
#include "RequetesNues.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

#include <memory>

// The six entity lists, as the page reads them at start.
inline QStringList RequetesListes()
{
    QStringList r;
    for (int i = 0; i < kNombreListes; ++i) {
        const DefinitionListe &d = DefinitionDeListe(i);
        r << QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %2")
                 .arg(QLatin1String(d.colonneNumero), QLatin1String(d.colonneNom), QLatin1String(d.table));
    }
    return r;
}

inline const QString kFilmsNu = QStringLiteral("SELECT NFilm, TFilm FROM LFilms ORDER BY TFilm");

// The films of one entry of a list (the lower list).
inline QString RequeteFilmsLies(int liste, qint64 entree)
{
    const DefinitionListe &d = DefinitionDeListe(liste);
    return QStringLiteral("SELECT l.NFilm, l.TFilm FROM LFilms l WHERE l.NFilm IN (SELECT NFilm FROM %1 "
                          "WHERE %2 = %3) ORDER BY l.TFilm")
        .arg(QLatin1String(d.tableLien), QLatin1String(d.colonneLien))
        .arg(entree);
}

// Link tables of the card that name an entry of a dictionary: link table, dictionary, key.
inline constexpr const char *kLiensFiche[][3] = {{"ActeurFilms", "Acteur", "NActeur"},
                                                 {"RealisFilms", "Realis", "NReal"},
                                                 {"GenreFilms", "Genre", "NGenre"},
                                                 {"PaysFilms", "Pays", "NPays"},
                                                 {"CollFilms", "Coll", "NColl"},
                                                 {"DistrFilms", "Distr", "NDistr"},
                                                 {"MusicienFilms", "Musicien", "NMusicien"},
                                                 {"ScenFilms", "Scen", "NScen"},
                                                 {"ProdFilms", "Prod", "NProd"},
                                                 {"MonteurFilms", "Monteur", "NMonteur"},
                                                 {"DecorFilms", "Decor", "NDecor"},
                                                 {"CostumeFilms", "Costume", "NCostume"},
                                                 {"EffetsFilms", "Effets", "NEffets"}};

// Everything the card shows of film n.
inline QStringList RequetesFiche(qint64 n)
{
    QStringList r = {
        QStringLiteral("SELECT * FROM Film WHERE NFilm = %1").arg(n),
        QStringLiteral("SELECT * FROM LFilms WHERE NFilm = %1").arg(n),
        QStringLiteral("SELECT s.* FROM SupportFilms l JOIN Support s ON s.NSupport = l.NSupport WHERE l.NFilm = %1")
            .arg(n),
        QStringLiteral("SELECT p.Nom FROM SousTitreFilms l JOIN Pays p ON p.NPays = l.NSousTitre WHERE l.NFilm = %1")
            .arg(n),
        QStringLiteral("SELECT p.Nom, t.Nom FROM TSonoreFilms l JOIN Pays p ON p.NPays = l.NLangue LEFT JOIN TSonore t "
                       "ON t.NTSonore = l.NtSonore WHERE l.NFilm = %1")
            .arg(n),
        QStringLiteral("SELECT f.Nom FROM FormatCinemaFilms l JOIN FormatCinema f ON f.NFormatCinema = "
                       "l.NFormatCinema WHERE l.NFilm = %1")
            .arg(n)};
    for (const auto &l : kLiensFiche)
        r << QStringLiteral("SELECT n.Nom FROM %1 l JOIN %2 n ON n.%3 = l.%3 WHERE l.NFilm = %4")
                 .arg(QLatin1String(l[0]), QLatin1String(l[1]), QLatin1String(l[2]))
                 .arg(n);
    return r;
}

// The catalogue page of a program folder, in a program of its own, shown once.
struct PageOuverte {
    std::unique_ptr<Programme> programme;
    std::unique_ptr<FondCentre> page;
};
inline std::unique_ptr<PageOuverte> OuvrirPage(const QString &dossier)
{
    auto p = std::make_unique<PageOuverte>();
    p->programme = std::make_unique<Programme>(DossierProgramme(dossier),
                                               std::make_unique<Reglages>(dossier + QStringLiteral("/reglages.ini")));
    Partage::Reinitialiser();
    Partage::DefinirTailleZone(QStringLiteral("28800-15000"));
    p->page = std::make_unique<FondCentre>(*p->programme);
    p->page->resize(1920, 1000);
    p->page->show();
    p->page->BoutonFC(0);
    QApplication::processEvents();
    return p;
}
