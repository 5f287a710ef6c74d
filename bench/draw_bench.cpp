// Per-frame costs of the library, each against the same work done directly.
//   (a) a picture of 277 elements and 1941 points drawn with S_DrawPolygon / S_DrawPolyline
//       (scaling included), against the same shapes pre-scaled and drawn straight with QPainter;
//   (b) TranslatePolyPic of that picture, with the heap allocations of one call.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "library/polypic/convert.h"
#include "library/polypic/pixdraw.h"
#include "library/polypic/transform.h"
#include "library/types/records.h"
#include "platform/testing.h"
#include "platform/winkit.h"

using benchsupport::allocationCount;

namespace {

// kPoints - 3 * kElements = 1941 - 831 = 1110 points are left to hand out after every element gets
// its minimum of three.
constexpr int kElements = 277, kLines = 24, kPoints = 1941;

// A fixed pseudo-random picture: 253 filled polygons and 24 lines of 3 to 42 points, spread
// over the world window {{0,0},{100,200}} shown in the view {{1,1},{794,450}}.
Value benchPicture() {
    // A fixed seed makes the LCG yield the same picture on every run, so results from different
    // runs compare.
    std::uint32_t seed = 12345;
    // The top 24 bits of the state, divided by 2^24, give a number in [0, 1); so next() *
    // kElements is at most 276 and always a valid index.
    auto next = [&] { seed = seed * 1664525u + 1013904223u; return (seed >> 8) / double(1 << 24); };
    std::vector<int> counts(kElements, 3);
    // Each pass gives one point to a random element that is still below 42; with 277 * 42 far
    // above 1941, free slots always remain and the loop ends.
    for (int left = kPoints - 3 * kElements; left > 0;) {
        int i = static_cast<int>(next() * kElements);
        if (counts[i] < 42) { ++counts[i]; --left; }
    }
    std::vector<Value> elements;
    for (int e = 0; e < kElements; ++e) {
        // Every twelfth element from index 5 (5, 17, 29, …) is a line; all others are filled
        // polygons.
        bool line = e % 12 == 5 && e / 12 < kLines;
        // Centres in [8, 92) x [15, 185) and radii under 6, with y stretched twice, keep every
        // point inside the world window {{0,0},{100,200}}: e.g. 92 + 6 = 98 and 185 + 12 = 197.
        double cx = 8 + next() * 84, cy = 15 + next() * 170, r = 1 + next() * 5;
        Value pts = Value::list();
        pts.reserve(static_cast<std::size_t>(counts[e]));
        for (int k = 0; k < counts[e]; ++k) {
            // The points sit at equal angles around the centre, each at 60–100% of r, so every
            // polygon is star-shaped about its centre.
            double a = 2 * 3.141592653589793 * k / counts[e];
            double rr = r * (0.6 + 0.4 * next());
            pts.push_back(Value::pair(cx + rr * std::cos(a), cy + 2 * rr * std::sin(a)));
        }
        int colour = static_cast<int>(next() * 16777215);
        // Record layout used below: [0] kind, [1] colour, [2] fill flag (0 for lines), [3] points.
        elements.push_back(L(line ? LINE : POLY, colour, line ? 0 : 1, pts));
    }
    return Value::list(std::move(elements));
}

struct Fixture {
    int pixmap = 0;
    Value picture;
    Value object;
    // Built once through fixture() and shared by every benchmark; InitializePixDraw must run
    // before any S_Draw call targets the pixmap.
    Fixture() {
        pixmap = wk::createEx(wk::PIXMAP, "", 0, 0, 0, 800, 460, 0, 0);
        InitializePixDraw(pixmap, 0, 0, L(0, 0), L(L(1, 1), L(794, 450)), L(L(0, 0), L(100, 200)));
        picture = benchPicture();
        object = ConvertToPolyPic(picture, "bench");
    }
};
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_LibraryDraw(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        for (Value e : f.picture) {
            // Scaling from world to view happens inside each call, so it is part of the timed
            // cost.
            if (cutInt(e[0]) == POLY) S_DrawPolygon(e[1], e[2], e[3]);
            else S_DrawPolyline(e[1], e[3], 0);
        }
    }
    // Reading a pixel after the loop keeps the drawing from being optimised away.
    benchmark::DoNotOptimize(wk::getPixel(f.pixmap, 400, 200));
}

