#include "VerrouExterne.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <sqlite3.h>

namespace {

// Whether another connection holds a write on the file: a write of its own is refused at once.
bool ecritureRefusee(const QString &fichier)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(fichier).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_BUSY;
}

} // namespace

VerrouExterne::VerrouExterne(const QString &fichier, bool exclusif, int dureeMs) : m_fichier(fichier)
{
    m_programme.start(QStringLiteral("sqlite3"), {fichier});
    if (!m_programme.waitForStarted(30000))
        return;
    // It waits out a write of the program's that is under way, as a user's session would.
    m_programme.write(exclusif ? ".timeout 30000\nBEGIN EXCLUSIVE;\n" : ".timeout 30000\nBEGIN IMMEDIATE;\n");
    if (dureeMs > 0) {
        // It waits, then the end of its input ends it, its write rolled back.
        m_programme.write(QStringLiteral(".system sleep %1\n").arg(dureeMs / 1000.0).toLatin1());
        m_programme.closeWriteChannel();
    }
    m_programme.waitForBytesWritten(30000);
    const QDeadlineTimer limite(30000);
    while (!(m_tenu = ecritureRefusee(fichier)) && !limite.hasExpired() && m_programme.state() == QProcess::Running)
        QThread::msleep(5);
}

void VerrouExterne::liberer()
{
    if (m_programme.state() == QProcess::NotRunning)
        return;
    // The end of its input ends the program, its write rolled back.
    m_programme.closeWriteChannel();
    if (!m_programme.waitForFinished(30000))
        m_programme.kill();
    m_programme.waitForFinished(30000);
    m_tenu = false;
}
