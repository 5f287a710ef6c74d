// WAV sound through Qt Multimedia: never waits, silent without a device or a display.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <cstdio>
#include <vector>

#include "value/format.h"
#include "registry.h"
#include "testing.h"
#include "winkit.h"

namespace wk {
using namespace detail;

namespace {
std::vector<test::SoundCall>& calls() {
    static std::vector<test::SoundCall> c;
    return c;
}

std::uint32_t flagBits(const Value& flags) {
    if (flags.isNum()) return bitsOf(flags.num());
    std::uint32_t bits = 0;
    for (Value f : flags) bits |= bitsOf(f.num());
    return bits;
}

// The one effect, made only when there is somebody and something to hear it.
QSoundEffect* effect() {
    static QSoundEffect* e = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (!headless() && !unattended() && !QMediaDevices::audioOutputs().isEmpty()) e = new QSoundEffect;
    }
    return e;
}
}  // namespace

void playSound(const Value& sound) {
    ensureApp();
    bool withFlags = sound.isList() && sound.size() == 2 && sound[0].isList() && !isText(sound);
    Value file = withFlags ? sound[0] : sound;
    std::uint32_t flags = withFlags ? flagBits(sound[1]) : SND_FILENAME | SND_ASYNC;
    calls().push_back({plain(file), flags});
    if (unattended())
        errorWrite(cformat("winkit sound file=\"%s\" flags=0x%X\n", plain(file).c_str(), flags));
    QSoundEffect* e = effect();
    if (!e) return;
    e->stop();
    e->setSource(QUrl::fromLocalFile(resolvePath(file)));
    e->setLoopCount(flags & SND_LOOP ? QSoundEffect::Infinite : 1);
    e->play();
}

namespace test {
std::vector<SoundCall> takeSounds() {
    std::vector<SoundCall> out;
    out.swap(calls());
    return out;
}
}  // namespace test

}  // namespace wk
