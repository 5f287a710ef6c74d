// Windows bitmap files: reading with the reader's four failure messages, and drawing.
#include "bitmaps.h"

#include <QByteArray>
#include <QFile>
#include <QImage>

#include <map>

#include "bmpfile.h"
#include "value/format.h"
#include "registry.h"
#include "testing.h"
#include "winkit.h"

namespace wk {
using namespace detail;

namespace {

// Decoded bitmaps keyed by handle. next starts at 1 and only grows, so 0 stays free to mean a
// failed load, and a freed handle is never handed out again.
struct Bitmaps {
    std::map<int, QImage> images;
    int next = 1;
};
Bitmaps& store() {
    // Allocated once on first use and never deleted.
    static auto* b = new Bitmaps;
    return *b;
}

// The reader's message for a file that could be opened.
std::string readerMessage(BmpFault f, const std::string& name) {
    switch (f) {
    case BmpFault::NotBitmap: return cformat("'%s' not a bitmap file, in ReadDIB", name.c_str());
    case BmpFault::EarlyEof: return cformat("Early EOF in '%s', in ReadDIB", name.c_str());
    default: return cformat("Bitmap '%s' is corrupt, in ReadDIB", name.c_str());
    }
}

// Shows the reader's message, then a second fixed warning, and yields the 0 handle; either box can
// end the program if the end-program answer is picked.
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
    // An empty name fails here as unopenable, the same as a file that cannot be opened.
    if (name.empty() || !f.open(QIODevice::ReadOnly))
        return failed(cformat("Unable to open '%s', in ReadDIB", name.c_str()));
    const QByteArray data = f.readAll();
    // Header and pixel-stream faults are found before decoding, so each gets its own reader
    // message; a file that passes can still fail to decode below and is then reported as corrupt.
    if (BmpFault fault = checkBmp(data); fault != BmpFault::None) return failed(readerMessage(fault, name));
    // The 52- and 56-byte info headers are rewritten to 40 bytes before Qt decodes the file.
    QImage image = QImage::fromData(withPlainInfoHeader(data), "BMP");
    if (image.isNull()) return failed(readerMessage(BmpFault::Corrupt, name));
    int handle = store().next++;
    // Stored as 32-bit RGB because blit copies rows at four bytes per pixel.
    store().images.emplace(handle, image.convertToFormat(QImage::Format_RGB32));
    return handle;
}

void freeBitmap(int handle) { store().images.erase(handle); }

int test::bitmapCount() { return static_cast<int>(store().images.size()); }

void drawBitmap(int target, int handle, int x, int y) {
    const QImage* image = bitmap(handle);
    if (!image) {
        // An unknown handle warns, while an unknown target just draws nothing.
        warningBox("drawBitmap:GetObject failed.");
        return;
    }
    if (Surface* s = surfaceOf(target)) blit(*s, x, y, *image, 0, 0, image->width(), image->height());
}

}  // namespace wk
