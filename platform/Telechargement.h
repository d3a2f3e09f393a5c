#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class Reglages;

// Credentials meant for the proxy only: never sent to the server, never put in an
// address, never logged.
struct IdentifiantsProxy {
    QString utilisateur;
    QString motDePasse;
    bool presents() const { return !utilisateur.isEmpty() || !motDePasse.isEmpty(); }
};

// "Proxy"\"Key" (user) and "Proxy"\"user" (password), trimmed, when "Proxy"\"Util" is on
// ("-1"); none otherwise.
IdentifiantsProxy LireIdentifiantsProxy(const Reglages &reglages);

struct DemandeTelechargement {
    QUrl adresse;            // http or https
    int delaiMs = 60000;     // the transfer fails when nothing arrives for this long
    int dureeMaxMs = 300000; // ... or when it is not over after this long, however it trickles
    qint64 tailleMax = 64 * 1024 * 1024;
    IdentifiantsProxy proxy; // given to the system proxy (http_proxy ...) when there is one
};

// Steps the pages show in their status line.
enum class EtapeTelechargement {
    Connexion, // the request is being set up
    Demande,   // the request has left, the answer is awaited
    Reception, // bytes are arriving
    Termine,   // the whole answer arrived with a 2xx status
};

enum class ErreurTelechargement {
    Aucune,
    AdresseInvalide,  // not an http or https address
    DejaEnCours,      // another blocking download is running
    Reseau,           // no connection, refused, reset ...
    Delai,            // nothing arrived for too long, or the whole took too long
    Annule,           // the user stopped it
    StatutHttp,       // the server answered with a status other than 2xx or a redirect
    Renvoi,           // the server sent elsewhere, where the download does not follow (a loop, file:)
    TropVolumineux,   // the answer is larger than allowed
    Indecompressable, // the server answered, but its answer, compressed for the transfer, would not expand
};

struct ResultatTelechargement {
    ErreurTelechargement erreur = ErreurTelechargement::Aucune;
    int statutHttp = 0;
    QByteArray octets;   // the whole answer, only on success
    QString description; // what went wrong, in French, for the user
    bool reussi() const { return erreur == ErreurTelechargement::Aucune; }
};

// One HTTP GET over QNetworkAccessManager, with a transfer time-out, a size cap, the
// HTTP status checked and the system proxy.
class Telechargement : public QObject {
    Q_OBJECT
public:
    explicit Telechargement(QObject *parent = nullptr);
    ~Telechargement() override;

    // Ignored while a transfer runs; termine() follows in every case.
    void demarrer(const DemandeTelechargement &demande);
    // Stops the transfer under way: it ends as failed, cancelled by the user.
    void annuler();
    bool enCours() const { return m_reponse != nullptr; }
    const ResultatTelechargement &resultat() const { return m_resultat; }
    // The most the transfer held at once: the bytes kept and those the reply had read ahead
    // of them, which it never lets pass kTamponReponse. A server that sends without end
    // costs no more than the size allowed and that.
    qint64 octetsRetenusMax() const { return m_retenusMax; }
    static constexpr qint64 kTamponReponse = 1024 * 1024;

signals:
    void etape(EtapeTelechargement etape);
    // total is -1 while the size is not known.
    void progression(qint64 recus, qint64 total);
    void termine();

private:
    void lire();
    void noterRetenus();
    void verifierTaille(qint64 annoncee);
    void echouer(ErreurTelechargement erreur, const QString &description);
    void finir();

    QNetworkAccessManager *m_reseau;
    QPointer<QNetworkReply> m_reponse;
    QTimer m_delai;
    QTimer m_duree;
    DemandeTelechargement m_demande;
    ResultatTelechargement m_resultat;
    QByteArray m_octetsRecus;
    ErreurTelechargement m_abandon = ErreurTelechargement::Aucune;
    QString m_raisonAbandon;
    qint64 m_retenusMax = 0;
    bool m_proxyDemande = false;
    bool m_reception = false;
};

using SuiviTelechargement = std::function<void(EtapeTelechargement etape, qint64 recus, qint64 total)>;

// The blocking form the pages use: returns with the answer or the failure; meanwhile the
// window keeps painting and takes no input (AttenteSansSaisie). A call made while another
// runs fails at once with DejaEnCours.
ResultatTelechargement Telecharger(const DemandeTelechargement &demande, const SuiviTelechargement &suivi = {});
// Stops the blocking download under way, if any (a page's cancel button); it then fails
// with Annule. False when none runs.
bool AnnulerTelechargement();
