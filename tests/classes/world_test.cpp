/*
 * Tests of the World class. Each case starts the class library, makes a 200 x 150 window with a 30
 * x 20 drawing pixmap in it, builds a World object over them with New, then drives it through
 * MethodFunc and MethodProc and compares pixels. SetWorld returns a triple of drawing pixmap,
 * background pixmap and band pixmap (0 without a band), which WorldBound() also reports.
 * ClearWorld redraws the drawing pixmap from the background, and VisualizeWorld copies the drawing
 * pixmap into the window at PixPosn. Bitmap files are written in code(x, y) colours, so each shown
 * pixel names the place it came from.
 */
#include <QImage>
#include <QTemporaryDir>

#include "class_test.h"
#include "library/types/libstate.h"
#include "platform/testing.h"
#include "tram/classes/startup.h"
#include "tram/classes/world.h"

namespace {
using testsupport::fatalText;

// A colour per bitmap pixel, so that every copy can be traced to its source.
int code(int x, int y) { return (x & 255) + 256 * ((y & 255) + 1) + 65536 * 77; }

// Reads a window's or pixmap's colour; ids are the ones wk::createEx or SetWorld returned.
int pixel(int id, int x, int y) { return wk::getPixel(id, x, y); }

// Every case gets a fresh window, drawing pixmap and temporary directory for its bitmap files.
class WorldClass : public testsupport::ClassTest {
protected:
    // The directory and the bitmaps in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
    // Both ids stay 0 until SetUp creates them.
    int window = 0, drawing = 0;
    static constexpr int kWidth = 30, kHeight = 20;  // the world's pixmaps

    // The base set-up runs first, and the class library must be started before New("World", ...)
    // can find the class.
    void SetUp() override {
        ClassTest::SetUp();
        StartClassLibrary();
        window = wk::createEx(wk::WINDOW, "World", 0, 0, 0, 200, 150, 0, 0);
        // The drawing pixmap is a child of the window and has the same size as the PixSize that
        // world() gives.
        drawing = wk::createEx(wk::PIXMAP, "", window, 0, 0, kWidth, kHeight, 0, 0);
    }

    // A bitmap file of w x h whose pixel (x, y) holds code(x, y).
    Value bitmap(const char* name, int w, int h) {
        // RGB32 keeps each colour as written, with no palette in between.
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.setPixel(x, y, wk::test::toRgb(code(x, y)));
        QString path = dir.filePath(name);
        // EXPECT rather than ASSERT, because the helper still has to return the path.
        EXPECT_TRUE(image.save(path, "BMP"));
        return Value(path.toStdString());
    }

    // A world of the test's window and drawing pixmap, shown at (5,7), with the extra properties.
    int world(Value extra = L()) {
        // View spans (1,1) to (30,20), an extent of 29 x 19 pixels, over a world window 3 wide and
        // 2 high; the scale factors checked later come from this.
        Value initial = L(L("DrawPix", drawing), L("Parent", window), L("PixSize", L(kWidth, kHeight)),
                          L("PixPosn", L(5, 7)), L("View", L(L(1, 1), L(kWidth, kHeight))),
                          L("Win", L(L(0, 0), L(3, 2))));
        // The extra pairs follow the defaults in the initial list.
        for (const Value& pair : extra) initial.push_back(pair);
        return New("World", initial);
    }
    // SetWorld given an empty argument list returns 0, so every method call passes a one-element
    // list.
    static Value call(int w, const char* method) { return MethodFunc(w, method, L("")); }

    // The drawing pixmap shows the background moved by (1,1), and the window the drawing
    // pixmap at (5,7).
    void expectShown(int background) {
        // Row 0 and column 0 are skipped because the background lands at (1,1). For example,
        // drawing (1,1) must equal background (0,0), and window (6,8) must equal drawing (1,1).
        for (int y = 1; y < kHeight; ++y)
            for (int x = 1; x < kWidth; ++x) {
                ASSERT_EQ(pixel(drawing, x, y), pixel(background, x - 1, y - 1)) << x << "," << y;
                ASSERT_EQ(pixel(window, x + 5, y + 7), pixel(drawing, x, y)) << x << "," << y;
            }
    }
};
}  // namespace

