#pragma once

#include "Base.h"
#include "DossierProgramme.h"
#include "FilmTrouve.h"

#include <QList>
#include <QString>

#include <optional>

// One export of ticked reference-base results into the catalogue, film after film, each
// optionally copied into the personal base first. The catalogue and the bases stay open
// for the whole batch, so each film reuses their connections, and the films are written
// in groups: each film keeps its own all-or-nothing write inside the group, and a group
// becomes permanent at valider(), which the page calls before it lets the window paint
// (no group stays open while other work may run). Window-free: the page chooses the
// films, loads their details and shows the messages.
class LotExport {
public:
    explicit LotExport(const DossierProgramme &dossier);
    ~LotExport();
    LotExport(const LotExport &) = delete;
    LotExport &operator=(const LotExport &) = delete;

    // Opens the catalogue and the bases. False when the catalogue cannot be opened or
    // refuses writes: then nothing can be exported and erreur() says why.
    bool ouvrir();
    QString erreur() const { return m_erreur; }

    // The result of row ligne, key cle and title titre, whose details are film: its
    // personal copy first when copierEnPerso, then its import with the zone its key gives.
    // A step that fails is noted with its reason and the other step still runs.
    void exporter(int ligne, const QString &cle, const QString &titre, const FilmTrouve &film, bool copierEnPerso);
    // A result that could not be exported for a reason found by the page (its details unread).
    void noterEchec(const QString &titre, const QString &raison);

    // Makes what was exported since the last call permanent. Returns the rows whose film
    // is now in the catalogue and those whose personal copy is now kept. When a group
    // cannot be written, each of its films is noted as failed.
    struct Ecrits {
        QList<int> importes, copies;
    };
    Ecrits valider();

    // Films written for good into the catalogue.
    int nombreExportes() const { return m_nombre; }
    bool aDesEchecs() const { return !m_echecs.isEmpty(); }
    // The summary of the written films: "Extraction de ", the count, "film(s)", "terminée !".
    // Empty when nothing was written.
    QString resume() const;
    // One line per reason, with the titles that failed for it. Empty without failures.
    QString messageEchecs() const;

private:
    struct Echec {
        QString titre, raison;
    };
    struct EnCours {
        int ligne;
        QString titre;
        bool importe, copie;
    };
    DossierProgramme m_dossier;
    Base m_catalogue, m_zone1, m_zone2, m_perso;
    std::optional<Transaction> m_groupeCatalogue, m_groupePerso;
    QList<EnCours> m_enCours;
    QString m_erreur;
    int m_nombre = 0;
    QList<Echec> m_echecs;
};

// The summary of an export of n films (n > 0).
QString ResumeExport(int nombre);
