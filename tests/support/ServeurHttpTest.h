#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>

class QTcpSocket;

using EntetesHttp = QList<QPair<QByteArray, QByteArray>>;

// What the server answers on one path.
struct ReponseHttpTest {
    int statut = 200;
    QByteArray corps;
    EntetesHttp entetes;        // sent after the server's own
    int attenteMs = 0;          // before anything is sent
    int morceaux = 1;           // the body in this many pieces ...
    int intervalleMs = 0;       // ... this far apart
    bool annoncerTaille = true; // Content-Length; without it the end of the body is the end of the connection
    bool sansFin = false;       // the body sent again and again, without Content-Length, until the client goes
};

// One request as it arrived.
struct RequeteHttpTest {
    QByteArray methode;
    QByteArray cible;  // the request target as sent (a proxy gets the whole address)
    QByteArray chemin; // its path and query, as sent
    EntetesHttp entetes;
    // The value of a header (name without regard to case); empty when absent.
    QByteArray entete(const QByteArray &nom) const;
    bool aEntete(const QByteArray &nom) const;
};

// A small HTTP/1.1 server on 127.0.0.1 (port chosen by the system) for the tests of the
// downloads: it serves what the test gives it, logs every request, and can act as a
// proxy that asks for Basic credentials.
class ServeurHttpTest : public QObject {
    Q_OBJECT
public:
    explicit ServeurHttpTest(QObject *parent = nullptr);

    // Listens on 127.0.0.1, on the port given or one the system chooses.
    bool demarrer(quint16 port = 0);
    quint16 port() const { return m_serveur.serverPort(); }
    // "http://127.0.0.1:<port>/"
    QByteArray adresse() const;

    // Answers on a path (its bytes as sent, query included); other paths get 404.
    void servir(const QByteArray &chemin, const ReponseHttpTest &reponse);
    // Paths compared once their "%XX" are decoded, as a web server reads them ("/a%20b" is
    // "/a b"), when no path is the one sent byte for byte.
    void comparerCheminsDecodes(bool decodes) { m_decodes = decodes; }
    void servir(const QByteArray &chemin, const QByteArray &corps, int statut = 200);
    // Proxy mode: a request without these Basic credentials in Proxy-Authorization gets
    // 407 and a Proxy-Authenticate challenge.
    void exigerProxy(const QByteArray &utilisateur, const QByteArray &motDePasse);

    const QList<RequeteHttpTest> &requetes() const { return m_requetes; }
    void effacerRequetes() { m_requetes.clear(); }

private:
    void lire(QTcpSocket *socket);
    void repondre(QTcpSocket *socket, const RequeteHttpTest &requete);
    // The path served that the one sent names once decoded; null when none.
    const QByteArray *cheminDecode(const QByteArray &chemin) const;

    QTcpServer m_serveur;
    QHash<QTcpSocket *, QByteArray> m_tampons;
    QHash<QByteArray, ReponseHttpTest> m_reponses;
    QList<RequeteHttpTest> m_requetes;
    QByteArray m_identifiantsProxy; // "Basic ..." expected, empty outside the proxy mode
    bool m_decodes = false;
};
