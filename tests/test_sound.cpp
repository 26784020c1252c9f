// Sound images (loader and header repair), the WAVE reader, the real SDL player on SDL's
// dummy and disk drivers, the recording player and the built sound files.
#include "DrawtonFixture.h"
#include "EnvGuard.h"
#include "RealTime.h"
#include "RecordingSoundPlayer.h"
#include "platform/Clock.h"
#include "platform/RunWithin.h"
#include "platform/SdlAudioDevice.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/SoundPlayer.h"
#include "platform/WaveImage.h"
#include "shell/Main.h"
#include "shell/SoundImages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <unistd.h>

using namespace platform;

namespace {

void put16(QByteArray& b, int v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8 & 0xff));
}

void put32(QByteArray& b, quint32 v)
{
    put16(b, int(v & 0xffff));
    put16(b, int(v >> 16));
}

// A plain 44-byte-header PCM WAVE holding a soft tone of the given length.
QByteArray makeWave(int ms, int rate = 22050, int channels = 1, int bits = 16)
{
    const int frames = int(qint64(rate) * ms / 1000);
    const int align = channels * bits / 8;
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        const double s = 0.2 * std::sin(2 * M_PI * 440 * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8)
                data.append(char(128 + int(s * 127)));
            else
                put16(data, int(s * 32767));
        }
    }
    QByteArray w("RIFF");
    put32(w, quint32(36 + data.size()));
    w += "WAVEfmt ";
    put32(w, 16);
    put16(w, 1);
    put16(w, channels);
    put32(w, quint32(rate));
    put32(w, quint32(rate * align));
    put16(w, align);
    put16(w, bits);
    w += "data";
    put32(w, quint32(data.size()));
    return w + data;
}

QByteArray scrambled(QByteArray b)
{
    for (int i : {0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 14})
        if (i < b.size())
            b[i] = 'X';
    return b;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

void setLe32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i) & 0xff);
}

void setLe16(QByteArray& b, int at, int v)
{
    b[at] = char(v & 0xff);
    b[at + 1] = char(v >> 8 & 0xff);
}

} // namespace

// ---------------------------------------------------------------- header repair and loader

TEST(SoundImages, RepairOverwritesTheTagsAsFarAsTheBytesReach)
{
    struct Case { QByteArray in, out; };
    const Case cases[] = {
        {"", ""},
        {"ab", "RI"},
        {"abcdefgh", "RIFFefgh"},
        {"abcdefghi", "RIFFefghW"},
        {"abcdefghijklmn", "RIFFefghWAVEfm"},
        {"abcdefghijklmnop", "RIFFefghWAVEfmtp"},
        {scrambled(makeWave(10)), makeWave(10)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::RepairSoundHeader(c.in), c.out) << c.in.left(20).toStdString();
}

namespace {

// One sound file as it may lie beside the programs, and what the loader makes of it.
struct SoundFileCase {
    const char* name;
    void (*make)(const QString& path);
    bool loaded;
    QByteArray image;  // the image after the load; "old" = left as it was
};

void PrintTo(const SoundFileCase& c, std::ostream* os) { *os << c.name; }

template <std::size_t N> void putBytes(const QString& path, const char (&bytes)[N])
{
    writeFile(path, QByteArray(bytes, N - 1));
}

void sparseFile(const QString& path, qint64 size)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(scrambled(makeWave(10)));
    ASSERT_TRUE(f.resize(size));  // no real disk use
}

const SoundFileCase kSoundFiles[] = {
    {"Good", [](const QString& p) { writeFile(p, makeWave(50)); }, true, makeWave(50)},
    {"ScrambledHeader", [](const QString& p) { writeFile(p, scrambled(makeWave(50))); }, true, makeWave(50)},
    {"Missing", [](const QString&) {}, false, "old"},
    {"Folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, false, "old"},
    {"NamedPipe", [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
     false, "old"},
    {"DeviceLink", [](const QString& p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); }, false, "old"},
    {"Empty", [](const QString& p) { putBytes(p, ""); }, false, "old"},
    {"8Bytes", [](const QString& p) { putBytes(p, "12345678"); }, false, "old"},
    {"9Bytes", [](const QString& p) { putBytes(p, "123456789"); }, true, "RIFF5678W"},
    {"14Bytes", [](const QString& p) { putBytes(p, "123456789abcde"); }, true, "RIFF5678WAVEfm"},
    {"3GB", [](const QString& p) { sparseFile(p, 3LL << 30); }, false, "old"},
    {"OneByteOverTheLongestSound", [](const QString& p) { sparseFile(p, kMaxWaveImageSize + 1); }, false, "old"},
};

class SoundFileTest : public ::testing::TestWithParam<SoundFileCase> {};

} // namespace

// Loaded, or refused at once with the image left as it was.
TEST_P(SoundFileTest, LoadsOrIsRefusedAtOnce)
{
    const SoundFileCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/";
    c.make(folder + "S000006.WVZ");
    QByteArray image = "old";
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(shell::LoadSoundList(folder, {{"S000006.WVZ", &image}}), c.loaded);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(realtime::room(1000)));
    EXPECT_EQ(image, c.image);
}

INSTANTIATE_TEST_SUITE_P(BesideTheProgram, SoundFileTest, ::testing::ValuesIn(kSoundFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundImages, TheLargestImageOfTheLongestSoundLoads)
{
    QTemporaryDir dir;
    sparseFile(dir.path() + "/S000001.WVZ", kMaxWaveImageSize);
    QByteArray image;
    EXPECT_TRUE(shell::LoadSoundList(dir.path() + "/", {{"S000001.WVZ", &image}}));
    EXPECT_EQ(image.size(), kMaxWaveImageSize);
}

TEST(SoundImages, KestrinListStopsAtTheMissingThirdFile)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    const char* names[] = {"S000006.WVZ", "S000007.WVZ", "S000008.WVZ", "S000009.WVZ",
                           "S000003.WVZ", "S000011.WVZ", "S000012.WVZ"};
    std::vector<QByteArray> files;
    for (int i = 0; i < 7; ++i) {
        files.push_back(makeWave(20 + 10 * i));
        if (i != 2)
            writeFile(folder + names[i], scrambled(files.back()));
    }
    QByteArray sndWin, sndCard, sndShuffle, sndLose, sndCoins, sndFlip, sndPush;
    const std::vector<shell::SoundFile> list = {
        {names[0], &sndWin}, {names[1], &sndCard}, {names[2], &sndShuffle},
        {names[3], &sndLose}, {names[4], &sndCoins}, {names[5], &sndFlip},
        {names[6], &sndPush}};

    EXPECT_FALSE(shell::LoadSoundList(folder, list));
    EXPECT_EQ(sndWin, files[0]);
    EXPECT_EQ(sndCard, files[1]);
    for (const QByteArray* later : {&sndShuffle, &sndLose, &sndCoins, &sndFlip, &sndPush})
        EXPECT_TRUE(later->isEmpty());

    writeFile(folder + names[2], scrambled(files[2]));
    EXPECT_TRUE(shell::LoadSoundList(folder, list));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(*list[std::size_t(i)].image, files[std::size_t(i)]) << names[i];
}

// ---------------------------------------------------------------- WAVE reader

