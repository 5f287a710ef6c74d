// Per-frame costs of the two demos, each against the same frame made directly with QPainter.
//   (a) one ScrollerDemo tick (scroll, star drawn along its track, turn, copy into the window)
//       against one drawImage of the two band regions, the star polygon and one copy;
//   (b) one StarDemo frame (magenta field, 4 to 10 random stars with outlines, the smiley, copy)
//       against the same shapes drawn straight, from the same random numbers.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTemporaryDir>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "demos/scroller/scroller_demo.h"
#include "demos/star/star_demo.h"
#include "library/polypic/pixdraw.h"
#include "library/polypic/transform.h"
#include "library/shapes/shapes.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "platform/testing.h"
#include "platform/winkit.h"

namespace {

QImage bandPicture() {
    QImage band(1680, 465, QImage::Format_RGB32);
    for (int y = 0; y < band.height(); ++y)
        for (int x = 0; x < band.width(); ++x) band.setPixel(x, y, qRgb(x % 1679 % 256, y % 256, (x / 7 + y) % 256));
    return band;
}

// Both programs started and opened once, in a working directory with a band to load.
struct Programs {
    QTemporaryDir dir;
    Programs() {
        QDir(dir.path()).mkdir("Resources");
        if (chdir(dir.path().toLocal8Bit().constData()) != 0) std::perror("chdir");
        bandPicture().save("Resources/Brennock.bmp", "BMP");
        wk::test::openMainWindow(StartScrollerDemo());
        wk::test::openMainWindow(StartStarDemo());
    }
};
Programs& programs() {
    static Programs p;
    return p;
}

// The programs share the library: each benchmark nominates its own program's pixmap again.
void useScroller() {
    programs();
    const ScrollerDemoState& s = ScrollerDemo();
    SetLibraryPI(PI_TEN_DIGITS);
    InitializePixDraw(s.ViewPixmap, wk::BRIGHTWHITE, s.MainWindow, s.VIEW_POSITION, s.ViewViewport, s.ViewWorld);
}
void useStar() {
    programs();
    const StarDemoState& s = StarDemo();
    SetLibraryPI(PI_FULL);
    InitializePixDraw(s.DisplayPixmap, wk::GREEN, s.StarWindow, s.DISPLAY_POSITION, s.StarViewport, s.StarWorld);
}

QPolygonF polygonOf(const Value& points, double sx, double sy, double vy2) {
    QPolygonF out;
    for (Value p : points) out << QPointF(1 + p.x() * sx, vy2 - p.y() * sy);
    return out;
}

// The scroller's frame made directly: the band regions, the star polygon, the copy.
struct ScrollerDirect {
    QImage source = bandPicture();
    QImage view = blank(320, 248), surface = blank(441, 273);
    std::vector<QPointF> shape;
    int position = 1, k = 0;

    static QImage blank(int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::black);
        return image;
    }
    ScrollerDirect() {
        for (Value p : bustout_star(4.5, L(0, 0), 10)[0]) shape.emplace_back(p.x(), p.y());
    }
    void frame() {
        position = position - 1 < 1 ? 1680 : position - 1;
        int first = std::min(1680 - position, 319);
        double turn = k * (PI_TEN_DIGITS / 48.0), cy = 10 + 15 * std::cos(k % 200 * PI_TEN_DIGITS / 100);
        ++k;
        QPolygonF polygon;
        for (const QPointF& p : shape) {
            double x = 10 + p.x() * std::cos(turn) - p.y() * std::sin(turn);
            double y = cy + p.x() * std::sin(turn) + p.y() * std::cos(turn);
            polygon << QPointF(1 + x * 15.95, 248 - y * 12.35);
        }
        QPainter v(&view);
        v.drawImage(QPoint(1, 1), source, QRect(position, 1, first, 247));
        if (first < 319) v.drawImage(QPoint(1 + first, 1), source, QRect(1, 1, 319 - first, 247));
        v.setClipRect(1, 1, 319, 247);
        v.setPen(QPen(QColor(255, 0, 0), 0));
        v.setBrush(QColor(255, 0, 0));
        v.drawPolygon(polygon);
        v.end();
        QPainter w(&surface);
        w.drawImage(108, 8, view);
    }
};

