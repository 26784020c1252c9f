// The single-instance guard: a named per-user mutex that dies with its process.
#include "platform/NamedMutex.h"
#include "shell/modMutex.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using shell::AppMutexExists;
using shell::CreateAppMutex;
using shell::ReleaseAppMutex;

namespace {

// Names of this test run only, so a running game is never disturbed.
QString uniqueName(const char* tag)
{
    // The counter keeps repeated tags apart within one run, and the process id keeps test runs
    // that happen at the same time apart.
    static int counter = 0;
    return QStringLiteral("test-%1-%2-%3").arg(getpid()).arg(tag).arg(++counter);
}

TEST(MutexTest, CreateExistsRelease)
{
    const QString name = uniqueName("basic");
    EXPECT_FALSE(AppMutexExists(name));
    // A free name is expected to give a nonzero handle with GetLastError at zero.
    int32_t h = CreateAppMutex(name);
    EXPECT_NE(h, 0);
    EXPECT_EQ(platform::GetLastError(), 0u);
    EXPECT_TRUE(AppMutexExists(name));
    EXPECT_TRUE(AppMutexExists(name)); // asking does not use it up
    // ReleaseAppMutex takes the variable by reference and is expected to set it to zero.
    ReleaseAppMutex(h);
    EXPECT_EQ(h, 0);
    EXPECT_FALSE(AppMutexExists(name));
    // The name is free again.
    int32_t again = CreateAppMutex(name);
    EXPECT_NE(again, 0);
    EXPECT_EQ(platform::GetLastError(), 0u);
    ReleaseAppMutex(again);
}

TEST(MutexTest, SecondCreateSeesAlreadyExists)
{
    const QString name = uniqueName("twice");
    const int32_t owner = platform::CreateMutex(true, name);
    ASSERT_NE(owner, 0);
    const int32_t second = platform::CreateMutex(true, name);
    EXPECT_NE(second, 0);
    EXPECT_NE(second, owner);
    // A second create on a held name still gets its own nonzero handle; the clash shows only
    // through GetLastError.
    EXPECT_EQ(platform::GetLastError(), platform::ERROR_ALREADY_EXISTS);
    // The second handle neither owns it nor frees the name when closed.
    EXPECT_FALSE(platform::ReleaseMutex(second));
    EXPECT_TRUE(platform::CloseHandle(second));
    EXPECT_TRUE(AppMutexExists(name));

    // The shell's creation falls back to opening the existing one.
    int32_t opened = CreateAppMutex(name);
    EXPECT_NE(opened, 0);
    // Releasing this second handle must leave the name taken while owner stays open.
    ReleaseAppMutex(opened);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(AppMutexExists(name));

    EXPECT_TRUE(platform::ReleaseMutex(owner));
    EXPECT_FALSE(platform::ReleaseMutex(owner)); // no longer owned
    EXPECT_TRUE(AppMutexExists(name)); // released but still open
    EXPECT_TRUE(platform::CloseHandle(owner));
    // Closing the last handle frees the name; closing the same value again then fails, because
    // that handle no longer exists.
    EXPECT_FALSE(platform::CloseHandle(owner));
    EXPECT_FALSE(AppMutexExists(name));
}

TEST(MutexTest, ZeroAndUnknownHandlesFailWithoutEffect)
{
    const QString name = uniqueName("held");
    int32_t held = CreateAppMutex(name);
    ASSERT_NE(held, 0);
    EXPECT_FALSE(platform::ReleaseMutex(0));
    EXPECT_FALSE(platform::CloseHandle(0));
    // Handles that are rejected must leave held untouched, as the check at the end confirms.
    EXPECT_FALSE(platform::ReleaseMutex(987654));
    EXPECT_FALSE(platform::CloseHandle(987654));
    EXPECT_FALSE(platform::CloseHandle(-1));
    int32_t none = 0;
    ReleaseAppMutex(none);
    EXPECT_EQ(none, 0);
    EXPECT_TRUE(AppMutexExists(name));
    ReleaseAppMutex(held);
}

TEST(MutexTest, NamesAreIndependent)
{
    const QString a = uniqueName("KestrinMK");
    const QString b = uniqueName("DrawtonMK");
    int32_t ha = CreateAppMutex(a);
    EXPECT_TRUE(AppMutexExists(a));
    EXPECT_FALSE(AppMutexExists(b));
    EXPECT_FALSE(AppMutexExists(a.toLower())); // names match exactly
    int32_t hb = CreateAppMutex(b);
    EXPECT_EQ(platform::GetLastError(), 0u);
    ReleaseAppMutex(ha);
    EXPECT_FALSE(AppMutexExists(a));
    EXPECT_TRUE(AppMutexExists(b));
    ReleaseAppMutex(hb);
}

TEST(MutexTest, ManyLookupsStillSeeIt)
{
    const QString name = uniqueName("busy");
    int32_t h = CreateAppMutex(name);
    // Asking fifty times shows that lookups never use the mutex up; the streamed index tells which
    // round failed.
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(AppMutexExists(name)) << i;
    ReleaseAppMutex(h);
}

TEST(MutexTest, UnusableNamesGiveNoGuard)
{
    const QString tooLong(200, QLatin1Char('n'));
    // Both names make create return zero, and neither is then reported as existing.
    EXPECT_EQ(CreateAppMutex(tooLong), 0);
    EXPECT_FALSE(AppMutexExists(tooLong));
    EXPECT_EQ(CreateAppMutex(""), 0);
    EXPECT_FALSE(AppMutexExists(""));
}

// A child that takes the mutex, tells the parent, then ends the way asked.
enum class ChildEnd { Exit, WaitForKill };

// Returns the child's pid only after the child has written y, which it does when its create gave a
// nonzero handle and no error, so the name is held by then. A failed pipe, fork or read, or an n
// from the child, gives -1.
pid_t childHolding(const QString& name, ChildEnd end)
{
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const char ok = platform::CreateMutex(true, name) != 0 && platform::GetLastError() == 0 ? 'y' : 'n';
        // _exit ends the child without running the test process's atexit handlers or static
        // destructors.
        if (write(fds[1], &ok, 1) != 1) _exit(2);
        // pause in a loop keeps the child, and so its handle, alive until SIGKILL.
        if (end == ChildEnd::WaitForKill)
            for (;;) pause();
        _exit(0); // without closing the handle
    }
    // With this end closed, a child that dies before writing makes read return 0 instead of
    // blocking.
    close(fds[1]);
    char ok = 'n';
    const bool got = pid > 0 && read(fds[0], &ok, 1) == 1;
    close(fds[0]);
    return got && ok == 'y' ? pid : -1;
}

