#include "LecturePlaylist.h"

#include "Partage.h"

#include <cmath>

LecturePlaylist::LecturePlaylist(LecteurMedia &lecteur, AffichageLecture &affichage, QObject *parent)
    : QObject(parent), m_lecteur(lecteur), m_affichage(affichage)
{
    m_timer1.setInterval(100);
    connect(&m_timer1, &QTimer::timeout, this, &LecturePlaylist::Timer1_Timer);
    connect(&m_lecteur, &LecteurMedia::etatLectureChange, this, [this] {
        if (m_actif)
            m_timer1.start();
    });
    connect(&m_lecteur, &LecteurMedia::erreurLecture, this, &LecturePlaylist::erreurLecture);
}

bool LecturePlaylist::FichierTermine(LecteurMedia::Statut statut, double position, double duree)
{
    switch (statut) {
    case LecteurMedia::Statut::Fin: return true;
    case LecteurMedia::Statut::Pret: return duree > 0 && std::floor(position) >= std::floor(duree);
    default: return false;
    }
}

void LecturePlaylist::JouerFichier(qint64 film, int index)
{
    const QStringList fichiers = m_affichage.FichiersDuFilm(film);
    if (index < 0 || index >= fichiers.size())
        return;
    m_finListePleinEcran = false;
    m_affichage.MontrerLecteur(false);
    m_filmJoue = film;
    m_indexFichierCourant = index;
    m_filmSansFichier = false;
    m_actif = true;
    lancer(fichiers[index]);
    m_parUtilisateur = true;
    m_affichage.MontrerLecteur(true);
    m_timer1.start();
}

void LecturePlaylist::lancer(const QString &chemin)
{
    m_parUtilisateur = false;
    m_lecteur.Charger(m_affichage.CheminAJouer(chemin));
    m_affichage.AfficherTitre(m_lecteur.Fichier() + QLatin1Char(' '));
}

void LecturePlaylist::Timer1_Timer()
{
    if (!m_actif) {
        m_timer1.stop();
        return;
    }
    const LecteurMedia::Statut statut = m_lecteur.statut();
    // A file started by the advance that cannot be played is passed over; the user hears
    // of a failing file he started himself (erreurLecture).
    const bool passe = statut == LecteurMedia::Statut::Erreur && !m_parUtilisateur;
    if (!m_filmSansFichier && !passe && !FichierTermine(statut, m_lecteur.Position(), m_lecteur.Duree()))
        return;

    // The advance follows the film being played, whatever film the user selected since.
    if (!m_filmSansFichier) {
        const QStringList fichiers = m_affichage.FichiersDuFilm(m_filmJoue);
        if (m_indexFichierCourant + 1 < fichiers.size()) {
            ++m_indexFichierCourant;
            lancer(fichiers[m_indexFichierCourant]);
            return;
        }
    }
    const QList<qint64> films = m_affichage.FilmsListe();
    qint64 suivant = 0;
    const qsizetype position = films.indexOf(m_filmJoue);
    if (position >= 0) {
        if (position + 1 < films.size())
            suivant = films[position + 1];
    } else {
        // The film was taken off the list while it played: the list is in film order.
        for (const qint64 film : films)
            if (film > m_filmJoue) {
                suivant = film;
                break;
            }
    }
    if (suivant == 0) {
        finDeListe();
        return;
    }
    m_indexFichierCourant = 0;
    m_filmJoue = suivant;
    m_affichage.MontrerFilm(suivant);
    const QStringList fichiers = m_affichage.FichiersDuFilm(suivant);
    // A film without files is passed over at the next tick.
    m_filmSansFichier = fichiers.isEmpty();
    if (!m_filmSansFichier)
        lancer(fichiers.first());
}

void LecturePlaylist::finDeListe()
{
    m_actif = false;
    m_timer1.stop();
    m_filmSansFichier = false;
    if (m_pleinEcran) {
        m_finListePleinEcran = true;
        m_affichage.FermerPleinEcran();
    } else {
        m_affichage.MontrerLecteur(false);
    }
    m_lecteur.Vider();
    m_affichage.AfficherTitre(QStringLiteral(" "));
}

void LecturePlaylist::erreurLecture()
{
    if (!m_actif || !m_parUtilisateur)
        return;
    // Nothing goes on playing unseen behind the message.
    m_actif = false;
    m_timer1.stop();
    m_affichage.MontrerLecteur(false);
    m_lecteur.Arreter();
    m_affichage.SignalerErreur(m_lecteur.TexteErreur());
}

void LecturePlaylist::EntrerPleinEcran() { m_pleinEcran = true; }

void LecturePlaylist::QuitterPleinEcran()
{
    if (!m_pleinEcran)
        return;
    Partage::DefinirFichierPleinEcran(m_lecteur.Fichier());
    Partage::DefinirPositionPleinEcran(m_lecteur.Position());
    m_affichage.FermerPleinEcran();
}

void LecturePlaylist::RetourPleinEcran()
{
    if (!m_pleinEcran)
        return;
    m_pleinEcran = false;
    // After the list ran out the player stays stopped and empty.
    if (m_finListePleinEcran) {
        m_affichage.MontrerLecteur(false);
        return;
    }
    m_affichage.MontrerLecteur(true);
    const QString fichier = Partage::FichierPleinEcran();
    const double position = Partage::PositionPleinEcran();
    if (m_lecteur.Fichier() != fichier) {
        m_lecteur.Charger(fichier);
        m_lecteur.DefinirPosition(position);
    } else if (std::abs(m_lecteur.Position() - position) >= 1) {
        m_lecteur.DefinirPosition(position);
    }
    m_affichage.AfficherTitre(fichier + QLatin1Char(' '));
    // A file that ended meanwhile is left to the advance rather than started again.
    if (m_lecteur.statut() != LecteurMedia::Statut::Fin)
        m_lecteur.Jouer();
}
