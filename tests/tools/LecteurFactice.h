#pragma once

#include "LecteurMedia.h"

#include <QStringList>

#include <functional>
#include <optional>

// A stand-in for the media player: it opens and plays only when the test says so.
// Positions are counted in tenths of a second, so that whole seconds fall exactly.
class LecteurFactice : public LecteurMedia {
public:
    using LecteurMedia::LecteurMedia;

    // Every file given, in order.
    QStringList journal;
    // Called at each file given (the tests note when).
    std::function<void(const QString &)> aChaque;
    bool enLecture = false;
    QVideoWidget *sortie = nullptr;

    void Charger(const QString &chemin) override
    {
        journal << chemin;
        m_fichier = chemin;
        m_statut = Statut::Chargement;
        m_dixiemes = 0;
        m_duree = 0;
        m_attente.reset();
        m_erreur.clear();
        enLecture = true;
        if (aChaque)
            aChaque(chemin);
        emit etatLectureChange();
    }
    QString Fichier() const override { return m_fichier; }
    Statut statut() const override { return m_statut; }
    double Position() const override { return m_dixiemes / 10.0; }
    double Duree() const override { return m_duree; }
    void DefinirPosition(double secondes) override
    {
        if (m_statut == Statut::Pret || m_statut == Statut::Fin)
            m_dixiemes = qRound(secondes * 10);
        else
            m_attente = secondes;
    }
    void Jouer() override { enLecture = true; }
    void Arreter() override { enLecture = false; }
    void Vider() override
    {
        m_fichier.clear();
        m_statut = Statut::Vide;
        m_dixiemes = 0;
        m_duree = 0;
        enLecture = false;
    }
    QString TexteErreur() const override { return m_erreur; }
    void DefinirSortie(QVideoWidget *s) override { sortie = s; }

    // The file is open: duree is the duration it reports (0 when unknown).
    void ouvrir(double duree)
    {
        m_statut = Statut::Pret;
        m_duree = duree;
        if (m_attente)
            m_dixiemes = qRound(*m_attente * 10);
        m_attente.reset();
    }
    // A tenth of a second played; the end comes at longueur seconds.
    void avancer(double longueur)
    {
        if (m_statut != Statut::Pret || !enLecture)
            return;
        ++m_dixiemes;
        if (m_dixiemes >= qRound(longueur * 10)) {
            m_dixiemes = qRound(longueur * 10);
            m_statut = Statut::Fin;
        }
    }
    void echouer(const QString &texte)
    {
        m_statut = Statut::Erreur;
        m_erreur = texte;
        emit erreurLecture();
    }

private:
    QString m_fichier;
    Statut m_statut = Statut::Vide;
    int m_dixiemes = 0;
    double m_duree = 0;
    std::optional<double> m_attente;
    QString m_erreur;
};
