// render_frame BAND.bmp OUT.png [POSITION]: one frame of the tram program for review by eye,
// built as the program builds it: the band loaded into a 1680 x 455 pixmap at (1, 1), the
// scroller's view of it at POSITION (a source column, 1..1680; 445 unless given) copied into
// the drawing pixmap at (1, 1), and the three pictures, sized as the program sizes them, drawn
// over it at their rows in the world window {{0,0},{100,200}}. Only the x positions are chosen
// for the review: the right-moving tram behind the standard, the left-moving tram in front.
#include <QImage>

#include <cstdio>
#include <cstdlib>

#include "platform/testing.h"
#include "platform/winkit.h"
#include "tools/picture_drawing.h"

namespace {

constexpr int kWidth = 794, kHeight = 450, kBandWidth = 1680, kBandHeight = 455;
constexpr int kMagenta = 128 + 65536 * 128, kWhite = 224 + 256 * 224 + 65536 * 224;
constexpr std::uint32_t kSrcCopy = 0xCC0020;

// The scroller's refresh of the view from source column p: columns 1..W-1 of the view show
// source columns p, p+1, ... wrapping from SW-1 back to 1.
void scrollerView(int view, int band, int p) {
    const int w = kWidth, h = kHeight, sw = kBandWidth;
    if (p + w < sw) {
        wk::stretchBlt(view, 1, 1, w, h, band, p, 1, w, h, kSrcCopy);
        return;
    }
    const int k = sw - p + 1;
    wk::stretchBlt(view, 1, 1, k - 1, h, band, p, 1, k - 1, h, kSrcCopy);
    if (w - k > 0) wk::stretchBlt(view, k, 1, w - k, h, band, 1, 1, w - k, h, kSrcCopy);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: render_frame BAND.bmp OUT.png [POSITION]\n");
        return 2;
    }
    const int position = argc == 4 ? std::atoi(argv[3]) : 445;
    const int drawing = wk::createEx(wk::PIXMAP, "", 0, 1, 1, kWidth, kHeight, 0, 0);
    const int background = wk::createEx(wk::PIXMAP, "", 0, 1, 1, kWidth, kHeight, 0, 0);
    const int band = wk::createEx(wk::PIXMAP, "", 0, 1, 1, kBandWidth, kBandHeight, 0, 0);
    wk::setWindowBackColor(background, kMagenta);
    const int bitmap = wk::loadBitmapFromFile(argv[1]);
    if (!bitmap) return 1;
    wk::drawBitmap(band, bitmap, 1, 1);
    scrollerView(background, band, position);

    InitializePixDraw(drawing, kWhite, 0, L(1, 1), L(L(1, 1), L(kWidth, kHeight)), L(L(0, 0), L(100, 200)));
    wk::copyBlt(drawing, 1, 1, background);
    const tools::Pictures pics = tools::programPictures();
    tools::drawPicture(pics.tram2, 30, tools::kTramY);
    tools::drawPicture(pics.standard, 72, tools::kStandardY);
    tools::drawPicture(pics.tram1, 116, tools::kTramY);

    if (!wk::test::image(drawing).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_frame: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
