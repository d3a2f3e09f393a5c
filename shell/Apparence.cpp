#include "Apparence.h"

namespace Apparence {

namespace {
QPixmap &fond()
{
    static QPixmap p;
    return p;
}
QPixmap &tube()
{
    static QPixmap p;
    return p;
}
} // namespace

const QPixmap &FondCourant() { return fond(); }
void DefinirFondCourant(const QPixmap &image) { fond() = image; }
const QPixmap &ImageTube() { return tube(); }
void DefinirImageTube(const QPixmap &image) { tube() = image; }

} // namespace Apparence