TEST(WaveImage, ReadsTheSaneFormats)
{
    struct Case { int rate, channels, bits; };
    for (const Case c : {Case{22050, 1, 16}, Case{44100, 2, 16}, Case{8000, 1, 8},
                         Case{11025, 2, 8}, Case{48000, 1, 16}}) {
        const auto w = parseWave(makeWave(250, c.rate, c.channels, c.bits));
        ASSERT_TRUE(w) << c.rate << " " << c.channels << " " << c.bits;
        EXPECT_EQ(w->rate, c.rate);
        EXPECT_EQ(w->channels, c.channels);
        EXPECT_EQ(w->bitsPerSample, c.bits);
        EXPECT_EQ(w->dataOffset, 44);
        EXPECT_NEAR(double(w->durationMs()), 250, 1);
    }
}

TEST(WaveImage, SkipsOtherChunksWithTheirPadByte)
{
    QByteArray w = makeWave(100);
    QByteArray list("LIST");
    put32(list, 3);
    list += "abc";
    list += '\0';  // pad to an even length
    w.insert(36, list);
    const auto parsed = parseWave(w);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->dataOffset, 44 + list.size());
    EXPECT_EQ(soundLengthMs(w), 100);
}

TEST(WaveImage, TakesTheLongestSoundOfTheLargestFormatAndNoLargerImage)
{
    const qint64 bytes = qint64(kMaxSoundRate) * 2 * 2 * kMaxSoundSeconds;
    QByteArray w = makeWave(1, kMaxSoundRate, 2, 16).left(44) + QByteArray(bytes, '\0');
    setLe32(w, 40, quint32(bytes));
    const auto parsed = parseWave(w);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->durationMs(), kMaxSoundSeconds * 1000);
    EXPECT_LE(w.size(), kMaxWaveImageSize);

    // The same sound with a chunk beside it that takes the image past the limit.
    QByteArray list("LIST");
    const qint64 room = kMaxWaveImageSize - w.size() + 2;
    put32(list, quint32(room));
    list += QByteArray(room, 'x');
    w.insert(36, list);
    EXPECT_FALSE(parseWave(w));
}

namespace {

// Images the player must refuse without a crash or a hang.
std::vector<std::pair<const char*, QByteArray>> badImages()
{
    const QByteArray good = makeWave(300);
    std::vector<std::pair<const char*, QByteArray>> bad;
    bad.push_back({"empty", {}});
    bad.push_back({"header only", good.left(44)});
    bad.push_back({"truncated", good.left(good.size() / 2)});
    bad.push_back({"truncated in fmt", good.left(30)});
    bad.push_back({"scrambled tags", scrambled(good)});
    auto edit = [&](const char* name, auto change) {
        QByteArray b = good;
        change(b);
        bad.push_back({name, b});
    };
    edit("float format", [](QByteArray& b) { setLe16(b, 20, 3); });
    edit("no channels", [](QByteArray& b) { setLe16(b, 22, 0); });
    edit("seven channels", [](QByteArray& b) { setLe16(b, 22, 7); });
    edit("rate 0", [](QByteArray& b) { setLe32(b, 24, 0); });
    edit("rate 4e9", [](QByteArray& b) { setLe32(b, 24, 4000000000u); });
    edit("block align wrong", [](QByteArray& b) { setLe16(b, 32, 3); });
    edit("12 bits", [](QByteArray& b) { setLe16(b, 34, 12); });
    edit("fmt chunk too short", [](QByteArray& b) { setLe32(b, 16, 8); });
    edit("fmt chunk past the end", [](QByteArray& b) { setLe32(b, 16, 0xffffffffu); });
    edit("data longer than the file", [](QByteArray& b) { setLe32(b, 40, quint32(b.size())); });
    edit("data size 0xffffffff", [](QByteArray& b) { setLe32(b, 40, 0xffffffffu); });
    edit("no data", [](QByteArray& b) { setLe32(b, 40, 0); });
    edit("one byte of 16-bit data", [](QByteArray& b) { setLe32(b, 40, 1); });
    edit("no data chunk", [](QByteArray& b) { b[36] = 'x'; });
    QByteArray huge(100 * 1024 * 1024, '\1');
    huge.replace(0, 44, good.left(44));
    setLe32(huge, 40, quint32(huge.size() - 44));
    bad.push_back({"100 MB of sound", std::move(huge)});
    bad.push_back({"100 MB of zeros, repaired", shell::RepairSoundHeader(QByteArray(100 * 1024 * 1024, '\0'))});
    return bad;
}

} // namespace

TEST(WaveImage, RefusesBrokenImages)
{
    for (const auto& [name, image] : badImages())
        EXPECT_FALSE(parseWave(image)) << name;
}

TEST(WaveImage, RandomDamageNeverReadsOutsideTheImage)
{
    const QByteArray good = makeWave(40, 8000, 2, 8);
    std::mt19937 gen(1234);
    for (int round = 0; round < 20000; ++round) {
        QByteArray b = good;
        const int edits = 1 + int(gen() % 6);
        for (int e = 0; e < edits; ++e)
            b[4 + int(gen() % 44)] = char(gen());  // the RIFF tag itself is checked first
        if (gen() % 4 == 0)
            b.truncate(int(gen() % b.size()));
        if (const auto w = parseWave(b)) {
            ASSERT_GE(w->dataOffset, 12);
            ASSERT_GT(w->dataBytes, 0);
            ASSERT_LE(w->dataOffset + w->dataBytes, b.size());
            ASSERT_EQ(w->dataBytes % (w->channels * w->bitsPerSample / 8), 0);
        }
    }
}

// ---------------------------------------------------------------- PlaySound and the recorder

class SoundDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto r = std::make_unique<RecordingSoundPlayer>();
        rec = r.get();
        setSoundPlayer(std::move(r));
    }
    void TearDown() override { setSoundPlayer(nullptr); }
    RecordingSoundPlayer* rec = nullptr;
};

TEST_F(SoundDispatch, FlagsChooseTheKindOfPlay)
{
    const QByteArray win = makeWave(120);
    const QByteArray empty;
    rec->tag(win, "sndWin");
    int synced = 0;
    rec->onSync = [&](const QByteArray& image) { synced += int(soundLengthMs(image)); };

    EXPECT_TRUE(PlaySound(&win, SND_ASYNC | SND_NODEFAULT | SND_MEMORY));
    EXPECT_TRUE(PlaySound(&win, SND_MEMORY));
    PlaySound(nullptr, SND_PURGE);
    EXPECT_FALSE(PlaySound(&empty, SND_ASYNC | SND_NODEFAULT | SND_MEMORY));
    EXPECT_FALSE(PlaySound(nullptr, SND_MEMORY));

    EXPECT_EQ(rec->log(), QStringList({"async sndWin", "sync sndWin", "stop", "async (empty)",
                                       "sync (empty)"}));
    EXPECT_EQ(rec->count(RecordingSoundPlayer::Kind::Sync), 2);
    EXPECT_EQ(synced, 120);
    EXPECT_EQ(win, makeWave(120));  // playing leaves the image as it was
}

TEST_F(SoundDispatch, DeviceCountComesFromThePlayer)
{
    EXPECT_EQ(waveOutGetNumDevs(), 1);
    rec->devices = 0;
    EXPECT_EQ(waveOutGetNumDevs(), 0);
    EXPECT_EQ(rec->deviceCountCalls, 2);
}

