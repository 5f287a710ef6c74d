// Grabs the whole screen from the X server while QuirnTram runs on it, saves it, and checks the
// tram program's window in it: the street band, the tramway standard, the left-moving tram and
// the coloured controls, each where it belongs. Exit status 0 when all hold.
// Usage: xvfb_tram_shot SCREENSHOT.png CLIENT_X CLIENT_Y
//   CLIENT_X, CLIENT_Y: the top-left of the program's client area on the screen.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {
QImage shot;
QPoint client;
int failures = 0;

// A pixel of the drawing pixmap, which the window shows at (1, 1) of its client area.
QRgb pix(int x, int y) { return shot.pixel(client + QPoint(1 + x, 1 + y)); }
QRgb at(int x, int y) { return shot.pixel(client + QPoint(x, y)); }

void expect(bool ok, const char* what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    if (!ok) ++failures;
}

int countIn(QRect area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += (pix(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// A row of the picture that is black over nearly its whole width.
bool blackRowIn(int from, int to) {
    for (int y = from; y <= to; ++y)
        if (countIn(QRect(0, y, 794, 1), qRgb(0, 0, 0)) > 780) return true;
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: xvfb_tram_shot SCREENSHOT.png CLIENT_X CLIENT_Y\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    auto grab = [] { return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32); };
    shot = grab();
    shot.save(argv[1]);
    client = QPoint(std::atoi(argv[2]), std::atoi(argv[3]));
    std::printf("screen %dx%d, client area at %d,%d\n", shot.width(), shot.height(), client.x(), client.y());
    if (!shot.rect().contains(QRect(client, QSize(792, 513)))) {
        std::printf("FAIL the window lies within the screen\n");
        return 1;
    }

    // The band: many colours between the overhead line and the ground, never the bare
    // magenta background.
    std::set<QRgb> colours;
    for (int y = 200; y < 440; y += 3)
        for (int x = 0; x < 794; x += 3) colours.insert(pix(x, y) & 0xFFFFFF);
    expect(colours.size() > 40, "the street band shows in the picture");
    // (the background's own first row and column, which the band never reaches, show at row
    // and column 1 of the drawing, where the background is copied)
    expect(countIn(QRect(2, 2, 792, 448), qRgb(128, 0, 128)) < 100, "no bare background shows");

    // The standard: its overhead line right across the picture, its ground strip along the
    // bottom, its orange upright somewhere in the picture.
    expect(blackRowIn(190, 198), "the standard's overhead line crosses the picture");
    expect(blackRowIn(443, 449), "the standard's ground strip runs along the bottom");
    // The upright leaves the picture for about half a second when the standard wraps round:
    // one of three shots 0.4 s apart shows it.
    bool upright = false;
    for (int i = 0; i < 3 && !upright; ++i) {
        if (i) {
            QThread::msleep(400);
            shot = grab();
        }
        upright = countIn(QRect(0, 0, 794, 450), qRgb(255, 51, 0)) > 300;
    }
    expect(upright, "the standard's upright shows");

    shot = QImage(argv[1]).convertToFormat(QImage::Format_RGB32);

    // The left-moving tram, coming in from the right: its navy body.
    expect(countIn(QRect(0, 250, 794, 200), qRgb(0, 0, 102)) > 500, "the left-moving tram shows");

    // The controls below the picture, in their colours, beside their captions.
    struct Control {
        const char* what;
        int x, y;
        QRgb colour;
    };
    const Control controls[] = {{"Slow is white on blue", 14 + 74, 452 + 3, qRgb(0, 0, 128)},
                                {"Zoom is white on red", 14 + 74, 475 + 3, qRgb(128, 0, 0)},
                                {"Sound is white on green", 380 + 76, 475 + 3, qRgb(0, 128, 0)}};
    for (const Control& c : controls) {
        QRgb seen = at(c.x, c.y) & 0xFFFFFF;
        if (seen != (c.colour & 0xFFFFFF)) std::printf("     (%d,%d) is #%06x\n", c.x, c.y, seen);
        expect(seen == (c.colour & 0xFFFFFF), c.what);
    }
    std::printf("%s\n", failures ? "screenshot check failed" : "screenshot check passed");
    return failures ? 1 : 0;
}