TEST_F(WorldClass, ObjectsHoldTheClassDefaultsBehindGetAndSet) {
    int w = New("World", L());
    EXPECT_EQ(namesOf(lib().ObjectList.at(0)),
              L("Get", "Set", "DrawPix", "Parent", "PixSize", "PixPosn", "BgSpec", "View", "Win", "SetWorld",
                "DelWorld", "VisualizeWorld", "ClearWorld", "ScrollFlag", "ScrollSpec", "ScrollSize", "ScrollStep",
                "Horizontal"));
    // The object's values follow the order of the names above.
    Value v = valuesOf(w);
    // Slots 2 to 8 hold the defaults for DrawPix through Win: no pixmaps, a 14 x 14 size at (1,1),
    // a white background, and matching view and world windows.
    EXPECT_EQ(v.slice(2, 9), L(0, 0, L(14, 14), L(1, 1), wk::WHITE, L(L(1, 1), L(14, 14)), L(L(1, 1), L(14, 14))));
    // Slots 9 to 12 hold the ids of the routines that start-up registers by name.
    EXPECT_EQ(v.slice(9, 13), L(wk::routineId("NewWorldBound"), wk::routineId("DelBound"),
                                wk::routineId("VisualiseBound"), wk::routineId("ClearBound")));
    // The scroll defaults: no band, a "*.bmp" pattern, a 10 x 10 size, step 1 and Horizontal 1.
    EXPECT_EQ(v.slice(13, 18), L(0, "*.bmp", L(10, 10), 1, 1));
    // Before any SetWorld, the shared triple is all zeros.
    EXPECT_EQ(WorldBound(), L(0, 0, 0));
    EXPECT_EQ(errors(), "");
}

TEST_F(WorldClass, SetWorldWithAColourBuildsAndShowsTheBackground) {
    int w = world(L(L("BgSpec", wk::BRIGHTGREEN)));
    Value bound = call(w, "SetWorld");
    ASSERT_EQ(bound.size(), 3u);
    int background = cutInt(bound[1]);
    // The third slot is 0 because ScrollFlag was never set.
    EXPECT_EQ(bound, L(drawing, background, 0));
    EXPECT_EQ(WorldBound(), bound);
    EXPECT_EQ(wk::test::image(background).size(), QSize(kWidth, kHeight));
    EXPECT_EQ(pixel(background, 0, 0), wk::BRIGHTGREEN);
    EXPECT_EQ(pixel(background, kWidth - 1, kHeight - 1), wk::BRIGHTGREEN);
    EXPECT_EQ(pixel(drawing, 0, 0), 0);  // the background lands at (1,1)
    expectShown(background);
    // SetWorld also nominates the drawing pixmap, with a white back colour whatever BgSpec is.
    EXPECT_EQ(Lib().NominatedPixmap, drawing);
    EXPECT_EQ(Lib().PixmapBackColor, wk::WHITE);
    EXPECT_EQ(Lib().PixmapPosition, L(5, 7));
    // x is 29 pixels over 3 world units, 9.667; y is 19 over 2, 9.5.
    EXPECT_NEAR(Lib().ScaleFactors.x(), 29.0 / 3, 1e-9);  // viewport extent / world extent
    EXPECT_NEAR(Lib().ScaleFactors.y(), 9.5, 1e-9);
    EXPECT_EQ(errors(), "");
}

TEST_F(WorldClass, SetWorldWithABitmapDrawsItAtOneOne) {
    int w = world(L(L("BgSpec", bitmap("bg.bmp", 12, 9))));
    int background = cutInt(call(w, "SetWorld")[1]);
    // Bitmap (0,0) is drawn at background (1,1) and bitmap (11,8) at (12,9). Pixels outside that
    // 12 x 9 area stay black.
    EXPECT_EQ(pixel(background, 1, 1), code(0, 0));
    EXPECT_EQ(pixel(background, 12, 9), code(11, 8));
    EXPECT_EQ(pixel(background, 13, 9), 0);
    EXPECT_EQ(pixel(background, 0, 0), 0);
    expectShown(background);
}

TEST_F(WorldClass, ClearWorldErasesTheFrameAndVisualizeWorldShowsIt) {
    int w = world(L(L("BgSpec", wk::BRIGHTRED)));
    int background = cutInt(call(w, "SetWorld")[1]);
    // Drawing pixel (3,4) shows at window (3+5, 4+7) = (8,11).
    wk::setPixel(drawing, 3, 4, wk::BLUE);
    MethodProc(w, "VisualizeWorld", L(""));
    EXPECT_EQ(pixel(window, 8, 11), wk::BLUE);
    MethodProc(w, "ClearWorld", L(""));
    // ClearWorld restores the drawing pixmap from the red background.
    EXPECT_EQ(pixel(drawing, 3, 4), wk::BRIGHTRED);
    EXPECT_EQ(pixel(window, 8, 11), wk::BLUE);  // shown only by the next VisualizeWorld
    MethodProc(w, "VisualizeWorld", L(""));
    expectShown(background);
    EXPECT_EQ(errors(), "");
}

TEST_F(WorldClass, VisualizeWorldReadsTheObjectsCurrentPlace) {
    int w = world(L(L("BgSpec", wk::BRIGHTRED)));
    call(w, "SetWorld");
    // VisualizeWorld reads PixPosn when it is called, so drawing (1,1) lands at window (101,101).
    MethodProc(w, "Set", L("PixPosn", L(100, 100)));
    MethodProc(w, "VisualizeWorld", L(""));
    EXPECT_EQ(pixel(window, 101, 101), wk::BRIGHTRED);
}

