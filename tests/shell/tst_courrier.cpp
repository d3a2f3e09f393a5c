/*
 * Checks how General::EnvoyerMail sends a message: first through a fake xdg-email that records its
 * arguments, then, when that program fails, through a mailto link caught by m_bureau. Results need
 * not be there when the call returns, so the tests wait for them.
 */
#include "BureauFactice.h"
#include "Courrier.h"
#include "OutilsTest.h"
#include "XdgEmailFactice.h"

#include <QFile>
#include <QTest>
#include <QUrl>

class TestCourrier : public QObject {
    Q_OBJECT
private slots:
    // Each argument reaches its place; the names have none.
    void envoiParLeProgrammeDeMessagerie()
    {
        XdgEmailFactice xdgEmail(m_env.racine() + QStringLiteral("/bin"));
        const QString piece = m_env.racine() + QStringLiteral("/Video.ctg");
        QFile(piece).open(QIODevice::WriteOnly);
        General::EnvoyerMail(QStringLiteral("Ami"), QStringLiteral("ami@example.org"), QStringLiteral("Catalogue"),
                             QStringLiteral("Video.ctg"), piece, QStringLiteral("P.S. : & ?"));
        QTRY_VERIFY(xdgEmail.appele());
        QCOMPARE(xdgEmail.arguments(), (QStringList{"--utf8", "--subject", "Catalogue", "--body", "P.S. : & ?",
                                                    "--attach", piece, "mailto:ami@example.org"}));
    }

    // A failing mail program gives way to the link, without the attachment.
    void lienQuandLeProgrammeEchoue()
    {
        XdgEmailFactice xdgEmail(m_env.racine() + QStringLiteral("/bin"));
        xdgEmail.definirCode(3);
        // m_bureau serves the whole class, so links noted earlier are dropped before one is
        // counted.
        m_bureau.ouverts.clear();
        General::EnvoyerMail(QStringLiteral("Ami"), QStringLiteral("ami@example.org"), QStringLiteral("Prêt de vidéos"),
                             QStringLiteral("Video.ctg"), m_env.racine() + QStringLiteral("/Video.ctg"),
                             QStringLiteral("Ligne 1\r\nLigne 2"));
        QTRY_COMPARE(m_bureau.ouverts.size(), 1);
        // Compared in encoded form: "ê" becomes %C3%AA, a space %20 and the line break %0D%0A,
        // while the address keeps its @.
        QCOMPARE(m_bureau.ouverts.first().toEncoded(),
                 QByteArray("mailto:?subject=Pr%C3%AAt%20de%20vid%C3%A9os&to=ami@example.org"
                            "&body=Ligne%201%0D%0ALigne%202"));
    }

private:
    EnvironnementTest m_env;
    BureauFactice m_bureau{{"mailto"}};
};

QTEST_MAIN(TestCourrier)
#include "tst_courrier.moc"
