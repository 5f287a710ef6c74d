/*
 * Checks the committed tram sound: its 44-byte header fields, its level and its silent, faded
 * ends, read as signed 16-bit samples; and that Qt's QSoundEffect reaches the Ready state on it
 * after the toolkit has started its application.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <vector>

#include "committed.h"
#include "platform/testing.h"
#include "platform/winkit.h"

namespace {
// Reads little-endian signed 16-bit samples after the 44-byte header; the at + 1 bound drops a
// trailing odd byte.
std::vector<int> samplesOf(const QByteArray& d) {
    std::vector<int> s;
    for (int at = 44; at + 1 < d.size(); at += 2) s.push_back(static_cast<std::int16_t>(u16At(d, at)));
    return s;
}
}  // namespace

TEST(SoundFile, IsA16BitMonoPcmWaveWithACanonicalHeader) {
    const QByteArray d = committed("Tram.wav");
    ASSERT_GE(d.size(), 44);
    EXPECT_EQ(d.mid(0, 4), "RIFF");
    // The RIFF size counts everything after the first 8 bytes.
    EXPECT_EQ(u32At(d, 4), static_cast<std::uint32_t>(d.size() - 8));
    EXPECT_EQ(d.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32At(d, 16), 16u);
    EXPECT_EQ(u16At(d, 20), 1u);  // PCM
    EXPECT_EQ(u16At(d, 22), 1u);  // mono
    const std::uint32_t rate = u32At(d, 24);
    EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
    // Mono 16-bit audio uses 2 bytes per sample, so the byte rate is twice the sample rate and the
    // block align is 2.
    EXPECT_EQ(u32At(d, 28), rate * 2);
    EXPECT_EQ(u16At(d, 32), 2u);
    EXPECT_EQ(u16At(d, 34), 16u);
    EXPECT_EQ(d.mid(36, 4), "data");
    EXPECT_EQ(u32At(d, 40), static_cast<std::uint32_t>(d.size() - 44));
    // At 22050 Hz, 2 to 4 seconds means 88200 to 176400 data bytes.
    const double seconds = (d.size() - 44) / 2.0 / rate;
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 4.0);
}

TEST(SoundFile, PeaksNearMinus3DbWithoutClippingAndIsSilentAtTheEnds) {
    const std::vector<int> s = samplesOf(committed("Tram.wav"));
    ASSERT_GT(s.size(), 1000u);
    int peak = 0;
    for (int v : s) peak = std::max(peak, std::abs(v));
    // Full scale is 32768, so −4 dB to −2 dB is a peak of about 20675 to 26029.
    const double db = 20 * std::log10(peak / 32768.0);
    EXPECT_GE(db, -4.0);
    EXPECT_LE(db, -2.0);
    EXPECT_LT(peak, 32767);  // no sample at full scale
    // Counted at 22050 Hz: 220 samples from each end must be exactly zero.
    const int ends = 22050 / 100;  // 10 ms
    for (int i = 0; i < ends; ++i) {
        EXPECT_EQ(s[i], 0) << "sample " << i;
        EXPECT_EQ(s[s.size() - 1 - i], 0) << "sample from the end " << i;
    }
    // Faded: the first and last tenth of a second stay well below the peak.
    const int tenth = 2205;
    // Only the first and last 1102 samples are checked against a quarter of the peak.
    for (int i = 0; i < tenth / 2; ++i) {
        EXPECT_LT(std::abs(s[i]), peak / 4);
        EXPECT_LT(std::abs(s[s.size() - 1 - i]), peak / 4);
    }
}

TEST(SoundFile, QtsSoundEffectLoadsIt) {
    wk::playSound("Resources\\Tram.wav");  // starts the toolkit's application; plays nothing unattended
    EXPECT_EQ(wk::test::takeSounds().size(), 1u);
    QSoundEffect effect;
    effect.setSource(QUrl::fromLocalFile(committedPath("Tram.wav")));
    QElapsedTimer clock;
    clock.start();
    // Pumps events in 50 ms slices for up to 10 s, until loading either succeeds or fails.
    while (effect.status() != QSoundEffect::Ready && effect.status() != QSoundEffect::Error && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(effect.status(), QSoundEffect::Ready);
}
