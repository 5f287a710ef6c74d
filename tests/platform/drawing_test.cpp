/*
 * Checks pixmap drawing by reading pixels back from test::image. picture renders an image as rows
 * of '#' for the given colour and '.' for anything else, and pixelsOf lists the matching pixels as
 * "x,y" strings. New pixmaps start black, and colours are integers with red in the low byte. The
 * tests cover polygon fill and outline, coordinate truncation, degenerate and far-out shapes, pen
 * width, lines, clipped copies at the integer limits, and unknown or empty handles.
 */
#include <gtest/gtest.h>

#include <climits>

#include <cmath>
#include <limits>

#include "helpers.h"

using namespace wk;
using wk::test::image;

namespace {
// Draws on a fresh black pixmap, 7x5 by default, with a bright red pen and returns the picture of
// its red pixels.
std::string polygonPicture(bool filled, std::vector<double> flat, int w = 7, int h = 5) {
    int pm = newPixmap(w, h);
    setPenColor(pm, BRIGHTRED);
    drawPolygon(pm, filled, flat);
    return picture(image(pm), BRIGHTRED);
}
}  // namespace

TEST(Pixmaps, StartBlackAndFillOnlyOnWindowBackColor) {
    int pm = newPixmap(4, 3);
    // 4x3 = 12 pixels; setBackColor does not repaint, but setWindowBackColor fills the whole
    // pixmap.
    EXPECT_EQ(pixelsOf(image(pm), BLACK).size(), 12u);
    setBackColor(pm, YELLOW);
    EXPECT_EQ(pixelsOf(image(pm), BLACK).size(), 12u);
    setWindowBackColor(pm, MAGENTA);
    EXPECT_EQ(pixelsOf(image(pm), MAGENTA).size(), 12u);
    setPixel(pm, 1, 1, BLACK);
    // The same colour set again still refills, covering the black pixel written just before.
    setWindowBackColor(pm, MAGENTA);  // again, with the colour unchanged
    EXPECT_EQ(pixelsOf(image(pm), MAGENTA).size(), 12u);
}

TEST(Pixmaps, ColourBytesAreRedGreenBlueFromTheLowEnd) {
    int pm = newPixmap(2, 1);
    setPixel(pm, 0, 0, BROWN);
    // BROWN comes out as qRgb(176, 112, 0), and fromRgb turns blue 102 back into 0x660000, with
    // blue in the third byte.
    EXPECT_EQ(image(pm).pixel(0, 0), qRgb(176, 112, 0));
    EXPECT_EQ(getPixel(pm, 0, 0), BROWN);
    EXPECT_EQ(test::toRgb(PINK), qRgb(255, 176, 176));
    EXPECT_EQ(test::fromRgb(qRgb(0, 0, 102)), 0x660000);
}

TEST(Pixmaps, PixelsOutsideReadZeroAndIgnoreWrites) {
    int pm = newPixmap(3, 2);
    setWindowBackColor(pm, WHITE);
    // Each point lies just off one edge, or far off both; reads give 0 and writes are dropped, so
    // all 6 pixels stay white.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {1 << 30, 1 << 30}}) {
        EXPECT_EQ(getPixel(pm, x, y), 0);
        setPixel(pm, x, y, RED);
    }
    EXPECT_EQ(pixelsOf(image(pm), WHITE).size(), 6u);
    // An unknown handle reads 0, and a write to it changes nothing.
    EXPECT_EQ(getPixel(9999, 0, 0), 0);
    setPixel(9999, 0, 0, RED);
}

TEST(Polygons, FilledIsOutlinePlusInsideInThePenColour) {
    // The corners (1,1) and (4,3) are both drawn, so the filled rectangle covers columns 1 to 4
    // and rows 1 to 3.
    EXPECT_EQ(polygonPicture(true, {1, 1, 4, 1, 4, 3, 1, 3}),
              ".......\n"
              ".####..\n"
              ".####..\n"
              ".####..\n"
              ".......\n");
    EXPECT_EQ(polygonPicture(false, {1, 1, 4, 1, 4, 3, 1, 3}),
              ".......\n"
              ".####..\n"
              ".#..#..\n"
              ".####..\n"
              ".......\n");
}

TEST(Polygons, CoordinatesAreCutTowardZero) {
    // Every coordinate truncates to the same whole numbers as the plain rectangle, for example
    // 4.999 to 4 and 3.99 to 3.
    EXPECT_EQ(polygonPicture(true, {1.9, 1.99, 4.999, 1.2, 4.7, 3.99, 1.5, 3.2}),
              polygonPicture(true, {1, 1, 4, 1, 4, 3, 1, 3}));
    // -0.5 cuts to column 0 (floor would give -1, outside the pixmap)
    EXPECT_EQ(polygonPicture(false, {-0.5, 0.5, -0.5, 2.7, -0.5, 0.5}, 3, 4),
              "#..\n"
              "#..\n"
              "#..\n"
              "...\n");
}

