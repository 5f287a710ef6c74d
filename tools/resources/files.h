// The four resource files of the programs, as bytes: what the generator writes under Resources/.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace resources {

struct ResourceFile {
    QString name;  // the file's name in Resources/
    QByteArray bytes;
};

// Brennock.bmp, Ombrelia.ico, ombrelia.ico, Tram.wav. The same bytes on every call.
std::vector<ResourceFile> resourceFiles();

// A 24-bit uncompressed bottom-up BMP of the image, at a fixed 96 dpi.
QByteArray bmpFile(const QImage& image);

}  // namespace resources