// ---------------------------------------------------------------- the SDL player

namespace {

using realtime::waitFor;

using Ms = std::chrono::milliseconds;

// "At once" for something that never waits on the device: room for a busy machine only.
const qint64 kAtOnceMs = realtime::room(1000);

// Waits for what a test needs of SDL and the device (SDL started, a device open, a sound
// heard): only a hang outlasts them. A test of the game's own bound on a wait keeps it.
constexpr SdlSoundPlayer::Waits kPatient{Ms(realtime::kHangMs), Ms(realtime::kHangMs), Ms(realtime::kHangMs)};
constexpr SdlSoundPlayer::Waits kGamesDeviceWait{Ms(realtime::kHangMs), Ms(realtime::kHangMs),
                                                 SdlSoundPlayer::kGamesWaits.device};
constexpr SdlSoundPlayer::Waits kGamesOpenAndDeviceWait{Ms(realtime::kHangMs), SdlSoundPlayer::kGamesWaits.open,
                                                        SdlSoundPlayer::kGamesWaits.device};

template <class F> qint64 msTaken(F f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
}

// Waits until a thread of this process is blocked in the system call `number` with arguments
// that `match` takes, as the thread shows them: its number and arguments while it is blocked.
bool waitBlockedIn(long number, const std::function<bool(const std::vector<quint64>& args)>& match)
{
    const auto blockedHere = [&](const QString& task) {
        std::ifstream call(QFile::encodeName("/proc/self/task/" + task + "/syscall").toStdString());
        long n = -1;
        if (!(call >> n) || n != number)
            return false;
        std::vector<quint64> args;
        for (std::string arg; args.size() < 6 && call >> arg;)
            args.push_back(std::stoull(arg, nullptr, 16));
        return match(args);
    };
    return waitFor([&] {
        const QStringList tasks = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return std::any_of(tasks.begin(), tasks.end(), blockedHere);
    });
}

// A named pipe as the disk driver's file, its reading end held by the test: a thread of the
// test reads what comes, or leaves it, and a device writing into the full pipe stalls.
class Fifo {
public:
    explicit Fifo(const QString& path) : m_path(QFile::encodeName(path))
    {
        m_made = mkfifo(m_path.constData(), 0600) == 0;
    }
    ~Fifo() { closeReader(); }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    bool made() const { return m_made; }
    const QByteArray& path() const { return m_path; }
    // Opens the reading end. The pipe then holds one page, so a device fills it at once.
    void openReader()
    {
        if (m_fd >= 0)
            return;
        m_fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(m_fd, 0);
        ASSERT_GT(fcntl(m_fd, F_SETPIPE_SZ, 4096), 0);
    }
    // The pipe has no reader any more: a device can no longer open it.
    void closeReader()
    {
        read(false);
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    // Reads everything that comes, keeping it; or stops reading, with what the pipe holds
    // taken out first.
    void read(bool on)
    {
        if (on == m_reader.joinable())
            return;
        if (!on) {
            m_stop = true;
            m_reader.join();
            while (take() > 0) {
            }
            return;
        }
        m_stop = false;
        m_reader = std::thread([this] {
            while (!m_stop)
                if (take() <= 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
    // Waits until a thread of this process is blocked writing into the unread pipe: the device
    // that writes has stopped taking samples. A full pipe alone does not say it, as the
    // writer's own buffer may still have room.
    bool waitWriterStuck() const
    {
        struct stat fifo {};
        if (::stat(m_path.constData(), &fifo) != 0)
            return false;
        return waitBlockedIn(SYS_write, [&](const std::vector<quint64>& args) {
            struct stat target {};
            const int n = args.empty() ? -1 : int(args[0]);
            return n != m_fd && ::fstat(n, &target) == 0 && target.st_ino == fifo.st_ino
                && target.st_dev == fifo.st_dev;
        });
    }
    // Waits until a thread of this process is held opening the pipe, as nobody reads it: a
    // device's open that waits for its sound server.
    bool waitOpenHeld() const
    {
        return waitBlockedIn(SYS_openat, [&](const std::vector<quint64>& args) {
            if (args.size() < 2)
                return false;
            // The name is in this process's memory, at an address read off the thread.
            QByteArray name(m_path.size() + 1, '\xff');
            iovec here{name.data(), std::size_t(name.size())};
            iovec there{reinterpret_cast<void*>(args[1]), std::size_t(name.size())};
            return process_vm_readv(getpid(), &here, 1, &there, 1, 0) == name.size()
                && name == m_path + '\0';
        });
    }
    QByteArray taken()
    {
        std::lock_guard lock(m_mutex);
        return m_taken;
    }

private:
    ssize_t take()
    {
        char buf[1 << 14];
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n > 0) {
            std::lock_guard lock(m_mutex);
            m_taken.append(buf, n);
        }
        return n;
    }

    QByteArray m_path;
    bool m_made = false;
    int m_fd = -1;
    std::thread m_reader;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    QByteArray m_taken;
};

// The threads of this process.
int threadCount()
{
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Puts a clock in place for as long as it lives.
class ClockInPlace {
public:
    explicit ClockInPlace(Clock* c) { setClock(c); }
    ~ClockInPlace() { setClock(nullptr); }
    ClockInPlace(const ClockInPlace&) = delete;
    ClockInPlace& operator=(const ClockInPlace&) = delete;
};

} // namespace

// The sounds play in real time; the device's rest after them comes on the virtual clock.
// SDL's dummy and disk drivers take a buffer of 5.8 ms every 5 ms, never faster, so a sound
// of 300 ms passes in no less than 250 ms however busy the machine.
class SdlPlayer : public ::testing::Test {
protected:
    static constexpr qint64 kAtOnce = kAtOnceMs;
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
    }
    template <class F> static qint64 timed(F f)
    {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - t0).count();
    }
    VirtualClock clock;
    ClockInPlace clockInPlace{&clock};
    SdlSoundPlayer player{kPatient};
};

TEST_F(SdlPlayer, SyncPlayLastsAsLongAsTheSound)
{
    ASSERT_GE(player.deviceCount(), 1);
    const QByteArray sound = makeWave(300);
    const qint64 ms = timed([&] { player.playSync(sound); });
    EXPECT_GE(ms, 250);
    EXPECT_LE(ms, 300 + realtime::room(1000));
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(SdlPlayer, AsyncReturnsAtOnceAndTheNextSoundCutsItOff)
{
    ASSERT_GE(player.deviceCount(), 1);
    const QByteArray longSound = makeWave(3000, 44100, 2, 16);
    EXPECT_LT(timed([&] { player.playAsync(longSound); }), kAtOnce);
    EXPECT_TRUE(player.isPlaying());

    // The short synchronous sound replaces the long one and ends well before it would.
    const qint64 ms = timed([&] { player.playSync(makeWave(200, 8000, 1, 8)); });
    EXPECT_GE(ms, 170);
    EXPECT_LE(ms, 200 + realtime::room(1000));
    EXPECT_FALSE(player.isPlaying());

    player.playAsync(longSound);
    player.playAsync(makeWave(100));
    const qint64 waited = timed([&] {
        while (player.isPlaying())
            std::this_thread::sleep_for(Ms(10));
    });
    EXPECT_LE(waited, 100 + realtime::room(1000));
}

TEST_F(SdlPlayer, LeavesTheSignalHandlersToTheProgram)
{
    struct sigaction before {}, after {};
    sigaction(SIGTERM, nullptr, &before);
    ASSERT_GE(player.deviceCount(), 1);
    player.playSync(makeWave(30));
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(before.sa_handler, after.sa_handler);
}

TEST(SdlPlayerWithoutDevice, CountsNoneAndPlaysNothing)
{
    if (SDL_WasInit(SDL_INIT_AUDIO))
        GTEST_SKIP() << "SDL audio is already up in this process";
    EnvGuard driver("SDL_AUDIODRIVER", "no-such-driver");
    SdlSoundPlayer player;
    EXPECT_EQ(player.deviceCount(), 0);
    const auto t0 = std::chrono::steady_clock::now();
    player.playAsync(makeWave(500));
    player.playSync(makeWave(500));
    player.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, Ms(kAtOnceMs));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.deviceOpenings(), 0);
}

// The device is open only from a sound until nothing has sounded for a while: at rest no
// audio thread runs.
TEST_F(SdlPlayer, TheDeviceRestsWhileNothingPlays)
{
    ASSERT_GE(player.deviceCount(), 1);
    player.prepare(makeWave(100));
    EXPECT_FALSE(player.isDeviceOpen()) << "after load";
    EXPECT_EQ(player.deviceOpenings(), 1);  // the check at load

    player.playSync(makeWave(100));
    EXPECT_TRUE(player.isDeviceOpen());
    clock.advance(SdlSoundPlayer::kLingerMs - 1);
    EXPECT_TRUE(player.isDeviceOpen());
    clock.advance(1);
    EXPECT_FALSE(player.isDeviceOpen()) << "after a synchronous sound";

    // Sounds close together share one opening; the rest counts from the last of them.
    player.playAsync(makeWave(50));
    clock.advance(SdlSoundPlayer::kLingerMs / 2);
    player.playSync(makeWave(50));
    clock.advance(SdlSoundPlayer::kLingerMs - 1);
    EXPECT_TRUE(player.isDeviceOpen());
    EXPECT_EQ(player.deviceOpenings(), 3);
    clock.advance(1);
    EXPECT_FALSE(player.isDeviceOpen());

    // A sound still playing keeps the device open; a stop lets it rest.
    player.playAsync(makeWave(3000));
    clock.advance(2 * SdlSoundPlayer::kLingerMs);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(player.isDeviceOpen()) << "under a sound";
    player.stop();
    clock.advance(SdlSoundPlayer::kLingerMs);
    EXPECT_FALSE(player.isDeviceOpen()) << "after a stop";

    // Stops and broken images wake nothing.
    player.stop();
    player.playAsync(QByteArray());
    player.playSync(QByteArray());
    EXPECT_FALSE(player.isDeviceOpen());
    EXPECT_EQ(player.deviceOpenings(), 4);
}

namespace {

// Frames of a 16-bit stereo recording that are not silent.
qsizetype soundingFrames(const QByteArray& raw)
{
    const auto* s = reinterpret_cast<const qint16*>(raw.constData());
    qsizetype n = 0;
    for (qsizetype k = 0; k + 1 < raw.size() / 2; k += 2)
        n += s[k] != 0 || s[k + 1] != 0;
    return n;
}

} // namespace

// The player on SDL's disk driver, which writes what reaches the device into a file; the
// device's rest comes on the virtual clock.
class SdlPlayerOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (SDL_WasInit(SDL_INIT_AUDIO))
            GTEST_SKIP() << "SDL audio is already up in this process";
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkdir(folder));
        driver.emplace("SDL_AUDIODRIVER", "disk");
        file.emplace("SDL_DISKAUDIOFILE", QFile::encodeName(out));
        player.emplace(kPatient);
        ASSERT_GE(player->deviceCount(), 1);
    }
    QTemporaryDir dir;
    const QString folder = dir.path() + "/device";
    const QString out = folder + "/device.raw";
    std::optional<EnvGuard> driver, file;
    VirtualClock clock;
    ClockInPlace clockInPlace{&clock};
    std::optional<SdlSoundPlayer> player;
};

