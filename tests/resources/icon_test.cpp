/*
 * Checks the committed icon file three ways: its directory and BMP-entry byte layout, read with
 * the little-endian helpers from committed.h; that Qt decodes each of the three images with a
 * usable alpha channel; and that the toolkit sets a window icon from either spelling of the file
 * name.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImageReader>
#include <QWidget>

#include <unistd.h>

#include "committed.h"
#include "platform/testing.h"
#include "platform/winkit.h"

TEST(IconFile, HoldsThreeImages32BitFirstThe32) {
    const QByteArray d = committed("Ombrelia.ico");
    // A 6-byte header followed by three 16-byte directory entries.
    ASSERT_GE(d.size(), 6 + 3 * 16);
    EXPECT_EQ(u16At(d, 0), 0u);
    EXPECT_EQ(u16At(d, 2), 1u);  // an icon, not a cursor
    ASSERT_EQ(u16At(d, 4), 3u);
    const int sizes[] = {32, 16, 48};
    for (int i = 0; i < 3; ++i) {
        const int entry = 6 + 16 * i;
        // The first two bytes of an entry are the width and height.
        EXPECT_EQ(static_cast<std::uint8_t>(d[entry]), sizes[i]);
        EXPECT_EQ(static_cast<std::uint8_t>(d[entry + 1]), sizes[i]);
        // Offset 6 of an entry holds the bit count.
        EXPECT_EQ(u16At(d, entry + 6), 32u);
        const std::uint32_t size = u32At(d, entry + 8), offset = u32At(d, entry + 12);
        // The image data must lie inside the file before its header at the offset is read.
        ASSERT_LE(offset + size, static_cast<std::uint32_t>(d.size()));
        EXPECT_EQ(u32At(d, static_cast<int>(offset)), 40u);  // a BMP entry
        // The AND mask has 1 bit per pixel, padded to 32 bits per row. For 48 px that is 8 bytes
        // per row, so the size is 40 + 48·48·4 + 8·48 = 9640.
        const int s = sizes[i], maskRow = (s + 31) / 32 * 4;
        EXPECT_EQ(size, 40u + s * s * 4 + maskRow * s);
    }
}

TEST(IconFile, QtReadsEveryImageWithItsTransparency) {
    QImageReader reader(committedPath("Ombrelia.ico"));
    ASSERT_EQ(reader.imageCount(), 3);
    const int sizes[] = {32, 16, 48};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage im = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(im.size(), QSize(sizes[i], sizes[i])) << "image " << i;
        const int s = sizes[i];
        EXPECT_EQ(qAlpha(im.pixel(0, s - 1)), 0);      // a corner is clear
        EXPECT_EQ(qAlpha(im.pixel(s / 2, s / 3)), 255);  // the canopy is solid
        int opaque = 0;
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) opaque += qAlpha(im.pixel(x, y)) == 255;
        // The opaque share must lie between a fifth and four fifths of the pixels.
        EXPECT_GT(opaque, s * s / 5);
        EXPECT_LT(opaque, s * s * 4 / 5);
    }
}

TEST(IconFile, TheToolkitGivesAWindowTheFirstImage) {
    // The toolkit path uses backslashes relative to the directory above Resources, so the test
    // changes into that directory first.
    ASSERT_EQ(chdir(RESOURCES_DIR "/.."), 0);
    for (const char* name : {"Resources\\Ombrelia.ico", "Resources\\ombrelia.ico"}) {
        const int w = wk::createEx(wk::WINDOW, "icon", 0, 0, 0, 200, 100, 0, 0);
        wk::setIcon(w, name);
        const QIcon icon = wk::test::widget(w)->windowIcon();
        ASSERT_FALSE(icon.isNull()) << name;
        // Only the 32 px image reaches the window, although the file holds three.
        EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)}) << name;
    }
}
