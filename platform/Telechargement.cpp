#include "Telechargement.h"

#include "AttenteSansSaisie.h"
#include "Journal.h"
#include "Reglages.h"
#include "TailleLisible.h"
#include "Vb.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>

IdentifiantsProxy LireIdentifiantsProxy(const Reglages &reglages)
{
    if (!reglages.lireDeuxEtats(QStringLiteral("Proxy"), QStringLiteral("Util"), false))
        return {};
    return {TrimVb(reglages.lire(QStringLiteral("Proxy"), QStringLiteral("Key"))),
            TrimVb(reglages.lire(QStringLiteral("Proxy"), QStringLiteral("user")))};
}

namespace {

QString TropVolumineux(qint64 tailleMax)
{
    return QStringLiteral("La réponse du serveur dépasse %1 : ce n'est pas le fichier attendu.")
        .arg(TailleLisible(tailleMax));
}

// The address as it may be shown or logged.
QString AdresseVisible(const QUrl &adresse) { return adresse.toDisplayString(QUrl::RemoveUserInfo); }

// What went wrong with the connection, in the program's words (Qt's own text goes to the log).
QString RaisonReseau(QNetworkReply::NetworkError erreur)
{
    switch (erreur) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("le serveur a refusé la connexion");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("le serveur a coupé la connexion");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("le serveur est introuvable (adresse ou réseau)");
    case QNetworkReply::TimeoutError: return QStringLiteral("le serveur ne répond pas");
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("la connexion sécurisée a échoué");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: return QStringLiteral("le réseau est indisponible");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError: return QStringLiteral("le proxy ne répond pas");
    case QNetworkReply::ProxyAuthenticationRequiredError: return QStringLiteral("le proxy a refusé l'identifiant");
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError: return QStringLiteral("le serveur renvoie ailleurs");
    default: return QStringLiteral("erreur de réseau");
    }
}

// Why the server's redirect was not followed, and where it led. Followed are those over
// http or https that never go from https to http, up to Qt's count.
QString RenvoiRefuse(const QNetworkReply &reponse)
{
    const QByteArray lieu = reponse.rawHeader("Location").trimmed();
    if (lieu.isEmpty())
        return QStringLiteral("Le serveur renvoie vers une autre adresse sans la donner.");
    const QUrl cible = reponse.url().resolved(QUrl::fromEncoded(lieu));
    // A name a hostile server chose: cut, as any value from outside.
    QString affichee = AdresseVisible(cible);
    if (affichee.size() > 200)
        affichee = affichee.left(200) + QStringLiteral("…");
    switch (reponse.error()) {
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("Le serveur renvoie sans fin d'une adresse à une autre (en dernier vers « %1 ») : "
                              "vérifiez l'adresse du site.")
            .arg(affichee);
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("Le serveur renvoie vers « %1 », une adresse non sécurisée : le programme ne quitte pas "
                              "une connexion https pour une autre qui ne l'est pas.")
            .arg(affichee);
    default: break;
    }
    const QString schema = cible.scheme().toLower();
    if (schema != QLatin1String("http") && schema != QLatin1String("https"))
        return QStringLiteral("Le serveur renvoie vers « %1 » : le programme ne suit que les renvois vers une "
                              "adresse http ou https.")
            .arg(affichee);
    return QStringLiteral("Le serveur renvoie vers « %1 » par un renvoi (code %2) que le programme ne suit pas : "
                          "vérifiez l'adresse du site.")
        .arg(affichee, QString::number(reponse.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()));
}

} // namespace

Telechargement::Telechargement(QObject *parent) : QObject(parent), m_reseau(new QNetworkAccessManager(this))
{
    m_delai.setSingleShot(true);
    connect(&m_delai, &QTimer::timeout, this, [this] {
        echouer(
            ErreurTelechargement::Delai,
            QStringLiteral("Le serveur n'a rien envoyé pendant %1 secondes.").arg((m_demande.delaiMs + 999) / 1000));
    });
    // A server that sends a byte now and then keeps the first timer going: this one ends it.
    m_duree.setSingleShot(true);
    connect(&m_duree, &QTimer::timeout, this, [this] {
        echouer(ErreurTelechargement::Delai, QStringLiteral("Le téléchargement n'était pas terminé au bout de %1 "
                                                            "secondes.")
                                                 .arg((m_demande.dureeMaxMs + 999) / 1000));
    });
    // The proxy gets its credentials once; when it refuses them, the transfer fails.
    connect(m_reseau, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            [this](const QNetworkProxy &proxy, QAuthenticator *authentification) {
                if (m_proxyDemande || proxy.user().isEmpty())
                    return;
                m_proxyDemande = true;
                authentification->setUser(proxy.user());
                authentification->setPassword(proxy.password());
            });
    // Requests for the server's own credentials are left unanswered on purpose.
}