TEST_F(WorldClass, AScrollingWorldShowsTheBandOneStepOn) {
    // Band 40 x 20 (the bitmap 39 x 19 at (1,1)); background view columns 1..29.
    int w = world(L(L("BgSpec", wk::BRIGHTRED), L("ScrollFlag", 1), L("ScrollSpec", bitmap("band.bmp", 39, 19)),
                    L("ScrollSize", L(40, 20))));
    Value bound = call(w, "SetWorld");
    int background = cutInt(bound[1]), band = cutInt(bound[2]);
    ASSERT_NE(band, 0);
    EXPECT_EQ(wk::test::image(band).size(), QSize(40, 20));
    // SetWorld leaves the band at position 2.
    EXPECT_EQ(Lib().ScrollPosition, 2);
    // Position p shows source column 1 + ((p + c - 2) mod 39) in view column c, and source
    // column s holds bitmap column s - 1.
    auto expectPosition = [&](int p) {
        // At position 2, column 1 shows bitmap column (2+1-2) mod 39 = 1, and row 5 shows bitmap
        // row 4.
        for (int c = 1; c < kWidth; ++c)
            ASSERT_EQ(pixel(background, c, 5), code((p + c - 2) % 39, 4)) << "position " << p << " column " << c;
    };
    expectPosition(2);
    expectShown(background);
    EXPECT_EQ(Lib().NominatedPixmap, drawing);  // not the scroller's view
    EXPECT_EQ(Lib().PixmapBackColor, wk::WHITE);

    // Each ClearWorld moves the position by ScrollStep, here from 2 to 3; with step -2 the next
    // one goes from 3 to 1.
    MethodProc(w, "ClearWorld", L(""));
    expectPosition(3);
    MethodProc(w, "Set", L("ScrollStep", -2));
    MethodProc(w, "ClearWorld", L(""));
    expectPosition(1);
    MethodProc(w, "VisualizeWorld", L(""));
    expectShown(background);
    EXPECT_EQ(errors(), "");
}

// With Horizontal 2, the background stays the plain BgSpec colour and the position stays at 1.
// ClearWorld still overwrites the blue pixel from that background.
TEST_F(WorldClass, ADirectionOtherThanColumnsOrRowsNeverRedrawsTheBackground) {
    int w = world(L(L("BgSpec", wk::BRIGHTRED), L("ScrollFlag", 1), L("ScrollSpec", bitmap("band.bmp", 39, 19)),
                    L("ScrollSize", L(40, 20)), L("Horizontal", 2)));
    int background = cutInt(call(w, "SetWorld")[1]);
    EXPECT_EQ(pixel(background, 3, 3), wk::BRIGHTRED);
    wk::setPixel(drawing, 3, 3, wk::BLUE);
    MethodProc(w, "ClearWorld", L(""));
    EXPECT_EQ(pixel(background, 3, 3), wk::BRIGHTRED);
    EXPECT_EQ(pixel(drawing, 3, 3), wk::BRIGHTRED);
    EXPECT_EQ(Lib().ScrollPosition, 1);
}

TEST_F(WorldClass, AWorldWithoutABandNeverReadsItsScrollSettings) {
    int w = world(L(L("BgSpec", wk::BRIGHTRED)));
    // An empty ScrollSize could not be used if it were read; without ScrollFlag, neither SetWorld
    // nor ClearWorld touches it.
    MethodProc(w, "Set", L("ScrollSize", L()));
    call(w, "SetWorld");
    MethodProc(w, "ClearWorld", L(""));
    EXPECT_EQ(WorldBound()[2], Value(0));
    EXPECT_EQ(Lib().ScrollerInitialised, 0);
}

TEST_F(WorldClass, DelWorldDestroysThePixmapsOnce) {
    int w = world(L(L("BgSpec", wk::BRIGHTRED)));
    Value bound = call(w, "SetWorld");
    int background = cutInt(bound[1]);
    // DelWorld destroys the drawing and background pixmaps, leaves the window and zeros the
    // triple.
    MethodProc(w, "DelWorld", L(""));
    EXPECT_FALSE(wk::exists(drawing));
    EXPECT_FALSE(wk::exists(background));
    EXPECT_TRUE(wk::exists(window));
    EXPECT_EQ(WorldBound(), L(0, 0, 0));
    int other = wk::createEx(wk::PIXMAP, "", 0, 0, 0, 5, 5, 0, 0);
    // A second DelWorld, with the triple already zero, must leave a pixmap made afterwards alone.
    MethodProc(w, "DelWorld", L(""));
    EXPECT_TRUE(wk::exists(other));
    // Nothing to clear or show any more.
    QImage before = wk::test::image(window);
    MethodProc(w, "ClearWorld", L(""));
    MethodProc(w, "VisualizeWorld", L(""));
    EXPECT_EQ(wk::test::image(window), before);
    EXPECT_EQ(errors(), "");
}

