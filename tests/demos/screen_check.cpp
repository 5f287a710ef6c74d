// Checks a demo program's window on a real X server from a screenshot grabbed from the server:
// the whole screen is saved, and the window's client area, at (x, y) on the screen, is looked
// at until what the program must show is there (at most a few seconds) or the time is up.
// Usage: demo_screen_check star-before|star-run|scroller X Y SHOT.png [BAND.bmp]
// Exit status 0 when every check holds; the window's client area is saved beside the shot.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {
constexpr int BLACK = 0x000000, FACE = 0xF0F0F0, MAGENTA = 0x800080, BROWN = 0xB07000;
constexpr int BRIGHTRED = 0xFF0000, BRIGHTWHITE = 0xFFFFFF, DARKBLUE = 0x000066;
constexpr int YELLOW = 0xFFFF00, BRIGHTBLUE = 0x0000FF, PINK = 0xFFB0B0;

struct Check {
    std::string what;
    bool ok;
};

int rgb(const QImage& image, int x, int y) { return static_cast<int>(image.pixel(x, y) & 0xFFFFFF); }

int countIn(const QImage& image, QRect area, const std::function<bool(int)>& wanted) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += wanted(rgb(image, x, y));
    return n;
}
int countIn(const QImage& image, QRect area, int colour) {
    return countIn(image, area, [colour](int c) { return c == colour; });
}

std::vector<Check> starBefore(const QImage& w) {
    QRect display(4, 4, 485, 304);
    return {{"the display shows the new, black pixmap", countIn(w, display, BLACK) == 485 * 304},
            {"the label is hidden", countIn(w, QRect(150, 308, 200, 16), FACE) == 200 * 16},
            {"the buttons are drawn", countIn(w, QRect(104, 325, 88, 28), FACE) < 88 * 28 &&
                                          countIn(w, QRect(244, 325, 88, 28), FACE) < 88 * 28}};
}

std::vector<Check> starRun(const QImage& w) {
    QRect display(4, 4, 485, 304);
    QRect smiley(4 + 243 - 100, 4 + 152 - 104, 200, 208);
    int stars = 0;
    for (int y = display.top(); y <= display.bottom(); ++y)
        for (int x = display.left(); x <= display.right(); ++x) {
            int c = rgb(w, x, y);
            bool starColour = c == YELLOW || c == BRIGHTRED || c == BRIGHTBLUE || c == PINK;
            stars += starColour && !smiley.contains(x, y);
        }
    return {{"the frame's field is magenta", countIn(w, display, MAGENTA) > 485 * 304 / 3},
            {"the smiley's nose is at the display's middle", rgb(w, 4 + 243, 4 + 152) == BRIGHTRED},
            {"the smiley's face is around it", rgb(w, 4 + 173, 4 + 152) == BROWN && rgb(w, 4 + 313, 4 + 152) == BROWN},
            {"the smiley's mouth is white", rgb(w, 4 + 243, 4 + 213) == BRIGHTWHITE},
            {"stars show beside the smiley", stars > 100},
            {"the label shows after Run", countIn(w, QRect(150, 308, 200, 16), FACE) < 200 * 16}};
}

// Whether the start of a view row (from column 1, left of the star) is a run of the band's row
// above it: the view shows band row r - 1 in its row r, and the band repeats every width - 1
// columns.
bool stripInBand(const QImage& w, const QImage& band, int viewRow) {
    const int n = 64, period = band.width() - 1, row = viewRow - 1;
    std::vector<int> strip(n);
    for (int i = 0; i < n; ++i) strip[i] = rgb(w, 108 + 1 + i, 8 + viewRow);
    for (int o = 0; o < period; ++o) {
        int i = 0;
        while (i < n && rgb(band, (o + i) % period, row) == strip[i]) ++i;
        if (i == n) return true;
    }
    return false;
}

std::vector<Check> scroller(const QImage& w, const QImage& band) {
    QRect view(108, 8, 320, 248);
    return {{"the band file is readable", !band.isNull()},
            {"the view shows the band (rows 40, 120 and 230 found in it)",
             !band.isNull() && stripInBand(w, band, 40) && stripInBand(w, band, 120) && stripInBand(w, band, 230)},
            {"the star in the view is red", countIn(w, view, BRIGHTRED) > 200},
            {"the About label is dark blue", countIn(w, QRect(5, 10, 100, 125), DARKBLUE) > 100 * 125 / 2},
            {"the About label shows light text", countIn(w, QRect(5, 10, 100, 125), [](int c) {
                 return (c >> 16 & 0xFF) > 150 && (c >> 8 & 0xFF) > 150 && (c & 0xFF) > 150;
             }) > 30},
            {"the Quit button is drawn", countIn(w, QRect(12, 228, 88, 28), FACE) < 88 * 28}};
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s star-before|star-run|scroller X Y SHOT.png [BAND.bmp]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::string mode = argv[1];
    const QPoint origin(std::atoi(argv[2]), std::atoi(argv[3]));
    const QString shotFile = QString::fromLocal8Bit(argv[4]);
    const QImage band = argc > 5 ? QImage(QString::fromLocal8Bit(argv[5])).convertToFormat(QImage::Format_RGB32) : QImage();
    const QSize client = mode == "scroller" ? QSize(441, 273) : QSize(502, 367);

    std::vector<Check> checks;
    QImage shot, window;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        window = shot.copy(QRect(origin, client));
        checks = mode == "star-before" ? starBefore(window) : mode == "star-run" ? starRun(window) : scroller(window, band);
        bool all = true;
        for (const Check& c : checks) all = all && c.ok;
        if (all || clock.elapsed() > 6000) break;
        QThread::msleep(200);
    }
    shot.save(shotFile);
    QString windowFile = shotFile;
    windowFile.replace(QLatin1String(".png"), QLatin1String("-window.png"));
    window.save(windowFile);
    int failed = 0;
    for (const Check& c : checks) {
        std::printf("%s %s\n", c.ok ? "ok  " : "FAIL", c.what.c_str());
        failed += !c.ok;
    }
    return failed == 0 ? 0 : 1;
}
