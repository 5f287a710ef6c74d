// One horizontal Scroll step of a 1680 x 465 source through a 794 x 450 view (the two-copy path
// across the seam), against the same two regions copied with QPainter::drawImage: the medians of
// a few Google Benchmark runs, and the fastest of many steps of each taken in turn.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "library/polypic/scroller.h"
#include "library/types/libstate.h"
#include "platform/testing.h"
#include "platform/winkit.h"

namespace {

constexpr int SW = 1680, SH = 465, W = 794, H = 450;
constexpr int kFrom = 1200;  // kFrom + W > SW: every step at kFrom or kFrom + 1 takes two copies

QImage band() {
    QImage image(SW - 1, SH - 1, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
    return image;
}

struct Fixture {
    int view = 0, source = 0;
    Fixture() {
        QTemporaryDir dir;
        QString file = dir.filePath("band.bmp");
        band().save(file, "BMP");
        view = wk::createEx(wk::PIXMAP, "", 0, 0, 0, W, H, 0, 0);
        source = wk::createEx(wk::PIXMAP, "", 0, 0, 0, SW, SH, 0, 0);
        InitializeScroller(view, 0, L(0, 0), source, file.toStdString(), L(SW, SH), L(L(1, 1), L(W, H)),
                           L(L(0, 0), L(20, 20)));
        Lib().ScrollPosition = kFrom;
    }
};
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_Scroll(benchmark::State& state) {
    Fixture& f = fixture();
    int step = 1;
    for (auto _ : state) {
        Scroll(step, 1);
        step = -step;
    }
    benchmark::DoNotOptimize(wk::getPixel(f.view, 400, 200));
}

void BM_DirectDrawImage(benchmark::State& state) {
    QImage source = wk::test::image(fixture().source);
    QImage view(W, H, QImage::Format_RGB32);
    view.fill(Qt::black);
    QPainter painter(&view);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    int p = kFrom + 1;
    for (auto _ : state) {
        int k = SW - p + 1;
        painter.drawImage(QPoint(1, 1), source, QRect(p, 1, k - 1, H));
        painter.drawImage(QPoint(k, 1), source, QRect(1, 1, W - k, H));
        p = p == kFrom ? kFrom + 1 : kFrom;
    }
    painter.end();
    benchmark::DoNotOptimize(view.pixel(400, 200));
}

// Medians of a few runs: a short copy like this one is easily disturbed by other work.
BENCHMARK(BM_Scroll)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_DirectDrawImage)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The fastest of many steps of each, taken in turn: steady on a busy machine.
double fastestRatio(int rounds) {
    Fixture& f = fixture();
    QImage source = wk::test::image(f.source);
    QImage view(W, H, QImage::Format_RGB32);
    view.fill(Qt::black);
    QPainter painter(&view);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    using Clock = std::chrono::steady_clock;
    double ours = INFINITY, direct = INFINITY;
    int step = 1, p = kFrom + 1;
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Clock::now();
        Scroll(step, 1);
        auto t1 = Clock::now();
        int k = SW - p + 1;
        painter.drawImage(QPoint(1, 1), source, QRect(p, 1, k - 1, H));
        painter.drawImage(QPoint(k, 1), source, QRect(1, 1, W - k, H));
        auto t2 = Clock::now();
        ours = std::min(ours, std::chrono::duration<double>(t1 - t0).count());
        direct = std::min(direct, std::chrono::duration<double>(t2 - t1).count());
        step = -step;
        p = p == kFrom ? kFrom + 1 : kFrom;
    }
    return ours / direct;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchsupport::Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    double ratio = recorder.ratio("BM_Scroll/repeats:7_median", "BM_DirectDrawImage/repeats:7_median");
    std::printf("\n(c) one horizontal Scroll step, library / direct QPainter::drawImage (target <= 1.1): "
                "%.2f from the medians, %.2f from the fastest of 2000 steps of each\n",
                ratio, fastestRatio(2000));
    benchmark::Shutdown();
    return 0;
}