TEST(MutexTest, KilledProcessFreesIt)
{
    const QString name = uniqueName("killed");
    const pid_t pid = childHolding(name, ChildEnd::WaitForKill);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(AppMutexExists(name));
    // The parent sees the name as already existing, so another process holds it before the kill.
    int32_t second = platform::CreateMutex(true, name);
    EXPECT_EQ(platform::GetLastError(), platform::ERROR_ALREADY_EXISTS);
    platform::CloseHandle(second);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_FALSE(AppMutexExists(name));
    int32_t h = CreateAppMutex(name);
    EXPECT_NE(h, 0);
    EXPECT_EQ(platform::GetLastError(), 0u);
    ReleaseAppMutex(h);
}

TEST(MutexTest, EndedProcessFreesIt)
{
    const QString name = uniqueName("ended");
    const pid_t pid = childHolding(name, ChildEnd::Exit);
    ASSERT_GT(pid, 0);
    int status = 0;
    // The child used _exit without closing its handle, yet once it has been reaped the name is
    // expected to be free.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_FALSE(AppMutexExists(name));
}

TEST(MutexTest, StartedProgramsDoNotInheritIt)
{
    const QString name = uniqueName("exec");
    int32_t h = CreateAppMutex(name);
    ASSERT_NE(h, 0);
    // The pipe's write end closes on exec: its end of file tells that the exec happened.
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    // The parent's own write end must close too, or the read would never reach end of file.
    close(fds[1]);
    char c;
    EXPECT_EQ(read(fds[0], &c, 1), 0);
    close(fds[0]);
    // The started program is still running here, so the name becoming free shows that it holds no
    // copy of the handle.
    ReleaseAppMutex(h);
    EXPECT_FALSE(AppMutexExists(name));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

} // namespace
