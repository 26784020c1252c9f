/*
 * Answers the three application-data folder lookups from the environment, unless a test has put
 * its own function in appDataLookups(); each function checks for that first. The special-folder
 * route takes an absolute XDG_CONFIG_HOME and passes it unchanged through SHGetPathFromIDList,
 * while SHGetFolderPath builds HOME/.config. Both routes succeed only for CSIDL_COMMON_APPDATA.
 */
#include "platform/AppDataFolder.h"

#include <QDir>

namespace platform {

namespace {

// Non-zero results, in the manner of the shell's failure codes.
constexpr int kFailed = 1;

// Empty unless the variable holds an absolute path, so an unset or relative value counts as
// missing.
QString absoluteEnv(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

} // namespace

AppDataLookups& appDataLookups()
{
    static AppDataLookups lookups;
    return lookups;
}

int SHGetSpecialFolderLocation(int csidl, QString& itemList)
{
    if (appDataLookups().specialFolderLocation) return appDataLookups().specialFolderLocation(csidl, itemList);
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    const QString config = absoluteEnv("XDG_CONFIG_HOME");
    if (csidl != CSIDL_COMMON_APPDATA || config.isEmpty()) return kFailed;
    itemList = config;
    return 0;
}

bool SHGetPathFromIDList(const QString& itemList, QString& path)
{
    if (appDataLookups().pathFromIdList) return appDataLookups().pathFromIdList(itemList, path);
    if (itemList.isEmpty()) return false;
    path = itemList;
    return true;
}

int SHGetFolderPath(int csidl, QString& path)
{
    if (appDataLookups().folderPath) return appDataLookups().folderPath(csidl, path);
    const QString home = qEnvironmentVariable("HOME");
    if (csidl != CSIDL_COMMON_APPDATA || home.isEmpty()) return kFailed;
    // cleanPath drops the doubled slash, so HOME=/home/u/ gives /home/u/.config.
    path = QDir::cleanPath(home + QStringLiteral("/.config"));
    return 0;
}

QString GetWindowsDirectory()
{
    if (appDataLookups().windowsDirectory) return appDataLookups().windowsDirectory();
    return QStringLiteral("/");
}

} // namespace platform
