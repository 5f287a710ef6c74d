// Console output, the pause, and ending the program.
#include <QApplication>
#include <QMessageBox>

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

// Reads one key from standard input; returns at once when it is closed or at its end.
void readKey() {
    std::fflush(stdout);
    if (isatty(STDIN_FILENO)) {
        termios saved{};
        if (tcgetattr(STDIN_FILENO, &saved) == 0) {
            termios raw = saved;
            raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
            raw.c_cc[VMIN] = 1;
            raw.c_cc[VTIME] = 0;
            tcsetattr(STDIN_FILENO, TCSANOW, &raw);
            char c;
            [[maybe_unused]] ssize_t r = read(STDIN_FILENO, &c, 1);
            tcsetattr(STDIN_FILENO, TCSANOW, &saved);
            return;
        }
    }
    char c;
    [[maybe_unused]] ssize_t r = read(STDIN_FILENO, &c, 1);
}

bool unattended() {
    const char* u = std::getenv("WINKIT_UNATTENDED");
    return u && *u && std::string(u) != "0";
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
    bool headless = unattended() || !QGuiApplication::instance() ||
                    QGuiApplication::platformName() == QLatin1String("offscreen");
    if (headless) {
        std::fprintf(stderr, "%s", text.c_str());
    } else {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fatal Error"), QString::fromLatin1(text.c_str()),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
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
QImage image(int pixmapId) {
    auto* pm = detail::as<detail::Pixmap>(pixmapId);
    return pm ? pm->raw().copy() : QImage();
}
QRgb toRgb(int colour) { return detail::toRgb(colour); }
int fromRgb(QRgb rgb) { return detail::fromRgb(rgb); }
}  // namespace test

}  // namespace wk
