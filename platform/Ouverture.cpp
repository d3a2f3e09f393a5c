#include "Ouverture.h"

#include "Journal.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <optional>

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

} // namespace

bool OuvrirAvecProgrammeAssocie(const QString &cheminOuLien, QString *raison)
{
    QString refus;
    const std::optional<QUrl> url = AdresseAOuvrir(cheminOuLien.trimmed(), &refus);
    if (url && !QDesktopServices::openUrl(*url))
        refus = QStringLiteral("Aucun programme n'a pu ouvrir %1.").arg(cheminOuLien.trimmed());
    if (refus.isEmpty())
        return true;
    qCInfo(lcPlateforme) << "Ouverture refusée :" << refus;
    if (raison)
        *raison = refus;
    return false;
}
