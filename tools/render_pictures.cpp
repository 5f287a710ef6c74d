// render_pictures OUT.png: draws the tram pictures as the tram program scales, places and
// stacks them, for review by eye. Two views of the program's drawing area, one above the other:
// the right-moving tram passing behind the standard, and the left-moving tram passing in front
// of it. Only the x positions are chosen for the review; the program starts with both trams
// outside the view.
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "platform/testing.h"
#include "platform/winkit.h"
#include "tools/picture_drawing.h"

namespace {

constexpr int kWidth = 794, kHeight = 450;
const int kSky = 200 + 256 * 220 + 65536 * 235;

struct Scene {
    double tram2X, standardX, tram1X;
};

QImage render(int pixmap, const tools::Pictures& pics, const Scene& s) {
    ClearPixmap();
    tools::drawPicture(pics.tram2, s.tram2X, tools::kTramY);
    tools::drawPicture(pics.standard, s.standardX, tools::kStandardY);
    tools::drawPicture(pics.tram1, s.tram1X, tools::kTramY);
    return wk::test::image(pixmap).copy();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_pictures OUT.png\n");
        return 2;
    }
    const int pixmap = wk::createEx(wk::PIXMAP, "", 0, 0, 0, kWidth, kHeight, 0, 0);
    InitializePixDraw(pixmap, kSky, 0, L(1, 1), L(L(1, 1), L(kWidth, kHeight)), L(L(0, 0), L(100, 200)));
    const tools::Pictures pics = tools::programPictures();

    const Scene scenes[] = {{45, 65, 150}, {-400, 40, 55}};
    QImage sheet(kWidth, 2 * kHeight + 4, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < 2; ++i) painter.drawImage(0, i * (kHeight + 4), render(pixmap, pics, scenes[i]));
    painter.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