Telechargement::~Telechargement()
{
    if (m_reponse) {
        m_reponse->disconnect(this);
        m_reponse->abort();
        m_reponse->deleteLater();
    }
}

void Telechargement::demarrer(const DemandeTelechargement &demande)
{
    if (enCours())
        return;
    m_demande = demande;
    m_resultat = {};
    m_abandon = ErreurTelechargement::Aucune;
    m_raisonAbandon.clear();
    m_retenusMax = 0;
    m_proxyDemande = false;
    m_reception = false;

    const QUrl &adresse = demande.adresse;
    const QString schema = adresse.scheme().toLower();
    if (!adresse.isValid() || adresse.host().isEmpty() ||
        (schema != QLatin1String("http") && schema != QLatin1String("https"))) {
        m_resultat.erreur = ErreurTelechargement::AdresseInvalide;
        m_resultat.description =
            QStringLiteral("L'adresse « %1 » n'est pas une adresse web valide.").arg(AdresseVisible(adresse));
        qCWarning(lcPlateforme).noquote() << m_resultat.description;
        emit termine();
        return;
    }
    emit etape(EtapeTelechargement::Connexion);

    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    const QList<QNetworkProxy> proxys = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(adresse));
    if (!proxys.isEmpty())
        proxy = proxys.first();
    if (demande.proxy.presents() &&
        (proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::Socks5Proxy)) {
        proxy.setUser(demande.proxy.utilisateur);
        proxy.setPassword(demande.proxy.motDePasse);
    }
    m_reseau->setProxy(proxy);

    QNetworkRequest requete(adresse);
    requete.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Cinelarix"));
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Room for the largest answer allowed, taken up only as bytes arrive: growing the buffer
    // step by step would hold the bytes twice at each step.
    m_octetsRecus = QByteArray();
    m_octetsRecus.reserve(demande.tailleMax + 1);
    m_delai.setInterval(qMax(1, demande.delaiMs));
    m_duree.setInterval(qMax(1, demande.dureeMaxMs));
    m_reponse = m_reseau->get(requete);
    m_reponse->setReadBufferSize(kTamponReponse);

    connect(m_reponse, &QNetworkReply::requestSent, this, [this] {
        m_delai.start();
        if (!m_reception)
            emit etape(EtapeTelechargement::Demande);
    });
    connect(m_reponse, &QNetworkReply::metaDataChanged, this, [this] {
        m_delai.start();
        verifierTaille(m_reponse->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(m_reponse, &QNetworkReply::readyRead, this, &Telechargement::lire);
    connect(m_reponse, &QNetworkReply::downloadProgress, this, [this](qint64 recus, qint64 total) {
        m_delai.start();
        if (recus > 0 && !m_reception) {
            m_reception = true;
            emit etape(EtapeTelechargement::Reception);
        }
        emit progression(recus, total);
    });
    connect(m_reponse, &QNetworkReply::finished, this, &Telechargement::finir);
    m_delai.start();
    m_duree.start();
}

void Telechargement::annuler()
{
    echouer(ErreurTelechargement::Annule, QStringLiteral("Le téléchargement a été annulé."));
}

void Telechargement::lire()
{
    if (!m_reponse || m_abandon != ErreurTelechargement::Aucune)
        return;
    m_delai.start();
    noterRetenus();
    // Never more than one byte past the size allowed, however much has arrived.
    const qint64 place = m_demande.tailleMax + 1 - m_octetsRecus.size();
    m_octetsRecus += m_reponse->read(std::min(m_reponse->bytesAvailable(), std::max<qint64>(place, 0)));
    verifierTaille(m_octetsRecus.size());
}

void Telechargement::noterRetenus()
{
    m_retenusMax = std::max(m_retenusMax, m_octetsRecus.size() + m_reponse->bytesAvailable());
}

void Telechargement::verifierTaille(qint64 taille)
{
    if (taille > m_demande.tailleMax)
        echouer(ErreurTelechargement::TropVolumineux, TropVolumineux(m_demande.tailleMax));
}

void Telechargement::echouer(ErreurTelechargement erreur, const QString &description)
{
    if (!m_reponse || m_abandon != ErreurTelechargement::Aucune)
        return;
    m_abandon = erreur;
    m_raisonAbandon = description;
    m_reponse->abort();
}

void Telechargement::finir()
{
    QNetworkReply *reponse = m_reponse;
    if (!reponse)
        return;
    m_delai.stop();
    m_duree.stop();
    reponse->disconnect(this);
    reponse->deleteLater();
    m_reponse = nullptr;

    const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString detail; // Qt's or the server's own words, for the log only
    m_resultat.statutHttp = statut;
    if (m_abandon != ErreurTelechargement::Aucune) {
        m_resultat.erreur = m_abandon;
        m_resultat.description = m_raisonAbandon;
    } else if (statut >= 300 && statut <= 399) {
        // A redirect that was not followed: not an error of the server's, an address elsewhere.
        m_resultat.erreur = ErreurTelechargement::Renvoi;
        m_resultat.description = RenvoiRefuse(*reponse);
        detail = reponse->errorString();
    } else if (statut != 0 && (statut < 200 || statut > 299)) {
        m_resultat.erreur = ErreurTelechargement::StatutHttp;
        m_resultat.description = statut == 404 ? QStringLiteral("Le serveur n'a pas ce fichier (erreur 404).")
                                               : QStringLiteral("Le serveur a répondu par l'erreur %1.").arg(statut);
        detail = reponse->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    } else if (statut != 0 && reponse->error() == QNetworkReply::UnknownContentError) {
        // Qt stops expanding an answer that is damaged or grows far beyond what it weighed.
        m_resultat.erreur = ErreurTelechargement::Indecompressable;
        m_resultat.description = QStringLiteral("Le serveur a répondu, mais sa réponse compressée n'a pas pu être "
                                                "décompressée : elle est endommagée, ou démesurée une fois "
                                                "décompressée.");
        detail = reponse->errorString();
    } else if (reponse->error() != QNetworkReply::NoError || statut == 0) {
        m_resultat.erreur = ErreurTelechargement::Reseau;
        m_resultat.description =
            QStringLiteral("La connexion au serveur a échoué : %1.").arg(RaisonReseau(reponse->error()));
        detail = reponse->errorString();
    } else {
        m_retenusMax = std::max(m_retenusMax, m_octetsRecus.size() + reponse->bytesAvailable());
        m_octetsRecus += reponse->read(m_demande.tailleMax + 1 - m_octetsRecus.size());
        if (m_octetsRecus.size() > m_demande.tailleMax) {
            m_resultat.erreur = ErreurTelechargement::TropVolumineux;
            m_resultat.description = TropVolumineux(m_demande.tailleMax);
        } else {
            m_octetsRecus.squeeze();
            m_resultat.octets = std::move(m_octetsRecus);
        }
    }
    m_octetsRecus = QByteArray();
    if (m_resultat.reussi())
        emit etape(EtapeTelechargement::Termine);
    else
        qCWarning(lcPlateforme).noquote() << QStringLiteral("Téléchargement de %1 : %2 %3")
                                                 .arg(AdresseVisible(m_demande.adresse), m_resultat.description, detail)
                                                 .trimmed();
    emit termine();
}

namespace {

// The blocking download under way, the only one at a time.
Telechargement *g_enCours = nullptr;

} // namespace

ResultatTelechargement Telecharger(const DemandeTelechargement &demande, const SuiviTelechargement &suivi)
{
    if (g_enCours) {
        ResultatTelechargement refus;
        refus.erreur = ErreurTelechargement::DejaEnCours;
        refus.description = QStringLiteral("Un téléchargement est déjà en cours.");
        return refus;
    }
    Telechargement telechargement;
    g_enCours = &telechargement;
    const auto liberer = qScopeGuard([] { g_enCours = nullptr; });

    AttenteSansSaisie attente;
    QObject::connect(&telechargement, &Telechargement::termine, [&attente] { attente.quitter(); });
    if (suivi) {
        QObject::connect(&telechargement, &Telechargement::etape,
                         [&suivi](EtapeTelechargement etape) { suivi(etape, 0, -1); });
        QObject::connect(&telechargement, &Telechargement::progression,
                         [&suivi](qint64 recus, qint64 total) { suivi(EtapeTelechargement::Reception, recus, total); });
    }
    telechargement.demarrer(demande);
    attente.attendre();
    return telechargement.resultat();
}

bool AnnulerTelechargement()
{
    if (!g_enCours || !g_enCours->enCours())
        return false;
    g_enCours->annuler();
    return true;
}
