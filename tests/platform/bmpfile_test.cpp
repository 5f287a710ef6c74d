/*
 * Builds Windows bitmap files byte by byte, writes each to a temporary directory, loads it, draws
 * it at the origin of a pixmap of the same size, and compares the pixel colours. The BmpFiles
 * fixture installs a responder that records the text of every warning box and answers continue. A
 * refused file can therefore be checked by its exact pair of warnings, and a good file by an empty
 * list. rle8 and rle4 wrap a run-length stream in a 4x2 eight-bit or 4x1 four-bit image whose
 * palette is black, red and blue at indices 0, 1 and 2.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

#include "helpers.h"

using namespace wk;

namespace {

// A Windows bitmap file built field by field.
struct Bmp {
    // Written as the header's first field, and also the length the info header is padded to before
    // the palette; 52 and 56 make room for three or four masks after the basic 40 bytes.
    int infoSize = 40;
    int width = 4, height = 2, bpp = 8, compression = 0;
    std::vector<int> palette;         // colour integers
    std::vector<std::uint32_t> masks; // after the first 40 bytes of the info header
    QByteArray pixels;

    // Fields go out in order: file header ("BM", total size, reserved, data offset), then width,
    // height, one plane, bpp, compression, data size, the two resolution fields, palette count and
    // a zero.
    QByteArray bytes() const {
        QByteArray info;
        put(info, infoSize, 4);
        put(info, width, 4), put(info, height, 4), put(info, 1, 2), put(info, bpp, 2), put(info, compression, 4);
        put(info, pixels.size(), 4), put(info, 2835, 4), put(info, 2835, 4);
        put(info, static_cast<int>(palette.size()), 4), put(info, 0, 4);
        // Three masks after the 40 basic bytes make exactly 52 bytes and four make 56, so no
        // padding follows in those cases.
        for (std::uint32_t m : masks) put(info, static_cast<int>(m), 4);
        while (info.size() < infoSize) info.append('\0');
        // Swaps the low and third bytes so a colour with red in its low byte is stored as blue,
        // green, red, 0; for example 0x00BBGGRR goes out as BB, GG, RR, 00.
        for (int c : palette) put(info, (c >> 16 & 0xFF) | (c & 0xFF00) | (c & 0xFF) << 16, 4);  // b, g, r, 0
        QByteArray file("BM");
        // info already includes the palette, so with the 40-byte header and three palette entries
        // the pixel data starts at 14 + 52 = 66.
        put(file, 14 + info.size() + pixels.size(), 4), put(file, 0, 4), put(file, 14 + info.size(), 4);
        return file + info + pixels;
    }
    // Appends the n low bytes of v, least significant first; for example put(d, 0x1234, 2) appends
    // 0x34 then 0x12. The unsigned cast keeps negative values from shifting in sign bits.
    static void put(QByteArray& d, int v, int n) {
        for (int i = 0; i < n; ++i) d.append(static_cast<char>(static_cast<unsigned>(v) >> (8 * i) & 0xFF));
    }
};

QByteArray codes(std::initializer_list<int> bytes) {
    QByteArray d;
    for (int b : bytes) d.append(static_cast<char>(b));
    return d;
}

// Short names for the colours used in the expected rows.
constexpr int kRed = BRIGHTRED, kBlue = BRIGHTBLUE, kGreen = BRIGHTGREEN;

class BmpFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::vector<std::string> warnings;
    void SetUp() override {
        // Answering WARN_CONTINUE lets loading go on without a real dialog, and the recorded texts
        // show exactly which warnings a load raised.
        test::setResponder([this](const test::BoxRequest& r) {
            warnings.push_back(r.text);
            return test::WARN_CONTINUE;
        });
    }
    // The responder's lambda holds this fixture, so it is removed before the fixture goes away.
    void TearDown() override { test::setResponder({}); }

    // Each call overwrites the same picture.bmp, the name refusal() builds into its expected
    // message. EXPECT rather than ASSERT lets a failed open still return a path.
    std::string write(const QByteArray& data) {
        std::string path = dir.filePath("picture.bmp").toStdString();
        QFile f(QString::fromStdString(path));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
    // The bitmap drawn at (0,0) into a pixmap of its size; a null image when it fails to load.
    QImage load(const Bmp& bmp) {
        // A zero handle means the loader refused the file, and the caller then gets a null image.
        int handle = loadBitmapFromFile(write(bmp.bytes()));
        if (!handle) return {};
        int pm = newPixmap(bmp.width, bmp.height);
        drawBitmap(pm, handle, 0, 0);
        return test::image(pm);
    }
    // The warnings of a file that fails with the reader's message.
    std::vector<std::string> refusal(const std::string& reader) {
        std::string name = dir.filePath("picture.bmp").toStdString();
        return {reader.substr(0, reader.find("%s")) + name + reader.substr(reader.find("%s") + 2),
                "LoadImage in loadBitmapFrom File failed."};
    }
    static std::vector<int> row(const QImage& image, int y) {
        std::vector<int> out;
        for (int x = 0; x < image.width(); ++x) out.push_back(pixel(image, x, y));
        return out;
    }
};

Bmp rle8(const QByteArray& stream) {
    Bmp b;
    // Compression 1 is 8-bit run-length with the default 4x2 size.
    b.compression = 1;
    b.palette = {BLACK, kRed, kBlue};
    b.pixels = stream;
    return b;
}

Bmp rle4(const QByteArray& stream) {
    Bmp b;
    // Compression 2 is 4-bit run-length on a single row of four pixels.
    b.compression = 2, b.bpp = 4, b.height = 1;
    b.palette = {BLACK, kRed, kBlue};
    b.pixels = stream;
    return b;
}

}  // namespace

TEST_F(BmpFiles, SoundRunLengthFilesLoad) {
    // Bottom row: two reds, two blues; top row given index by index; a move skips a pixel.
    QImage image = load(rle8(codes({2, 1, 2, 2, 0, 0, 0, 4, 2, 1, 2, 1, 0, 0, 0, 1})));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(row(image, 1), (std::vector<int>{kRed, kRed, kBlue, kBlue}));
    EXPECT_EQ(row(image, 0), (std::vector<int>{kBlue, kRed, kBlue, kRed}));
    // 1,2 puts blue at x=0; the move 0,2,2,0 jumps two columns to x=3, where 1,1 puts red; the
    // next line is four reds.
    image = load(rle8(codes({1, 2, 0, 2, 2, 0, 1, 1, 0, 0, 4, 1, 0, 1})));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(pixel(image, 0, 1), kBlue);
    EXPECT_EQ(pixel(image, 3, 1), kRed);
    EXPECT_EQ(row(image, 0), (std::vector<int>{kRed, kRed, kRed, kRed}));
    // A 4-bit run alternates the high and low nibbles, so 3 with 0x12 gives indices 1,2,1: red,
    // blue, red.
    image = load(rle4(codes({3, 0x12, 0, 0, 0, 1})));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(row(image, 0)[0], kRed);
    EXPECT_EQ(row(image, 0)[1], kBlue);
    EXPECT_EQ(row(image, 0)[2], kRed);
    // An absolute run of four nibbles from 0x21 0x12 reads 2,1,1,2; two bytes is an even length,
    // so no padding byte follows.
    image = load(rle4(codes({0, 4, 0x21, 0x12, 0, 1})));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(row(image, 0), (std::vector<int>{kBlue, kRed, kRed, kBlue}));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(BmpFiles, CorruptOrCutRunLengthStreamsAreRefused) {
    const char* corrupt = "Bitmap '%s' is corrupt, in ReadDIB";
    const char* early = "Early EOF in '%s', in ReadDIB";
    // Early EOF cases run out of bytes before a code is complete or before the end-of-bitmap code;
    // corrupt cases would write outside the 4x2 or 4x1 area, for example a move up two rows from
    // the bottom of a two-row image.
    struct Case { const char* what; Bmp bmp; const char* reader; } cases[] = {
        {"no end-of-bitmap code", rle8(codes({4, 1, 0, 0, 4, 2, 0, 0})), early},
        {"stream ends inside a row", rle8(codes({2, 1})), early},
        {"empty stream", rle8(codes({})), early},
        {"run past the row", rle8(codes({5, 1, 0, 0, 4, 2, 0, 1})), corrupt},
        {"second run past the row", rle8(codes({3, 1, 2, 2, 0, 1})), corrupt},
        {"absolute run past the row", rle8(codes({0, 5, 1, 1, 1, 1, 1, 0, 0, 1})), corrupt},
        {"move past the right edge", rle8(codes({0, 2, 5, 0, 0, 1})), corrupt},
        {"move past the top", rle8(codes({0, 2, 0, 2, 0, 1})), corrupt},
        {"pixels after the last row", rle8(codes({4, 1, 0, 0, 4, 2, 0, 0, 1, 1, 0, 1})), corrupt},
        {"line end after the last row", rle8(codes({4, 1, 0, 0, 4, 2, 0, 0, 0, 0, 0, 1})), corrupt},
        {"absolute run cut short", rle8(codes({0, 4, 1, 2})), early},
        {"absolute run without its padding", rle8(codes({0, 3, 1, 2, 1})), early},
        {"move cut short", rle8(codes({0, 2, 1})), early},
        {"four-bit run past the row", rle4(codes({5, 0x12, 0, 1})), corrupt},
        {"four-bit absolute run past the row", rle4(codes({0, 6, 0x12, 0x12, 0x12, 0, 0, 1})), corrupt},
        {"four-bit absolute run cut short", rle4(codes({0, 4, 0x12})), early},
        {"four-bit stream without its end", rle4(codes({4, 0x12, 0, 0})), early},
    };
    for (const Case& c : cases) {
        // Cleared for each case so the comparison sees only the warnings of this load.
        warnings.clear();
        EXPECT_TRUE(load(c.bmp).isNull()) << c.what;
        EXPECT_EQ(warnings, refusal(c.reader)) << c.what;
    }
}

// The same 2x2 24-bit data must give the same colours under 40-, 52- and 56-byte headers, since
// with compression 0 the masks must not change the result.
TEST_F(BmpFiles, TheLongerInfoHeadersWithColourMasksLoad) {
    Bmp b;
    b.width = 2, b.height = 2, b.bpp = 24;
    // Rows bottom-up, three bytes a pixel (blue, green, red), padded to four bytes.
    b.pixels = codes({0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 0});
    for (int size : {40, 52, 56}) {
        b.infoSize = size;
        b.masks = size == 40 ? std::vector<std::uint32_t>{} : std::vector<std::uint32_t>{0xFF0000, 0xFF00, 0xFF};
        if (size == 56) b.masks.push_back(0);
        QImage image = load(b);
        ASSERT_FALSE(image.isNull()) << size;
        EXPECT_EQ(row(image, 1), (std::vector<int>{kRed, kGreen})) << size;
        EXPECT_EQ(row(image, 0), (std::vector<int>{kBlue, YELLOW})) << size;
    }
    EXPECT_TRUE(warnings.empty());
}

// The indexed case checks that the palette is read after the padded 52-byte header: index 1 is red
// and index 0 green.
TEST_F(BmpFiles, TheLongerInfoHeadersKeepPalettesAndBitFields) {
    Bmp indexed;
    indexed.width = 2, indexed.height = 1, indexed.bpp = 8, indexed.infoSize = 52;
    indexed.masks = {0, 0, 0};
    indexed.palette = {kGreen, kRed};
    indexed.pixels = codes({1, 0, 0, 0});
    QImage image = load(indexed);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(row(image, 0), (std::vector<int>{kRed, kGreen}));

    Bmp fields;
    // Compression 3 takes colours through the masks. Traced: the first pixel's value is 0xFF,
    // which lands in the red mask, and the second's is 0xFF0000, which lands in the blue mask. A
    // loader that ignored the masks and read blue, green, red would swap the two colours.
    fields.width = 2, fields.height = 1, fields.bpp = 32, fields.compression = 3, fields.infoSize = 56;
    fields.masks = {0xFF, 0xFF00, 0xFF0000, 0};  // red in the low byte
    fields.pixels = codes({255, 0, 0, 0, 0, 0, 255, 0});
    image = load(fields);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(row(image, 0), (std::vector<int>{kRed, kBlue}));
    EXPECT_TRUE(warnings.empty());
}
