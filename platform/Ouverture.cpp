#include "Ouverture.h"

#include "Journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>

namespace {

std::optional<QUrl> FichierRegulier(const QString &chemin, QString *raison)
{
    const QFileInfo info(chemin);
    if (!info.exists()) {
        *raison = QStringLiteral("Le fichier %1 est introuvable.").arg(chemin);
        return std::nullopt;
    }
    // Folders, devices and pipes are not documents: the desktop would browse or block on them.
    if (!info.isFile()) {
        *raison = QStringLiteral("%1 n'est pas un fichier.").arg(chemin);
        return std::nullopt;
    }
    return QUrl::fromLocalFile(info.absoluteFilePath());
}

std::optional<QUrl> AdresseAOuvrir(const QString &texte, QString *raison)
{
    if (texte.isEmpty()) {
        *raison = QStringLiteral("Aucun fichier ni lien à ouvrir.");
        return std::nullopt;
    }
    if (texte.startsWith(QLatin1Char('/')))
        return FichierRegulier(texte, raison);

    static const QRegularExpression schema(QStringLiteral("^([A-Za-z][A-Za-z0-9+.\\-]*):"));
    const QRegularExpressionMatch m = schema.match(texte);
    // "www.example.org:8080" names a host and its port, not a scheme.
    if (m.hasMatch() && !m.captured(1).contains(QLatin1Char('.'))) {
        const QString nom = m.captured(1).toLower();
        const QUrl url(texte);
        if (nom == QLatin1String("file")) {
            const bool local = url.isValid() && (url.host().isEmpty() || url.host() == QLatin1String("localhost"));
            if (!local) {
                *raison = QStringLiteral("Le lien %1 ne désigne pas un fichier de cet ordinateur.").arg(texte);
                return std::nullopt;
            }
            return FichierRegulier(url.toLocalFile(), raison);
        }
        if (nom != QLatin1String("http") && nom != QLatin1String("https") && nom != QLatin1String("mailto")) {
            *raison = QStringLiteral("Le lien %1 n'est pas ouvert : seuls les liens http, https et mailto le sont.")
                          .arg(texte);
            return std::nullopt;
        }
        if (!url.isValid() || (nom != QLatin1String("mailto") && url.host().isEmpty())) {
            *raison = QStringLiteral("Le lien %1 n'est pas valide.").arg(texte);
            return std::nullopt;
        }
        return url;
    }

    // A bare address; a relative path ("films/a.avi") names no host and is refused.
    const QUrl url(QStringLiteral("http://") + texte);
    if (!url.isValid() || !url.host().contains(QLatin1Char('.'))) {
        *raison = QStringLiteral("Le lien %1 n'est pas valide.").arg(texte);
        return std::nullopt;
    }
    return url;
}

std::function<bool(const QUrl &)> &bureauRemplace()
{
    static std::function<bool(const QUrl &)> bureau;
    return bureau;
}

// How long xdg-open's answer is awaited. On a desktop it answers as soon as the program is
// started; where it detects none, it runs the program itself and answers only once that
// program is closed, with the program's own end: past this, the program is taken as
// started, whatever comes later.
constexpr int kEcouteXdgOpenMs = 4000;

// The desktop entry's name and the program its command starts, as xdg-utils find it: the
// user's applications, then the system's.
struct ProgrammeDuBureau {
    QString nom;      // "Visionneuse (visionneuse)"; the entry's own name when it cannot be read
    QString commande; // the program of its Exec line; empty when unknown
};
ProgrammeDuBureau LireEntreeBureau(const QString &entree)
{
    if (entree.contains(QLatin1Char('/')))
        return {entree, {}};
    QStringList dossiers{qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"))};
    dossiers += qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
                    .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &dossier : std::as_const(dossiers)) {
        QFile f(dossier + QStringLiteral("/applications/") + entree);
        // A desktop entry is a few lines: more is not one.
        if (!f.open(QIODevice::ReadOnly) || f.size() > 1 << 20)
            continue;
        QString nom, commande;
        bool groupe = false;
        for (const QByteArray &brute : f.readAll().split('\n')) {
            const QString ligne = QString::fromUtf8(brute).trimmed();
            if (ligne.startsWith(QLatin1Char('[')))
                groupe = ligne == QLatin1String("[Desktop Entry]");
            else if (groupe && nom.isEmpty() && ligne.startsWith(QLatin1String("Name=")))
                nom = ligne.mid(5).trimmed();
            else if (groupe && commande.isEmpty() && ligne.startsWith(QLatin1String("Exec=")))
                commande = ligne.mid(5).trimmed().section(QLatin1Char(' '), 0, 0);
        }
        if (nom.isEmpty())
            nom = entree;
        return {commande.isEmpty() ? nom : QStringLiteral("%1 (%2)").arg(nom, commande), commande};
    }
    return {entree, {}};
}

// Asks xdg-mime which program the desktop associates with the type; fin gets it, or an
// empty name when none is known.
void ProgrammeAssocie(const QString &type, std::function<void(const ProgrammeDuBureau &)> fin)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty() || type.isEmpty()) {
        fin({});
        return;
    }
    auto *processus = new QProcess;
    processus->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(processus, &QProcess::errorOccurred, processus, [processus, fin](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        fin({});
        processus->deleteLater();
    });
    QObject::connect(processus, &QProcess::finished, processus, [processus, fin] {
        const QString entree =
            QString::fromUtf8(processus->readAllStandardOutput().left(4096)).section(QLatin1Char('\n'), 0, 0).trimmed();
        fin(entree.isEmpty() ? ProgrammeDuBureau{} : LireEntreeBureau(entree));
        processus->deleteLater();
    });
    processus->start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type});
}

