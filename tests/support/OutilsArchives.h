#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Writes a file with its folders; false on failure.
bool EcrireFichierTest(const QString &chemin, const QByteArray &octets);
// A file's bytes, empty when it cannot be read.
QByteArray LireFichierTest(const QString &chemin);

// Makes a zip archive with the zip program, run in dossier: the files are stored under the
// names given (relative to dossier), with the options before them ("-y" keeps links,
// "-P", "secret" encrypts, "-g" adds to the archive instead of making a new one). Returns
// the archive's bytes, empty on failure.
QByteArray FaireZip(const QString &archive, const QString &dossier, const QStringList &fichiers,
                    const QStringList &options = {});

// The archive's bytes with one stored name changed into another of the same length, in
// the local and central headers (names zip would not store, such as "/abs").
QByteArray RenommerEntree(QByteArray archive, const QByteArray &ancien, const QByteArray &nouveau);

// One entry of an archive made byte by byte: its bytes are contenu repeated that many
// times (deflated as they go, so a gigabyte costs a few megabytes), and its headers declare
// the size annoncee (the real size when -1), the system that made it (3 Unix, 0 MS-DOS) and
// its attributes as that system keeps them (on Unix, the mode in the upper 16 bits: a FIFO,
// a device ...).
struct EntreeFabriquee {
    QByteArray nom;
    QByteArray contenu;
    qint64 repetitions = 1;
    qint64 annoncee = -1;
    quint32 attributs = 0100644u << 16;
    quint32 systeme = 3;
};
// A zip archive of those entries, made with zlib (no zip program, no file): the way to
// build what the zip program never would, a bomb or a lying size.
QByteArray ArchiveFabriquee(const QList<EntreeFabriquee> &entrees);

// A body compressed for the transfer (Content-Encoding: gzip): contenu repeated that many
// times, so that a gigabyte of answer costs about a megabyte.
QByteArray CorpsGzip(const QByteArray &contenu, qint64 repetitions = 1);
