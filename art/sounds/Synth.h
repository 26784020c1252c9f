#pragma once
// A small synthesis kit for the suite's sounds: mono float buffers at one sample rate,
// decaying partials, filtered noise bursts, and the finishing steps (peak level, fades).
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 22050;

using Buffer = std::vector<float>;

int samples(double ms);
Buffer silence(double ms);

// Deterministic noise, so every build writes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1) {}
    float next();      // white, -1 .. 1
    double uniform();  // 0 .. 1
private:
    std::uint32_t m_state;
};

// Two-pole band-pass (constant peak gain), for giving noise a pitch and a colour.
class BandPass {
public:
    BandPass(double centreHz, double q);
    void retune(double centreHz);
    float process(float x);
private:
    double m_q;
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

class LowPass {
public:
    explicit LowPass(double cutoffHz);
    float process(float x);
private:
    double m_a;
    double m_y = 0;
};

// Adds a sine partial: starts at atMs with a short rise, then decays exponentially
// (tau in ms) until it is inaudible or the buffer ends.
void partial(Buffer& b, double atMs, double hz, double amp, double tauMs, double riseMs = 1.5);

// Adds a struck metal sound: several inharmonic partials over one base pitch.
void ting(Buffer& b, double atMs, double hz, double amp, double tauMs);

// Adds band-passed noise shaped by a rise and an exponential decay.
void burst(Buffer& b, Noise& n, double atMs, double hz, double q, double amp, double tauMs,
           double riseMs = 1.0);

// Adds a held note with a few harmonics, a soft rise, optional vibrato and a release.
void note(Buffer& b, double atMs, double lengthMs, double hz, double amp,
          const std::vector<double>& harmonics, double riseMs, double releaseMs,
          double vibratoCents = 0);

// Final touches: scale to the given peak and fade the last milliseconds to zero.
void finish(Buffer& b, double peak, double fadeMs = 6);

// A RIFF WAVE file, 16-bit mono PCM.
std::vector<std::uint8_t> wave(const Buffer& b);

} // namespace synth
