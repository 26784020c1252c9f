// The settings folder: the three routes of the common application-data lookup.
#include "EnvGuard.h"
#include "platform/AppDataFolder.h"
#include "shell/CommonAppPathMod.h"

#include <QByteArray>
#include <QDir>

#include <gtest/gtest.h>

#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace {

// Prefers the home folder in the user's password entry when it is an absolute path, with its
// separators cleaned; otherwise it uses Qt's home path. The password entry does not read HOME, so
// this still yields a value after a test has unset HOME.
QString accountHome()
{
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir && pw->pw_dir[0] == '/' ? QDir::cleanPath(QString::fromLocal8Bit(pw->pw_dir))
                                                    : QDir::homePath();
}

// A home of "/" is dropped so that the result is "/.config/" rather than "//.config/"; a home of
// "/home/u" gives "/home/u/.config/".
QString expectedFallback()
{
    const QString home = accountHome();
    return (home == "/" ? QString() : home) + "/.config/";
}

class AppPathTest : public ::testing::Test {
protected:
    // Resets the lookup hooks before and after each test, so hooks set by one test, whose lambdas
    // capture that test's locals, cannot reach the next test.
    void SetUp() override { platform::appDataLookups() = {}; }
    void TearDown() override { platform::appDataLookups() = {}; }
};

// Each lookup either fails (nullopt) or yields the text given.
struct RouteCase {
    const char* what;
    std::optional<QString> specialFolder;
    std::optional<QString> pathFromIdList;
    std::optional<QString> folderPath;
    QString expected; // "<fallback>" for the drive fallback
    // Whether the route is expected to reach the shell folder lookup. Every case that reaches it
    // is one where the special folder lookup failed.
    bool folderPathAsked;
};

TEST_F(AppPathTest, Routes)
{
    // Rows whose folder lookup succeeds carry "/unused" for the shell folder, and rows whose
    // lookup fails carry "/unused" for the conversion, so a wrong route shows in the result. A NUL
    // ends a path: "/data/a", NUL, "junk" gives "/data/a/".
    const RouteCase cases[] = {
        {"folder lookup and conversion", "id", "/data/common", "/unused", "/data/common/", false},
        {"converted path keeps its separator", "id", "/data/common/", "/unused", "/data/common/", false},
        {"converted path cut at its NUL", "id", QString("/data/a") + QChar(0) + "junk", "/unused", "/data/a/", false},
        {"conversion fails: straight to the fallback", "id", std::nullopt, "/unused", "<fallback>", false},
        {"folder lookup fails: the shell folder", std::nullopt, "/unused", "/shell/folder", "/shell/folder/", true},
        {"shell folder cut at its NUL", std::nullopt, "/unused", QString("/shell/f") + QChar(0) + "x", "/shell/f/", true},
        {"shell folder fails too: the fallback", std::nullopt, "/unused", std::nullopt, "<fallback>", true},
        {"shell folder empty: the fallback", std::nullopt, "/unused", "", "<fallback>", true},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.what);
        bool folderPathAsked = false;
        auto& l = platform::appDataLookups();
        // Like folderPath, this hook reports success as 0 and failure as nonzero. pathFromIdList
        // reports the same through a bool.
        l.specialFolderLocation = [&](int csidl, QString& item) {
            EXPECT_EQ(csidl, platform::CSIDL_COMMON_APPDATA);
            if (!c.specialFolder) return 1;
            item = *c.specialFolder;
            return 0;
        };
        l.pathFromIdList = [&](const QString& item, QString& path) {
            EXPECT_EQ(item, "id");
            if (!c.pathFromIdList) return false;
            path = *c.pathFromIdList;
            return true;
        };
        l.folderPath = [&](int csidl, QString& path) {
            EXPECT_EQ(csidl, platform::CSIDL_COMMON_APPDATA);
            folderPathAsked = true;
            if (!c.folderPath) return 1;
            path = *c.folderPath;
            return 0;
        };
        // A system folder of "/" has no drive letter, so the expected fallback is the plain
        // home-based path.
        l.windowsDirectory = [] { return QString("/"); };
        const QString expected = c.expected == "<fallback>" ? expectedFallback() : c.expected;
        EXPECT_EQ(shell::GetCommonAppPath(), expected);
        EXPECT_EQ(folderPathAsked, c.folderPathAsked);
    }
}

TEST_F(AppPathTest, ShFolderPathIsEmptyOnFailure)
{
    // A nonzero status must leave the result empty, even though the lookup has already written a
    // partial path.
    platform::appDataLookups().folderPath = [](int, QString& path) {
        path = "/partial";
        return 5;
    };
    EXPECT_EQ(shell::GetShFolderCommonAppPath(), "");
}

TEST_F(AppPathTest, FallbackTakesTheDriveOfTheSystemFolder)
{
    // The drive "C:" from "C:\WINDOWS" is put in front of the home-based fallback; a system folder
    // of "/" adds nothing.
    platform::appDataLookups().windowsDirectory = [] { return QString("C:\\WINDOWS"); };
    EXPECT_EQ(shell::GetFallbackCommonAppPath(), "C:" + expectedFallback());
    platform::appDataLookups().windowsDirectory = [] { return QString("/"); };
    EXPECT_EQ(shell::GetFallbackCommonAppPath(), expectedFallback());
    EXPECT_TRUE(shell::GetFallbackCommonAppPath().endsWith("/.config/"));
}

TEST_F(AppPathTest, LinuxLookupsFollowTheEnvironment)
{
    EnvGuard xdg("XDG_CONFIG_HOME");
    EnvGuard home("HOME");

    // With no hooks set, the real environment decides: an absolute XDG_CONFIG_HOME first, then
    // HOME with "/.config/", then the account's home.
    qputenv("XDG_CONFIG_HOME", "/tmp/xdg-config");
    qputenv("HOME", "/tmp/home");
    EXPECT_EQ(shell::GetCommonAppPath(), "/tmp/xdg-config/");

    // A relative XDG_CONFIG_HOME is not used.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(shell::GetCommonAppPath(), "/tmp/home/.config/");

    qunsetenv("XDG_CONFIG_HOME");
    // A trailing separator on HOME is not doubled in the result.
    qputenv("HOME", "/tmp/home/");
    EXPECT_EQ(shell::GetCommonAppPath(), "/tmp/home/.config/");

    qunsetenv("HOME");
    EXPECT_EQ(shell::GetCommonAppPath(), expectedFallback());

    QString path;
    // Without hooks, the shell folder lookup reports failure, the conversion of an empty item
    // fails, and the system folder is "/".
    EXPECT_NE(platform::SHGetFolderPath(platform::CSIDL_COMMON_APPDATA, path), 0);
    EXPECT_FALSE(platform::SHGetPathFromIDList("", path));
    EXPECT_EQ(platform::GetWindowsDirectory(), "/");
}

} // namespace
