// Per-frame costs of the class library, each against plain C++:
//   "Get" and "Set" of a World property through MethodFunc / MethodProc, against reading and
//   writing a struct member; a MethodFunc call by name of a method that does nothing, against a
//   plain function call; and "VisualizeWorld" by name, against the copy it makes.
// Each reports its heap allocations per call (the names and argument lists are built once, as
// a per-frame caller keeps them).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/support/bench_support.h"
#include "platform/winkit.h"
#include "tram/classes/classlib.h"
#include "tram/classes/startup.h"

using benchsupport::allocationCount;

namespace {
// The same properties as plain members.
struct PlainWorld {
    Value DrawPix = 0, Parent = 0, PixSize = L(14, 14), PixPosn = L(1, 1), BgSpec = wk::WHITE;
    Value View = L(L(1, 1), L(14, 14)), Win = L(L(1, 1), L(14, 14));
    Value ScrollFlag = 0, ScrollSpec = "*.bmp", ScrollSize = L(10, 10), ScrollStep = 1, Horizontal = 1;
};

struct Fixture {
    int window = 0, drawing = 0, world = 0, probe = 0;
    Value Get = "Get", Set = "Set", Nothing = "Nothing", Visualize = "VisualizeWorld";
    Value getPixPosn = L("PixPosn"), getHorizontal = L("Horizontal"), setScrollStep = L("ScrollStep", 2);
    Value dummy = L("");
    Fixture() {
        StartClassLibrary();
        window = wk::createEx(wk::WINDOW, "Bench", 0, 0, 0, 808, 507, 0, 0);
        drawing = wk::createEx(wk::PIXMAP, "", window, 0, 0, 800, 480, 0, 0);
        world = New("World", L(L("DrawPix", drawing), L("Parent", window), L("PixSize", L(800, 480)),
                               L("View", L(L(1, 1), L(800, 480))), L("Win", L(L(0, 0), L(10, 6)))));
        MethodFunc(world, "SetWorld", dummy);
        int nothing = wk::registerRoutine("DoNothing", [](std::span<const Value> a) { return a[1]; }, 2);
        Class("Probe");
        Method("Nothing", nothing);
        EndClass("Probe");
        probe = New("Probe", L());
    }
};
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Runs the body, reporting allocations per call.
template <class Body>
void measured(benchmark::State& state, Body body) {
    long before = allocationCount();
    for (auto _ : state) body();
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
}

void ClassGetPixPosn(benchmark::State& state) {
    Fixture& f = fixture();
    measured(state, [&] { benchmark::DoNotOptimize(MethodFunc(f.world, f.Get, f.getPixPosn)); });
}
void PlainGetPixPosn(benchmark::State& state) {
    PlainWorld w;
    PlainWorld* p = &w;
    measured(state, [&] {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(Value(p->PixPosn));
    });
}
// The last member: the longest search.
void ClassGetHorizontal(benchmark::State& state) {
    Fixture& f = fixture();
    measured(state, [&] { benchmark::DoNotOptimize(MethodFunc(f.world, f.Get, f.getHorizontal)); });
}
void ClassSetScrollStep(benchmark::State& state) {
    Fixture& f = fixture();
    measured(state, [&] { MethodProc(f.world, f.Set, f.setScrollStep); });
}
void PlainSetScrollStep(benchmark::State& state) {
    PlainWorld w;
    PlainWorld* p = &w;
    Value two = 2;
    measured(state, [&] {
        benchmark::DoNotOptimize(p);
        if (two.isNum() && isInteger(two)) p->ScrollStep = two;
        benchmark::ClobberMemory();
    });
}

__attribute__((noinline)) Value doNothing(int, const Value& v) { return v; }

void ClassMethodFuncByName(benchmark::State& state) {
    Fixture& f = fixture();
    measured(state, [&] { benchmark::DoNotOptimize(MethodFunc(f.probe, f.Nothing, f.dummy)); });
}
void PlainFunctionCall(benchmark::State& state) {
    Fixture& f = fixture();
    measured(state, [&] { benchmark::DoNotOptimize(doNothing(f.probe, f.dummy[0])); });
}
void ClassVisualizeWorld(benchmark::State& state) {
    Fixture& f = fixture();
    measured(state, [&] { MethodProc(f.world, f.Visualize, f.dummy); });
}
void PlainCopyBlt(benchmark::State& state) {
    Fixture& f = fixture();
    measured(state, [&] { wk::copyBlt(f.window, 1, 1, f.drawing); });
}

BENCHMARK(ClassGetPixPosn);
BENCHMARK(PlainGetPixPosn);
BENCHMARK(ClassGetHorizontal);
BENCHMARK(ClassSetScrollStep);
BENCHMARK(PlainSetScrollStep);
BENCHMARK(ClassMethodFuncByName);
BENCHMARK(PlainFunctionCall);
BENCHMARK(ClassVisualizeWorld);
BENCHMARK(PlainCopyBlt);
}  // namespace

BENCHMARK_MAIN();
