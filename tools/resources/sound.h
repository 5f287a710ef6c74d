// The tram sound: two strokes of the tram's gong over the rumble of wheels on rails, and the
// RIFF WAVE file that holds it.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace resources {

constexpr int kSoundRate = 22050;     // samples a second, mono
constexpr double kSoundSeconds = 3.0;
constexpr double kSoundPeakDb = -3.0;  // the loudest sample, in dB of full scale

// The samples, 16-bit signed: faded in and out, silent at both ends.
std::vector<std::int16_t> tramSound();

// A 44-byte canonical WAVE header (PCM, 16 bits, mono) and the samples.
QByteArray wavFile(const std::vector<std::int16_t>& samples, int rate);

}  // namespace resources
