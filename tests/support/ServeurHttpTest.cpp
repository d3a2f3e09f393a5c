#include "ServeurHttpTest.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <cctype>

namespace {

QByteArray Raison(int statut)
{
    switch (statut) {
    case 200: return "OK";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// "%XX" as the byte it stands for; a "%" without two hexadecimal digits stays.
QByteArray Decode(const QByteArray &chemin)
{
    QByteArray decode;
    for (qsizetype i = 0; i < chemin.size(); ++i) {
        if (chemin[i] == '%' && i + 2 < chemin.size() && std::isxdigit(uchar(chemin[i + 1])) &&
            std::isxdigit(uchar(chemin[i + 2]))) {
            decode += char(QByteArray::fromHex(chemin.mid(i + 1, 2)).at(0));
            i += 2;
        } else {
            decode += chemin[i];
        }
    }
    return decode;
}

// Sends the body's pieces one by one, then closes.
void EnvoyerMorceaux(QPointer<QTcpSocket> socket, QList<QByteArray> morceaux, int intervalleMs)
{
    if (!socket)
        return;
    if (morceaux.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    socket->write(morceaux.takeFirst());
    socket->flush();
    if (morceaux.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    QTimer::singleShot(intervalleMs, socket,
                       [socket, morceaux, intervalleMs] { EnvoyerMorceaux(socket, morceaux, intervalleMs); });
}

} // namespace

QByteArray RequeteHttpTest::entete(const QByteArray &nom) const
{
    for (const auto &[cle, valeur] : entetes)
        if (cle.compare(nom, Qt::CaseInsensitive) == 0)
            return valeur;
    return {};
}

bool RequeteHttpTest::aEntete(const QByteArray &nom) const
{
    for (const auto &entree : entetes)
        if (entree.first.compare(nom, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ServeurHttpTest::ServeurHttpTest(QObject *parent) : QObject(parent)
{
    connect(&m_serveur, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_serveur.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { lire(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_tampons.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

bool ServeurHttpTest::demarrer(quint16 port) { return m_serveur.listen(QHostAddress::LocalHost, port); }

QByteArray ServeurHttpTest::adresse() const { return "http://127.0.0.1:" + QByteArray::number(port()) + '/'; }

void ServeurHttpTest::servir(const QByteArray &chemin, const ReponseHttpTest &reponse) { m_reponses[chemin] = reponse; }

void ServeurHttpTest::servir(const QByteArray &chemin, const QByteArray &corps, int statut)
{
    ReponseHttpTest reponse;
    reponse.statut = statut;
    reponse.corps = corps;
    servir(chemin, reponse);
}

const QByteArray *ServeurHttpTest::cheminDecode(const QByteArray &chemin) const
{
    if (!m_decodes)
        return nullptr;
    const QByteArray voulu = Decode(chemin);
    for (auto i = m_reponses.cbegin(); i != m_reponses.cend(); ++i)
        if (Decode(i.key()) == voulu)
            return &i.key();
    return nullptr;
}

void ServeurHttpTest::exigerProxy(const QByteArray &utilisateur, const QByteArray &motDePasse)
{
    m_identifiantsProxy = "Basic " + (utilisateur + ':' + motDePasse).toBase64();
}

void ServeurHttpTest::lire(QTcpSocket *socket)
{
    QByteArray &tampon = m_tampons[socket];
    tampon += socket->readAll();
    const qsizetype fin = tampon.indexOf("\r\n\r\n");
    if (fin < 0)
        return;
    const QList<QByteArray> lignes = tampon.left(fin).split('\n');
    tampon.remove(0, fin + 4);

    RequeteHttpTest requete;
    const QList<QByteArray> debut = lignes.value(0).trimmed().split(' ');
    requete.methode = debut.value(0);
    requete.cible = debut.value(1);
    requete.chemin = requete.cible;
    if (requete.chemin.startsWith("http://") || requete.chemin.startsWith("https://")) {
        const qsizetype barre = requete.chemin.indexOf('/', requete.chemin.indexOf("://") + 3);
        requete.chemin = barre < 0 ? QByteArray("/") : requete.chemin.mid(barre);
    }
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QByteArray ligne = lignes[i].trimmed();
        const qsizetype deuxPoints = ligne.indexOf(':');
        if (deuxPoints > 0)
            requete.entetes.append(qMakePair(ligne.left(deuxPoints).trimmed(), ligne.mid(deuxPoints + 1).trimmed()));
    }
    m_requetes << requete;
    // One request per connection: the answer closes it.
    socket->disconnect(this, nullptr);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    m_tampons.remove(socket);
    repondre(socket, requete);
}

void ServeurHttpTest::repondre(QTcpSocket *socket, const RequeteHttpTest &requete)
{
    ReponseHttpTest reponse;
    if (!m_identifiantsProxy.isEmpty() && requete.entete("Proxy-Authorization") != m_identifiantsProxy) {
        reponse.statut = 407;
        reponse.corps = "proxy: credentials required";
        reponse.entetes.append(qMakePair(QByteArray("Proxy-Authenticate"), QByteArray("Basic realm=\"proxy\"")));
    } else if (m_reponses.contains(requete.chemin)) {
        reponse = m_reponses.value(requete.chemin);
    } else if (const QByteArray *chemin = cheminDecode(requete.chemin)) {
        reponse = m_reponses.value(*chemin);
    } else {
        reponse.statut = 404;
        reponse.corps = "<html><body>Not Found</body></html>";
    }

    QByteArray entetes = "HTTP/1.1 " + QByteArray::number(reponse.statut) + ' ' + Raison(reponse.statut) + "\r\n";
    if (reponse.sansFin) {
        // As fast as the client takes it: a piece more each time the system took one.
        socket->write(entetes + "Connection: close\r\n\r\n");
        const QByteArray corps = reponse.corps;
        connect(socket, &QTcpSocket::bytesWritten, socket, [socket, corps] {
            if (socket->bytesToWrite() < corps.size())
                socket->write(corps);
        });
        socket->write(corps);
        return;
    }
    if (reponse.annoncerTaille)
        entetes += "Content-Length: " + QByteArray::number(reponse.corps.size()) + "\r\n";
    entetes += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
    for (const auto &[cle, valeur] : reponse.entetes)
        entetes += cle + ": " + valeur + "\r\n";
    entetes += "\r\n";

    QList<QByteArray> morceaux{entetes};
    const int nombre = qMax(1, reponse.morceaux);
    const qsizetype taille = (reponse.corps.size() + nombre - 1) / nombre;
    for (qsizetype debut = 0; debut < reponse.corps.size(); debut += qMax<qsizetype>(1, taille))
        morceaux << reponse.corps.mid(debut, taille);
    if (nombre == 1 && morceaux.size() > 1)
        morceaux = {morceaux[0] + morceaux[1]};
    const QPointer<QTcpSocket> cible(socket);
    const int intervalle = reponse.intervalleMs;
    QTimer::singleShot(reponse.attenteMs, socket,
                       [cible, morceaux, intervalle] { EnvoyerMorceaux(cible, morceaux, intervalle); });
}
