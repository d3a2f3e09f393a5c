/*
 * Plays one local file at a time through QMediaPlayer and folds the player's state and failures
 * into one status that a caller can poll. Charger wipes the state of the previous file and starts
 * the new one; statutMedia, run when the player's status changes, marks the file open and applies
 * a position asked for too early. Failures meet in signalerErreur, which keeps the first text and
 * announces it through the event loop. Charger and Vider advance m_chargement, by which a queued
 * announcement knows that its file was replaced.
 */
#include "LecteurQt.h"

#include "JournalOutils.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QVideoWidget>

Q_LOGGING_CATEGORY(lcOutils, "cinelarix.tools")

namespace {

// What the user reads of a failure of the player, the file by its name; the player's own
// words (GStreamer's) go to the log.
QString RaisonLecture(QMediaPlayer::Error erreur, const QString &chemin)
{
    const QString nom = QFileInfo(chemin).fileName();
    switch (erreur) {
    case QMediaPlayer::FormatError:
        return QStringLiteral("Le fichier %1 est dans un format que le lecteur ne sait pas lire : installez les "
                              "greffons GStreamer (paquets gstreamer1.0-libav et gstreamer1.0-plugins-good) ou "
                              "choisissez un autre fichier.")
            .arg(nom);
    case QMediaPlayer::AccessDeniedError:
        return QStringLiteral("Le fichier %1 ne peut pas être lu : vous n'avez pas le droit de le lire.").arg(nom);
    case QMediaPlayer::NetworkError:
        return QStringLiteral("Le fichier %1 ne peut pas être lu : son disque ou le réseau ne répond pas.").arg(nom);
    // Also serves NoError, which statutMedia can pass when the media is invalid but the player has
    // set no error code.
    default:
        return QStringLiteral("Le fichier %1 ne peut pas être lu : ce n'est pas une vidéo ou un son que le lecteur "
                              "reconnaît, ou il est endommagé.")
            .arg(nom);
    }
}

} // namespace

QUrl UrlDeFichier(const QString &chemin)
{
    if (chemin.isEmpty())
        return {};
    return QUrl::fromLocalFile(QFileInfo(chemin).absoluteFilePath());
}

LecteurQt::LecteurQt(QObject *parent)
    : LecteurMedia(parent), m_lecteur(new QMediaPlayer(this)), m_son(new QAudioOutput(this))
{
    // Without an audio output a Qt 6 player runs silently.
    m_lecteur->setAudioOutput(m_son);
    connect(m_lecteur, &QMediaPlayer::playbackStateChanged, this, &LecteurMedia::etatLectureChange);
    connect(m_lecteur, &QMediaPlayer::mediaStatusChanged, this, &LecteurQt::statutMedia);
    connect(m_lecteur, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error erreur, const QString &texte) {
        if (erreur == QMediaPlayer::NoError)
            return;
        qCWarning(lcOutils).noquote() << m_fichier << ":" << (texte.isEmpty() ? m_lecteur->errorString() : texte);
        signalerErreur(RaisonLecture(erreur, m_fichier));
    });
}

LecteurQt::~LecteurQt() = default;

void LecteurQt::Charger(const QString &chemin)
{
    ++m_chargement;
    // Set before the checks below, since signalerErreur ignores a failure while no file is named.
    // An empty path therefore ends as Vide, not as Erreur.
    m_fichier = chemin;
    m_ouvert = false;
    m_erreur = false;
    m_texteErreur.clear();
    m_positionEnAttente.reset();
    // Only a regular file goes to the player: a missing file, a folder, a device or a
    // link would keep it busy, or fetch something.
    if (!QFileInfo(chemin).isFile()) {
        // The previous file must not play on under the refused one's name.
        m_lecteur->stop();
        m_lecteur->setSource(QUrl());
        signalerErreur(QStringLiteral("Impossible de lire le fichier %1 : il n'existe pas ou ce n'est pas un fichier.")
                           .arg(QFileInfo(chemin).fileName()));
        return;
    }
    m_lecteur->setSource(UrlDeFichier(chemin));
    m_lecteur->play();
}

void LecteurQt::statutMedia()
{
    switch (m_lecteur->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::EndOfMedia:
        // After Vider a late status of the old file must not mark anything as open.
        if (m_fichier.isEmpty())
            break;
        m_ouvert = true;
        if (m_positionEnAttente) {
            // The player counts in milliseconds: 12.5 s becomes 12500.
            m_lecteur->setPosition(qint64(*m_positionEnAttente * 1000));
            m_positionEnAttente.reset();
        }
        break;
    case QMediaPlayer::InvalidMedia:
        qCWarning(lcOutils).noquote() << m_fichier << ":" << m_lecteur->errorString();
        signalerErreur(RaisonLecture(m_lecteur->error(), m_fichier));
        break;
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia: break;
    }
}

void LecteurQt::signalerErreur(const QString &texte)
{
    // One failure may be reported several times; the page hears of it once, from the
    // event loop, as with the player's own failures.
    if (m_erreur || m_fichier.isEmpty())
        return;
    m_erreur = true;
    m_texteErreur = texte;
    // The number is copied now and compared on delivery: a failure queued under load 3 is dropped
    // if another Charger has made it 4.
    const quint64 chargement = m_chargement;
    QMetaObject::invokeMethod(
        this,
        [this, chargement] {
            if (chargement == m_chargement && m_erreur)
                emit erreurLecture();
        },
        Qt::QueuedConnection);
}

LecteurMedia::Statut LecteurQt::statut() const
{
    if (m_erreur)
        return Statut::Erreur;
    if (m_fichier.isEmpty())
        return Statut::Vide;
    const QMediaPlayer::MediaStatus s = m_lecteur->mediaStatus();
    // Until m_ouvert is set, the player may still show the status of the previous file; its
    // EndOfMedia would pass for the end of the new one.
    if (!m_ouvert || s == QMediaPlayer::NoMedia || s == QMediaPlayer::LoadingMedia)
        return Statut::Chargement;
    return s == QMediaPlayer::EndOfMedia ? Statut::Fin : Statut::Pret;
}

double LecteurQt::Position() const { return double(m_lecteur->position()) / 1000; }

double LecteurQt::Duree() const { return double(m_lecteur->duration()) / 1000; }

// A position given before the file is ready waits for statutMedia. Charger forgets a waiting
// position, so this call has to come after it.
void LecteurQt::DefinirPosition(double secondes)
{
    if (statut() == Statut::Pret || statut() == Statut::Fin)
        m_lecteur->setPosition(qint64(secondes * 1000));
    else
        m_positionEnAttente = secondes;
}

void LecteurQt::Jouer()
{
    if (!m_fichier.isEmpty() && !m_erreur)
        m_lecteur->play();
}

// Keeps the file and its status, so Jouer can start it again; Vider forgets both.
void LecteurQt::Arreter() { m_lecteur->stop(); }

void LecteurQt::Vider()
{
    ++m_chargement;
    // Cleared before the player is touched, so that status changes caused by the stop find no file
    // and are ignored.
    m_fichier.clear();
    m_ouvert = false;
    m_erreur = false;
    m_texteErreur.clear();
    m_positionEnAttente.reset();
    m_lecteur->stop();
    m_lecteur->setSource(QUrl());
}

void LecteurQt::DefinirSortie(QVideoWidget *sortie) { m_lecteur->setVideoOutput(sortie); }
