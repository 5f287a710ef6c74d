// Console output, the pause, and ending the program.
#include <cstdio>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

#include "registry.h"
#include "testing.h"
#include "winkit.h"

namespace wk {

namespace {
struct ConsoleState {
    bool catching = false;
    bool capturing = false;
    std::string captured;
};
ConsoleState& state() {
    static ConsoleState s;
    return s;
}

// Standard output goes out line by line, in order with standard error.
[[maybe_unused]] const bool lineBuffered = std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ) == 0;

// Reads one key from standard input; returns at once when it is closed or at its end, and
// when nobody is there to press one.
void readKey() {
    std::fflush(stdout);
    if (detail::unattended() || detail::headless()) return;
    char c;
    termios saved{};
    if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0) {
        termios raw = saved;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        [[maybe_unused]] ssize_t r = read(STDIN_FILENO, &c, 1);
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        return;
    }
    [[maybe_unused]] ssize_t r = read(STDIN_FILENO, &c, 1);
}
}  // namespace

void consoleWrite(std::string_view text) {
    if (state().capturing) {
        state().captured.append(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void errorWrite(std::string_view text) {
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void pause() {
    if (state().capturing) {
        state().captured += "<pause>";
        return;
    }
    consoleWrite("Press any key to continue . . . ");
    readKey();
    consoleWrite("\n");
    std::fflush(stdout);
}

void waitKey() {
    if (state().capturing) {
        state().captured += "<key>";
        return;
    }
    readKey();
}

void exitNow(int status) {
    if (state().catching) throw test::Ended{status, ""};
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

void abortErr(const std::string& text) {
    if (state().catching) throw test::Ended{1, text};
    std::fflush(stdout);
    detail::fatalBox(text);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

namespace test {
void catchEnds(bool on) { state().catching = on; }
void captureConsole(bool on) { state().capturing = on; }
std::string takeConsole() {
    std::string out;
    out.swap(state().captured);
    return out;
}
}  // namespace test

}  // namespace wk
