/*
 * random() returns the source set by setRandom, or else a SystemRandom made on first use and
 * seeded then; ScriptedRandom replays the values queued in it.
 */
#include "Random.h"

#include <chrono>

namespace platform {

namespace {
SystemRandom& systemRandom()
{
    static SystemRandom r;
    return r;
}
RandomSource* g_random = nullptr;
} // namespace

RandomSource& random() { return g_random ? *g_random : systemRandom(); }
void setRandom(RandomSource* r) { g_random = r; }

SystemRandom::SystemRandom() { Randomize(); }

double SystemRandom::Rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_gen); }

void SystemRandom::Randomize()
{
    // Nanosecond clock plus the previous state: two reseeds in the same second differ.
    const auto ns = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Seeds from both 32-bit halves of the clock count plus one draw from the current state.
    std::seed_seq seq{static_cast<unsigned>(ns), static_cast<unsigned>(ns >> 32), static_cast<unsigned>(m_gen())};
    m_gen.seed(seq);
}

double ScriptedRandom::Rnd()
{
    // Counts every draw, fallback draws included.
    ++drawn;
    if (values.empty())
        return std::uniform_real_distribution<double>(0.0, 1.0)(m_fallback);
    const double v = values.front();
    values.pop_front();
    return v;
}

} // namespace platform
