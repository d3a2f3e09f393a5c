/*
 * Turns scanner requests and results into bytes and back. Extraire cuts one complete body out of a
 * receiving buffer; the operators then read its fields in the very order in which their
 * counterparts write them, so both sides of a pair must change together. Read failures are left in
 * the stream's status, where the first one stays, so it is to be checked after the last read.
 * Lists and images have their announced sizes checked before memory is taken for them.
 */
#include "EchangesNumeriseur.h"

namespace {

// Every element takes at least 4 bytes: a count beyond what the body still holds is a
// lie, refused before anything is reserved for it.
template <typename T> QDataStream &lireListe(QDataStream &flux, QList<T> &liste)
{
    liste.clear();
    quint32 nombre = 0;
    flux >> nombre;
    if (flux.status() != QDataStream::Ok)
        return flux;
    // With 100 bytes left, a count of 25 passes and 26 is refused. This relies on the whole body
    // being already available on the device.
    if (qint64(nombre) > flux.device()->bytesAvailable() / 4) {
        flux.setStatus(QDataStream::ReadCorruptData);
        return flux;
    }
    liste.reserve(qsizetype(nombre));
    for (quint32 i = 0; i < nombre && flux.status() == QDataStream::Ok; ++i) {
        T element;
        flux >> element;
        liste.append(std::move(element));
    }
    // All or nothing: a list broken off midway is not handed over in part.
    if (flux.status() != QDataStream::Ok)
        liste.clear();
    return flux;
}

} // namespace

// False with invalide unset means that more bytes are needed; with invalide set, the announced
// size is unacceptable and the buffer is left as it was. One call takes one message, so a buffer
// holding several needs repeated calls. corps changes only on success.
bool EchangesNumeriseur::Extraire(QByteArray &tampon, QByteArray &corps, bool &invalide)
{
    invalide = false;
    if (tampon.size() < 8)
        return false;
    quint64 taille = 0;
    // Most significant byte first: six zero bytes, then 1 and 4, give 260.
    for (int i = 0; i < 8; ++i)
        taille = taille << 8 | quint8(tampon.at(i));
    // Judged before waiting for the body, so an excessive size is refused at once instead of
    // letting the buffer grow towards it.
    if (taille == 0 || taille > quint64(kTailleMax)) {
        invalide = true;
        return false;
    }
    if (quint64(tampon.size() - 8) < taille)
        return false;
    corps = tampon.mid(8, qsizetype(taille));
    tampon.remove(0, 8 + qsizetype(taille));
    return true;
}

QDataStream &operator<<(QDataStream &flux, const ResultatSane &r) { return flux << qint32(r.statut) << r.raison; }

QDataStream &operator>>(QDataStream &flux, ResultatSane &r)
{
    qint32 statut = 0;
    flux >> statut >> r.raison;
    r.statut = statut;
    return flux;
}

QDataStream &operator<<(QDataStream &flux, const PeripheriqueSane &p)
{
    return flux << p.nom << p.fabricant << p.modele << p.genre;
}

QDataStream &operator>>(QDataStream &flux, PeripheriqueSane &p)
{
    return flux >> p.nom >> p.fabricant >> p.modele >> p.genre;
}

QDataStream &operator<<(QDataStream &flux, const OptionsNumerisation &o)
{
    return flux << o.modes << o.mode << o.resolutions << qint32(o.resolution);
}

QDataStream &operator>>(QDataStream &flux, OptionsNumerisation &o)
{
    qint32 resolution = 0;
    // Written by Qt's own list operator but read by lireListe: both start with a 32-bit count, and
    // only the latter bounds it.
    lireListe(flux, o.modes);
    flux >> o.mode;
    lireListe(flux, o.resolutions);
    flux >> resolution;
    o.resolution = resolution;
    return flux;
}

// Being no template, this overload is preferred to Qt's generic one for lists, which brings the
// count check to device lists too.
QDataStream &operator>>(QDataStream &flux, QList<PeripheriqueSane> &liste) { return lireListe(flux, liste); }

QDataStream &operator<<(QDataStream &flux, const ReglagesNumerisation &r)
{
    return flux << r.peripherique << r.mode << qint32(r.resolution);
}

QDataStream &operator>>(QDataStream &flux, ReglagesNumerisation &r)
{
    qint32 resolution = 0;
    flux >> r.peripherique >> r.mode >> resolution;
    r.resolution = resolution;
    return flux;
}

namespace {

// Bytes per pixel of the formats that are carried; 0 marks any other, and both image operators
// rely on it.
int octetsParPoint(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Grayscale8: return 1;
    case QImage::Format_RGB32: return 4;
    default: return 0;
    }
}

} // namespace

QDataStream &operator<<(QDataStream &flux, const EchangesNumeriseur::ImageBrute &i)
{
    const QImage &image = i.image;
    const int parPoint = octetsParPoint(image.format());
    // An image that cannot be carried goes as 0 x 0, which the reader takes as a null image and
    // not as an error.
    if (image.isNull() || parPoint == 0)
        return flux << qint32(0) << qint32(0) << qint32(QImage::Format_Invalid);
    flux << qint32(image.width()) << qint32(image.height()) << qint32(image.format());
    const int longueur = image.width() * parPoint;
    // Row by row, because QImage pads its lines to 4 bytes: a grey image 5 pixels wide holds 8
    // bytes per line, of which 5 are written.
    for (int y = 0; y < image.height(); ++y)
        flux.writeRawData(reinterpret_cast<const char *>(image.constScanLine(y)), longueur);
    return flux;
}

QDataStream &operator>>(QDataStream &flux, EchangesNumeriseur::ImageBrute &i)
{
    qint32 largeur = 0, hauteur = 0, format = 0;
    flux >> largeur >> hauteur >> format;
    i.image = QImage();
    const int parPoint = octetsParPoint(QImage::Format(format));
    if (flux.status() != QDataStream::Ok || (largeur == 0 && hauteur == 0))
        return flux;
    // Both sizes at zero were accepted above; a single zero, as in 3 x 0, is corrupt, like a
    // negative size or an unknown format.
    if (largeur <= 0 || hauteur <= 0 || parPoint == 0 ||
        qint64(largeur) * hauteur * parPoint > EchangesNumeriseur::kTailleMax) {
        flux.setStatus(QDataStream::ReadCorruptData);
        return flux;
    }
    QImage image(largeur, hauteur, QImage::Format(format));
    // QImage comes out null when its memory cannot be had.
    if (image.isNull()) {
        flux.setStatus(QDataStream::ReadCorruptData);
        return flux;
    }
    const int longueur = largeur * parPoint;
    for (int y = 0; y < hauteur; ++y)
        if (flux.readRawData(reinterpret_cast<char *>(image.scanLine(y)), longueur) != longueur) {
            flux.setStatus(QDataStream::ReadPastEnd);
            return flux;
        }
    // Handed over only once every row is read; after a short read i.image stays null.
    i.image = std::move(image);
    return flux;
}
