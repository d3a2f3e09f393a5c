#pragma once

#include "TrameSane.h"
#include "TypesSane.h"

#include <QImage>

#include <sane/sane.h>

#include <functional>

// The scanners through libsane, for the scanning program only: every call comes from its
// one working thread. The library starts at the first call and ends with terminer().
class SessionSane {
public:
    using Annulee = std::function<bool()>;
    using Progression = std::function<void(int)>;

    // Largest scan accepted, in bytes of raw data.
    static constexpr qint64 kTailleMax = qint64(512) * 1024 * 1024;

    ResultatSane lister(QList<PeripheriqueSane> &liste);
    // Opens the device, unless it is the one open.
    ResultatSane ouvrir(const QString &nom);
    // The settings of the device open.
    OptionsNumerisation lireOptions() const;
    // Opens the device, sets the mode and the resolution, and scans. annulee is asked
    // before every read; progression gets thousandths of the expected data, -1 while
    // the amount is unknown. A scan that fails is left to terminer() to stop: stopping
    // may leave the process unsound, so the caller answers first.
    ResultatSane numeriser(const ReglagesNumerisation &reglages, const Annulee &annulee, const Progression &progression,
                           QImage &image);
    // Stops the scan under way, closes the device and ends the library.
    void terminer();

private:
    ResultatSane initialiser();
    void fermer();
    // The option of that name; -1 when the device has none.
    int option(const char *nom, const SANE_Option_Descriptor **descripteur) const;
    QString lireTexte(int indice, const SANE_Option_Descriptor *d) const;
    SANE_Word lireMot(int indice, const SANE_Option_Descriptor *d) const;
    static QList<int> resolutionsProposees(const SANE_Option_Descriptor *d, int courante);
    ResultatSane regler(const ReglagesNumerisation &reglages);
    // Starts one frame and reads it whole.
    ResultatSane lancer(QList<TrameSane> &trames, bool &derniere, const Annulee &annulee, qint64 &recus,
                        const Progression &progression);
    ResultatSane lireTrame(TrameSane &trame, const Annulee &annulee, qint64 &recus, qint64 attendus,
                           const Progression &progression);

    bool m_initialise = false;
    SANE_Handle m_poignee = nullptr;
    QString m_ouvert;
    bool m_enCours = false; // started and not cancelled yet
};
