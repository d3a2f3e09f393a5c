#include "OutilsArchives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>

#include <zlib.h>

bool EcrireFichierTest(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

QByteArray LireFichierTest(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

QByteArray FaireZip(const QString &archive, const QString &dossier, const QStringList &fichiers,
                    const QStringList &options)
{
    QDir().mkpath(QFileInfo(archive).absolutePath());
    if (!options.contains(QStringLiteral("-g")))
        QFile::remove(archive);
    QProcess zip;
    zip.setWorkingDirectory(dossier);
    zip.setStandardInputFile(QProcess::nullDevice());
    zip.start(QStringLiteral("zip"), QStringList{QStringLiteral("-q")} + options +
                                         QStringList{QFileInfo(archive).absoluteFilePath()} + fichiers);
    if (!zip.waitForFinished(60000) || zip.exitStatus() != QProcess::NormalExit || zip.exitCode() != 0)
        return {};
    QFile fichier(archive);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

QByteArray RenommerEntree(QByteArray archive, const QByteArray &ancien, const QByteArray &nouveau)
{
    Q_ASSERT(ancien.size() == nouveau.size());
    return archive.replace(ancien, nouveau);
}

namespace {

void Ajouter16(QByteArray &octets, quint32 valeur)
{
    char b[2];
    qToLittleEndian(quint16(valeur), b);
    octets.append(b, 2);
}

void Ajouter32(QByteArray &octets, quint32 valeur)
{
    char b[4];
    qToLittleEndian(valeur, b);
    octets.append(b, 4);
}

struct Comprime {
    QByteArray donnees;
    uLong crc = 0;
    qint64 taille = 0; // before compression
};

// Deflates contenu repeated that many times, a megabyte at a time: raw (bits -15) or with
// the gzip wrapper (bits 31).
Comprime Comprimer(const QByteArray &contenu, qint64 repetitions, int bits)
{
    Comprime c;
    z_stream flux{};
    deflateInit2(&flux, 9, Z_DEFLATED, bits, 9, Z_DEFAULT_STRATEGY);
    const qint64 parBloc = qMax<qint64>(1, (1 << 20) / qMax<qsizetype>(1, contenu.size()));
    c.crc = crc32(0, nullptr, 0);
    qint64 fait = 0;
    do {
        const qint64 n = qMin(parBloc, repetitions - fait);
        QByteArray bloc = contenu.repeated(n);
        fait += n;
        c.taille += bloc.size();
        c.crc = crc32(c.crc, reinterpret_cast<const Bytef *>(bloc.constData()), uInt(bloc.size()));
        flux.next_in = reinterpret_cast<Bytef *>(bloc.data());
        flux.avail_in = uInt(bloc.size());
        const int vider = fait >= repetitions ? Z_FINISH : Z_NO_FLUSH;
        int retour = Z_OK;
        do {
            char sortie[65536];
            flux.next_out = reinterpret_cast<Bytef *>(sortie);
            flux.avail_out = sizeof sortie;
            retour = deflate(&flux, vider);
            c.donnees.append(sortie, qsizetype(sizeof sortie - flux.avail_out));
        } while (vider == Z_FINISH ? retour == Z_OK : flux.avail_out == 0);
    } while (fait < repetitions);
    deflateEnd(&flux);
    return c;
}

} // namespace

QByteArray CorpsGzip(const QByteArray &contenu, qint64 repetitions)
{
    return Comprimer(contenu, repetitions, 31).donnees;
}

QByteArray ArchiveFabriquee(const QList<EntreeFabriquee> &entrees)
{
    QByteArray archive, central;
    for (const EntreeFabriquee &e : entrees) {
        const auto [donnees, crc, taille] = Comprimer(e.contenu, e.repetitions, -15);
        const quint32 annoncee = quint32(e.annoncee < 0 ? taille : e.annoncee);

        const quint32 position = quint32(archive.size());
        Ajouter32(archive, 0x04034b50);
        for (const quint32 v : {20u, 0u, 8u, 0u, 0x21u})
            Ajouter16(archive, v);
        for (const quint32 v : {quint32(crc), quint32(donnees.size()), annoncee})
            Ajouter32(archive, v);
        Ajouter16(archive, quint32(e.nom.size()));
        Ajouter16(archive, 0);
        archive += e.nom + donnees;

        Ajouter32(central, 0x02014b50);
        for (const quint32 v : {(e.systeme << 8) | 20u, 20u, 0u, 8u, 0u, 0x21u})
            Ajouter16(central, v);
        for (const quint32 v : {quint32(crc), quint32(donnees.size()), annoncee})
            Ajouter32(central, v);
        for (const quint32 v : {quint32(e.nom.size()), 0u, 0u, 0u, 0u})
            Ajouter16(central, v);
        Ajouter32(central, e.attributs);
        Ajouter32(central, position);
        central += e.nom;
    }
    const quint32 debutCentral = quint32(archive.size());
    archive += central;
    Ajouter32(archive, 0x06054b50);
    for (const quint32 v : {0u, 0u, quint32(entrees.size()), quint32(entrees.size())})
        Ajouter16(archive, v);
    Ajouter32(archive, quint32(central.size()));
    Ajouter32(archive, debutCentral);
    Ajouter16(archive, 0);
    return archive;
}
