#pragma once

#include "TypesSane.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QProcess;

// The scanners through SANE, reached through the scanning program cinelarix-numeriseur,
// which this object starts at its first request: the window thread never waits on a
// device, and a backend that leaves its process unsound harms that process only.
// Requests are answered one after the other, in their order, by signals; a cancelled scan
// is answered at once. One object at a time in the program.
class Numeriseur : public QObject {
    Q_OBJECT
public:
    // With the scanning program beside this one.
    explicit Numeriseur(QObject *parent = nullptr);
    // With another program standing in for it.
    Numeriseur(const QString &programme, const QStringList &arguments, QObject *parent = nullptr);
    ~Numeriseur() override;

    // Answers with peripheriquesListes.
    void listerPeripheriques();
    // Opens the device and answers with optionsLues.
    void lireOptions(const QString &peripherique);
    // Sets the mode and the resolution, scans, and answers with numerisationTerminee;
    // progression comes in between.
    void numeriser(const ReglagesNumerisation &reglages);
    // Stops the scan under way or waiting, if any: it ends at once (after the call) with the
    // status Annule, and a picture that arrives later is dropped. The scanning program is
    // left to stop and ended if it has not 10 seconds later.
    void annuler();

signals:
    void peripheriquesListes(const ResultatSane &resultat, const QList<PeripheriqueSane> &peripheriques);
    void optionsLues(const QString &peripherique, const ResultatSane &resultat, const OptionsNumerisation &options);
    // Thousandths of the expected data; -1 while the amount is unknown.
    void progression(int pourMille);
    void numerisationTerminee(const ResultatSane &resultat, const QImage &image);

private:
    enum class Attendu { Peripheriques, Options, Fin };
    struct Demande {
        Attendu attendu;
        QString peripherique;
        QByteArray message;
    };

    void demander(const Demande &demande);
    void demarrer();
    void lire();
    bool traiter(const QByteArray &corps);
    void repondreSansProgramme(const Demande &demande, const ResultatSane &resultat);
    void perdu(QProcess *processus, const ResultatSane &resultat);
    void recommencer();
    void retirer();

    QString m_programme;
    QStringList m_arguments;
    QProcess *m_processus = nullptr;
    QPointer<QProcess> m_sortant; // the one before, still ending
    QByteArray m_tampon;
    QList<Demande> m_attentes;
    bool m_actif = false;
};
