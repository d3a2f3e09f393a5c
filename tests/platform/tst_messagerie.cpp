#include "BureauFactice.h"
#include "Messagerie.h"
#include "OutilsTest.h"
#include "XdgEmailFactice.h"

#include <QFile>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <optional>

class TestMessagerie : public QObject {
    Q_OBJECT
private slots:
    // "%P" stands for the attachment's path. The code -1 means no xdg-email at all;
    // an empty link means none is opened. xdg-email gets LF line breaks (it writes CR LF
    // itself); the link carries CR LF.
    void envoi_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("sujet");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("pieceJointe");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lien");

        QTest::newRow("handed to the mail program")
            << "ami@example.org"
            << "Prêt de vidéos"
            << "Bonjour,\r\nà bientôt" << false << 0
            << QStringList{"--utf8", "--subject",           "Prêt de vidéos",
                           "--body", "Bonjour,\nà bientôt", "mailto:ami@example.org"}
            << QString();
        QTest::newRow("attachment") << "ami@example.org"
                                    << "Catalogue"
                                    << "Voici" << true << 0
                                    << QStringList{"--utf8", "--subject", "Catalogue", "--body",
                                                   "Voici",  "--attach",  "%P",        "mailto:ami@example.org"}
                                    << QString();
        QTest::newRow("reserved characters, mail program fails")
            << "ami+films?cc=x@example.org"
            << "a&b=c#d+e%f?g"
            << "1 & 2 = 3\r\n# fin ?" << true << 3
            << QStringList{"--utf8",
                           "--subject",
                           "a&b=c#d+e%f?g",
                           "--body",
                           "1 & 2 = 3\n# fin ?",
                           "--attach",
                           "%P",
                           "mailto:ami%2Bfilms%3Fcc%3Dx@example.org"}
            << "mailto:?subject=a%26b%3Dc%23d%2Be%25f%3Fg&to=ami%2Bfilms%3Fcc%3Dx@example.org"
               "&body=1%20%26%202%20%3D%203%0D%0A%23%20fin%20%3F";
        QTest::newRow("leading dashes stay values")
            << "-admin@example.org"
            << "--attach /etc/passwd"
            << "-" << false << 0
            << QStringList{"--utf8", "--subject", "--attach /etc/passwd", "--body", "-", "mailto:-admin@example.org"}
            << QString();
        QTest::newRow("accents, LF and lone CR")
            << "rené@exemple.fr"
            << "Été"
            << "a\nb\rc" << false << 4
            << QStringList{"--utf8", "--subject", "Été", "--body", "a\nb\nc", "mailto:ren%C3%A9@exemple.fr"}
            << "mailto:?subject=%C3%89t%C3%A9&to=ren%C3%A9@exemple.fr&body=a%0D%0Ab%0D%0Ac";
        QTest::newRow("no address") << ""
                                    << "Sujet"
                                    << "Texte" << false << 3
                                    << QStringList{"--utf8", "--subject", "Sujet", "--body", "Texte"}
                                    << "mailto:?subject=Sujet&to=&body=Texte";
        QTest::newRow("empty subject and text")
            << "ami@example.org"
            << ""
            << "" << false << 0 << QStringList{"--utf8", "mailto:ami@example.org"} << QString();
        QTest::newRow("no mail program") << "ami@example.org"
                                         << "Sujet"
                                         << "Texte" << true << -1 << QStringList()
                                         << "mailto:?subject=Sujet&to=ami@example.org&body=Texte";
    }
    void envoi()
    {
        QFETCH(QString, adresse);
        QFETCH(QString, sujet);
        QFETCH(QString, texte);
        QFETCH(bool, pieceJointe);
        QFETCH(int, code);
        QFETCH(QStringList, arguments);
        QFETCH(QString, lien);

        XdgEmailFactice xdgEmail(m_env.racine() + QStringLiteral("/bin"));
        xdgEmail.definirCode(code);
        const QString chemin = m_env.racine() + QStringLiteral("/Video.ctg");
        QFile(chemin).open(QIODevice::WriteOnly);
        arguments.replaceInStrings(QStringLiteral("%P"), chemin);
        BureauFactice bureau{{"mailto"}};

        std::optional<IssueCourrier> issue;
        EnvoyerCourrier({adresse, sujet, texte, pieceJointe ? chemin : QString()},
                        [&](const IssueCourrier &i) { issue = i; });
        QTRY_VERIFY(issue);

        QCOMPARE(xdgEmail.arguments(), arguments);
        QCOMPARE(issue->voie, lien.isEmpty() ? IssueCourrier::Voie::ProgrammeCourrier : IssueCourrier::Voie::Lien);
        QCOMPARE(bureau.ouverts.size(), lien.isEmpty() ? 0 : 1);
        if (lien.isEmpty()) {
            QVERIFY(issue->raison.isEmpty());
            return;
        }
        // Why the mail program did not take it, for the user.
        QVERIFY2(issue->raison.contains(QLatin1String("xdg-email")), qPrintable(issue->raison));
        const QUrl ouvert = bureau.ouverts.first();
        QCOMPARE(QString::fromLatin1(ouvert.toEncoded()), lien);
        // Each value comes back whole from the link, line breaks as CR LF.
        const QUrlQuery requete(ouvert);
        QCOMPARE(requete.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), sujet);
        QCOMPARE(requete.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded), adresse);
        QString crLf = texte;
        crLf.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        crLf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        QCOMPARE(requete.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), crLf);
    }

    // Neither the mail program nor the link: the issue says so, naming both.
    void niProgrammeNiLien()
    {
        XdgEmailFactice xdgEmail(m_env.racine() + QStringLiteral("/bin"));
        xdgEmail.definirCode(3);
        BureauFactice refus{{}};
        std::optional<IssueCourrier> issue;
        EnvoyerCourrier({QStringLiteral("ami@example.org"), QStringLiteral("Sujet"), QStringLiteral("Texte"), {}},
                        [&](const IssueCourrier &i) { issue = i; });
        QTRY_VERIFY(issue);
        QCOMPARE(issue->voie, IssueCourrier::Voie::Aucune);
        QCOMPARE(issue->raison,
                 QStringLiteral("Le programme de courrier n'a pas pu prendre le message (xdg-email, code "
                                "3). Aucun programme n'a pu ouvrir mailto:?subject=Sujet&to=ami@example."
                                "org&body=Texte."));
    }

private:
    EnvironnementTest m_env;
};

QTEST_MAIN(TestMessagerie)
#include "tst_messagerie.moc"
