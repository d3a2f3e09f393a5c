#include "XdgEmailFactice.h"

#include <QDir>
#include <QFile>

namespace {
QString Programme(const QString &dossier) { return dossier + QStringLiteral("/xdg-email"); }
QString Journal(const QString &dossier) { return dossier + QStringLiteral("/arguments"); }
} // namespace

XdgEmailFactice::XdgEmailFactice(const QString &dossier) : m_dossier(dossier), m_cheminAvant(qgetenv("PATH"))
{
    QDir().mkpath(m_dossier);
    qputenv("PATH", QFile::encodeName(m_dossier));
    oublier();
    definirCode(0);
}

XdgEmailFactice::~XdgEmailFactice() { qputenv("PATH", m_cheminAvant); }

void XdgEmailFactice::definirCode(int code)
{
    QFile::remove(Programme(m_dossier));
    if (code < 0)
        return;
    // Arguments separated by NUL, so that line breaks in them stay; the log appears whole.
    const QByteArray journal = QFile::encodeName(Journal(m_dossier));
    QFile f(Programme(m_dossier));
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + journal + ".tmp' && /bin/mv '" + journal + ".tmp' '" + journal +
            "'\nexit " + QByteArray::number(code) + "\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

void XdgEmailFactice::oublier() { QFile::remove(Journal(m_dossier)); }

bool XdgEmailFactice::ajouterProgramme(const QString &nom, const QByteArray &corps) const
{
    QFile f(m_dossier + QLatin1Char('/') + nom);
    return f.open(QIODevice::WriteOnly) && f.write("#!/bin/sh\n" + corps + "\n") > 0 &&
           f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool XdgEmailFactice::appele() const { return QFile::exists(Journal(m_dossier)); }

QStringList XdgEmailFactice::arguments() const
{
    QFile f(Journal(m_dossier));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray octets = f.readAll();
    if (octets.endsWith('\0'))
        octets.chop(1);
    QStringList arguments;
    for (const QByteArray &argument : octets.split('\0'))
        arguments << QString::fromUtf8(argument);
    return arguments;
}