TEST_F(WorldClass, ClearAndVisualizeBeforeSetWorldDoNothing) {
    // Without SetWorld the triple is zero, so neither call draws anything.
    int w = world();
    QImage before = wk::test::image(window);
    MethodProc(w, "ClearWorld", L(""));
    MethodProc(w, "VisualizeWorld", L(""));
    EXPECT_EQ(wk::test::image(window), before);
    EXPECT_EQ(pixel(drawing, 2, 2), 0);
}

// The triple is shared library state. After the second SetWorld, the first world's VisualizeWorld
// copies the second world's pixmap at the first's PixPosn (5,7), so window (8,10) shows second
// pixmap (3,3).
TEST_F(WorldClass, TheLastSetWorldServesEveryWorld) {
    int first = world(L(L("BgSpec", wk::BRIGHTRED)));
    call(first, "SetWorld");
    int secondDrawing = wk::createEx(wk::PIXMAP, "", window, 0, 0, 10, 10, 0, 0);
    int second = New("World", L(L("DrawPix", secondDrawing), L("Parent", window), L("PixSize", L(10, 10)),
                                L("BgSpec", wk::BRIGHTGREEN), L("PixPosn", L(150, 100))));
    call(second, "SetWorld");
    EXPECT_EQ(WorldBound()[0], Value(secondDrawing));
    MethodProc(first, "VisualizeWorld", L(""));
    EXPECT_EQ(pixel(window, 5 + 3, 7 + 3), wk::BRIGHTGREEN);  // the second world's pixmap, at the first's place
}

TEST_F(WorldClass, SetWorldAgainFreesWhatTheLastOneMadeButNotTheDrawingPixmap) {
    // With no BgSpec, the first background uses the default white.
    int w = world(L(L("ScrollFlag", 1), L("ScrollSpec", bitmap("band.bmp", 39, 19)), L("ScrollSize", L(40, 20))));
    Value first = call(w, "SetWorld");
    const int bitmaps = wk::test::bitmapCount();  // the scroller keeps the band's
    MethodProc(w, "Set", L("ScrollFlag", 0));
    MethodProc(w, "Set", L("BgSpec", bitmap("bg.bmp", 12, 9)));
    Value second = call(w, "SetWorld");
    // The second SetWorld destroys the first one's background and band pixmaps but keeps the
    // drawing pixmap it was given.
    EXPECT_FALSE(wk::exists(cutInt(first[1])));
    EXPECT_FALSE(wk::exists(cutInt(first[2])));
    EXPECT_TRUE(wk::exists(drawing));
    EXPECT_EQ(second, L(drawing, second[1], 0));
    EXPECT_EQ(pixel(cutInt(second[1]), 1, 1), code(0, 0));
    expectShown(cutInt(second[1]));
    EXPECT_EQ(wk::test::bitmapCount(), bitmaps);  // the background's bitmap is freed once drawn
    // A world drawing into the last one's background does not lose it.
    MethodProc(w, "Set", L("DrawPix", second[1]));
    EXPECT_EQ(call(w, "SetWorld")[0], second[1]);
    EXPECT_TRUE(wk::exists(cutInt(second[1])));
}

TEST_F(WorldClass, PixmapsTooLargeToMakeEndTheProgram) {
    // 32768 exceeds the 16384-per-side limit, and fatalText captures the message that ends the
    // program.
    int huge = world(L(L("PixSize", L(32768, 32768))));
    EXPECT_EQ(fatalText([&] { call(huge, "SetWorld"); }),
              "A pixmap of 32768 x 32768 pixels cannot be made: at most 16384 on a side.");
    // The band size is checked as well, even though the drawing pixmap is only 30 x 20.
    int band = world(L(L("ScrollFlag", 1), L("ScrollSize", L(20000, 20000))));
    EXPECT_EQ(fatalText([&] { call(band, "SetWorld"); }),
              "A pixmap of 20000 x 20000 pixels cannot be made: at most 16384 on a side.");
}

TEST_F(WorldClass, MethodsTakeExactlyOneArgument) {
    int w = world(L(L("BgSpec", wk::BRIGHTRED)));
    // With no argument, SetWorld returns 0 and leaves the triple unset; any single argument works.
    EXPECT_EQ(MethodFunc(w, "SetWorld", L()), Value(0));
    EXPECT_EQ(WorldBound(), L(0, 0, 0));
    EXPECT_EQ(MethodFunc(w, "SetWorld", L(0)).size(), 3u);
}