// A device woken from rest really plays: the driver's file is closed, and so complete, when
// the device rests again.
TEST_F(SdlPlayerOnDisk, ASoundAfterRestReachesTheDevice)
{
    const QByteArray sound = makeWave(200, 22050, 1, 16);
    const qint64 frames = 44100 * 200 / 1000;  // as the device takes it
    for (const char* after : {"after load", "after a sound"}) {
        SCOPED_TRACE(after);
        ASSERT_FALSE(player->isDeviceOpen());
        player->playSync(sound);
        clock.advance(SdlSoundPlayer::kLingerMs);
        ASSERT_FALSE(player->isDeviceOpen());
        ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Every opening starts the file afresh: it holds this sound, all of it.
        const qsizetype heard = soundingFrames(f.readAll());
        EXPECT_GE(heard, frames * 95 / 100);
        EXPECT_LE(heard, frames);
    }
    EXPECT_EQ(player->deviceOpenings(), 3);
}

// A device that cannot be opened again after a rest leaves the game silent, never waiting,
// and sounds again once it opens.
TEST_F(SdlPlayerOnDisk, ADeviceThatWillNotOpenAgainIsSilent)
{
    ASSERT_TRUE(QDir(folder).removeRecursively());  // the driver's file can no longer be made
    const auto t0 = std::chrono::steady_clock::now();
    player->playAsync(makeWave(500));
    EXPECT_FALSE(player->isPlaying());
    player->playSync(makeWave(500));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, Ms(kAtOnceMs));
    EXPECT_FALSE(player->isDeviceOpen());
    EXPECT_EQ(player->deviceOpenings(), 1);

    ASSERT_TRUE(QDir().mkdir(folder));
    player->playAsync(makeWave(500));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->isDeviceOpen());
    player->stop();
}

// The player on SDL's disk driver writing into a pipe that the test reads or leaves unread,
// as a sound server that hangs leaves its client: the game never waits on such a device.
class SdlPlayerOnAPipe : public ::testing::Test {
protected:
    // The game waits at most 100 ms on the device; the rest is room for a busy machine. The
    // player of old waited for ever.
    static constexpr qint64 kPromptMs = 100 + realtime::room(1000);
    // The least a synchronous play of 300 ms lasts here: SDL's disk driver takes a buffer of
    // 5.8 ms every 5 ms, so the sound passes in about 260 ms, and never faster.
    static constexpr qint64 kSoundOnDiskMs = 250;

    // The game's own bound on the device's close and on a synchronous sound; the device's
    // opening is waited for, as the tests here need it open.
    virtual SdlSoundPlayer::Waits waits() const { return kGamesDeviceWait; }

