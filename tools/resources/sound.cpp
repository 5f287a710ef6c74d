/*
 * Synthesises the tram sound one sample at a time. The rumble is band-passed noise with a slow
 * sway plus rail-joint knocks; a rising motor tone and two gong strokes go on top, and a fade
 * envelope shapes the whole. The floating-point mixdown is then scaled so its loudest sample sits
 * kSoundPeakDb below full scale, and rounded to 16 bits. wavFile wraps any such samples in a mono
 * 16-bit PCM WAVE header, writing every field little-endian byte by byte.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>

namespace resources {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A reproducible white noise in [-1, 1).
struct Noise {
    // Xorshift over 32 bits from a fixed seed. Dividing by 2^31 and subtracting 1 maps 0..2^32-1
    // onto [-1, 1).
    std::uint32_t state = 0x1234567u;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483648.0 - 1.0;
    }
};

// A band-pass biquad (constant peak gain), centre f Hz, quality q.
struct BandPass {
    double b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(double f, double q) {
        // Coefficients are normalised by a0. The b1 term is zero in this form, so operator() never
        // uses x1 in the output.
        const double w = kTwoPi * f / kSoundRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        // The delay line shifts only after y is computed; the other order would feed the current
        // sample back as its own history.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// One stroke of the gong: inharmonic partials, the higher dying sooner, each a beating pair.
double gong(double t) {
    if (t < 0) return 0;
    struct Partial {
        double ratio, level, decay;
    };
    // Each partial gives its frequency ratio to base, its starting level and its decay time
    // constant in seconds.
    constexpr Partial partials[] = {{0.5, 0.35, 1.6}, {1.0, 1.0, 1.1}, {2.76, 0.55, 0.55}, {5.40, 0.28, 0.28}, {8.93, 0.12, 0.14}};
    constexpr double base = 742;
    // A linear rise from 0 over the first 2 ms of each stroke.
    const double attack = std::min(1.0, t / 0.002);
    double v = 0;
    for (const Partial& p : partials) {
        const double f = base * p.ratio, e = p.level * std::exp(-t / p.decay);
        // The second sine is 0.31% higher and phase-shifted, so it beats against the first: at 742
        // Hz that is about 2.3 beats a second.
        v += e * (std::sin(kTwoPi * f * t) + 0.6 * std::sin(kTwoPi * f * 1.0031 * t + 1.0));
    }
    return attack * v / 1.6;
}

// The rail joints under the two bogies: a dull knock each.
double knock(double t) {
    if (t < 0 || t > 0.12) return 0;
    return std::exp(-t / 0.025) * std::sin(kTwoPi * 64 * t) * std::min(1.0, t / 0.003);
}

double envelope(int n, int count) {
    // At 22050 Hz this gives 220 silent samples at each end, a 5512-sample fade-in and a
    // 13230-sample fade-out, each a raised-cosine ramp.
    const int quiet = kSoundRate / 100, in = kSoundRate / 4, out = kSoundRate * 6 / 10;
    const int fromEnd = count - 1 - n;
    if (n < quiet || fromEnd < quiet) return 0;
    auto ramp = [](double u) { return 0.5 - 0.5 * std::cos(M_PI * std::min(1.0, u)); };
    return ramp(static_cast<double>(n - quiet) / in) * ramp(static_cast<double>(fromEnd - quiet) / out);
}

}  // namespace

std::vector<std::int16_t> tramSound() {
    const int count = static_cast<int>(kSoundRate * kSoundSeconds);
    Noise noise;
    BandPass low(85, 1.2), mid(190, 2.0), hiss(2400, 0.8);
    constexpr double strokes[] = {0.42, 0.86}, joints[] = {0.30, 0.44, 1.55, 1.69, 2.35, 2.49};
    std::vector<double> mixdown(count);
    for (int n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / kSoundRate, w = noise.next();
        const double sway = 1 + 0.25 * std::sin(kTwoPi * 5.5 * t) + 0.15 * std::sin(kTwoPi * 1.3 * t + 0.7);
        double rumble = (2.2 * low(w) + 1.1 * mid(w) + 0.12 * hiss(w)) * sway;
        for (double j : joints) rumble += 0.9 * knock(t - j);
        const double motor = 0.05 * (std::sin(kTwoPi * (150 + 12 * t) * t) + 0.5 * std::sin(kTwoPi * (300 + 24 * t) * t));
        const double bell = gong(t - strokes[0]) + 0.85 * gong(t - strokes[1]);
        mixdown[n] = envelope(n, count) * (0.55 * rumble + motor + 0.75 * bell);
    }
    double peak = 0;
    for (double v : mixdown) peak = std::max(peak, std::fabs(v));
    // Maps the peak magnitude to 32767 * 10^(-3/20) ≈ 23197, whatever the mix's raw level.
    const double gain = 32767 * std::pow(10.0, kSoundPeakDb / 20) / peak;
    std::vector<std::int16_t> samples(count);
    for (int n = 0; n < count; ++n) samples[n] = static_cast<std::int16_t>(std::lround(mixdown[n] * gain));
    return samples;
}

QByteArray wavFile(const std::vector<std::int16_t>& samples, int rate) {
    QByteArray b;
    auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    // Two bytes a sample. The RIFF size counts the 36 header bytes after that field plus the data.
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    b.append("RIFF", 4);
    put(36 + data, 4);
    b.append("WAVEfmt ", 8);
    put(16, 4);        // fmt chunk size
    put(1, 2);         // PCM
    put(1, 2);         // mono
    put(rate, 4);
    put(rate * 2, 4);  // bytes a second
    put(2, 2);         // bytes a frame
    put(16, 2);        // bits a sample
    b.append("data", 4);
    put(data, 4);
    // Negative samples go out as their two's-complement 16-bit pattern, low byte first.
    for (std::int16_t s : samples) put(static_cast<std::uint16_t>(s), 2);
    return b;
}

}  // namespace resources
