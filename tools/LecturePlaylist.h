#pragma once

#include "LecteurMedia.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

// What the play list page shows and does for the player, as the advance needs it.
class AffichageLecture {
public:
    virtual ~AffichageLecture() = default;
    // The films of the list, in list order.
    virtual QList<qint64> FilmsListe() const = 0;
    // The stored paths of the film's file rows, in row order.
    virtual QStringList FichiersDuFilm(qint64 film) const = 0;
    // The path a stored path plays from (the drive chosen under the player).
    virtual QString CheminAJouer(const QString &chemin) const = 0;
    // Selects the film in the list and shows it, as a click does.
    virtual void MontrerFilm(qint64 film) = 0;
    // The title strip over the player.
    virtual void AfficherTitre(const QString &titre) = 0;
    // The page's player and its "Agrandir" button.
    virtual void MontrerLecteur(bool visible) = 0;
    // Closes the full-screen window.
    virtual void FermerPleinEcran() = 0;
    // A file the user started could not be played.
    virtual void SignalerErreur(const QString &texte) = 0;
};

// Plays the files of the play list one after the other: the file rows of a film, then the
// films that follow it in the list. A 100 ms timer polls the player for the end of a file.
class LecturePlaylist : public QObject {
    Q_OBJECT
public:
    LecturePlaylist(LecteurMedia &lecteur, AffichageLecture &affichage, QObject *parent = nullptr);

    // The click on file row index of film (the rows shown).
    void JouerFichier(qint64 film, int index);
    // One tick of the timer.
    void Timer1_Timer();

    // Full screen: the advance then ends by closing the window.
    void EntrerPleinEcran();
    // Leaves full screen and hands back the file and the position (double-click, "PLEINECRAN");
    // does nothing when full screen is not shown.
    void QuitterPleinEcran();
    // Once the full-screen window has closed: the page's player takes back the file and the position.
    void RetourPleinEcran();
    bool PleinEcran() const { return m_pleinEcran; }

    const QTimer &Timer1() const { return m_timer1; }
    int IndexFichierCourant() const { return m_indexFichierCourant; }
    // The film whose files are played; 0 when none.
    qint64 FilmJoue() const { return m_filmJoue; }
    bool FinListePleinEcran() const { return m_finListePleinEcran; }

    // The end of a file: played to its end, or its whole seconds reached. A file still
    // opening never ends, nor one whose duration is still unknown.
    static bool FichierTermine(LecteurMedia::Statut statut, double position, double duree);

private:
    void lancer(const QString &chemin);
    void finDeListe();
    void erreurLecture();

    LecteurMedia &m_lecteur;
    AffichageLecture &m_affichage;
    QTimer m_timer1;
    int m_indexFichierCourant = 0;
    qint64 m_filmJoue = 0;
    bool m_actif = false;          // the list is being played
    bool m_parUtilisateur = false; // the file playing was started by a click
    bool m_filmSansFichier = false;
    bool m_pleinEcran = false;
    bool m_finListePleinEcran = false;
};
