// The programs' icon: an umbrella in the tram's blue and yellow, and the Windows icon file
// that holds it.
#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace resources {

// The umbrella at 32, 16 and 48 pixels, in this order (the first is the one a window shows),
// ARGB with alpha.
std::vector<QImage> iconImages();

// A Windows ICO file of the images in their order: 32-bit BMP entries with their AND masks.
QByteArray icoFile(const std::vector<QImage>& images);

}  // namespace resources
