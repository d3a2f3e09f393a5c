#include "Numeriseur.h"

#include "EchangesNumeriseur.h"
#include "Journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

using namespace EchangesNumeriseur;

// Two users would fight over the devices: one at a time in the program.
std::atomic<bool> s_occupe{false};

ResultatSane refus()
{
    return {StatutSane::Occupe, QStringLiteral("Le scanner est déjà utilisé par une autre partie du programme.")};
}

ResultatSane injoignable()
{
    return {StatutSane::ErreurES, QStringLiteral("Le programme de numérisation (cinelarix-numeriseur) n'a pas pu "
                                                 "être lancé : réinstallez Cinelarix.")};
}

ResultatSane arrete()
{
    return {StatutSane::ErreurES, QStringLiteral("Le programme de numérisation s'est arrêté sans répondre.")};
}

ResultatSane illisible()
{
    qCWarning(lcPlateforme) << "Réponse du programme de numérisation illisible (longueur, genre ou contenu)";
    return {StatutSane::ErreurES, QStringLiteral("Le programme de numérisation a envoyé une réponse illisible.")};
}

// Beside this program; the test programs, in a folder beside bin/, find it there.
QString programmeParDefaut()
{
    const QDir dossier(QCoreApplication::applicationDirPath());
    const QString nom = QStringLiteral("cinelarix-numeriseur");
    for (const QString &chemin : {dossier.filePath(nom), dossier.filePath(QStringLiteral("../bin/") + nom)})
        if (QFileInfo(chemin).isExecutable())
            return QDir::cleanPath(chemin);
    return dossier.filePath(nom);
}

// Lets a scanning program end by itself, its input closed and its output dropped, and
// ends it if it is still there kAttenteArretMs later (a device that never lets go).
void laisserFinir(QProcess *processus)
{
    processus->setParent(nullptr);
    if (processus->state() == QProcess::NotRunning) {
        processus->deleteLater();
        return;
    }
    QObject::connect(processus, &QProcess::readyReadStandardOutput, processus,
                     [processus] { processus->readAllStandardOutput(); });
    QObject::connect(processus, &QProcess::finished, processus, &QObject::deleteLater);
    QTimer::singleShot(kAttenteArretMs, processus, [processus] {
        qCWarning(lcPlateforme) << "Le programme de numérisation ne s'arrête pas : il est interrompu.";
        processus->kill();
    });
    processus->closeWriteChannel();
}

} // namespace

Numeriseur::Numeriseur(QObject *parent) : Numeriseur(programmeParDefaut(), {}, parent) {}

Numeriseur::Numeriseur(const QString &programme, const QStringList &arguments, QObject *parent)
    : QObject(parent), m_programme(programme), m_arguments(arguments)
{
    qRegisterMetaType<ResultatSane>();
    qRegisterMetaType<PeripheriqueSane>();
    qRegisterMetaType<OptionsNumerisation>();
    bool libre = false;
    m_actif = s_occupe.compare_exchange_strong(libre, true);
}

Numeriseur::~Numeriseur()
{
    retirer();
    if (m_actif)
        s_occupe.store(false);
}

void Numeriseur::listerPeripheriques() { demander({Attendu::Peripheriques, {}, Message(Lister)}); }

void Numeriseur::lireOptions(const QString &peripherique)
{
    demander({Attendu::Options, peripherique, Message(LireOptions, peripherique)});
}

void Numeriseur::numeriser(const ReglagesNumerisation &reglages)
{
    demander({Attendu::Fin, {}, Message(Numeriser, reglages)});
}

void Numeriseur::annuler()
{
    QList<Demande> scans;
    for (qsizetype i = 0; i < m_attentes.size();) {
        if (m_attentes[i].attendu == Attendu::Fin)
            scans.append(m_attentes.takeAt(i));
        else
            ++i;
    }
    if (scans.isEmpty())
        return;
    // The scan is over for the user at once, even when the device has read it all and its
    // picture is still on its way: nothing waits for it any more. The scanning program is
    // told, then left to stop by itself (ended if it does not), and whatever it still
    // sends is dropped; the requests still waiting go to the next one.
    if (m_processus) {
        m_processus->write(Message(Annuler));
        retirer();
    }
    for (const Demande &scan : std::as_const(scans))
        QMetaObject::invokeMethod(
            this,
            [this, scan] {
                repondreSansProgramme(scan, {StatutSane::Annule, RaisonSane(StatutSane::Annule)});
            },
            Qt::QueuedConnection);
}

void Numeriseur::demander(const Demande &demande)
{
    if (!m_actif) {
        // Answered later, as every answer is.
        QMetaObject::invokeMethod(
            this, [this, demande] { repondreSansProgramme(demande, refus()); }, Qt::QueuedConnection);
        return;
    }
    m_attentes.append(demande);
    if (m_processus) {
        if (m_processus->state() != QProcess::NotRunning)
            m_processus->write(demande.message);
    } else if (!m_sortant) {
        demarrer();
    }
}

