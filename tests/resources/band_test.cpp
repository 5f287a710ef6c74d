#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include <cmath>
#include <cstdlib>

#include "committed.h"
#include "library/polypic/pixdraw.h"
#include "platform/testing.h"
#include "platform/winkit.h"
#include "tools/picture_drawing.h"
#include "tools/resources/band.h"

namespace {

QImage loadedByTheToolkit() {
    const int handle = wk::loadBitmapFromFile("Resources\\Brennock.bmp");
    if (!handle) return {};
    const int pixmap = wk::createEx(wk::PIXMAP, "", 0, 0, 0, 1680, 465, 0, 0);
    wk::drawBitmap(pixmap, handle, 0, 0);
    return wk::test::image(pixmap).convertToFormat(QImage::Format_RGB32);
}

QImage band() { return QImage(committedPath("Brennock.bmp")).convertToFormat(QImage::Format_RGB32); }

// Mean of the channel differences between two columns.
double columnDifference(const QImage& im, int a, int b) {
    double sum = 0;
    for (int y = 0; y < im.height(); ++y) {
        const QRgb p = im.pixel(a, y), q = im.pixel(b, y);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    return sum / (3.0 * im.height());
}

double luminance(QRgb p) { return 0.3 * qRed(p) + 0.59 * qGreen(p) + 0.11 * qBlue(p); }

}  // namespace

TEST(BandFile, IsAnUncompressedBottomUp24BitBitmapOfTheBandsSize) {
    const QByteArray d = committed("Brennock.bmp");
    ASSERT_GE(d.size(), 54);
    EXPECT_EQ(d.left(2), "BM");
    EXPECT_EQ(u32At(d, 2), static_cast<std::uint32_t>(d.size()));
    EXPECT_EQ(u32At(d, 10), 54u);  // pixels follow the headers
    EXPECT_EQ(u32At(d, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(u32At(d, 18), 1680u);
    EXPECT_EQ(u32At(d, 22), 465u);  // positive: bottom-up
    EXPECT_EQ(u16At(d, 26), 1u);
    EXPECT_EQ(u16At(d, 28), 24u);
    EXPECT_EQ(u32At(d, 30), 0u);  // BI_RGB
    EXPECT_EQ(d.size(), 54 + 1680 * 3 * 465);
}

TEST(BandFile, TheToolkitAndQtReadTheSamePicture) {
    ASSERT_EQ(chdir(RESOURCES_DIR "/.."), 0);
    const QImage ours = loadedByTheToolkit();
    const QImage qt = band();
    ASSERT_EQ(ours.size(), QSize(1680, 465));
    ASSERT_EQ(qt.size(), QSize(1680, 465));
    EXPECT_TRUE(ours == qt);
    EXPECT_TRUE(qt == resources::bandImage().convertToFormat(QImage::Format_RGB32));
}

TEST(BandFile, RepeatsEvery1679ColumnsWithoutAVisibleSeam) {
    const QImage im = band();
    ASSERT_FALSE(im.isNull());
    for (int y = 0; y < im.height(); ++y) ASSERT_EQ(im.pixel(1679, y), im.pixel(0, y)) << "row " << y;
    // The scroller joins column 1678 to column 0: no larger a step than between neighbours elsewhere.
    double total = 0;
    for (int x = 0; x + 1 < 1679; ++x) total += columnDifference(im, x, x + 1);
    const double mean = total / 1678, seam = columnDifference(im, 1678, 0);
    EXPECT_LE(seam, mean);
}

TEST(BandFile, IsAPictureNotAFlatFill) {
    const QImage im = band();
    ASSERT_FALSE(im.isNull());
    // Blue sky at the top, grey stone at the bottom; many distinct colours.
    const QRgb sky = im.pixel(40, 5), street = im.pixel(40, 455);
    EXPECT_GT(qBlue(sky), qRed(sky) + 40);
    EXPECT_LT(std::abs(qBlue(street) - qRed(street)), 25);
    QSet<QRgb> colours;
    for (int y = 0; y < im.height(); y += 3)
        for (int x = 0; x < 1679; x += 3) colours.insert(im.pixel(x, y));
    EXPECT_GT(colours.size(), 2000);
}

// The trams stand on the near rail: draw a tram as the tram program does (world window
// {{0,0},{100,200}} in a 794 x 450 view, the band copied in at (1, 1) and drawn into the band
// pixmap at (1, 1)), and the band row that holds the wheels' lowest edge is the top of the
// polished rail head.
TEST(BandFile, TheNearRailRunsUnderTheTramsWheels) {
    const int pixmap = wk::createEx(wk::PIXMAP, "", 0, 0, 0, 794, 450, 0, 0);
    const int white = 0xffffff;
    InitializePixDraw(pixmap, white, 0, L(1, 1), L(L(1, 1), L(794, 450)), L(L(0, 0), L(100, 200)));
    ClearPixmap();
    tools::drawPicture(tools::programPictures().tram1, 50, tools::kTramY);
    const QImage frame = wk::test::image(pixmap);
    int lowest = -1;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if ((frame.pixel(x, y) & 0xffffff) != 0xffffffu) lowest = y;
    ASSERT_GT(lowest, 400);
    const int railRow = lowest - 2;  // drawing row r shows band row r - 2
    EXPECT_EQ(railRow, static_cast<int>(resources::kNearRail));

    const QImage im = band();
    double head = 0, above = 0;
    for (int x = 0; x < 1679; ++x) {
        head += luminance(im.pixel(x, railRow));
        above += luminance(im.pixel(x, railRow - 3));
    }
    EXPECT_GT(head / 1679, above / 1679 + 30);
}
