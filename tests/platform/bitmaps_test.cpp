/*
 * These tests check that bitmap files load and draw correctly, and what warning boxes appear when
 * they cannot. Each test first constructs Files, which moves the process into a temporary
 * directory. There it writes a small generated BMP and damaged copies, and installs a responder
 * that records warning texts and answers continue. Tests that need other answers install their own
 * responder afterwards. A successful load returns a positive handle, a new one on each call. A
 * failed load returns 0 after two warnings, the reader's message first and then the loader's.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include "helpers.h"

using namespace wk;

namespace {
// A working directory with resources/brennock.bmp (4 x 3: column x has colour x + 1) and a
// few damaged files beside it.
struct Files {
    // The temporary directory backs the working directory that all relative resource paths below
    // resolve against.
    QTemporaryDir dir;
    // Texts of the warning boxes, collected by the responder installed in the constructor.
    std::vector<std::string> warnings;
    Files() {
        // Must come before any write, since every path below is relative to the working directory.
        EXPECT_EQ(chdir(dir.path().toLocal8Bit().constData()), 0);
        QDir().mkdir("resources");
        QImage image(4, 3, QImage::Format_RGB32);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 3; ++y) image.setPixel(x, y, test::toRgb(x + 1));
        EXPECT_TRUE(image.save("resources/brennock.bmp", "BMP"));
        QFile good("resources/brennock.bmp");
        good.open(QIODevice::ReadOnly);
        // Keeps the valid file's bytes to derive the damaged variants from.
        bytes = good.readAll();
        write("text.bmp", "This is not a picture at all.");
        QByteArray corrupt = bytes;
        corrupt[28] = 7;  // bits per pixel
        write("corrupt.bmp", corrupt);
        // Truncated pixel data, missing its last 10 bytes; the read stops early.
        write("short.bmp", bytes.left(bytes.size() - 10));
        // Only 20 bytes, so the reader runs out of data inside the header.
        write("header.bmp", bytes.left(20));
        // Each box must be a warning, and answering continue lets the calling code go on.
        test::setResponder([this](const test::BoxRequest& r) {
            warnings.push_back(r.text);
            EXPECT_EQ(r.kind, test::BoxKind::Warning);
            return test::WARN_CONTINUE;
        });
    }
    void write(const char* name, const QByteArray& data) {
        QFile f(QString("resources/") + name);
        f.open(QIODevice::WriteOnly);
        f.write(data);
    }
    // Filled in the constructor body.
    QByteArray bytes;
};
}  // namespace

TEST(Bitmaps, LoadTheWindowsNameWithANewHandleEveryTime) {
    Files files;
    // A backslash path in other letter case still finds the lower-case file written above.
    int a = loadBitmapFromFile("Resources\\Brennock.bmp");
    int b = loadBitmapFromFile("resources/brennock.bmp");
    EXPECT_GT(a, 0);
    // Loading the same file again returns a larger handle rather than reusing the first.
    EXPECT_GT(b, a);
    EXPECT_TRUE(files.warnings.empty());
}

TEST(Bitmaps, DrawUnscaledAtTheirTopLeftClipped) {
    Files files;
    int bmp = loadBitmapFromFile("Resources\\Brennock.bmp");
    int pm = newPixmap(4, 3);
    // The bitmap's pixel (0, 0) lands on pixmap (1, 1), which therefore reads colour 1.
    drawBitmap(pm, bmp, 1, 1);
    EXPECT_EQ(getPixel(pm, 0, 0), BLACK);  // column 0 and row 0 keep what they held
    EXPECT_EQ(getPixel(pm, 1, 1), 1);
    EXPECT_EQ(getPixel(pm, 3, 2), 3);      // the bitmap's last column and row fall outside
    // At x = -2 the bitmap's columns 0 and 1 are clipped away, and its columns 2 and 3 land on
    // pixmap columns 0 and 1. Column 2 of row 0 was not touched by the first draw either.
    drawBitmap(pm, bmp, -2, 0);
    EXPECT_EQ(getPixel(pm, 0, 0), 3);
    EXPECT_EQ(getPixel(pm, 1, 0), 4);
    EXPECT_EQ(getPixel(pm, 2, 0), BLACK);
}

// Each damaged file returns handle 0 after exactly two warnings. A directory fails like a missing
// file.
TEST(Bitmaps, EveryFailureShowsTheReadersMessageThenTheLoadersOne) {
    Files files;
    struct Case {
        const char* file;
        const char* reader;
    };
    const Case cases[] = {
        {"Resources\\Missing.bmp", "Unable to open 'Resources\\Missing.bmp', in ReadDIB"},
        {"Resources\\Text.bmp", "'Resources\\Text.bmp' not a bitmap file, in ReadDIB"},
        {"Resources\\Corrupt.bmp", "Bitmap 'Resources\\Corrupt.bmp' is corrupt, in ReadDIB"},
        {"Resources\\Short.bmp", "Early EOF in 'Resources\\Short.bmp', in ReadDIB"},
        {"Resources\\Header.bmp", "Early EOF in 'Resources\\Header.bmp', in ReadDIB"},
        {"Resources", "Unable to open 'Resources', in ReadDIB"},
    };
    for (const Case& c : cases) {
        // Cleared so that each case is judged only on its own warnings.
        files.warnings.clear();
        EXPECT_EQ(loadBitmapFromFile(c.file), 0) << c.file;
        EXPECT_EQ(files.warnings, (std::vector<std::string>{c.reader, "LoadImage in loadBitmapFrom File failed."}));
    }
}

TEST(Bitmaps, DrawingHandleZeroWarnsAndDrawsNothing) {
    Files files;
    int pm = newPixmap(3, 3);
    // Handle 0 and an unissued handle 77 each raise one warning.
    drawBitmap(pm, 0, 0, 0);
    drawBitmap(pm, 77, 0, 0);
    EXPECT_EQ(files.warnings, (std::vector<std::string>{"drawBitmap:GetObject failed.", "drawBitmap:GetObject failed."}));
    // All nine pixels are still BLACK.
    EXPECT_EQ(pixelsOf(test::image(pm), BLACK).size(), 9u);
}

// Answering ignore on the first box suppresses every later warning: the failed load would raise
// two and the draw one more, yet only one box is shown.
TEST(Bitmaps, TheWarningBoxCanIgnoreFurtherWarningsOrEndTheProgram) {
    Files files;
    std::vector<test::BoxRequest> seen;
    int answer = test::WARN_IGNORE;
    test::setResponder([&](const test::BoxRequest& r) {
        seen.push_back(r);
        return answer;
    });
    loadBitmapFromFile("missing.bmp");
    drawBitmap(newPixmap(1, 1), 0, 0, 0);
    ASSERT_EQ(seen.size(), 1u);
    // The box offers continue, ignore and end, with continue as the default.
    EXPECT_EQ(seen[0].buttons, (std::vector<int>{test::WARN_CONTINUE, test::WARN_IGNORE, test::WARN_END}));
    EXPECT_EQ(seen[0].defaultButton, test::WARN_CONTINUE);
}

TEST(Bitmaps, EndingFromTheWarningBoxExitsWithStatusOne) {
    Files files;
    test::setResponder([](const test::BoxRequest&) { return test::WARN_END; });
    // With this on, ending the program surfaces as a thrown test::Ended carrying the exit status,
    // so the test can go on.
    test::catchEnds(true);
    try {
        loadBitmapFromFile("missing.bmp");
        ADD_FAILURE() << "the program went on";
    } catch (const test::Ended& e) {
        EXPECT_EQ(e.status, 1);
    }
    // Turned off again so that any later ending behaves normally.
    test::catchEnds(false);
}

TEST(Bitmaps, UnattendedWarningsAnswerContinueAndAreLogged) {
    Files files;
    // With no responder the box is unattended: it answers continue and logs one line per box to
    // stderr.
    test::setResponder({});
    testing::internal::CaptureStderr();
    EXPECT_EQ(loadBitmapFromFile("Resources\\None.bmp"), 0);
    // Backslashes in the logged text are doubled inside its quotes.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "winkit box kind=warning title=\"Warning\" text=\"Unable to open 'Resources\\\\None.bmp', in ReadDIB\" "
              "answer=CONTINUE\n"
              "winkit box kind=warning title=\"Warning\" text=\"LoadImage in loadBitmapFrom File failed.\" answer=CONTINUE\n");
}