// The star frame made directly, from the same random numbers as the program's.
struct StarDirect {
    static constexpr double sx = 48.4, sy = 50.5;
    QImage display = QImage(485, 304, QImage::Format_RGB32), surface = ScrollerDirect::blank(502, 367);
    std::vector<QPointF> star;
    std::vector<std::pair<QColor, QPolygonF>> smiley;
    const QColor colours[4] = {QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 176, 176)};

    StarDirect() {
        useStar();
        for (Value p : bustout_star(0.5, L(0, 0), 5)[0]) star.emplace_back(p.x(), p.y());
        for (Value e : field(StarDemo().MrSmiley, O_ELEMENTS))
            smiley.emplace_back(QColor(wk::test::toRgb(cutInt(field(e, el_color)))),
                                polygonOf(TranslatePolyline(field(e, el_struct), L(5, 3)), sx, sy, 304));
    }
    void frame() {
        QPainter p(&display);
        p.fillRect(display.rect(), QColor(128, 0, 128));
        int count = wk::rand(7) + 3;
        for (int i = 0; i < count; ++i) {
            double a = wk::rand(6) * (PI_FULL / 6.0), x = wk::rand(100) / 10.0, y = wk::rand(60) / 10.0;
            QColor colour = colours[wk::rand(4) - 1];
            QPolygonF polygon;
            for (const QPointF& q : star)
                polygon << QPointF(1 + (x + q.x() * std::cos(a) - q.y() * std::sin(a)) * sx,
                                   304 - (y + q.x() * std::sin(a) + q.y() * std::cos(a)) * sy);
            p.setPen(QPen(colour, 0));
            p.setBrush(colour);
            p.drawPolygon(polygon);
            p.setPen(QPen(Qt::black, 0));
            p.drawPolyline(polygon);
        }
        for (const auto& [colour, polygon] : smiley) {
            p.setPen(QPen(colour, 0));
            p.setBrush(colour);
            p.drawPolygon(polygon);
        }
        p.end();
        QPainter w(&surface);
        w.drawImage(4, 4, display);
    }
};

void scrollerTick() { MainWindow_onTime(0, 0, L()); }

void BM_ScrollerTick(benchmark::State& state) {
    useScroller();
    for (auto _ : state) scrollerTick();
    benchmark::DoNotOptimize(wk::getPixel(ScrollerDemo().ViewPixmap, 100, 100));
}

void BM_ScrollerDirect(benchmark::State& state) {
    ScrollerDirect direct;
    for (auto _ : state) direct.frame();
    benchmark::DoNotOptimize(direct.surface.pixel(200, 100));
}

void BM_StarFrame(benchmark::State& state) {
    useStar();
    wk::seedRandom(1);
    for (auto _ : state) DrawImage();
    benchmark::DoNotOptimize(wk::getPixel(StarDemo().DisplayPixmap, 100, 100));
}

void BM_StarDirect(benchmark::State& state) {
    StarDirect direct;
    wk::seedRandom(1);
    for (auto _ : state) direct.frame();
    benchmark::DoNotOptimize(direct.surface.pixel(200, 100));
}

// The fastest of n frames of each, taken in turn: steady on a busy machine, where the slower
// frames measure the neighbours. For the star the two sides draw from the same seeds.
template <class Program, class Direct>
double fastestRatio(int n, Program program, Direct direct, bool reseed) {
    using clock = std::chrono::steady_clock;
    double best[2] = {1e9, 1e9};
    for (int i = 0; i < n; ++i) {
        for (int side = 0; side < 2; ++side) {
            if (reseed) wk::seedRandom(static_cast<std::uint64_t>(i));
            auto start = clock::now();
            side == 0 ? program() : direct();
            best[side] = std::min(best[side], std::chrono::duration<double>(clock::now() - start).count());
        }
    }
    return best[0] / best[1];
}

// Each benchmark runs five times; the ratio is taken of the fastest runs.
BENCHMARK(BM_ScrollerTick)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_ScrollerDirect)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_StarFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_StarDirect)->Unit(benchmark::kMicrosecond)->Repetitions(5);

class Recorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;  // the fastest run of each benchmark
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            auto [it, fresh] = seconds.emplace(r.run_name.function_name, r.GetAdjustedRealTime());
            if (!fresh) it->second = std::min(it->second, r.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("WINKIT_UNATTENDED", "1", 0);
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    auto ratio = [&](const char* a, const char* b) {
        auto x = recorder.seconds.find(a), y = recorder.seconds.find(b);
        return x == recorder.seconds.end() || y == recorder.seconds.end() ? NAN : x->second / y->second;
    };
    useScroller();
    ScrollerDirect scroller;
    double a = fastestRatio(2000, scrollerTick, [&] { scroller.frame(); }, false);
    useStar();
    StarDirect star;
    double b = fastestRatio(1000, DrawImage, [&] { star.frame(); }, true);
    std::printf("\n(a) ScrollerDemo tick, program / direct QPainter: %.2f from the runs, %.2f from the fastest "
                "ticks (target <= 1.2)\n", ratio("BM_ScrollerTick", "BM_ScrollerDirect"), a);
    std::printf("(b) StarDemo frame, program / direct QPainter: %.2f from the runs, %.2f from the fastest "
                "frames (target <= 1.2)\n", ratio("BM_StarFrame", "BM_StarDirect"), b);
    return 0;
}