void BM_DirectQPainter(benchmark::State& state) {
    Fixture& f = fixture();
    struct Shape { bool line; QColor colour; std::vector<QPoint> pts; };
    std::vector<Shape> shapes;
    for (Value e : f.picture) {
        Shape s{cutInt(e[0]) == LINE, QColor(wk::test::toRgb(cutInt(e[1]))), {}};
        for (Value p : e[3]) {
            // Pre-scaled outside the timed loop: 7.93 = (794 - 1) / 100 and 2.245 = (450 - 1) /
            // 200, with y flipped, so (0,0) maps to (1, 450) and (100,200) to (794, 1).
            double x = 1 + (p.x() - 0) * 7.93, y = 1 + (450 - (1 + (p.y() - 0) * 2.245));
            s.pts.emplace_back(static_cast<int>(x), static_cast<int>(std::floor(y)));
        }
        shapes.push_back(std::move(s));
    }
    QImage image(800, 460, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (auto _ : state) {
        QPainter p(&image);
        // Source mode writes each colour straight into the image, with no blending.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const Shape& s : shapes) {
            p.setPen(QPen(s.colour, 0));
            if (s.line) {
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(s.pts.data(), static_cast<int>(s.pts.size()));
            } else {
                p.setBrush(s.colour);
                p.drawPolygon(s.pts.data(), static_cast<int>(s.pts.size()), Qt::OddEvenFill);
            }
        }
    }
    benchmark::DoNotOptimize(image.pixel(400, 200));
}

void BM_TranslatePolyPic(benchmark::State& state) {
    Fixture& f = fixture();
    Value offset = L(0.25, -0.5);
    for (auto _ : state) benchmark::DoNotOptimize(TranslatePolyPic(f.object, offset));
}

void BM_DirectTranslate(benchmark::State& state) {
    Fixture& f = fixture();
    std::vector<std::vector<QPointF>> shapes;
    for (Value e : f.picture) {
        std::vector<QPointF> s;
        for (Value p : e[3]) s.emplace_back(p.x(), p.y());
        shapes.push_back(std::move(s));
    }
    // Each iteration builds fresh vectors, as TranslatePolyPic returns a new picture, so both
    // sides pay for their output.
    for (auto _ : state) {
        std::vector<std::vector<QPointF>> out;
        out.reserve(shapes.size());
        for (const auto& s : shapes) {
            std::vector<QPointF> t;
            t.reserve(s.size());
            for (const QPointF& p : s) t.emplace_back(p.x() + 0.25, p.y() - 0.5);
            out.push_back(std::move(t));
        }
        benchmark::DoNotOptimize(out.data());
    }
}

BENCHMARK(BM_LibraryDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectQPainter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslatePolyPic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectTranslate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchsupport::Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    Fixture& f = fixture();
    Value offset = L(0.25, -0.5);
    auto allocationsOf = [&](const Value& object) {
        long before = allocationCount();
        // The result stays alive until the count is read, so only allocations are counted, not
        // frees.
        Value moved = TranslatePolyPic(object, offset);
        return allocationCount() - before;
    };
    long perCall = allocationsOf(f.object);
    // The same elements with every point twice: allocations that grow with points would show.
    Value doubled = Value::list();
    for (Value e : field(f.object, O_ELEMENTS)) {
        Value twice = Value::list();
        for (Value p : e[3]) {
            twice.push_back(p);
            twice.push_back(p);
        }
        doubled.push_back(e.with(3, twice));
    }
    // Only the elements field is replaced; the rest of the converted object stays as it was.
    long perCallDoubled = allocationsOf(withField(f.object, O_ELEMENTS, doubled));

    std::printf("\n(a) drawing, library / direct QPainter: %.2f (target <= 1.3)\n",
                recorder.ratio("BM_LibraryDraw", "BM_DirectQPainter"));
    std::printf("(b) TranslatePolyPic / direct translate: %.2f; heap allocations per call: %ld for "
                "%d elements and %d points, %ld with every point twice: %s (target: none per point)\n",
                recorder.ratio("BM_TranslatePolyPic", "BM_DirectTranslate"), perCall, kElements, kPoints,
                perCallDoubled, perCallDoubled == perCall ? "none per point" : "SOME PER POINT");
    benchmark::Shutdown();
    return 0;
}
