#pragma once
// The one random source: Rnd in [0, 1) and Randomize (reseed from a sub-second clock, so
// two deals within the same second differ). Tests put a ScriptedRandom in place.
#include <deque>
#include <random>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Rnd() = 0;
    virtual void Randomize() = 0;
};

RandomSource& random();
// nullptr = the real one again. The caller keeps ownership.
void setRandom(RandomSource* r);

class SystemRandom : public RandomSource {
public:
    SystemRandom();
    double Rnd() override;
    void Randomize() override;
private:
    std::mt19937_64 m_gen;
};

// Hands out the values it was given; pushInt(k, n) gives a value v with Int(v * n) = k.
// When the script runs out it falls back to a fixed generator, so a test never hangs.
class ScriptedRandom : public RandomSource {
public:
    double Rnd() override;
    void Randomize() override { ++randomizeCalls; }
    void push(double v) { values.push_back(v); }
    void pushInt(int k, int n) { values.push_back((k + 0.5) / n); }
    std::deque<double> values;
    int randomizeCalls = 0;
    int drawn = 0;
private:
    std::mt19937_64 m_fallback{12345};
};

} // namespace platform
