// Writes the suite's sound files S000001.WVZ ... S000013.WVZ into the folder given.
// Each is a short 16-bit mono WAVE whose bytes 0-3 and 8-14 are overwritten with other
// bytes: the programs' loader puts the header tags back before playing.
#include "Synth.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace synth;

namespace {

// 1: a reel stops: a dull thud with the click of the latch.
Buffer reelStop()
{
    Buffer b = silence(220);
    Noise n(11);
    double phase = 0;
    for (int i = 0; i < int(b.size()); ++i) {
        const double t = i * 1000.0 / kRate;
        const double hz = 90 + 90 * std::exp(-t / 25);  // pitch falls as the reel settles
        phase += 2 * 3.14159265358979 * hz / kRate;
        const double env = std::min(1.0, t / 2.0) * std::exp(-t / 45);
        b[std::size_t(i)] += float(0.9 * env * std::sin(phase));
    }
    burst(b, n, 0, 2400, 1.8, 0.9, 7);
    partial(b, 4, 1320, 0.12, 35);
    finish(b, 0.55);
    return b;
}

// 2: one coin dropped on a tray, with a small bounce.
Buffer coin()
{
    Buffer b = silence(210);
    Noise n(22);
    burst(b, n, 0, 5000, 2, 0.25, 2);
    ting(b, 0, 2093, 0.8, 70);
    ting(b, 62, 2120, 0.3, 40);
    finish(b, 0.45);
    return b;
}

// 3: a handful of coins spilling out, the last one settling.
Buffer closingCoins()
{
    Buffer b = silence(900);
    Noise n(33);
    const double at[] = {0, 55, 120, 170, 245, 300, 385, 460, 560};
    const double hz[] = {2093, 2349, 1976, 2217, 2093, 2489, 2349, 2093, 2637};
    for (int i = 0; i < 9; ++i) {
        const double amp = 0.8 - 0.04 * i;
        burst(b, n, at[i], 5000, 2, 0.2 * amp, 2);
        ting(b, at[i], hz[i], amp, 75);
    }
    ting(b, 640, 2110, 0.25, 40);  // the bounce of the last coin
    finish(b, 0.5);
    return b;
}

// 4: a sparkle for one flash of the win picture.
Buffer winFlash()
{
    Buffer b = silence(240);
    partial(b, 0, 1046.5, 0.6, 70, 3);
    partial(b, 0, 2093, 0.15, 40, 3);
    partial(b, 55, 1568, 0.6, 75, 3);
    partial(b, 55, 3136, 0.15, 40, 3);
    finish(b, 0.4);
    return b;
}

// 5: the handle pulled: a ratchet speeding up over a rising whirr.
Buffer spinStart()
{
    Buffer b = silence(520);
    Noise n(55);
    double t = 0, gap = 45;
    while (t < 420) {
        burst(b, n, t, 3000, 3, 0.5, 3);
        t += gap;
        gap = std::max(14.0, gap * 0.85);
    }
    BandPass f(400, 1.5);
    Noise w(56);
    const int len = samples(500);
    for (int i = 0; i < len; ++i) {
        const double ms = i * 1000.0 / kRate;
        f.retune(400 + 1100 * ms / 500);
        const double env = std::sin(3.14159265358979 * ms / 500);
        b[std::size_t(i)] += float(0.6 * env * env * f.process(w.next()));
    }
    finish(b, 0.45);
    return b;
}

// 6: the win fanfare: a brass-like pickup and a held major chord.
Buffer win()
{
    Buffer b = silence(1300);
    const std::vector<double> brass = {1, 0.55, 0.35, 0.2, 0.12, 0.07};
    const double pickup[] = {392.0, 523.25, 659.25, 783.99};
    for (int i = 0; i < 4; ++i)
        note(b, i * 115, 85, pickup[i], 0.3, brass, 8, 40);
    for (double hz : {523.25, 659.25, 783.99, 1046.5})
        note(b, 460, 560, hz, 0.22, brass, 12, 260, 12);
    finish(b, 0.5, 20);
    return b;
}

// 7: a card flicked onto the felt.
Buffer card()
{
    Buffer b = silence(90);
    Noise n(77);
    burst(b, n, 0, 2800, 0.9, 0.8, 12, 1.5);
    burst(b, n, 6, 350, 1.2, 0.5, 9, 1.5);
    finish(b, 0.45);
    return b;
}

// 8: a riffle shuffle: a run of small flicks rising and falling, then the bridge.
Buffer shuffle()
{
    Buffer b = silence(760);
    Noise n(88);
    double t = 0;
    while (t < 520) {
        const double hump = std::sin(3.14159265358979 * t / 520);
        burst(b, n, t, 3200 + 800 * n.uniform(), 2.5, 0.25 + 0.55 * hump, 3, 0.8);
        t += 11 + 6 * n.uniform();
    }
    burst(b, n, 540, 1200, 0.7, 0.35, 45, 25);  // the cards pushed together
    finish(b, 0.42);
    return b;
}

// 9: a lost hand: a soft falling minor third.
Buffer lose()
{
    Buffer b = silence(760);
    const std::vector<double> soft = {1, 0, 0.11, 0, 0.04};
    note(b, 0, 230, 392.0, 0.5, soft, 12, 60);
    note(b, 260, 320, 311.13, 0.5, soft, 12, 160, 10);
    finish(b, 0.3, 15);
    return b;
}

// 10: two dice rattled and rolled across the table.
Buffer diceRoll()
{
    Buffer b = silence(720);
    Noise n(1010);
    const double at[] = {0, 45, 100, 150, 230, 275, 360, 410, 500, 560};
    for (int i = 0; i < 10; ++i) {
        const double amp = 1.0 - 0.06 * i;
        const double hz = 1500 + 1500 * n.uniform();
        burst(b, n, at[i], hz, 4, 0.7 * amp, 9);
        partial(b, at[i], hz * 0.62, 0.25 * amp, 12);
    }
    LowPass rumble(180);
    Noise r(1011);
    const int len = samples(620);
    for (int i = 0; i < len; ++i) {
        const double ms = i * 1000.0 / kRate;
        const double env = std::sin(3.14159265358979 * ms / 620);
        b[std::size_t(i)] += float(1.2 * env * rumble.process(r.next()));
    }
    finish(b, 0.5);
    return b;
}

// 11: the hole card turned over: a short swish, then the card lands.
Buffer holeCard()
{
    Buffer b = silence(140);
    Noise n(1111);
    burst(b, n, 0, 1500, 0.8, 0.5, 18, 14);
    burst(b, n, 55, 2600, 0.9, 0.8, 10, 1.5);
    burst(b, n, 58, 320, 1.2, 0.4, 8, 1.5);
    finish(b, 0.45);
    return b;
}

// 12: a push: two even, neutral tones.
Buffer push()
{
    Buffer b = silence(420);
    for (double at : {0.0, 170.0}) {
        partial(b, at, 880, 0.6, 60, 4);
        partial(b, at, 1760, 0.12, 35, 4);
    }
    finish(b, 0.38);
    return b;
}

// 13: a tick, like a small wood block.
Buffer tick()
{
    Buffer b = silence(55);
    Noise n(1313);
    partial(b, 0, 1750, 0.7, 7, 0.5);
    partial(b, 0, 2900, 0.25, 4, 0.5);
    burst(b, n, 0, 4000, 2, 0.3, 1.5, 0.5);
    finish(b, 0.4, 4);
    return b;
}

// The stored file may hold anything in the header tags' places; fill them with bytes
// that differ from the real tags, so only the loader's repair makes the file playable.
void scramble(std::vector<std::uint8_t>& file, int number)
{
    const char* real = "RIFF____WAVEfmt";
    std::uint32_t s = 2654435761u * std::uint32_t(number);
    for (int i : {0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 14}) {
        s = s * 1664525u + 1013904223u;
        auto byte = std::uint8_t(s >> 24);
        if (byte == std::uint8_t(real[i]))
            byte ^= 0x55;
        file[std::size_t(i)] = byte;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen FOLDER\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);

    const std::function<Buffer()> sounds[] = {
        reelStop, coin, closingCoins, winFlash, spinStart, win, card,
        shuffle, lose, diceRoll, holeCard, push, tick,
    };
    int number = 0;
    for (const auto& make : sounds) {
        ++number;
        auto file = wave(make());
        scramble(file, number);
        char name[16];
        std::snprintf(name, sizeof name, "S0000%02d.WVZ", number);
        std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", (dir / name).c_str());
            return 1;
        }
    }
    return 0;
}
