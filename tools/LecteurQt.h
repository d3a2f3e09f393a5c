#pragma once

#include "LecteurMedia.h"

#include <QUrl>

#include <optional>

class QAudioOutput;
class QMediaPlayer;

// The address a stored path plays from: always a local file, never a link to fetch.
QUrl UrlDeFichier(const QString &chemin);

// The media player of the play list: Qt Multimedia with its sound on the default output.
// A file counts as open only once the player has loaded it after it was given.
class LecteurQt : public LecteurMedia {
    Q_OBJECT
public:
    explicit LecteurQt(QObject *parent = nullptr);
    ~LecteurQt() override;

    void Charger(const QString &chemin) override;
    QString Fichier() const override { return m_fichier; }
    Statut statut() const override;
    double Position() const override;
    double Duree() const override;
    void DefinirPosition(double secondes) override;
    void Jouer() override;
    void Arreter() override;
    void Vider() override;
    QString TexteErreur() const override { return m_texteErreur; }
    void DefinirSortie(QVideoWidget *sortie) override;

private:
    void statutMedia();
    void signalerErreur(const QString &texte);

    QMediaPlayer *m_lecteur;
    QAudioOutput *m_son;
    QString m_fichier;
    quint64 m_chargement = 0; // counts the files given, so that a late report is dropped
    bool m_ouvert = false;
    bool m_erreur = false;
    QString m_texteErreur;
    std::optional<double> m_positionEnAttente;
};
