#include "Reglages.h"

#include "Journal.h"
#include "Vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr QFileDevice::Permissions kAutres = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// The file may hold the proxy password: only its user may read it. Later writes replace
// the file in one step and keep these permissions.
void ReserverAuProprietaire(const QString &fichier)
{
    if (QFileInfo::exists(fichier) && (QFile::permissions(fichier) & kAutres))
        QFile::setPermissions(fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

Reglages::Reglages(const QString &fichier) : m_settings(std::make_unique<QSettings>(fichier, QSettings::IniFormat))
{
    ReserverAuProprietaire(fichier);
}

Reglages::~Reglages() = default;

QString Reglages::fichierDe(const QString &application)
{
    QString dossier = qEnvironmentVariable("CINELARIX_REGLAGES");
    if (dossier.isEmpty())
        dossier =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Cinelarix");
    return dossier + QLatin1Char('/') + application + QStringLiteral(".ini");
}

QString Reglages::fichier() const { return m_settings->fileName(); }

QString Reglages::sectionReelle(const QString &section) const
{
    const QStringList groupes = m_settings->childGroups();
    for (const QString &g : groupes)
        if (g.compare(section, Qt::CaseInsensitive) == 0)
            return g;
    return section;
}

namespace {

// QSettings reads "/" and "\" in a key as group separators: a key holding them (a friend's
// name) is stored with them escaped, and "%" too so that no two keys meet.
QString CleStockee(const QString &cle)
{
    QString stockee;
    stockee.reserve(cle.size());
    for (const QChar c : cle) {
        if (c == QLatin1Char('%'))
            stockee += QStringLiteral("%25");
        else if (c == QLatin1Char('/'))
            stockee += QStringLiteral("%2F");
        else if (c == QLatin1Char('\\'))
            stockee += QStringLiteral("%5C");
        else
            stockee += c;
    }
    return stockee;
}

} // namespace

QString Reglages::cheminReel(const QString &section, const QString &cle) const
{
    const QString groupe = sectionReelle(section);
    const QString stockee = CleStockee(cle);
    m_settings->beginGroup(groupe);
    const QStringList cles = m_settings->childKeys();
    m_settings->endGroup();
    for (const QString &k : cles)
        if (k.compare(stockee, Qt::CaseInsensitive) == 0)
            return groupe + QLatin1Char('/') + k;
    return groupe + QLatin1Char('/') + stockee;
}

bool Reglages::existe(const QString &section, const QString &cle) const
{
    return m_settings->contains(cheminReel(section, cle));
}

QString Reglages::lire(const QString &section, const QString &cle, const QString &defaut) const
{
    const QVariant v = m_settings->value(cheminReel(section, cle));
    if (!v.isValid())
        return defaut;
    // A value with commas may come back as a list when the file was edited by hand.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

qint64 Reglages::lireEntier(const QString &section, const QString &cle, qint64 defaut, qint64 minimum,
                            qint64 maximum) const
{
    bool ok = false;
    const qint64 n = lire(section, cle).trimmed().toLongLong(&ok);
    if (!ok || n < minimum || n > maximum)
        return defaut;
    return n;
}

bool Reglages::lireDeuxEtats(const QString &section, const QString &cle, bool defaut) const
{
    if (!existe(section, cle))
        return defaut;
    return DeuxEtats(lire(section, cle), defaut);
}

void Reglages::ecrire(const QString &section, const QString &cle, const QString &valeur)
{
    // The file is made private before anything is written into it.
    const QString fichier = m_settings->fileName();
    if (!QFileInfo::exists(fichier) && QDir().mkpath(QFileInfo(fichier).absolutePath())) {
        QFile nouveau(fichier);
        if (nouveau.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            nouveau.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QString chemin = cheminReel(section, cle);
    // The same value again writes nothing: the whole file would be written anew for it.
    if (m_settings->contains(chemin) && m_settings->value(chemin).toString() == valeur)
        return;
    m_settings->setValue(chemin, valeur);
}

void Reglages::supprimer(const QString &section, const QString &cle) { m_settings->remove(cheminReel(section, cle)); }

void Reglages::supprimerSection(const QString &section) { m_settings->remove(sectionReelle(section)); }

void Reglages::supprimerTout()
{
    m_settings->clear();
    m_settings->sync();
    QFile::remove(m_settings->fileName());
}

bool Reglages::enregistrer()
{
    QDir().mkpath(QFileInfo(m_settings->fileName()).absolutePath());
    m_settings->sync();
    ReserverAuProprietaire(m_settings->fileName());
    if (m_settings->status() != QSettings::NoError) {
        qCWarning(lcPlateforme) << "réglages non écrits:" << m_settings->fileName();
        return false;
    }
    return true;
}