// A new scanning program, given every request still waiting. Never two at once: the one
// before may still be letting go of the device.
void Numeriseur::demarrer()
{
    auto *processus = new QProcess(this);
    m_processus = processus;
    processus->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(processus, &QProcess::readyReadStandardOutput, this, &Numeriseur::lire);
    connect(processus, &QProcess::finished, this, [this, processus](int code, QProcess::ExitStatus statut) {
        const QPointer<Numeriseur> vivant(this);
        lire();
        if (!vivant || processus != m_processus)
            return;
        qCWarning(lcPlateforme) << "Le programme de numérisation s'est arrêté (code" << code << "," << statut << ")";
        perdu(processus, arrete());
    });
    // Queued: a program that cannot start says so within start().
    const QPointer<QProcess> source(processus);
    connect(
        processus, &QProcess::errorOccurred, this,
        [this, source](QProcess::ProcessError erreur) {
            if (!source || erreur != QProcess::FailedToStart)
                return;
            qCWarning(lcPlateforme) << "Le programme de numérisation n'a pas pu être lancé :" << m_programme
                                    << source->errorString();
            perdu(source, injoignable());
        },
        Qt::QueuedConnection);
    processus->start(m_programme, m_arguments);
    if (processus->state() == QProcess::NotRunning)
        return;
    for (const Demande &demande : std::as_const(m_attentes))
        processus->write(demande.message);
}

void Numeriseur::lire()
{
    if (!m_processus)
        return;
    m_tampon += m_processus->readAllStandardOutput();
    const QPointer<Numeriseur> vivant(this);
    QByteArray corps;
    bool invalide = false;
    while (m_processus && Extraire(m_tampon, corps, invalide)) {
        QProcess *processus = m_processus;
        const bool compris = traiter(corps);
        if (!vivant)
            return;
        if (!compris) {
            perdu(processus, illisible());
            return;
        }
    }
    if (invalide)
        perdu(m_processus, illisible());
}

bool Numeriseur::traiter(const QByteArray &corps)
{
    QDataStream flux(corps);
    flux.setVersion(kVersion);
    quint8 genre = 0;
    flux >> genre;
    if (m_attentes.isEmpty())
        return false;
    const Attendu attendu = m_attentes.constFirst().attendu;
    ResultatSane r;
    if (genre == Progression && attendu == Attendu::Fin) {
        qint32 pourMille = 0;
        flux >> pourMille;
        if (flux.status() != QDataStream::Ok)
            return false;
        emit progression(std::clamp(pourMille, -1, 1000));
    } else if (genre == Peripheriques && attendu == Attendu::Peripheriques) {
        QList<PeripheriqueSane> liste;
        flux >> r >> liste;
        if (flux.status() != QDataStream::Ok)
            return false;
        m_attentes.removeFirst();
        emit peripheriquesListes(r, liste);
    } else if (genre == Options && attendu == Attendu::Options) {
        QString peripherique;
        OptionsNumerisation options;
        flux >> peripherique >> r >> options;
        if (flux.status() != QDataStream::Ok)
            return false;
        m_attentes.removeFirst();
        emit optionsLues(peripherique, r, options);
    } else if (genre == Fin && attendu == Attendu::Fin) {
        ImageBrute image;
        flux >> r >> image;
        if (flux.status() != QDataStream::Ok)
            return false;
        m_attentes.removeFirst();
        // A scan that did not end well ends its program; the next request starts another.
        if (!r.ok())
            recommencer();
        emit numerisationTerminee(r, image.image);
    } else {
        return false;
    }
    return true;
}

void Numeriseur::repondreSansProgramme(const Demande &demande, const ResultatSane &resultat)
{
    switch (demande.attendu) {
    case Attendu::Peripheriques: emit peripheriquesListes(resultat, {}); break;
    case Attendu::Options: emit optionsLues(demande.peripherique, resultat, {}); break;
    case Attendu::Fin: emit numerisationTerminee(resultat, {}); break;
    }
}

// The scanning program is gone, or given up: it is ended, and every request still
// waiting gets that answer.
void Numeriseur::perdu(QProcess *processus, const ResultatSane &resultat)
{
    if (!processus || processus != m_processus)
        return;
    const QList<Demande> attentes = std::exchange(m_attentes, {});
    processus->kill();
    retirer();
    const QPointer<Numeriseur> vivant(this);
    for (const Demande &demande : attentes) {
        repondreSansProgramme(demande, resultat);
        if (!vivant)
            return;
    }
}

// The program is left to end; the requests it had not answered go to the next one.
void Numeriseur::recommencer()
{
    retirer();
    if (!m_attentes.isEmpty() && !m_sortant)
        demarrer();
}

void Numeriseur::retirer()
{
    m_tampon.clear();
    QProcess *processus = std::exchange(m_processus, nullptr);
    if (!processus)
        return;
    QObject::disconnect(processus, nullptr, this, nullptr);
    if (processus->state() != QProcess::NotRunning) {
        m_sortant = processus;
        connect(processus, &QObject::destroyed, this, [this] {
            m_sortant = nullptr;
            if (!m_processus && !m_attentes.isEmpty())
                demarrer();
        });
    }
    laisserFinir(processus);
}
