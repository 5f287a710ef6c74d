// One frame of QuirnTram against the same frame composed directly with QPainter.
//   DriveTram: the band one step on and the background over the drawing, the three pictures
//   translated and drawn through the library, the drawing copied into the window;
//   direct: the three pictures as pre-scaled polygons, the two band regions drawn with
//   drawImage, one copy into a window-sized image.
// Run from the top of the source tree (it reads Resources/).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "library/scale/scale.h"
#include "library/types/libstate.h"
#include "library/types/records.h"
#include "platform/testing.h"
#include "platform/winkit.h"
#include "tram/program/driver.h"
#include "tram/program/startup.h"
#include "tram/program/state.h"

namespace {

struct Program {
    Program() {
        setenv("WINKIT_UNATTENDED", "1", 0);
        TramStartUp();
        wk::test::openMainWindow(Tram().ids.DrawWindow);
    }
};
Program& program() {
    static Program p;
    return p;
}

// The three pictures well inside the view, as in the middle of a run; both sides draw them there
// (the start positions lie outside the view, where neither would draw anything).
void placeInView() {
    TramProgram& t = Tram();
    t.Tram2Pos = L(30, 47);
    t.StandardPos = L(60, 90);
    t.Tram1Pos = L(70, 47);
}

void BM_DriveTram(benchmark::State& state) {
    program();
    for (auto _ : state) {
        placeInView();
        DriveTram();
    }
    benchmark::DoNotOptimize(wk::getPixel(Tram().ids.DrawPixmap, 400, 200));
}

struct Shape {
    bool line;
    QColor colour;
    QPolygonF points;
};

// The picture in pixels with its origin at pixel (0, 0): drawn translated by the pixels of
// its position.
std::vector<Shape> prescaled(const Value& picture) {
    const LibraryState& s = Lib();
    std::vector<Shape> out;
    for (Value e : field(picture, O_ELEMENTS)) {  // the pictures are objects once resized
        Shape shape{cutInt(e[0]) == LINE, QColor(wk::test::toRgb(cutInt(e[1]))), {}};
        for (Value p : e[3]) shape.points << QPointF((p.x() - s.wx1) * s.sx, -(p.y() - s.wy1) * s.sy);
        out.push_back(std::move(shape));
    }
    return out;
}

QPointF pixelOf(const Value& pos) {
    const LibraryState& s = Lib();
    return {MapX(s, pos.x()), MapY(s, pos.y())};
}

void BM_DirectQPainter(benchmark::State& state) {
    program();
    placeInView();
    const TramProgram& t = Tram();
    const std::vector<Shape> pictures[] = {prescaled(t.Tram2Pic), prescaled(t.StandardPic), prescaled(t.Tram1Pic)};
    const QPointF offsets[] = {pixelOf(t.Tram2Pos), pixelOf(t.StandardPos), pixelOf(t.Tram1Pos)};
    QImage band = wk::test::image(Lib().ScrollSource);
    QImage frame(794, 450, QImage::Format_RGB32);
    QImage window(792, 513, QImage::Format_RGB32);
    int position = 0;
    for (auto _ : state) {
        position = (position + 1) % (band.width() - 1);
        {
            QPainter p(&frame);
            const int first = std::min(794, band.width() - position);
            p.drawImage(QPoint(1, 1), band, QRect(position, 0, first, 450));
            if (first < 794) p.drawImage(QPoint(1 + first, 1), band, QRect(0, 0, 794 - first, 450));
            for (int i = 0; i < 3; ++i) {
                p.save();
                p.translate(offsets[i]);
                for (const Shape& s : pictures[i]) {
                    p.setPen(QPen(s.colour, 0));
                    if (s.line) {
                        p.setBrush(Qt::NoBrush);
                        p.drawPolyline(s.points);
                    } else {
                        p.setBrush(s.colour);
                        p.drawPolygon(s.points, Qt::OddEvenFill);
                    }
                }
                p.restore();
            }
        }
        QPainter w(&window);
        w.drawImage(QPoint(1, 1), frame);
    }
    benchmark::DoNotOptimize(window.pixel(400, 200));
}

BENCHMARK(BM_DriveTram)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectQPainter)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchsupport::Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    std::printf("\nframe, DriveTram / direct QPainter: %.2f (target <= 1.2)\n",
                recorder.ratio("BM_DriveTram", "BM_DirectQPainter"));
    return 0;
}
