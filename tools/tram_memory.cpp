// Runs QuirnTram headless for many frames, with the timers fired by hand, and prints its
// resident memory after the first thousand frames and at the end. A zoom cycle, frame timing
// and the sound run meanwhile. Run it from the top of the source tree (Resources/).
// Usage: tram_memory [FRAMES]   (100000 unless given)
#include <QCoreApplication>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/testing.h"
#include "platform/winkit.h"
#include "tram/program/buttons.h"
#include "tram/program/startup.h"
#include "tram/program/state.h"

namespace {
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A zoom cycle, started again whenever the last has ended.
void keepZooming() {
    if (!Tram().ZoomActive) {
        wk::setCheck(Tram().ids.ZoomBox, 1);
        Buttons_onClick(Tram().ids.ZoomBox, wk::Click, L());
    }
}
}  // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::atol(argv[1]) : 100000;
    setenv("WINKIT_UNATTENDED", "1", 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TramStartUp();
    const TramControls& c = Tram().ids;
    if (!wk::test::openMainWindow(c.DrawWindow)) return 1;
    wk::setCheck(c.CheckTimeBox, 1);
    wk::setCheck(c.SoundBox, 1);
    long early = 0;
    for (long i = 1; i <= frames; ++i) {
        keepZooming();
        wk::test::fireTimer(c.DrawWindow, 1);
        if (i % 144 == 0) wk::test::fireTimer(c.DrawWindow, 2);
        if (i % 1000 == 0) QCoreApplication::processEvents();
        if (i == 1000) early = residentKb();
    }
    const long late = residentKb();
    std::printf("frames: %ld\nresident after 1000 frames: %ld kB\nresident at the end: %ld kB\ngrowth: %ld kB\n",
                frames, early, late, late - early);
    std::printf("frame-time samples kept: %zu\n", Tram().FrameTimes.size());
    return 0;
}
