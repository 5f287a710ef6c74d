// The clock, the version and process-id queries, and waiting.
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <thread>

#include "value/format.h"
#include "registry.h"
#include "testing.h"
#include "window.h"
#include "winkit.h"

namespace wk {

namespace {
// Taken during static initialisation; clockSeconds reports seconds elapsed since then.
const auto start = std::chrono::steady_clock::now();

// Each function left empty falls back to the real source; pid caches the process id, and -1 means
// not yet known.
struct SystemState {
    std::function<double()> clock;
    std::function<Value()> version;
    std::function<int()> pidSource;
    int pid = -1;
};
SystemState& state() {
    static SystemState s;
    return s;
}

// PRETTY_NAME of os-release, unquoted; "Linux" when there is none.
std::string systemName() {
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            // rfind at position 0 is a prefix test: only lines starting with PRETTY_NAME= are
            // read.
            if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
            std::string v = line.substr(12);
            // A surrounding pair of matching quotes is stripped, so PRETTY_NAME="My OS" gives My
            // OS; an empty value keeps searching later lines and the second file.
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                v = v.substr(1, v.size() - 2);
            if (!v.empty()) return v;
        }
    }
    return "Linux";
}

// The leading numbers of a release such as "6.1.0-18-amd64": {6, 1, 0}; missing ones are 0.
void releaseNumbers(const char* release, std::uint32_t out[3]) {
    out[0] = out[1] = out[2] = 0;
    const char* p = release;
    // Reading stops at the first part without digits or not followed by a dot: "6.1" gives {6, 1,
    // 0} and "5-rc1" gives {5, 0, 0}.
    for (int i = 0; i < 3 && *p; ++i) {
        char* end = nullptr;
        unsigned long v = std::strtoul(p, &end, 10);
        if (end == p) break;
        out[i] = static_cast<std::uint32_t>(v);
        if (*end != '.') break;
        p = end + 1;
    }
}

Value systemVersion() {
    utsname u{};
    // A failing uname gives an empty list instead of a record.
    if (uname(&u) != 0) return Value::list();
    std::uint32_t n[3];
    releaseNumbers(u.release, n);
    // Platform id 4 selects the Linux branch of versionRecord; the kernel's version string goes in
    // the csd slot and the third release number in the build slot.
    return versionRecord(u.version, 4, n[2], n[1], n[0], systemName());
}
}  // namespace

double clockSeconds() {
    if (state().clock) return state().clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Value versionRecord(const std::string& csd, std::uint32_t platformId, std::uint32_t build, std::uint32_t minor,
                    std::uint32_t major, const std::string& name) {
    std::string family, version;
    switch (platformId) {
    // The comma operator sets both family and version in one statement.
    case 0: family = "Win32s", version = cformat("Windows %u.%u", major, minor); break;
    case 1:
        family = "Win9x";
        // Only minors 0, 10 and 90 are named; any other gives "Unknown".
        version = minor == 0 ? "Win95" : minor == 10 ? "Win98" : minor == 90 ? "WinME" : "Unknown";
        break;
    case 2:
        family = "WinNT";
        // Major 6 with minor 1 or 0 are named; every other NT pair, any major, reports "WinXP".
        version = major == 6 && minor == 1 ? "Windows7" : major == 6 && minor == 0 ? "Vista" : "WinXP";
        break;
    case 3: family = "WinCE", version = cformat("WinCE %u.%u", major, minor); break;
    case 4: family = "Linux", version = name.empty() ? "Linux" : name; break;
    default: family = "Unknown Windows", version = cformat("Version %u.%u", major, minor); break;
    }
    // The record is ordered family, version, csd, platform id, build, minor, major.
    return L(family, version, csd, platformId, build, minor, major);
}

Value versionQuery() { return state().version ? state().version() : systemVersion(); }

int processIdQuery() {
    SystemState& s = state();
    // A -1 from the source is stored as the unknown marker, so the next query asks the source
    // again; any other value is kept for later queries.
    if (s.pid < 0) s.pid = s.pidSource ? s.pidSource() : static_cast<int>(getpid());
    return s.pid;
}

double w32abs(double x) { return std::fabs(x); }

void sleep(int seconds) {
    // the flush handles events, and a timer due by now must not tick inside the pause
    bool& held = detail::timersHeld();
    const bool wasHeld = held;
    // Timers are held only for the flush and the previous state restored afterwards, so a hold
    // already in force outside stays in force.
    held = true;
    detail::flushWindows();
    held = wasHeld;
    // Zero or negative seconds only flush the windows.
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

namespace test {
void setClock(std::function<double()> seconds) { state().clock = std::move(seconds); }
void setVersionQuery(std::function<Value()> query) { state().version = std::move(query); }
void setProcessIdSource(std::function<int()> source) {
    state().pidSource = std::move(source);
    // Clearing the cached id makes the next processIdQuery ask the new source.
    state().pid = -1;
}
}  // namespace test

}  // namespace wk
