/*
 * Measures frame times and plays the tram sound, keyed to the "Check Time" and "Sound" boxes of
 * the shared TramProgram record. MeanTimeGather adds one sample per frame to FrameTimes, and
 * MeanTimeShow, run by the draw window's close handler, reduces them to a mean.
 */
#include "tram/program/timing.h"

#include "platform/winkit.h"
#include "tram/classes/classlib.h"
#include "tram/program/messages.h"
#include "tram/program/state.h"

namespace {
using namespace wk;

constexpr std::size_t kMaxSamples = 100;
constexpr std::size_t kDropped = 9;
}  // namespace

void MeanTimeGather() {
    TramProgram& t = Tram();
    if (!isChecked(t.ids.CheckTimeBox)) return;
    if (t.FrameTimes.size() >= kMaxSamples) return;
    // Each sample runs from the previous sample's clock reading; the first counts from
    // LastFrameTime's starting value.
    t.FrameTimes.push_back(clockSeconds() - t.LastFrameTime);
    t.LastFrameTime = clockSeconds();
}

std::string MeanTimeText(double mean) { return formatted("Mean time per frame = %4.2g sec.", mean); }

void MeanTimeShow() {
    TramProgram& t = Tram();
    if (!isChecked(t.ids.CheckTimeBox)) return;
    if (t.FrameTimes.size() <= kDropped) return;  // nothing sound to report
    // FrameTimes is replaced by its tail, so 100 samples give the mean of the last 91.
    t.FrameTimes = t.FrameTimes.slice(kDropped, t.FrameTimes.size());
    double sum = 0;
    for (Value sample : t.FrameTimes) sum += sample.num();
    InfoMessage(MeanTimeText(sum / static_cast<double>(t.FrameTimes.size())), "");
}

void DrawWindow_onClose(const Value&, const Value&, const Value&) {
    if (isChecked(Tram().ids.CheckTimeBox)) MeanTimeShow();
}

void TramSound2() {
    if (isChecked(Tram().ids.SoundBox)) playSound(kSoundFile);
}

void TramSound1() {
    TramProgram& t = Tram();
    if (!t.SoundLooping && isChecked(t.ids.SoundBox)) {
        playSound(L(kSoundFile, L(SND_FILENAME, SND_ASYNC, SND_LOOP)));
        t.SoundLooping = 1;
    }
    if (t.SoundLooping && !isChecked(t.ids.SoundBox)) t.SoundLooping = 0;
}

void AccelerateScroll() {
    TramProgram& t = Tram();
    // Each call lowers the step by 1; from -300 it reaches -301, past the limit of 300, so
    // ScrollRestore is used instead.
    double s = MethodFunc(t.TramWorld, "Get", L("ScrollStep")).num() - 1;
    if (w32abs(s) > 300) s = t.ScrollRestore;
    MethodProc(t.TramWorld, "Set", L("ScrollStep", s));
}
