// Encodes palette images as 8-bit BMP files, which Qt's writer does not do for every image.
#pragma once

#include <QByteArray>
#include <QImage>

namespace quarvent::picturegen {

// The bytes of an uncompressed 8 bits-per-pixel BMP file with the image's own palette,
// rows bottom-up. `image` must be in Format_Indexed8.
QByteArray EncodeIndexedBmp(const QImage& image);

}  // namespace quarvent::picturegen
