// Windows bitmap files: reading with the reader's four failure messages, and drawing.
#include "bitmaps.h"

#include <QByteArray>
#include <QFile>
#include <QImage>

#include <cstdint>
#include <map>

#include "value/format.h"
#include "registry.h"
#include "winkit.h"

namespace wk {
using namespace detail;

namespace {

struct Bitmaps {
    std::map<int, QImage> images;
    int next = 1;
};
Bitmaps& store() {
    static auto* b = new Bitmaps;
    return *b;
}

enum class Fault { None, Unopenable, NotBitmap, Corrupt, EarlyEof };

std::uint32_t u16(const QByteArray& d, int at) {
    return static_cast<std::uint8_t>(d[at]) | static_cast<std::uint8_t>(d[at + 1]) << 8;
}
std::uint32_t u32(const QByteArray& d, int at) { return u16(d, at) | u16(d, at + 2) << 16; }

// Classifies the file from its headers before it is decoded.
Fault check(const QByteArray& d) {
    if (d.size() < 2 || d[0] != 'B' || d[1] != 'M') return Fault::NotBitmap;
    if (d.size() < 18) return Fault::EarlyEof;
    const std::int64_t infoSize = u32(d, 14);
    if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 64 &&
        infoSize != 108 && infoSize != 124)
        return Fault::Corrupt;
    if (d.size() < 14 + infoSize) return Fault::EarlyEof;
    std::int64_t width, height, planes, bpp, compression = 0, colours = 0;
    if (infoSize == 12) {
        width = u16(d, 18), height = u16(d, 20), planes = u16(d, 22), bpp = u16(d, 24);
    } else {
        width = static_cast<std::int32_t>(u32(d, 18)), height = static_cast<std::int32_t>(u32(d, 22));
        planes = u16(d, 26), bpp = u16(d, 28), compression = u32(d, 30), colours = u32(d, 46);
    }
    const std::int64_t rows = height < 0 ? -height : height;
    if (width <= 0 || rows == 0 || width > 32768 || rows > 32768 || planes != 1) return Fault::Corrupt;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return Fault::Corrupt;
    bool rle = compression == 1 || compression == 2;
    if (compression > 3 || (compression == 1 && bpp != 8) || (compression == 2 && bpp != 4) ||
        (compression == 3 && bpp != 16 && bpp != 32) || (rle && height < 0))
        return Fault::Corrupt;
    if (bpp <= 8 && (colours == 0 || colours > (1 << bpp))) colours = std::int64_t{1} << bpp;
    if (bpp > 8) colours = 0;
    std::int64_t masks = compression == 3 && infoSize == 40 ? 12 : 0;
    std::int64_t tables = 14 + infoSize + masks + colours * (infoSize == 12 ? 3 : 4);
    const std::int64_t offset = u32(d, 10);
    if (offset < 14 + infoSize) return Fault::Corrupt;
    std::int64_t pixels = rle ? 1 : (width * bpp + 31) / 32 * 4 * rows;
    if (d.size() < tables || d.size() < offset + pixels) return Fault::EarlyEof;
    return Fault::None;
}

std::string readerMessage(Fault f, const std::string& name) {
    switch (f) {
    case Fault::NotBitmap: return cformat("'%s' not a bitmap file, in ReadDIB", name.c_str());
    case Fault::Corrupt: return cformat("Bitmap '%s' is corrupt, in ReadDIB", name.c_str());
    case Fault::EarlyEof: return cformat("Early EOF in '%s', in ReadDIB", name.c_str());
    default: return cformat("Unable to open '%s', in ReadDIB", name.c_str());
    }
}

int failed(const std::string& message) {
    warningBox(message);
    warningBox("LoadImage in loadBitmapFrom File failed.");
    return 0;
}

}  // namespace

const QImage* detail::bitmap(int handle) {
    auto& images = store().images;
    auto it = images.find(handle);
    return it == images.end() ? nullptr : &it->second;
}

void detail::releaseBitmaps() { store().images.clear(); }

int loadBitmapFromFile(const Value& file) {
    ensureApp();
    const std::string name = plain(file);
    QFile f(resolvePath(file));
    if (name.empty() || !f.open(QIODevice::ReadOnly)) return failed(readerMessage(Fault::Unopenable, name));
    const QByteArray data = f.readAll();
    if (Fault fault = check(data); fault != Fault::None) return failed(readerMessage(fault, name));
    QImage image = QImage::fromData(data, "BMP");
    if (image.isNull()) return failed(readerMessage(Fault::Corrupt, name));
    int handle = store().next++;
    store().images.emplace(handle, image.convertToFormat(QImage::Format_RGB32));
    return handle;
}

void drawBitmap(int target, int handle, int x, int y) {
    const QImage* image = bitmap(handle);
    if (!image) {
        warningBox("drawBitmap:GetObject failed.");
        return;
    }
    if (Surface* s = surfaceOf(target)) blit(*s, x, y, *image, 0, 0, image->width(), image->height());
}

}  // namespace wk
