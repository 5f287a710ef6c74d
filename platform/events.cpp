// Handlers, timers, the event loop and closing.
#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "bitmaps.h"
#include "registry.h"
#include "testing.h"
#include "window.h"
#include "winkit.h"

namespace wk {
using namespace detail;

namespace {
struct LoopState {
    int main = 0;
    bool looping = false;
    bool closing = false;
    bool ended = false;
};
LoopState& loop() {
    static LoopState s;
    return s;
}

void timeout(int window, int timerId) {
    if (!timersHeld()) raise(window, Timer, L(timerId));
}
}  // namespace

bool& detail::timersHeld() {
    static bool held = false;
    return held;
}

bool detail::raise(int id, int event, const Value& params) {
    Object* o = find(id);
    if (!o) return false;
    auto it = o->handlers.find(event);
    if (it == o->handlers.end()) return false;
    std::array<Value, 3> args{Value(id), Value(event), params};
    callRoutine(it->second, args);
    return true;
}

void setHandler(const Value& ids, int event, int routine) {
    if (!isRoutine(routine)) return;
    auto bind = [&](const Value& id) {
        if (Object* o = find(cutInt(id))) o->handlers[event] = routine;
    };
    if (ids.isNum()) bind(ids);
    else
        for (Value id : ids) bind(id);
}

void setTimer(int window, int timerId, double ms) {
    auto* o = as<WidgetObject>(window);
    if (!o || !o->w) return;
    QPointer<QTimer>& timer = o->timers[timerId];
    if (!timer) {
        timer = new QTimer(o->w);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, [window, timerId] { timeout(window, timerId); });
    }
    double whole = std::isnan(ms) ? 0 : std::trunc(ms);
    timer->start(static_cast<int>(std::clamp(whole, 10.0, 2147483647.0)));
}

// ---- showing and closing ------------------------------------------------------------------

void openWindow(int window, int showState) {
    (void)showState;  // every state the programs use is the normal one
    auto* o = as<WidgetObject>(window);
    if (!o || !o->window()) return;
    raise(window, Open, Value::list());
    if (!find(window)) return;
    o->window()->showPainted();
}

void closeApp() {
    LoopState& s = loop();
    if (s.closing || !find(s.main)) return;
    s.closing = true;
    auto* o = as<WidgetObject>(s.main);
    if (!o->closeRaised) {
        o->closeRaised = true;
        raise(s.main, Close, Value::list());
    }
    if (std::getenv("WINKIT_DUMP")) errorWrite(test::dumpControls(0));
    destroy(s.main);
    s.ended = true;
    if (s.looping) QCoreApplication::exit(0);
}

void detail::closeRequested(int id) {
    if (id == loop().main) {
        closeApp();
        return;
    }
    auto* o = as<WidgetObject>(id);
    if (!o || !o->closeBox) return;
    if (!o->closeRaised) {
        o->closeRaised = true;
        raise(id, Close, Value::list());
    }
    destroy(id);
}

namespace {
// WinMain up to its loop; false when there is no main window left to run.
bool openMain(int window) {
    ensureApp();
    LoopState& s = loop();
    s.main = window;
    auto* o = as<WidgetObject>(window);
    if (!o || !o->window()) return false;
    raise(window, Open, Value::list());
    if (!find(window) || s.ended) return false;
    WkWindow* w = o->window();
    // however the main window goes, the loop ends with it
    QObject::connect(w, &QObject::destroyed, [] {
        if (loop().looping) QCoreApplication::exit(0);
    });
    if (!w->isVisible()) w->showPainted();
    // showing handles events: a handler may have closed the window meanwhile
    if (!find(window) || s.ended) return false;
    w->activateWindow();
    w->setFocus();
    return true;
}

void teardown() {
    clearAll();
    releaseBitmaps();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace

void WinMain(int window, int showState) {
    (void)showState;
    LoopState& s = loop();
    if (openMain(window)) {
        s.looping = true;
        QApplication::exec();
        s.looping = false;
    }
    teardown();
}

namespace test {
bool fireTimer(int window, int timerId) {
    auto* o = as<WidgetObject>(window);
    if (!o) return false;
    auto it = o->timers.find(timerId);
    if (it == o->timers.end() || !it->second || !it->second->isActive()) return false;
    timeout(window, timerId);
    return true;
}

int timerInterval(int window, int timerId) {
    auto* o = as<WidgetObject>(window);
    if (!o) return -1;
    auto it = o->timers.find(timerId);
    return it == o->timers.end() || !it->second || !it->second->isActive() ? -1 : it->second->interval();
}

bool openMainWindow(int window) { return openMain(window); }
bool loopEnded() { return loop().ended; }
void endMain() { teardown(); }

void requestClose(int window) {
    if (QWidget* w = widgetOf(window)) w->close();
}
}  // namespace test

}  // namespace wk
