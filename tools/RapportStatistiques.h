#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <functional>

class DossierProgramme;
class TableLibelles;

// The statistics report: for one dictionary of the catalogue, how many films each entry
// has and which share of the catalogue that is, as an HTML page in Windows-1252 with
// CR LF line ends.

// Reports 0 to 6: actors, directors, countries, genres, media, sound types, medium types.
inline constexpr int kNombreRapports = 7;

struct RapportStatistiques {
    bool ok = false;
    QByteArray octets; // the page, byte for byte
    QString erreur;    // what failed, for the user
    int entrees = 0;   // rows of the dictionary, whatever their key
};

// Called with 0 before the first entry row when the dictionary has rows (nombre of them),
// then with the number of each row done.
using SuiviStatistiques = std::function<void(int rang, int nombre)>;

// Builds report n (0 to 6) from the catalogue, with the texts in force and the decimal
// separator of the locale. Fails with the reason when the catalogue cannot be opened or
// read: no partial report is ever given.
RapportStatistiques CalculerStatistiques(int n, const QString &cheminCatalogue, const TableLibelles &libelles,
                                         const QLocale &locale = QLocale(), const SuiviStatistiques &suivi = {});

// The share count / total x 100 written as "##0.00" with the locale's decimal separator
// and no grouping, halves rounded up; "0.00" when total is 0.
QString Pourcentage(qint64 nombre, qint64 total, const QLocale &locale);

// "Stats/Statistiques.htm" of the program folder, names found in any case.
QString CheminStatistiques(const DossierProgramme &dossier);

// Replaces the report file in one step, creating "Stats" when it is missing. False with
// the reason when it cannot be written; the previous report is then left as it was.
bool EcrireStatistiques(const DossierProgramme &dossier, const QByteArray &octets, QString *erreur = nullptr);