    void SetUp() override
    {
        if (SDL_WasInit(SDL_INIT_AUDIO))
            GTEST_SKIP() << "SDL audio is already up in this process";
        started = true;
        ASSERT_TRUE(dir.isValid());
        driver.emplace("SDL_AUDIODRIVER", "disk");
        file.emplace("SDL_DISKAUDIOFILE", QByteArray());
        newPipe();
        player.emplace(waits());
        ASSERT_GE(player->deviceCount(), 1);
    }
    void TearDown() override
    {
        if (!started)
            return;
        player.reset();
        // Every device left behind is let go: its pipe is read until the device has closed.
        for (auto& p : pipes) {
            p->openReader();
            p->read(true);
        }
        EXPECT_TRUE(waitFor(SdlAudioDevice::allEnded));
        // The player leaves SDL's audio up while a device of its has not closed.
        if (SDL_WasInit(SDL_INIT_AUDIO))
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        pipes.clear();
    }

    Fifo& pipe() { return *pipes.back(); }
    // The devices opened from now on write into a new pipe, read from the start.
    Fifo& newPipe()
    {
        pipes.push_back(std::make_unique<Fifo>(dir.path() + "/device" + QString::number(pipes.size())));
        EXPECT_TRUE(pipe().made());
        pipe().openReader();
        pipe().read(true);
        qputenv("SDL_DISKAUDIOFILE", pipe().path());
        return pipe();
    }
    // The pipe is no longer read, and a short sound wakes the device, which fills it and
    // then blocks in its write.
    void stall()
    {
        ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));
        pipe().read(false);
        player->playAsync(makeWave(5));
        ASSERT_TRUE(player->isDeviceOpen());
        ASSERT_TRUE(pipe().waitWriterStuck());
    }

    bool started = false;
    QTemporaryDir dir;
    std::optional<EnvGuard> driver, file;
    std::vector<std::unique_ptr<Fifo>> pipes;
    VirtualClock clock;
    ClockInPlace clockInPlace{&clock};
    std::optional<SdlSoundPlayer> player;
};

namespace {

// What the game does with the sound device, and how long it may take at most.
struct StalledDeviceCase {
    const char* name;
    void (*act)(std::optional<SdlSoundPlayer>& player, VirtualClock& clock);
    qint64 soundMs;  // the sound's own length, waited for by a synchronous play
};

void PrintTo(const StalledDeviceCase& c, std::ostream* os) { *os << c.name; }

const StalledDeviceCase kStalledDeviceCases[] = {
    {"TheRestAfterTheSound", [](auto&, VirtualClock& clock) { clock.advance(SdlSoundPlayer::kLingerMs); }, 0},
    {"ASynchronousSound", [](auto& player, VirtualClock&) { player->playSync(makeWave(300)); }, 300},
    {"AnAsynchronousSound", [](auto& player, VirtualClock&) { player->playAsync(makeWave(300)); }, 0},
    {"TheGamesEnd", [](auto& player, VirtualClock&) { player.reset(); }, 0},
};

class StalledDeviceTest : public SdlPlayerOnAPipe, public ::testing::WithParamInterface<StalledDeviceCase> {};

} // namespace

TEST_P(StalledDeviceTest, NeverHoldsTheGame)
{
    const StalledDeviceCase& c = GetParam();
    stall();
    EXPECT_LT(msTaken([&] { c.act(player, clock); }), c.soundMs + kPromptMs);
    EXPECT_FALSE(SdlAudioDevice::allEnded()) << "the device was not stalled";
}

INSTANTIATE_TEST_SUITE_P(SdlPlayerOnAPipe, StalledDeviceTest, ::testing::ValuesIn(kStalledDeviceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The device left at the rest after a stall is not used again: the next sound opens a fresh
// one, and plays in full once the device takes samples again.
TEST_F(SdlPlayerOnAPipe, AfterAStallTheNextSoundPlaysOnAFreshDevice)
{
    const QByteArray sound = makeWave(300);
    const qint64 frames = 44100 * 300 / 1000;  // as the device takes it
    for (const bool samePipe : {true, false}) {
        SCOPED_TRACE(samePipe ? "the pipe read again" : "a new pipe");
        stall();
        EXPECT_LT(msTaken([&] { clock.advance(SdlSoundPlayer::kLingerMs); }), kPromptMs);
        EXPECT_FALSE(player->isDeviceOpen());
        EXPECT_FALSE(SdlAudioDevice::allEnded()) << "the device was not stalled";

        Fifo& now = samePipe ? pipe() : newPipe();
        const qsizetype before = soundingFrames(now.taken());
        now.read(true);
        const int openings = player->deviceOpenings();
        const qint64 ms = msTaken([&] { player->playSync(sound); });
        EXPECT_GE(ms, kSoundOnDiskMs);
        EXPECT_LE(ms, 300 + kPromptMs);
        EXPECT_EQ(player->deviceOpenings(), openings + 1);
        EXPECT_TRUE(waitFor([&] { return soundingFrames(now.taken()) - before >= frames * 95 / 100; }))
            << soundingFrames(now.taken()) - before << " of " << frames << " frames heard";
        clock.advance(SdlSoundPlayer::kLingerMs);
    }
}

// The player on a pipe with the game's own bound on the device's opening.
class SdlPlayerOpeningOnAPipe : public SdlPlayerOnAPipe {
protected:
    SdlSoundPlayer::Waits waits() const override { return kGamesOpenAndDeviceWait; }
};

// A device that can no longer be opened (its reader has gone) leaves the game silent at
// once, and sounds again once it opens.
TEST_F(SdlPlayerOpeningOnAPipe, APlayWhoseDeviceWillNotOpenReturnsAtOnce)
{
    ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));  // the check at load
    pipe().closeReader();
    EXPECT_LT(msTaken([&] { player->playAsync(makeWave(300)); }), kPromptMs);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isDeviceOpen());
    EXPECT_LT(msTaken([&] { player->playSync(makeWave(300)); }), kPromptMs);
    EXPECT_FALSE(SdlAudioDevice::allEnded()) << "the open did not wait";
    EXPECT_EQ(player->deviceOpenings(), 1);

    // The reader comes back: the open under way ends, and the next sound that finds the
    // device open within the bound plays whole. A busy machine may take more than one.
    pipe().openReader();
    pipe().read(true);
    ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));
    const QByteArray sound = makeWave(300);
    const qint64 frames = 44100 * 300 / 1000;  // as the device takes it
    ASSERT_TRUE(waitFor([&] {
        player->playAsync(sound);
        return player->isDeviceOpen();
    }));
    EXPECT_EQ(player->deviceOpenings(), 2);
    EXPECT_TRUE(waitFor([&] { return soundingFrames(pipe().taken()) >= frames * 95 / 100; }))
        << soundingFrames(pipe().taken()) << " of " << frames << " frames heard";
}

