/*
 * Validates a Windows bitmap file's bytes before decoding, and rewrites one header form for the
 * decoder. checkBmp reads little-endian header fields and checks sizes, depths and compression. It
 * then confirms that the file holds the whole colour table and pixel data, and for run-length
 * files it walks the full pixel stream with checkRunLengths. withPlainInfoHeader expects a file
 * that already passed checkBmp. It only shrinks the 52- and 56-byte info headers to 40 bytes,
 * fixing the file size and pixel offset to match.
 */
#include "bmpfile.h"

#include <cstdint>

namespace wk::detail {

namespace {

// Little-endian readers with no bounds check; every caller checks the size first.
std::uint32_t u8(const QByteArray& d, std::int64_t at) { return static_cast<std::uint8_t>(d[static_cast<qsizetype>(at)]); }
std::uint32_t u16(const QByteArray& d, std::int64_t at) { return u8(d, at) | u8(d, at + 1) << 8; }
std::uint32_t u32(const QByteArray& d, std::int64_t at) { return u16(d, at) | u16(d, at + 2) << 16; }

void put32(QByteArray& d, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) d[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

// Walks a run-length pixel stream from its first code to its end-of-bitmap code. Every code
// advances by at least two bytes, so the walk ends at the end of the file at the latest.
BmpFault checkRunLengths(const QByteArray& d, std::int64_t at, std::int64_t width, std::int64_t rows,
                         bool fourBit) {
    const std::int64_t end = d.size();
    std::int64_t x = 0, y = 0;
    for (;;) {
        if (at + 2 > end) return BmpFault::EarlyEof;
        const std::int64_t count = u8(d, at), code = u8(d, at + 1);
        at += 2;
        if (count > 0) {  // a run of one index (four-bit: two alternating)
            if (y >= rows || x + count > width) return BmpFault::Corrupt;
            x += count;
        } else if (code == 0) {  // end of line
            if (y >= rows) return BmpFault::Corrupt;
            x = 0, ++y;
        } else if (code == 1) {  // end of bitmap
            return BmpFault::None;
        } else if (code == 2) {  // move right and up
            if (at + 2 > end) return BmpFault::EarlyEof;
            const std::int64_t dx = u8(d, at), dy = u8(d, at + 1);
            at += 2;
            if (x + dx > width || y + dy >= rows) return BmpFault::Corrupt;
            x += dx, y += dy;
        } else {  // code indices given one by one, padded to a 16-bit boundary
            if (y >= rows || x + code > width) return BmpFault::Corrupt;
            // Example: a four-bit literal of 5 indices packs into 3 bytes and rounds up to 4; an
            // eight-bit literal of 3 also takes 4.
            std::int64_t bytes = fourBit ? (code + 1) / 2 : code;
            bytes += bytes & 1;
            if (at + bytes > end) return BmpFault::EarlyEof;
            at += bytes;
            x += code;
        }
    }
}

}  // namespace

BmpFault checkBmp(const QByteArray& d) {
    if (d.size() < 2 || d[0] != 'B' || d[1] != 'M') return BmpFault::NotBitmap;
    if (d.size() < 18) return BmpFault::EarlyEof;
    // Only seven info header sizes are accepted; anything else is Corrupt.
    const std::int64_t infoSize = u32(d, 14);
    if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 64 &&
        infoSize != 108 && infoSize != 124)
        return BmpFault::Corrupt;
    if (d.size() < 14 + infoSize) return BmpFault::EarlyEof;
    std::int64_t width, height, planes, bpp, compression = 0, colours = 0;
    if (infoSize == 12) {
        // The 12-byte core header stores 16-bit width and height and has no compression or colour
        // count fields, so both stay 0.
        width = u16(d, 18), height = u16(d, 20), planes = u16(d, 22), bpp = u16(d, 24);
    } else {
        width = static_cast<std::int32_t>(u32(d, 18)), height = static_cast<std::int32_t>(u32(d, 22));
        planes = u16(d, 26), bpp = u16(d, 28), compression = u32(d, 30), colours = u32(d, 46);
    }
    // A negative height marks a top-down picture; only its magnitude counts as rows.
    const std::int64_t rows = height < 0 ? -height : height;
    if (width <= 0 || rows == 0 || width > 32768 || rows > 32768 || planes != 1) return BmpFault::Corrupt;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return BmpFault::Corrupt;
    bool rle = compression == 1 || compression == 2;
    // Each run-length mode belongs to one depth, bit fields need 16 or 32 bits, and run-length
    // pictures cannot be top-down.
    if (compression > 3 || (compression == 1 && bpp != 8) || (compression == 2 && bpp != 4) ||
        (compression == 3 && bpp != 16 && bpp != 32) || (rle && height < 0))
        return BmpFault::Corrupt;
    // A colour count of 0, or one above the depth's maximum, means the full table: 8 bits gives
    // 256 entries. Depths above 8 have no table.
    if (bpp <= 8 && (colours == 0 || colours > (1 << bpp))) colours = std::int64_t{1} << bpp;
    if (bpp > 8) colours = 0;
    // Bit-field masks follow only a 40-byte header; the larger headers hold them inside.
    std::int64_t masks = compression == 3 && infoSize == 40 ? 12 : 0;
    std::int64_t tables = 14 + infoSize + masks + colours * (infoSize == 12 ? 3 : 4);
    const std::int64_t offset = u32(d, 10);
    if (offset < 14 + infoSize) return BmpFault::Corrupt;
    // Rows are padded to four bytes. Width 10 at 24 bits gives (240+31)/32*4 = 32 bytes per row,
    // times the rows. Run-length data has no fixed size and is walked instead.
    std::int64_t pixels = rle ? 0 : (width * bpp + 31) / 32 * 4 * rows;
    if (d.size() < tables || d.size() < offset + pixels) return BmpFault::EarlyEof;
    return rle ? checkRunLengths(d, offset, width, rows, compression == 2) : BmpFault::None;
}

QByteArray withPlainInfoHeader(const QByteArray& d) {
    const std::int64_t infoSize = u32(d, 14);
    if (infoSize != 52 && infoSize != 56) return d;
    // With a 40-byte header the colour masks of a bit-field file follow the header.
    const std::int64_t masks = u32(d, 30) == 3 ? 12 : 0, dropped = infoSize - 40 - masks;
    QByteArray out = d.left(14 + 40 + masks);
    out += d.mid(14 + infoSize);
    put32(out, 2, static_cast<std::uint32_t>(out.size()));
    put32(out, 10, static_cast<std::uint32_t>(u32(d, 10) - dropped));
    put32(out, 14, 40);
    return out;
}

}  // namespace wk::detail
