// The committed resource files, read from the source tree's Resources/.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

inline QString committedPath(const char* name) { return QStringLiteral(RESOURCES_DIR "/") + QString::fromUtf8(name); }

inline QByteArray committed(const char* name) {
    QFile f(committedPath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Little-endian fields of a file's bytes.
inline std::uint32_t u16At(const QByteArray& d, int at) {
    return static_cast<std::uint8_t>(d[at]) | static_cast<std::uint8_t>(d[at + 1]) << 8;
}
inline std::uint32_t u32At(const QByteArray& d, int at) { return u16At(d, at) | u16At(d, at + 2) << 16; }
