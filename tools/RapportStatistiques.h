#pragma once

#include "PagesEnParties.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <functional>

class TableLibelles;

// The statistics report: for one dictionary of the catalogue, how many films each entry
// has and which share of the catalogue that is, as an HTML page in Windows-1252 with
// CR LF line ends.

// Reports 0 to 6: actors, directors, countries, genres, media, sound types, medium types.
inline constexpr int kNombreRapports = 7;

struct RapportStatistiques {
    bool ok = false;
    bool annule = false; // stopped by its follower before its end
    QByteArray octets;   // the page, byte for byte (empty when it went to a writer)
    QString erreur;      // what failed, for the user
    int entrees = 0;     // rows of the dictionary, whatever their key
    // Where the page can be cut for the web view: its items are the entry rows.
    DecoupagePage decoupage;
};

// How far a report is: fait of total steps, three per row of the dictionary (the counts of
// the link table read, the row read, the row written; the sort before the writing is a
// pause). Called with (0, total) as soon as the rows are counted (total 0 when there are
// none), then now and then up to (total, total). False stops the report: it ends there,
// annule, and nothing more is written.
using SuiviStatistiques = std::function<bool(qint64 fait, qint64 total)>;
// Takes the page in pieces, in order; false stops the report.
using EcritureStatistiques = std::function<bool(const QByteArray &morceau)>;

// Builds report n (0 to 6) from the catalogue, with the texts in force and the decimal
// separator of the locale: in octets, or given to ecrire piece by piece when there is one.
// Fails with the reason when the catalogue cannot be opened or read (ecrire then gets
// nothing), or when ecrire refuses a piece. The catalogue is read on a connection of its
// own: the report may be built on any thread.
RapportStatistiques CalculerStatistiques(int n, const QString &cheminCatalogue, const TableLibelles &libelles,
                                         const QLocale &locale = QLocale(), const SuiviStatistiques &suivi = {},
                                         const EcritureStatistiques &ecrire = {});

// What report n is made from besides the rows of the catalogue: the catalogue's state, its
// texts and the decimal separator; empty when the catalogue's state cannot be told (a write
// under way). Taken before the report reads the catalogue, it seals the report written
// (PageGardee.h), so that a later show finds it still true.
QByteArray EmpreinteStatistiques(int n, const QString &cheminCatalogue, const TableLibelles &libelles,
                                 const QLocale &locale = QLocale());

// The share count / total x 100 written as "##0.00" with the locale's decimal separator
// and no grouping, halves rounded up; "0.00" when total is 0.
QString Pourcentage(qint64 nombre, qint64 total, const QLocale &locale);
