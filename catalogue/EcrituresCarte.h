#pragma once

#include "Base.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

// The writes of a card (the film card, the artist card) on the catalogue while the user edits
// it. A field's value that cannot be written because another program, or another task of
// this one, holds the catalogue is kept here, its field marked as not saved, and written as
// soon as the catalogue is free: tried again each second, each try waiting only a moment.
// What the user types meanwhile replaces it without any wait; only the first refusal waits
// the usual time for the lock, so the window never stops at each key. A value the catalogue
// refuses for another reason stays in its field, marked with the reason. Refusals are told
// on the status line, never in a box that would take the keys typed meanwhile.
// A value kept for a film or an artist the card no longer shows still goes to it (when it is
// still in the catalogue), and shows again, marked, when the card shows it again.
class EcrituresCarte : public QObject {
    Q_OBJECT
public:
    // A write on the catalogue; false with the reason in erreur.
    using Ecriture = std::function<bool(Base &base, QString *erreur)>;
    // Whether the film or artist a kept value goes to is still in the catalogue.
    using Presence = std::function<bool(Base &base)>;

    enum class Issue { Ecrite, EnAttente, Refusee };

    // The usual wait for another's lock is the connection's; a try again waits this long.
    static constexpr int kAttenteReessai = 50;      // ms
    static constexpr int kIntervalleReessai = 1000; // ms

    explicit EcrituresCarte(QString catalogue, QObject *parent = nullptr);
    ~EcrituresCarte() override;

    // The value the user left in champ (shown as affiche) for cible, the film or artist on
    // the card. Ecrite: written now. EnAttente: kept and marked, ensuite runs once it is
    // written. Refusee: not written, the field marked with the reason.
    Issue ecrireChamp(const QString &cible, QWidget *champ, const QString &affiche, Ecriture ecriture,
                      Presence presence = {}, std::function<void()> ensuite = {});
    // A write that is made now or not at all (a click): true when written; told when refused.
    // While values are kept for the catalogue it waits only a moment.
    bool ecrire(Ecriture ecriture);
    // The card shows cible now (empty: nothing): the marks of the other fields go, and what is
    // kept for cible shows again in its fields, marked.
    void afficher(const QString &cible);
    // The field shows the catalogue's value again: its mark goes.
    void retablir(QWidget *champ) { demarquer(champ); }
    bool enAttente() const { return !m_attente.empty(); }
    // What is kept is tried now (a try waits only a moment).
    void reessayer();

private:
    struct Attente {
        QString cible;
        QPointer<QWidget> champ;
        QString nomChamp, affiche;
        Ecriture ecriture;
        Presence presence;
        std::function<void()> ensuite;
    };
    struct Marque {
        QPointer<QWidget> champ;
        QBrush fond;
        QString infobulle, description; // as they were before the mark
        QString texte;                  // the mark's
    };
    enum class Essai { Ecrite, Verrou, Echec, Absente };

    Essai essayer(const Ecriture &ecriture, const Presence &presence, int attente, QString *erreur);
    bool verrouRecent() const;
    void marquer(QWidget *champ, const QString &texte);
    void demarquer(QWidget *champ);
    void montrerAttente(const Attente &a);

    QString m_catalogue;
    Base m_base; // open while values are kept
    QString m_cible;
    std::vector<Attente> m_attente;
    QHash<QWidget *, Marque> m_marques;
    QTimer m_reessai;
    QElapsedTimer m_dernierVerrou;
    bool m_enCours = false;
    QString m_dernierRefus; // the reason of the last refusal told for what is kept
};
