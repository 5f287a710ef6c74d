/*
 * Builds the resource files in memory: the band as a BMP, one ICO stored under two names, and the
 * tram sound as WAV. bmpFile encodes through Qt's BMP writer into a byte buffer.
 */
#include "files.h"

#include <QBuffer>
#include <QImageWriter>

#include "band.h"
#include "icon.h"
#include "sound.h"

namespace resources {

QByteArray bmpFile(const QImage& image) {
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDotsPerMeterX(3780);
    rgb.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    // A failed encode yields an empty array rather than partial bytes.
    if (!writer.write(rgb)) return {};
    return bytes;
}

std::vector<ResourceFile> resourceFiles() {
    const QByteArray icon = icoFile(iconImages());
    return {{"Brennock.bmp", bmpFile(bandImage())},
            {"Ombrelia.ico", icon},
            {"ombrelia.ico", icon},
            {"Tram.wav", wavFile(tramSound(), kSoundRate)}};
}

}  // namespace resources
