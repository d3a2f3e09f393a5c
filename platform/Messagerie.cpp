#include "Messagerie.h"

#include "Journal.h"
#include "Ouverture.h"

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

void EnvoyerCourrier(const MessageCourrier &message, std::function<void(const IssueCourrier &)> fin)
{
    const QUrl lien = LienMailto(message);
    const auto finir = [fin](IssueCourrier::Voie voie, const QString &raison) {
        if (fin)
            fin({voie, raison});
    };
    auto repli = [lien, finir](const QString &cause) {
        qCInfo(lcPlateforme) << "Messagerie :" << cause << "; lien mailto ouvert à la place";
        QString refus;
        const bool lance =
            OuvrirAvecProgrammeAssocie(lien.toString(QUrl::FullyEncoded), &refus, [cause, finir](const QString &echec) {
                if (echec.isEmpty())
                    finir(IssueCourrier::Voie::Lien, cause);
                else
                    finir(IssueCourrier::Voie::Aucune, cause + QLatin1Char(' ') + echec);
            });
        if (!lance)
            finir(IssueCourrier::Voie::Aucune, cause + QLatin1Char(' ') + refus);
    };

    const QString programme = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (programme.isEmpty()) {
        repli(QStringLiteral("Le programme xdg-email (paquet xdg-utils), qui passe le message au programme de "
                             "courrier, est introuvable."));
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
        repli(QStringLiteral("Le programme xdg-email, qui passe le message au programme de courrier, n'a pas pu "
                             "être lancé."));
        processus->deleteLater();
    });
    QObject::connect(processus, &QProcess::finished, processus,
                     [processus, repli, finir](int code, QProcess::ExitStatus statut) {
                         if (statut != QProcess::NormalExit || code != 0)
                             repli(QStringLiteral("Le programme de courrier n'a pas pu prendre le message "
                                                  "(xdg-email, code %1).")
                                       .arg(code));
                         else
                             finir(IssueCourrier::Voie::ProgrammeCourrier, {});
                         processus->deleteLater();
                     });
    processus->start();
}
