#include "TypesFichiers.h"

#include <QFile>

namespace {

const QStringList kVideosHistoriques = {QStringLiteral("avi"), QStringLiteral("mpg"), QStringLiteral("mpeg"),
                                        QStringLiteral("divx"), QStringLiteral("mp2")};
const QStringList kVideosLinux = {QStringLiteral("mkv"),  QStringLiteral("mp4"), QStringLiteral("m4v"),
                                  QStringLiteral("webm"), QStringLiteral("ogv"), QStringLiteral("mov"),
                                  QStringLiteral("wmv"),  QStringLiteral("ts"),  QStringLiteral("m2ts"),
                                  QStringLiteral("vob"),  QStringLiteral("flv")};
// The pictures of the program's own chooser filter, as its caption names them (no Windows
// metafile: nothing here reads one); it also finds ".jpeg", a JPEG under its longer name.
const QStringList kImagesHistoriques = {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("ico")};
const QStringList kMotifsImagesHistoriques = {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                              QStringLiteral("ico")};
const QStringList kImagesLinux = {QStringLiteral("png"),  QStringLiteral("jpeg"), QStringLiteral("gif"),
                                  QStringLiteral("webp"), QStringLiteral("tif"),  QStringLiteral("tiff")};

// "*.a;*.b"
QString Motifs(const QStringList &extensions)
{
    QStringList motifs;
    for (const QString &e : extensions)
        motifs << QStringLiteral("*.") + e;
    return motifs.join(QLatin1Char(';'));
}

} // namespace

QString FiltreVideosHistorique()
{
    const QString motifs = Motifs(kVideosHistoriques);
    return motifs + QLatin1Char('|') + motifs;
}

QString FiltreImagesHistorique(const QString &libelle335)
{
    return libelle335 + QStringLiteral(" (") + Motifs(kImagesHistoriques) + QStringLiteral(")|") +
           Motifs(kMotifsImagesHistoriques);
}

QStringList ExtensionsVideo() { return kVideosHistoriques + kVideosLinux; }

QStringList ExtensionsImage() { return kImagesHistoriques + kImagesLinux; }

QString FiltreToutesVideos() { return QStringLiteral("Toutes les vidéos|") + Motifs(ExtensionsVideo()); }

QString FiltreToutesImages() { return QStringLiteral("Toutes les images|") + Motifs(ExtensionsImage()); }

bool ExtensionVideoLinux(const QString &nom)
{
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    return point >= 0 && kVideosLinux.contains(nom.mid(point + 1), Qt::CaseInsensitive);
}

bool ExtensionVideoPartagee(const QString &nom)
{
    return nom.endsWith(QLatin1String(".ts"), Qt::CaseInsensitive) ||
           nom.endsWith(QLatin1String(".m2ts"), Qt::CaseInsensitive);
}

bool DebutFluxTransport(const QString &chemin)
{
    constexpr char kSynchro = 0x47;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    const QByteArray debut = fichier.read(197);
    auto synchro = [&debut](qsizetype a, qsizetype b) {
        return debut.size() > b && debut[a] == kSynchro && debut[b] == kSynchro;
    };
    return synchro(0, 188) || synchro(4, 196);
}
