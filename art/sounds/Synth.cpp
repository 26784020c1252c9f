/*
 * Builds mono float sound buffers at kRate and turns them into 16-bit PCM WAVE bytes. The
 * generators (partial, ting, burst, note) add into an existing buffer from a start time in
 * milliseconds, so sounds layer by summing. Afterwards finish scales the whole mix to a peak and
 * fades its tail, and wave serialises it. Noise and BandPass keep state between samples, so a
 * Noise shared across bursts gives each burst fresh noise.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Little-endian: the low byte goes first, as the RIFF format needs.
void put16(std::vector<std::uint8_t>& v, unsigned x)
{
    v.push_back(std::uint8_t(x & 0xff));
    v.push_back(std::uint8_t(x >> 8 & 0xff));
}

void put32(std::vector<std::uint8_t>& v, std::uint32_t x)
{
    put16(v, x & 0xffff);
    put16(v, x >> 16);
}

void tag(std::vector<std::uint8_t>& v, const char* t)
{
    for (int i = 0; i < 4; ++i)
        v.push_back(std::uint8_t(t[i]));
}

// Gentle start so no partial begins with a step.
double rise(double t, double riseMs)
{
    if (riseMs <= 0 || t >= riseMs)
        return 1.0;
    // Raised cosine from 0 at t = 0 to 1 at t = riseMs; for riseMs 2 and t 1 it gives 0.5.
    return 0.5 - 0.5 * std::cos(kPi * t / riseMs);
}
} // namespace

int samples(double ms)
{
    // At 22050 Hz, 10 ms is 220.5 samples, which lround takes to 221.
    return int(std::lround(ms * kRate / 1000.0));
}

Buffer silence(double ms)
{
    return Buffer(std::size_t(samples(ms)), 0.0f);
}

float Noise::next()
{
    // Xorshift step; a zero state would stay zero forever, which is why the constructor turns seed
    // 0 into 1.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The state divided by 2^31 lies in 0 up to 2, so subtracting 1 gives -1 up to 1.
    return float(m_state / 2147483648.0 - 1.0);
}

double Noise::uniform()
{
    return (next() + 1.0) / 2.0;
}

BandPass::BandPass(double centreHz, double q) : m_q(q)
{
    retune(centreHz);
}

void BandPass::retune(double centreHz)
{
    const double w = 2 * kPi * centreHz / kRate;
    const double alpha = std::sin(w) / (2 * m_q);
    const double a0 = 1 + alpha;
    // Coefficients are divided by a0. The x1 term has a zero coefficient, so only x and x2 feed
    // the output.
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2 * std::cos(w) / a0;
    a2 = (1 - alpha) / a0;
}

float BandPass::process(float x)
{
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return float(y);
}

// One-pole smoothing factor; for 180 Hz it is 1 - exp(-0.0513), about 0.05.
LowPass::LowPass(double cutoffHz) : m_a(1 - std::exp(-2 * kPi * cutoffHz / kRate)) {}

float LowPass::process(float x)
{
    m_y += m_a * (x - m_y);
    return float(m_y);
}

void partial(Buffer& b, double atMs, double hz, double amp, double tauMs, double riseMs)
{
    if (hz >= kRate * 0.45)
        return;  // above what the rate can carry: it would fold back as a harsh alias
    const int start = samples(atMs);
    // Nine time constants leave exp(-9) of the level. If start lies past the buffer's end, len is
    // negative and nothing is added.
    const int len = std::min(int(b.size()) - start, samples(tauMs * 9));  // ~-78 dB
    for (int i = 0; i < len; ++i) {
        const double t = i * 1000.0 / kRate;
        const double env = rise(t, riseMs) * std::exp(-t / tauMs);
        // Phase counts from the partial's own start, so every partial begins at zero.
        b[std::size_t(start + i)] += float(amp * env * std::sin(2 * kPi * hz * i / kRate));
    }
}

void ting(Buffer& b, double atMs, double hz, double amp, double tauMs)
{
    // Ratios of a small struck disc; higher partials die sooner.
    partial(b, atMs, hz, amp, tauMs, 0.6);
    partial(b, atMs, hz * 2.76, amp * 0.45, tauMs * 0.55, 0.6);
    partial(b, atMs, hz * 5.40, amp * 0.2, tauMs * 0.3, 0.6);
    partial(b, atMs, hz * 8.93, amp * 0.08, tauMs * 0.18, 0.6);
}

void burst(Buffer& b, Noise& n, double atMs, double hz, double q, double amp, double tauMs,
           double riseMs)
{
    // A fresh filter per burst starts from rest, while the shared Noise keeps advancing.
    BandPass f(hz, q);
    const int start = samples(atMs);
    const int len = std::min(int(b.size()) - start, samples(riseMs + tauMs * 8));
    for (int i = 0; i < len; ++i) {
        const double t = i * 1000.0 / kRate;
        // The decay only starts once the rise is complete.
        const double env = rise(t, riseMs) * std::exp(-std::max(0.0, t - riseMs) / tauMs);
        b[std::size_t(start + i)] += float(amp * env * f.process(n.next()));
    }
}

void note(Buffer& b, double atMs, double lengthMs, double hz, double amp,
          const std::vector<double>& harmonics, double riseMs, double releaseMs,
          double vibratoCents)
{
    const int start = samples(atMs);
    const int len = std::min(int(b.size()) - start, samples(lengthMs + releaseMs));
    double phase = 0;
    for (int i = 0; i < len; ++i) {
        const double t = i * 1000.0 / kRate;
        double env = rise(t, riseMs);
        // Release time constant is releaseMs / 5, so by the end of the release only exp(-5), about
        // 0.7 %, remains.
        if (t > lengthMs)
            env *= std::exp(-(t - lengthMs) / (releaseMs / 5));
        // Vibrato fades in after the attack, as a player's would.
        const double depth = vibratoCents * std::min(1.0, t / 250.0);
        // 5.5 Hz vibrato; 12 cents moves the pitch by a factor of about 1.007.
        const double f = hz * std::pow(2.0, depth * std::sin(2 * kPi * 5.5 * t / 1000) / 1200);
        // Phase is accumulated so that changes in frequency never make the waveform jump.
        phase += 2 * kPi * f / kRate;
        double s = 0;
        for (std::size_t k = 0; k < harmonics.size(); ++k)
            s += harmonics[k] * std::sin(phase * double(k + 1));
        b[std::size_t(start + i)] += float(amp * env * s);
    }
}

void finish(Buffer& b, double peak, double fadeMs)
{
    float top = 0;
    for (float s : b)
        top = std::max(top, std::abs(s));
    // A silent buffer is left unscaled, which avoids dividing by zero.
    if (top > 0) {
        const float k = float(peak / top);
        for (float& s : b)
            s *= k;
    }
    const int fade = std::min(int(b.size()), samples(fadeMs));
    for (int i = 0; i < fade; ++i)
        b[b.size() - 1 - std::size_t(i)] *= float(i) / float(fade);
}

std::vector<std::uint8_t> wave(const Buffer& b)
{
    const auto dataBytes = std::uint32_t(b.size() * 2);
    std::vector<std::uint8_t> v;
    v.reserve(44 + dataBytes + 1);
    tag(v, "RIFF");
    put32(v, 36 + dataBytes + (dataBytes & 1));
    tag(v, "WAVE");
    tag(v, "fmt ");
    put32(v, 16);
    put16(v, 1);          // PCM
    put16(v, 1);          // mono
    put32(v, kRate);
    put32(v, kRate * 2);  // bytes per second
    put16(v, 2);          // bytes per frame
    put16(v, 16);
    tag(v, "data");
    put32(v, dataBytes);
    for (float s : b) {
        // Clamped before scaling; negative values wrap to their two's-complement 16-bit pattern
        // through the mask.
        const long x = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(v, unsigned(x) & 0xffff);
    }
    return v;
}

} // namespace synth
