// S_DrawPolyPic of the tram picture as the tram program draws it, against the same drawing done
// straight with QPainter from points scaled beforehand.
//
// The tram (277 elements, 1941 points) is resized by {65, 198} and placed at {50, 47}, in the
// middle of its run through the world window {{0,0},{100,200}} shown in the view
// {{1,1},{794,450}}; it is converted once and drawn unclipped. The heap allocations of one call
// are counted too.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "library/polypic/objects.h"
#include "library/polypic/pixdraw.h"
#include "library/polypic/transform.h"
#include "library/scale/scale.h"
#include "library/types/records.h"
#include "platform/testing.h"
#include "platform/winkit.h"
#include "tram/pictures/pictures.h"

using benchsupport::allocationCount;

namespace {

struct Fixture {
    int pixmap = 0;
    Value object;
    Fixture() {
        pixmap = wk::createEx(wk::PIXMAP, "", 0, 0, 0, 802, 477, 0, 0);
        InitializePixDraw(pixmap, 0, 0, L(1, 1), L(L(1, 1), L(794, 450)), L(L(0, 0), L(100, 200)));
        object = TranslatePolyPic(ResizePolyPic(QuirnTram1(), L(65, 198)), L(50, 47));
    }
};
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_S_DrawPolyPic(benchmark::State& state) {
    Fixture& f = fixture();
    Value clip = 0;
    for (auto _ : state) benchmark::DoNotOptimize(S_DrawPolyPic(f.object, clip));
    benchmark::DoNotOptimize(wk::getPixel(f.pixmap, 400, 200));
}

// The same shapes in the same pixels: polygons cut toward zero, lines rounded down.
struct Shape {
    bool line;
    QColor colour;
    std::vector<QPoint> pts;
};
std::vector<Shape> directShapes() {
    const LibraryState& s = Lib();
    std::vector<Shape> shapes;
    for (Value e : field(fixture().object, O_ELEMENTS)) {
        bool line = cutInt(e[0]) == LINE;
        Shape shape{line, QColor(wk::test::toRgb(cutInt(e[1]))), {}};
        for (Value p : e[3]) {
            double x = MapX(s, p.x()), y = MapY(s, p.y());
            shape.pts.emplace_back(line ? cutInt(std::floor(x)) : cutInt(x), line ? cutInt(std::floor(y)) : cutInt(y));
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

void drawDirect(QImage& image, const std::vector<Shape>& shapes) {
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Shape& sh : shapes) {
        p.setPen(QPen(sh.colour, 0));
        if (sh.line) {
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(sh.pts.data(), static_cast<int>(sh.pts.size()));
        } else {
            p.setBrush(sh.colour);
            p.drawPolygon(sh.pts.data(), static_cast<int>(sh.pts.size()), Qt::OddEvenFill);
        }
    }
}

QImage blankImage() {
    QImage image(802, 477, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

void BM_DirectQPainter(benchmark::State& state) {
    std::vector<Shape> shapes = directShapes();
    QImage image = blankImage();
    for (auto _ : state) drawDirect(image, shapes);
    benchmark::DoNotOptimize(image.pixel(400, 200));
}

BENCHMARK(BM_S_DrawPolyPic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectQPainter)->Unit(benchmark::kMicrosecond);

// Both drawings from black: the comparison is of the same work only when they agree.
long differingPixels() {
    Fixture& f = fixture();
    wk::setWindowBackColor(f.pixmap, 0);
    S_DrawPolyPic(f.object, 0);
    QImage ours = wk::test::image(f.pixmap), direct = blankImage();
    drawDirect(direct, directShapes());
    long differ = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) differ += ours.pixel(x, y) != direct.pixel(x, y);
    return differ;
}

// The two drawings one after the other, many times: the fastest of each is the one least
// disturbed by whatever else the machine does, which makes the ratio steady on a busy machine.
double interleavedRatio(int rounds) {
    Fixture& f = fixture();
    std::vector<Shape> shapes = directShapes();
    QImage image = blankImage();
    using Clock = std::chrono::steady_clock;
    double ours = 1e9, direct = 1e9;
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(S_DrawPolyPic(f.object, 0));
        wk::getPixel(f.pixmap, 400, 200);  // ends the painter, as a frame's copy does
        auto t1 = Clock::now();
        drawDirect(image, shapes);
        auto t2 = Clock::now();
        ours = std::min(ours, std::chrono::duration<double>(t1 - t0).count());
        direct = std::min(direct, std::chrono::duration<double>(t2 - t1).count());
    }
    return ours / direct;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchsupport::Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    Fixture& f = fixture();
    auto allocationsOf = [](const Value& object) {
        S_DrawPolyPic(object, 0);  // buffers grown
        long before = allocationCount();
        Value drawn = S_DrawPolyPic(object, 0);
        return allocationCount() - before;
    };
    long perCall = allocationsOf(f.object);
    // every point twice: allocations that grow with the points would show
    Value doubled = Value::list();
    for (Value e : field(f.object, O_ELEMENTS)) {
        Value twice = Value::list();
        for (Value p : e[3]) {
            twice.push_back(p);
            twice.push_back(p);
        }
        doubled.push_back(e.with(3, twice));
    }
    long perCallDoubled = allocationsOf(withField(f.object, O_ELEMENTS, doubled));
    std::vector<Shape> shapes = directShapes();
    QImage image = blankImage();
    drawDirect(image, shapes);
    long before = allocationCount();
    drawDirect(image, shapes);
    long perDirect = allocationCount() - before;
    std::printf("\nS_DrawPolyPic of the tram / direct QPainter: %.2f\n",
                recorder.ratio("BM_S_DrawPolyPic", "BM_DirectQPainter"));
    std::printf("pixels that differ between the two drawings: %ld\n", differingPixels());
    std::printf("the same, fastest of 300 alternate drawings each: %.2f (target <= 1.15)\n", interleavedRatio(300));
    std::printf("heap allocations per drawing of 277 elements and 1941 points: %ld (S_DrawPolyPic), %ld (direct); "
                "%ld with every point twice: %s\n",
                perCall, perDirect, perCallDoubled, perCallDoubled == perCall ? "none per point" : "SOME PER POINT");
    benchmark::Shutdown();
    return 0;
}