// A sound server slow to let the game's first device open (a server starting up) still gives
// the game its sound: the first open has the start's wait, not the shorter wait of a later one.
TEST_F(SdlPlayerOnAPipe, AFirstOpenSlowerThanALaterOneStillSounds)
{
    ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));  // the check at load
    player.reset();  // a game that starts afresh, with its own waits
    pipe().closeReader();
    // The open is held 250 ms from the moment the test sees it waiting, on the clock the game
    // waits on (or until the game has given up): past a later open's wait by far more than the
    // game takes to give up on it, and within the start's wait by far more than the open then
    // takes to end, or a busy machine adds to the hold.
    constexpr Ms kHeld(250);
    static_assert(kHeld > SdlSoundPlayer::kGamesWaits.open + Ms(100));
    static_assert(kHeld < SdlSoundPlayer::kGamesWaits.start - Ms(200));
    std::atomic<bool> checked{false};
    std::thread server([&] {
        if (pipe().waitOpenHeld()) {
            const auto until = std::chrono::steady_clock::now() + kHeld;
            while (!checked && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(Ms(1));
        }
        pipe().openReader();
        pipe().read(true);
    });
    player.emplace();
    const int devices = player->deviceCount();
    checked = true;
    server.join();
    ASSERT_GE(devices, 1) << "the game gave up on its sound at its start";

    // Its sounds reach the device. Each later open waits its own short bound: a busy machine
    // may take more than one sound.
    const QByteArray sound = makeWave(300);
    const qint64 frames = 44100 * 300 / 1000;  // as the device takes it
    ASSERT_TRUE(waitFor([&] {
        player->playAsync(sound);
        return player->isDeviceOpen();
    }));
    EXPECT_TRUE(waitFor([&] { return soundingFrames(pipe().taken()) >= frames * 95 / 100; }))
        << soundingFrames(pipe().taken()) << " of " << frames << " frames heard";
}

// With one open stuck (the pipe has no reader), the plays after it give up at once rather
// than wait for it: their opens end at once, where opens waiting behind the stuck one would
// each keep a thread until it ends.
TEST_F(SdlPlayerOpeningOnAPipe, WithOneOpenStuckTheNextPlaysReturnAtOnce)
{
    ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));  // the check at load
    const QByteArray sound = makeWave(300);
    player->prepare(sound);
    pipe().closeReader();
    player->playAsync(sound);  // waits its bound for the open, then leaves it
    ASSERT_FALSE(SdlAudioDevice::allEnded()) << "the open did not wait";
    const int stuck = threadCount();
    for (int i = 0; i < 3; ++i)
        player->playAsync(sound);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->deviceOpenings(), 1);
    EXPECT_TRUE(waitFor([&] { return threadCount() <= stuck; }))
        << threadCount() << " threads, " << stuck << " with the stuck open";
}

// A device that has stopped taking samples under a sound longer than its buffers is not kept
// for the sound's sake: the rest or the next sound leaves it, and the next sound plays whole
// on a fresh device.
class StalledUnderASoundTest : public SdlPlayerOnAPipe, public ::testing::WithParamInterface<bool> {};

TEST_P(StalledUnderASoundTest, TheNextSoundPlaysWholeOnAFreshDevice)
{
    const bool restFirst = GetParam();
    ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));
    pipe().read(false);
    player->playAsync(makeWave(300));
    ASSERT_TRUE(player->isDeviceOpen());
    ASSERT_TRUE(pipe().waitWriterStuck());
    // Longer than any working device goes without asking for samples.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(player->isPlaying()) << "the device took the whole sound";
    if (restFirst) {
        EXPECT_LT(msTaken([&] { clock.advance(SdlSoundPlayer::kLingerMs); }), kPromptMs);
        EXPECT_FALSE(player->isDeviceOpen());
    }

    Fifo& fresh = newPipe();
    const QByteArray sound = makeWave(300);
    const qint64 frames = 44100 * 300 / 1000;  // as the device takes it
    const int openings = player->deviceOpenings();
    const qint64 ms = msTaken([&] { player->playSync(sound); });
    EXPECT_GE(ms, kSoundOnDiskMs);
    EXPECT_LE(ms, 300 + kPromptMs);
    EXPECT_EQ(player->deviceOpenings(), openings + 1);
    EXPECT_TRUE(waitFor([&] { return soundingFrames(fresh.taken()) >= frames * 95 / 100; }))
        << soundingFrames(fresh.taken()) << " of " << frames << " frames heard";
}

INSTANTIATE_TEST_SUITE_P(SdlPlayerOnAPipe, StalledUnderASoundTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AtTheRest" : "AtTheNextSound"); });

// A synchronous sound that a stalled device does not finish is given up with the device.
TEST_F(SdlPlayerOnAPipe, ASynchronousSoundTheDeviceDoesNotFinishIsGivenUp)
{
    stall();
    ASSERT_TRUE(pipe().waitWriterStuck());
    player->playSync(makeWave(300));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isDeviceOpen());
}

// Stuck devices are left to themselves, at most four of them: past that no device is opened
// until one has let go.
TEST_F(SdlPlayerOnAPipe, NoDeviceOpensBesideFourStuckOnes)
{
    ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            newPipe();
        pipe().read(false);
        player->playAsync(makeWave(5));
        ASSERT_TRUE(player->isDeviceOpen());
        ASSERT_TRUE(pipe().waitWriterStuck());
        // The rest closes the device once its sound has been heard; the close sticks.
        ASSERT_TRUE(waitFor([&] {
            clock.advance(SdlSoundPlayer::kLingerMs);
            return !player->isDeviceOpen();
        }));
    }
    ASSERT_FALSE(SdlAudioDevice::allEnded());

    Fifo& fifth = newPipe();
    const int openings = player->deviceOpenings();
    player->playAsync(makeWave(300));
    EXPECT_FALSE(player->isDeviceOpen());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->deviceOpenings(), openings);

    // Once one has let go, sounds play again.
    pipes.front()->read(true);
    ASSERT_TRUE(waitFor([&] {
        player->playAsync(makeWave(300));
        return player->isDeviceOpen();
    }));
    EXPECT_TRUE(waitFor([&] { return soundingFrames(fifth.taken()) > 0; }));
}

// A device whose reader goes away before the device has closed (a sound server that quits)
// fails its writes; the program goes on, however often it happens.
TEST_F(SdlPlayerOnAPipe, DevicesWhoseReaderHasGoneNeverEndTheProgram)
{
    for (int i = 0; i < 10; ++i) {
        Fifo& p = newPipe();
        player->playAsync(makeWave(300));
        ASSERT_TRUE(player->isDeviceOpen());
        ASSERT_TRUE(waitFor([&] { return !p.taken().isEmpty(); }));
        p.closeReader();
        player->stop();
        ASSERT_TRUE(waitFor([&] {
            clock.advance(SdlSoundPlayer::kLingerMs);
            return !player->isDeviceOpen();
        }));
    }
    EXPECT_TRUE(waitFor(SdlAudioDevice::allEnded));
}

// A player that goes while its devices are stuck leaves SDL's end until they have let go:
// nothing of the player's is left behind once they have.
TEST_F(SdlPlayerOnAPipe, ItsThreadsEndOnceTheStalledDevicesHaveLetGo)
{
    ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));
    const int before = threadCount();
    stall();
    ASSERT_TRUE(pipe().waitWriterStuck());
    player.reset();
    pipe().read(true);
    EXPECT_TRUE(waitFor(SdlAudioDevice::allEnded));
    EXPECT_TRUE(waitFor([&] { return threadCount() <= before; }))
        << threadCount() << " threads, " << before << " before";
}

// A game window on the real player: its load checks the device and leaves it resting, and
// with the sound switch off a whole hand wakes nothing.
class DrawtonOnTheRealPlayer : public drawton_test::Drawton {
protected:
    void SetUp() override
    {
        Drawton::SetUp();
        auto real = std::make_unique<SdlSoundPlayer>(kGamesDeviceWait);
        player = real.get();
        setSoundPlayer(std::move(real));
        sound = nullptr;  // the recorder is gone
    }
    SdlSoundPlayer* player = nullptr;
};