TEST(Polygons, WithoutAreaShowAsLines) {
    // there and back
    EXPECT_EQ(polygonPicture(true, {1, 1, 5, 1, 1, 1}),
              ".......\n"
              ".#####.\n"
              ".......\n"
              ".......\n"
              ".......\n");
    // a rectangle thinner than a pixel
    EXPECT_EQ(polygonPicture(true, {1, 2.1, 5, 2.1, 5, 2.9, 1, 2.9}),
              ".......\n"
              ".......\n"
              ".#####.\n"
              ".......\n"
              ".......\n");
    // A single point draws the same as the same point given three times.
    EXPECT_EQ(polygonPicture(true, {3, 2}), polygonPicture(true, {3, 2, 3, 2, 3, 2}));
    EXPECT_EQ(pixelsOf(image([] {
                  int pm = newPixmap(4, 4);
                  setPenColor(pm, BRIGHTRED);
                  drawPolygon(pm, true, std::vector<double>{2, 1});
                  return pm;
              }()),
                       BRIGHTRED),
              std::vector<std::string>{"2,1"});
}

TEST(Polygons, TakeFlatListsAndPointPairs) {
    int a = newPixmap(7, 5), b = newPixmap(7, 5);
    setPenColor(a, YELLOW);
    setPenColor(b, YELLOW);
    // A flat list of numbers and a list of point pairs give the same picture.
    drawPolygon(a, true, L(1, 1, 4, 1, 4, 3));
    drawPolygon(b, true, L(L(1, 1), L(4, 1), L(4, 3)));
    EXPECT_EQ(picture(image(a), YELLOW), picture(image(b), YELLOW));
    EXPECT_FALSE(pixelsOf(image(a), YELLOW).empty());
}

TEST(Polygons, FarOutsideTheRasterStillCoverThePixmapExactly) {
    const double big = 1e12;
    // A shape far larger than the pixmap fills it exactly, and one with a huge right edge fills to
    // its last column; a NaN coordinate draws nothing.
    EXPECT_EQ(polygonPicture(true, {-big, -big, big, -big, big, big, -big, big}, 3, 2), "###\n###\n");
    EXPECT_EQ(polygonPicture(true, {1, 1, big, 1, big, 3, 1, 3}, 4, 5), "....\n.###\n.###\n.###\n....\n");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(polygonPicture(true, {nan, 0, big, nan, 1, 1}, 2, 2), "..\n..\n");
}

TEST(Polygons, OutlineStaysOnePixelWithAWidePen) {
    int pm = newPixmap(7, 5);
    setPenColor(pm, GREEN);
    setPenWidth(pm, 3);
    drawPolygon(pm, false, std::vector<double>{1, 1, 4, 1, 4, 3, 1, 3});
    // The outline stays one pixel thick though the pen width is 3.
    EXPECT_EQ(picture(image(pm), GREEN), ".......\n.####..\n.#..#..\n.####..\n.......\n");
}

TEST(Lines, DrawLinesSetsThePenAndDrawsThinWhateverTheWidth) {
    int pm = newPixmap(6, 5);
    setPenWidth(pm, 3);
    // drawLines sets the pen colour and draws one pixel thick whatever the width.
    drawLines(pm, BRIGHTBLUE, 0, 2, 5, 2);
    EXPECT_EQ(picture(image(pm), BRIGHTBLUE), "......\n......\n######\n......\n......\n");
    drawPolygon(pm, false, std::vector<double>{0, 0, 0, 0});
    EXPECT_EQ(getPixel(pm, 0, 0), BRIGHTBLUE);  // the pen kept the colour
    drawLine(pm, 2, 0, 2, 4);                    // and the width 3
    // drawLine does use width 3: the vertical line at x=2 also covers columns 1 and 3.
    EXPECT_EQ(getPixel(pm, 1, 1), BRIGHTBLUE);
    EXPECT_EQ(getPixel(pm, 3, 1), BRIGHTBLUE);
}

TEST(Lines, AWidePenDrawsEvenlyAboutThePixelsWithRoundEnds) {
    int pm = newPixmap(9, 5);
    setPenColor(pm, WHITE);
    setPenWidth(pm, 3);
    drawLine(pm, 2, 2, 6, 2);
    // Width 3 from (2,2) to (6,2) covers rows 1 to 3 and columns 1 to 7, one pixel past each end.
    EXPECT_EQ(picture(image(pm), WHITE), ".........\n.#######.\n.#######.\n.#######.\n.........\n");
    // on a slant the ends are round: a square end would reach (1,0) and (0,1), (6,5) and (7,4)
    int slant = newPixmap(8, 7);
    setPenColor(slant, WHITE);
    setPenWidth(slant, 3);
    drawLine(slant, 5, 4, 2, 1);
    EXPECT_EQ(picture(image(slant), WHITE),
              ".###....\n.####...\n.#####..\n..#####.\n...####.\n....###.\n........\n");
}

