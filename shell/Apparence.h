#pragma once

#include <QPixmap>

// The pictures of the current look that pages copy onto their panels: the page
// background (held by the hidden panel of the auxiliary form) and the title strip
// of the main window.
namespace Apparence {

const QPixmap &FondCourant();
void DefinirFondCourant(const QPixmap &fond);
const QPixmap &ImageTube();
void DefinirImageTube(const QPixmap &image);

} // namespace Apparence