TEST_F(DrawtonOnTheRealPlayer, TheSoundSwitchOffWakesNothing)
{
    using drawton_test::card;
    load();
    ASSERT_FALSE(w->sndCard.isEmpty());
    EXPECT_FALSE(player->isDeviceOpen());
    EXPECT_EQ(player->deviceOpenings(), 1);
    w->SoundOn = true;
    drawton::Flip = drawton::CoinPayoff = true;
    w->cmdSound_Click();
    ASSERT_FALSE(w->SoundOn);

    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    draw({}, {card(3), card(5, 1), card(7, 2), card(9, 3), card(12)});
    clock.advance(5000);
    EXPECT_EQ(player->deviceOpenings(), 1);
    EXPECT_FALSE(player->isDeviceOpen());

    // The same hand with the sound on does wake it.
    w->cmdSound_Click();
    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    EXPECT_EQ(player->deviceOpenings(), 2);
    EXPECT_TRUE(player->isDeviceOpen());
    player->stop();
}

// What keeps the sound busy when the game closes, with the pipe its devices write into no
// longer read: the game's own device under the sounds of a deal, or SDL's own end, which
// closes and waits for a device that the player does not know of.
class ClosedOnStuckSound : public DrawtonOnTheRealPlayer, public ::testing::WithParamInterface<bool> {
protected:
    static bool sdlsEnd() { return GetParam(); }
    // Leaves a device writing into the unread pipe; false when none could be opened.
    bool stick()
    {
        if (!sdlsEnd()) {
            using drawton_test::card;
            deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
            return player->isDeviceOpen();
        }
        SDL_AudioSpec want;
        SDL_zero(want);
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 256;  // no callback: SDL plays silence from its queue
        const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        SDL_PauseAudioDevice(id, 0);
        return id != 0;
    }
};

// A game closed while its sound is stuck ends within a bound of its close, its settings saved
// first, and not through the normal exit, which would flush the stuck device's file and wait
// for ever. It runs in a process of its own, which its end ends.
TEST_P(ClosedOnStuckSound, ItEndsPromptlyWithItsSettingsSaved)
{
    if (SDL_WasInit(SDL_INIT_AUDIO))
        GTEST_SKIP() << "SDL audio is already up in this process";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto closeOnStuckSound = [this] {
        Fifo pipe(tmp.path() + "/device");
        pipe.openReader();
        pipe.read(true);
        EnvGuard driver("SDL_AUDIODRIVER", "disk");
        EnvGuard file("SDL_DISKAUDIOFILE", pipe.path());
        writeFile(iniFile("Drawton.ini"), "[SETTINGS]\r\nAudio=True\r\n");
        load();
        if (!waitFor(SdlAudioDevice::allEnded))
            return;
        pipe.read(false);  // from now on, with the pipe emptied
        if (!stick() || !pipe.waitWriterStuck())
            return;  // not stuck: the statement returns, and the test fails
        w->cmdSound_Click();

        // SIGALRM ends the process unless it has ended by itself within a second of its close,
        // with room for a busy machine.
        const qint64 boundMs = realtime::room(1000);
        itimerval bound{};
        bound.it_value.tv_sec = boundMs / 1000;
        bound.it_value.tv_usec = boundMs % 1000 * 1000;
        setitimer(ITIMER_REAL, &bound, nullptr);
        w->Unload();
        std::fputs(qPrintable("saved: " + readFile(iniFile("Drawton.ini")) + "\n"), stderr);
        tmp.remove();
        std::exit(shell::EndProgram(0));
    };
    EXPECT_EXIT(closeOnStuckSound(), ::testing::ExitedWithCode(0), "saved: \\[SETTINGS\\]\r\nAudio=False");
}

INSTANTIATE_TEST_SUITE_P(DrawtonOnTheRealPlayer, ClosedOnStuckSound, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "SdlsEndWaitingForADevice" : "ItsDeviceStalled"); });

// Work left to a thread of its own ends there, whatever it throws: a caller still waiting
// gets what it threw, one that has gone on past its bound never does.
TEST(RunWithin, AnExceptionEndsOnlyTheWork)
{
    EXPECT_THROW(runWithin(Ms(realtime::kHangMs), [] { throw std::runtime_error("in time"); }),
                 std::runtime_error);
    ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));
    EXPECT_THROW(SdlAudioDevice::callSdl(Ms(realtime::kHangMs), [] { throw std::runtime_error("in time"); }),
                 std::runtime_error);
    EXPECT_TRUE(SdlAudioDevice::allEnded()) << "the call that threw is still under way";

    std::promise<void> go;
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    EXPECT_FALSE(runWithin(std::chrono::milliseconds(1), [held = std::move(held), started = go.get_future().share()] {
        started.wait();
        throw std::runtime_error("too late");
    }));
    go.set_value();
    EXPECT_TRUE(waitFor([&] { return watch.expired(); }));  // what the work held is let go
}

// A caller told that the work has ended finds everything the work held let go: a call into
// SDL is then no longer under way.
TEST(RunWithin, WhatTheWorkHeldIsLetGoBeforeItsEndIsTold)
{
    struct SlowToLetGo {
        explicit SlowToLetGo(std::shared_ptr<std::atomic<bool>> g) : gone(std::move(g)) {}
        ~SlowToLetGo()
        {
            std::this_thread::sleep_for(Ms(100));
            *gone = true;
        }
        std::shared_ptr<std::atomic<bool>> gone;
    };
    auto gone = std::make_shared<std::atomic<bool>>(false);
    ASSERT_TRUE(runWithin(Ms(realtime::kHangMs), [held = std::make_shared<SlowToLetGo>(gone)] {}));
    EXPECT_TRUE(*gone);

    ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));
    gone = std::make_shared<std::atomic<bool>>(false);
    ASSERT_TRUE(SdlAudioDevice::callSdl(Ms(realtime::kHangMs), [held = std::make_shared<SlowToLetGo>(gone)] {}));
    EXPECT_TRUE(*gone);
    EXPECT_TRUE(SdlAudioDevice::allEnded());
}

// A call into SDL that has not ended within its bound, SDL's own end among them, is still
// under way for the program's end.
TEST(SdlCalls, ACallPastItsBoundIsUnderWayUntilItEnds)
{
    ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));
    std::promise<void> go;
    EXPECT_FALSE(SdlAudioDevice::callSdl(std::chrono::milliseconds(1),
                                         [started = go.get_future().share()] { started.wait(); }));
    EXPECT_FALSE(SdlAudioDevice::allEnded());
    go.set_value();
    EXPECT_TRUE(waitFor(SdlAudioDevice::allEnded));
}

namespace {

// Holds SDL's start up on its way, until let go: SDL calls a hint's watchers on the thread that
// changes the hint, and the player's start sets one before it starts SDL's audio.
class HeldStart {
public:
    HeldStart()
    {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
        std::lock_guard lock(state().mutex);
        state().go = false;
        SDL_AddHintCallback(SDL_HINT_NO_SIGNAL_HANDLERS, &watch, nullptr);
    }
    // Lets the start go on, and waits until it has ended.
    ~HeldStart()
    {
        letGo();
        EXPECT_TRUE(waitFor(SdlAudioDevice::allEnded));
        SDL_DelHintCallback(SDL_HINT_NO_SIGNAL_HANDLERS, &watch, nullptr);
    }
    HeldStart(const HeldStart&) = delete;
    HeldStart& operator=(const HeldStart&) = delete;