TEST(Lines, FarEndsAreClippedNotWrapped) {
    int pm = newPixmap(5, 3);
    setPenColor(pm, WHITE);
    // Endpoints near the int limits are clipped to the pixmap and fill the whole row 1, without
    // wrapping around.
    drawLine(pm, -2000000000, 1, 2000000000, 1);
    EXPECT_EQ(picture(image(pm), WHITE), ".....\n#####\n.....\n");
}

TEST(Copies, CopyBltClipsToTheDestination) {
    int src = newPixmap(3, 3), dst = newPixmap(5, 4);
    setWindowBackColor(src, RED);
    // At (3,2) only columns 3-4 and rows 2-3 fit (4 pixels), and at (-2,-2) only (0,0), which
    // makes the 5 red pixels counted below.
    copyBlt(dst, 3, 2, src);
    copyBlt(dst, -2, -2, src);
    EXPECT_EQ(picture(image(dst), RED), "#....\n.....\n...##\n...##\n");
    copyBlt(dst, 100, 0, src);
    copyBlt(dst, 0, -100, src);
    EXPECT_EQ(pixelsOf(image(dst), RED).size(), 5u);
}

TEST(Copies, CopiesAtTheFarEndsOfTheIntegersClipToNothing) {
    int src = newPixmap(3, 3), dst = newPixmap(5, 4);
    setWindowBackColor(src, RED);
    copyBlt(dst, INT_MIN, 0, src);
    copyBlt(dst, 0, INT_MIN, src);
    copyBlt(dst, INT_MAX, INT_MAX, src);
    stretchBlt(dst, INT_MAX, 0, 3, 3, src, -5, 0, 3, 3, SRCCOPY);
    stretchBlt(dst, 0, 0, 3, 3, src, INT_MIN, INT_MAX, 3, 3, SRCCOPY);
    // INT_MAX - 1 plus a width of 6 passes the int range; the copy must still land nowhere.
    stretchBlt(dst, INT_MAX - 1, 0, 6, 6, src, 0, 0, 3, 3, SRCCOPY);
    EXPECT_TRUE(pixelsOf(image(dst), RED).empty());
}

TEST(Copies, CopyBltOfAPixmapOntoItselfShifts) {
    int pm = newPixmap(4, 1);
    for (int x = 0; x < 4; ++x) setPixel(pm, x, 0, x + 1);
    // The three values after the shift are 1, 1, 3; the 3 at x=3 shows the copy reads the original
    // pixels rather than ones it has just overwritten.
    copyBlt(pm, 1, 0, pm);
    EXPECT_EQ(getPixel(pm, 0, 0), 1);
    EXPECT_EQ(getPixel(pm, 1, 0), 1);
    EXPECT_EQ(getPixel(pm, 3, 0), 3);
}

TEST(Copies, StretchBltOfEqualSizesCopiesTheRectangleClipped) {
    int src = newPixmap(6, 4), dst = newPixmap(5, 4);
    // Each source pixel holds 10x + y + 1, so (4,1) is 42 and (5,2) is 53.
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 4; ++y) setPixel(src, x, y, 10 * x + y + 1);
    // source columns 4..7 of which only 4 and 5 exist; destination from column 3 on
    stretchBlt(dst, 3, 1, 4, 2, src, 4, 1, 4, 2, SRCCOPY);
    EXPECT_EQ(getPixel(dst, 3, 1), 42);
    EXPECT_EQ(getPixel(dst, 4, 2), 53);
    EXPECT_EQ(getPixel(dst, 2, 1), BLACK);
    // Row 3 lies below the two copied rows and stays black.
    EXPECT_EQ(getPixel(dst, 3, 3), BLACK);
    // a destination left of the pixmap loses the source's first columns
    stretchBlt(dst, -1, 0, 2, 1, src, 0, 0, 2, 1, SRCCOPY);
    // Destination column -1 is clipped away, so column 0 receives source column 1, which is 10 + 0
    // + 1 = 11.
    EXPECT_EQ(getPixel(dst, 0, 0), 11);
}

TEST(Copies, UnknownAndEmptyObjectsAreLeftAlone) {
    int empty = newPixmap(0, 0), pm = newPixmap(2, 2);
    copyBlt(pm, 0, 0, empty);
    copyBlt(empty, 0, 0, pm);
    copyBlt(pm, 0, 0, 12345);
    stretchBlt(12345, 0, 0, 1, 1, pm, 0, 0, 1, 1, SRCCOPY);
    drawPolygon(empty, true, std::vector<double>{0, 0, 1, 1, 0, 1});
    drawLine(empty, 0, 0, 1, 1);
    // Copies and drawing involving the empty pixmap or the unknown handle change nothing, so all 4
    // pixels of pm stay black.
    EXPECT_EQ(pixelsOf(image(pm), BLACK).size(), 4u);
    EXPECT_TRUE(image(12345).isNull());
}
