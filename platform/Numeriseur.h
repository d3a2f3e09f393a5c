#pragma once

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;

// The outcome of a scanner step: the SANE status (0 when all went well) and, otherwise,
// what the user reads about it.
struct ResultatSane {
    int statut = 0;
    QString raison;
    bool ok() const { return statut == 0; }
};

// The status values a step can give (those of SANE).
namespace StatutSane {
inline constexpr int Bon = 0, NonPrisEnCharge = 1, Annule = 2, Occupe = 3, Invalide = 4, FinDonnees = 5, Bloque = 6,
                     SansDocument = 7, CapotOuvert = 8, ErreurES = 9, MemoireInsuffisante = 10, AccesRefuse = 11;
}

// The French text of a status.
QString RaisonSane(int statut);

struct PeripheriqueSane {
    QString nom; // what opens it
    QString fabricant, modele, genre;
};

// What a device offers for the two settings the chooser shows.
struct OptionsNumerisation {
    QStringList modes;      // as the device names them ("Color", "Gray" ...); empty when it has no choice
    QString mode;           // in force
    QList<int> resolutions; // in dots per inch, increasing; empty when it has no choice
    int resolution = 0;     // in force, 0 when unknown
};

struct ReglagesNumerisation {
    QString peripherique;
    QString mode;       // empty: the device's own
    int resolution = 0; // 0: the device's own; otherwise brought within what the device allows
};

// The scanners through SANE. Every call into the library runs on one thread of this
// object's own, one request after the other: the window thread never waits on a device.
// The library starts at the first request and ends with this object. Answers arrive as
// signals on the thread that made the object. One object at a time in the program.
class Numeriseur : public QObject {
    Q_OBJECT
public:
    explicit Numeriseur(QObject *parent = nullptr);
    ~Numeriseur() override;

    // Answers with peripheriquesListes.
    void listerPeripheriques();
    // Opens the device and answers with optionsLues.
    void lireOptions(const QString &peripherique);
    // Sets the mode and the resolution, scans, and answers with numerisationTerminee;
    // progression comes in between.
    void numeriser(const ReglagesNumerisation &reglages);
    // Stops the scan under way, if any; it then ends with the status Annule.
    void annuler();

    // Largest scan accepted, in bytes of raw data.
    static constexpr qint64 kTailleMax = qint64(512) * 1024 * 1024;

signals:
    void peripheriquesListes(const ResultatSane &resultat, const QList<PeripheriqueSane> &peripheriques);
    void optionsLues(const QString &peripherique, const ResultatSane &resultat, const OptionsNumerisation &options);
    // Thousandths of the expected data; -1 while the amount is unknown.
    void progression(int pourMille);
    void numerisationTerminee(const ResultatSane &resultat, const QImage &image);

public:
    struct Etat; // the library's side, touched on the worker thread only
    struct Retour;

private:
    template <typename Travail> void poster(Travail &&travail);

    QThread *m_fil;
    QObject *m_contexte; // lives on m_fil
    std::shared_ptr<Etat> m_etat;
    std::shared_ptr<Retour> m_retour;
    std::shared_ptr<std::atomic<bool>> m_annulation;
    bool m_actif = false;
};

Q_DECLARE_METATYPE(ResultatSane)
Q_DECLARE_METATYPE(PeripheriqueSane)
Q_DECLARE_METATYPE(OptionsNumerisation)