// What xdg-open's exit code says, for the user; empty when a program may have started. Its
// codes 2 (a missing file), 3 (no program for it) and 5 (a file that cannot be read) tell
// that nothing was started. 4 is a failed opening: either the program the desktop names
// cannot start (it is not installed), said with its name, or it ran and failed on its own,
// which is no failure to start.
void ExpliquerEchec(int code, const QUrl &url, const QString &affiche, const std::function<void(const QString &)> &fin)
{
    switch (code) {
    case 0: fin({}); return;
    case 2: fin(QStringLiteral("Le fichier %1 est introuvable.").arg(affiche)); return;
    case 3: fin(QStringLiteral("Aucun programme du bureau n'est associé à %1.").arg(affiche)); return;
    case 5: fin(QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(affiche)); return;
    case 4: break;
    default:
        qCInfo(lcPlateforme).noquote() << QStringLiteral(
                                              "xdg-open a rendu le code %1 pour %2 : le programme a pu être lancé.")
                                              .arg(code)
                                              .arg(affiche);
        fin({});
        return;
    }
    const QString type = url.isLocalFile() ? QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()
                                           : QStringLiteral("x-scheme-handler/") + url.scheme();
    ProgrammeAssocie(
        type, [affiche, fin](const ProgrammeDuBureau &programme) {
            if (!programme.commande.isEmpty() && QStandardPaths::findExecutable(programme.commande).isEmpty()) {
                fin(QStringLiteral("Le programme « %1 », que le bureau associe à %2, n'a pas pu être lancé.")
                        .arg(programme.nom, affiche));
                return;
            }
            qCInfo(lcPlateforme).noquote()
                << QStringLiteral("xdg-open a rendu le code 4 pour %1 : le programme %2 a pu être lancé.")
                       .arg(affiche, programme.nom.isEmpty() ? QStringLiteral("associé") : programme.nom);
            fin({});
        });
}

// Hands the file or link to xdg-open, which finds the desktop's program and answers once it
// has started it, or failed: suite learns which within kEcouteXdgOpenMs, once.
bool Lancer(const QUrl &url, const QString &affiche, QString *refus, const SuiteOuverture &suite)
{
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (programme.isEmpty()) {
        *refus = QStringLiteral("Le programme xdg-open (paquet xdg-utils), qui ouvre %1 avec le programme du bureau, "
                                "est introuvable.")
                     .arg(affiche);
        return false;
    }
    auto repondu = std::make_shared<bool>(false);
    const auto finir = [suite, repondu](const QString &echec) {
        if (std::exchange(*repondu, true))
            return;
        if (!echec.isEmpty())
            qCInfo(lcPlateforme) << "Ouverture échouée :" << echec;
        if (suite)
            suite(echec);
    };
    // No parent: in some desktops xdg-open waits for the program it started, which must
    // outlive this one.
    auto *processus = new QProcess;
    processus->setProgram(programme);
    // A file goes by its path, which starts with "/", never as an option.
    processus->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    processus->setStandardInputFile(QProcess::nullDevice());
    processus->setProcessChannelMode(QProcess::ForwardedChannels);
    auto *ecoute = new QTimer(processus);
    ecoute->setSingleShot(true);
    QObject::connect(ecoute, &QTimer::timeout, processus, [finir] { finir({}); });
    QObject::connect(
        processus, &QProcess::errorOccurred, processus, [processus, affiche, finir](QProcess::ProcessError e) {
            // A crash also ends in finished().
            if (e != QProcess::FailedToStart)
                return;
            finir(QStringLiteral(
                      "Le programme xdg-open, qui ouvre %1 avec le programme du bureau, n'a pas pu être lancé.")
                      .arg(affiche));
            processus->deleteLater();
        });
    QObject::connect(processus, &QProcess::finished, processus,
                     [processus, ecoute, url, affiche, finir](int code, QProcess::ExitStatus statut) {
                         ecoute->stop();
                         // Stopped by a signal, it may have started the program already.
                         if (statut != QProcess::NormalExit)
                             qCInfo(lcPlateforme).noquote()
                                 << QStringLiteral("xdg-open s'est arrêté sur un signal en ouvrant %1.").arg(affiche);
                         if (statut == QProcess::NormalExit)
                             ExpliquerEchec(code, url, affiche, finir);
                         else
                             finir({});
                         processus->deleteLater();
                     });
    processus->start();
    ecoute->start(kEcouteXdgOpenMs);
    return true;
}

} // namespace

bool OuvrirAvecProgrammeAssocie(const QString &cheminOuLien, QString *raison, SuiteOuverture suite)
{
    QString refus;
    const QString demande = cheminOuLien.trimmed();
    const std::optional<QUrl> url = AdresseAOuvrir(demande, &refus);
    if (url) {
        const QString affiche = url->isLocalFile() ? QDir::toNativeSeparators(url->toLocalFile()) : demande;
        if (const auto &bureau = bureauRemplace()) {
            if (!bureau(*url))
                refus = QStringLiteral("Aucun programme n'a pu ouvrir %1.").arg(affiche);
            else if (suite)
                suite({});
        } else {
            Lancer(*url, affiche, &refus, suite);
        }
    }
    if (refus.isEmpty())
        return true;
    qCInfo(lcPlateforme) << "Ouverture refusée :" << refus;
    if (raison)
        *raison = refus;
    return false;
}

void DefinirBureau(std::function<bool(const QUrl &)> ouvrir) { bureauRemplace() = std::move(ouvrir); }
