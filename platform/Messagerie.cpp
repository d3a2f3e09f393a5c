#include "Messagerie.h"

#include "Journal.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Every line break (CR LF, LF or a lone CR) as LF.
QString LignesLf(QString texte)
{
    texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texte;
}

// A mailto link carries its line breaks as CR LF.
QString LignesCrLf(const QString &texte) { return LignesLf(texte).replace(QLatin1Char('\n'), QLatin1String("\r\n")); }

// The address inside a mailto link: everything but unreserved characters and "@" encoded,
// so "?", "&", "#" or "%" in it never start another part of the link.
QByteArray AdresseEncodee(const QString &adresse) { return QUrl::toPercentEncoding(adresse, "@"); }

QStringList ArgumentsXdgEmail(const MessageCourrier &message)
{
    QStringList arguments{QStringLiteral("--utf8")};
    // xdg-email refuses an option with an empty value: an empty subject or text is left out.
    if (!message.sujet.isEmpty())
        arguments << QStringLiteral("--subject") << message.sujet;
    if (!message.texte.isEmpty())
        // xdg-email writes each LF as CR LF itself: a CR left before it would be doubled.
        arguments << QStringLiteral("--body") << LignesLf(message.texte);
    if (!message.cheminPieceJointe.isEmpty())
        arguments << QStringLiteral("--attach") << message.cheminPieceJointe;
    // The recipient goes as a link, so an address starting with "-" is never read as an option.
    if (!message.adresse.isEmpty())
        arguments << QStringLiteral("mailto:") + QString::fromLatin1(AdresseEncodee(message.adresse));
    return arguments;
}

QUrl LienMailto(const MessageCourrier &message)
{
    const QByteArray lien = "mailto:?subject=" + QUrl::toPercentEncoding(message.sujet) +
                            "&to=" + AdresseEncodee(message.adresse) +
                            "&body=" + QUrl::toPercentEncoding(LignesCrLf(message.texte));
    return QUrl::fromEncoded(lien, QUrl::StrictMode);
}

} // namespace

void EnvoyerCourrier(const MessageCourrier &message, std::function<void(bool lienOuvert)> fin)
{
    const QUrl lien = LienMailto(message);
    auto repli = [lien, fin](const QString &cause) {
        qCInfo(lcPlateforme) << "Messagerie :" << cause << "; lien mailto ouvert à la place";
        QDesktopServices::openUrl(lien);
        if (fin)
            fin(true);
    };

    const QString programme = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (programme.isEmpty()) {
        repli(QStringLiteral("xdg-email introuvable"));
        return;
    }
    // No parent: the mail program may still be open when this program ends, and a
    // QProcess destroyed with the application would kill it with the user's mail.
    auto *processus = new QProcess;
    processus->setProgram(programme);
    processus->setArguments(ArgumentsXdgEmail(message));
    processus->setStandardInputFile(QProcess::nullDevice());
    processus->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(processus, &QProcess::errorOccurred, processus, [processus, repli](QProcess::ProcessError e) {
        // A crash also ends in finished().
        if (e != QProcess::FailedToStart)
            return;
        repli(processus->errorString());
        processus->deleteLater();
    });
    QObject::connect(processus, &QProcess::finished, processus,
                     [processus, repli, fin](int code, QProcess::ExitStatus statut) {
                         if (statut != QProcess::NormalExit || code != 0)
                             repli(QStringLiteral("xdg-email a échoué (code %1)").arg(code));
                         else if (fin)
                             fin(false);
                         processus->deleteLater();
                     });
    processus->start();
}
