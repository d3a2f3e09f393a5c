#pragma once

#include <QString>
#include <QStringList>

class DossierProgramme;
class QWidget;
class Reglages;

namespace General {
struct CatalogueRecupere;

// What a rebuild could not take over, table by table, in words a user reads ("316 pistes
// audio, 2 genres"); empty when nothing was lost. Tables not read at all are not counted here.
QString PertesReconstruction(const CatalogueRecupere &recupere);
// One sentence for each table that could not be read at all, saying why and what took its
// place ("les genres n'ont pas pu être lus ..."), and for each column the damaged file computes.
QStringList TablesNonLues(const CatalogueRecupere &recupere);
} // namespace General

namespace mMain {

// How the offer of a rebuild ended.
struct IssueReconstruction {
    enum class Genre {
        Remplace, // the rebuilt catalogue is in place; garde names the damaged one kept beside it
        Refusee,  // the user said no or cancelled: nothing changed
        Echec,    // erreur says why; nothing changed
    };
    Genre genre = Genre::Refusee;
    QString erreur;
    QString garde;
    qint64 films = 0;
};

// Offers to rebuild the damaged live catalogue. constat says what is wrong with it. The
// question comes first; on yes, the rebuild with its progress and "Annuler"; then how many
// films the new file holds and what it lost, and whether it takes the catalogue's place (the
// damaged file kept beside it as Video.ctg.endommage-...). suite closes both questions
// ("(Non : autres choix)" at start).
IssueReconstruction ProposerReconstruction(const DossierProgramme &dossier, const Reglages &reglages, QWidget *parent,
                                           const QString &constat, const QString &suite = QString());

} // namespace mMain
