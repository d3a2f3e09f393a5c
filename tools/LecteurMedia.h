#pragma once

#include <QObject>
#include <QString>

class QVideoWidget;

// The media player as the play list uses it. The real one plays through Qt Multimedia;
// tests give a stand-in.
class LecteurMedia : public QObject {
    Q_OBJECT
public:
    enum class Statut {
        Vide,       // no file
        Chargement, // a file was given and is not open yet
        Pret,       // the file is open: position and duration are its own
        Fin,        // played to its end
        Erreur      // the file could not be played
    };

    using QObject::QObject;

    // Opens the local file and starts playing it; a link is never fetched.
    virtual void Charger(const QString &chemin) = 0;
    // The file given last; empty when none.
    virtual QString Fichier() const = 0;
    virtual Statut statut() const = 0;
    // Seconds.
    virtual double Position() const = 0;
    virtual double Duree() const = 0;
    // Applied once the file is open.
    virtual void DefinirPosition(double secondes) = 0;
    virtual void Jouer() = 0;
    virtual void Arreter() = 0;
    // Stops and forgets the file.
    virtual void Vider() = 0;
    // What went wrong, in the player's words.
    virtual QString TexteErreur() const = 0;
    // Where the picture goes; null for nowhere.
    virtual void DefinirSortie(QVideoWidget *sortie) = 0;

signals:
    // The play state changed (playing, paused, stopped).
    void etatLectureChange();
    // The file given last could not be played; always reported from the event loop.
    void erreurLecture();
};