    void letGo()
    {
        std::lock_guard lock(state().mutex);
        state().go = true;
        state().wake.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        bool go = true;
    };
    static State& state()
    {
        static State s;  // outlives a start that a failed test leaves held
        return s;
    }
    static void SDLCALL watch(void*, const char*, const char*, const char* value)
    {
        if (!value || std::strcmp(value, "1") != 0)
            return;
        std::unique_lock lock(state().mutex);
        state().wake.wait(lock, [] { return state().go; });
    }
};

// SDL's start that ends after the game has stopped waiting for it (a sound server slow to
// answer) has brought SDL's audio up all the same.
class LateSdlStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (SDL_WasInit(SDL_INIT_AUDIO))
            GTEST_SKIP() << "SDL audio is already up in this process";
        held.emplace();
    }
    void TearDown() override
    {
        setSoundPlayer(nullptr);
        held.reset();
        if (SDL_WasInit(SDL_INIT_AUDIO))
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::optional<HeldStart> held;
};

} // namespace

// The player that stopped waiting for its start ends SDL's audio at its own end.
TEST_F(LateSdlStart, IsEndedWithThePlayer)
{
    std::optional<SdlSoundPlayer> player(std::in_place);  // the game's own waits
    EXPECT_EQ(player->deviceCount(), 0);
    held->letGo();
    ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));
    ASSERT_TRUE(SDL_WasInit(SDL_INIT_AUDIO)) << "SDL's audio did not come up";
    player.reset();
    EXPECT_TRUE(waitFor(SdlAudioDevice::allEnded));
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
}

// While the start is under way, or once it has brought SDL's audio up with the player gone,
// the program's end takes the quick exit.
TEST_F(LateSdlStart, LeavesTheProgramsEndTheQuickExitUntilEnded)
{
    setSoundPlayer(std::make_unique<SdlSoundPlayer>());
    EXPECT_EQ(waveOutGetNumDevs(), 0);
    EXPECT_FALSE(releaseSoundPlayer()) << "with the start under way";
    held->letGo();
    ASSERT_TRUE(waitFor(SdlAudioDevice::allEnded));
    ASSERT_TRUE(SDL_WasInit(SDL_INIT_AUDIO)) << "SDL's audio did not come up";
    EXPECT_FALSE(releaseSoundPlayer()) << "with SDL's audio up";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    EXPECT_TRUE(releaseSoundPlayer());
}

TEST_F(SdlPlayer, StopEndsTheSound)
{
    ASSERT_GE(player.deviceCount(), 1);
    player.playAsync(makeWave(3000));
    EXPECT_TRUE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    player.stop();  // nothing playing: harmless
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(SdlPlayer, BrokenImagesAreSilentAndNeverWait)
{
    ASSERT_GE(player.deviceCount(), 1);
    for (const auto& [name, image] : badImages()) {
        player.playAsync(makeWave(3000));
        EXPECT_LT(timed([&] { player.playAsync(image); }), kAtOnce) << name;
        EXPECT_FALSE(player.isPlaying()) << name;
        EXPECT_LT(timed([&] { player.playSync(image); }), kAtOnce) << name;
    }
}

// Each image is read and converted once, when it is loaded; later plays only start it.
TEST_F(SdlPlayer, APreparedImageIsNotReadAgainAtEveryPlay)
{
    ASSERT_GE(player.deviceCount(), 1);
    const QByteArray sound = makeWave(20000, 96000, 2, 16);
    const auto t0 = std::chrono::steady_clock::now();
    player.prepare(sound);
    const auto prepare = std::chrono::steady_clock::now() - t0;
    // The middle one of the plays, so that a moment of a busy machine does not count.
    std::vector<std::chrono::steady_clock::duration> plays;
    for (int i = 0; i < 21; ++i) {
        const auto start = std::chrono::steady_clock::now();
        player.playAsync(sound);
        plays.push_back(std::chrono::steady_clock::now() - start);
    }
    std::nth_element(plays.begin(), plays.begin() + 10, plays.end());
    EXPECT_TRUE(player.isPlaying());
    EXPECT_LT(plays[10], prepare / 4) << "prepare took " << std::chrono::duration_cast<Ms>(prepare).count() << " ms";
    player.stop();
}

// A prepared image that is changed afterwards plays as it is now.
TEST_F(SdlPlayer, AChangedImageIsReadAfresh)
{
    ASSERT_GE(player.deviceCount(), 1);
    QByteArray image = scrambled(makeWave(3000));
    player.prepare(image);
    player.playAsync(image);
    EXPECT_FALSE(player.isPlaying());
    for (int i = 0; i < 4; ++i)
        image[i] = "RIFF"[i];
    for (int i = 0; i < 7; ++i)
        image[8 + i] = "WAVEfmt"[i];
    player.playAsync(image);
    EXPECT_TRUE(player.isPlaying());
    player.stop();
}

// ---------------------------------------------------------------- the suite's sound files

TEST(SoundFiles, AllThirteenLoadIntoShortCleanWaves)
{
    const QString folder = QStringLiteral(TIVONA_BIN) + "/";
    std::vector<QByteArray> images(13);
    std::vector<shell::SoundFile> list;
    for (int i = 0; i < 13; ++i)
        list.push_back({QString("S0000%1.WVZ").arg(i + 1, 2, 10, QChar('0')), &images[std::size_t(i)]});
    ASSERT_TRUE(shell::LoadSoundList(folder, list));

    for (int i = 0; i < 13; ++i) {
        const QByteArray& image = images[std::size_t(i)];
        SCOPED_TRACE(list[std::size_t(i)].fileName.toStdString());
        QFile raw(folder + list[std::size_t(i)].fileName);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        const QByteArray stored = raw.readAll();
        EXPECT_FALSE(parseWave(stored));  // playable only after the repair
        for (int k : {0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 14})
            EXPECT_NE(stored[k], image[k]) << k;

        const auto w = parseWave(image);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->rate, 22050);
        EXPECT_EQ(w->channels, 1);
        EXPECT_EQ(w->bitsPerSample, 16);
        EXPECT_GT(w->durationMs(), 30);
        EXPECT_LT(w->durationMs(), 1500);

        // No clipping, and silence at both ends so the sound starts and stops without a click.
        const auto* s = reinterpret_cast<const qint16*>(image.constData() + w->dataOffset);
        const qsizetype n = w->frames();
        int peak = 0;
        for (qsizetype k = 0; k < n; ++k)
            peak = std::max(peak, std::abs(int(s[k])));
        EXPECT_GT(peak, 3000);
        EXPECT_LT(peak, 26000);
        EXPECT_LT(std::abs(int(s[0])), 300);
        EXPECT_LT(std::abs(int(s[n - 1])), 300);
    }
    EXPECT_LT(soundLengthMs(images[6]), 150);   // a card
    EXPECT_LT(soundLengthMs(images[5]), 1500);  // the win fanfare
}
