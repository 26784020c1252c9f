#include "shell/CommonAppPathMod.h"

#include "platform/AppDataFolder.h"

#include <QDir>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace shell {

namespace {

// Text up to the first NUL, as the buffers of the lookups are read.
QString upToNul(const QString& s)
{
    const qsizetype nul = s.indexOf(QChar(0));
    return nul < 0 ? s : s.left(nul);
}

QString withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

// The user's home from the password database: the fallback is taken when $HOME is unusable.
QString accountHome()
{
    std::vector<char> buf(16384);
    passwd pw;
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir
        && found->pw_dir[0] == '/')
        return QString::fromLocal8Bit(found->pw_dir);
    return QDir::homePath();
}

} // namespace

QString GetCommonAppPath()
{
    QString itemList;
    if (platform::SHGetSpecialFolderLocation(platform::CSIDL_COMMON_APPDATA, itemList) == 0) {
        QString path;
        if (platform::SHGetPathFromIDList(itemList, path)) return withSeparator(upToNul(path));
        // A folder found but not convertible goes straight to the fixed fallback.
        return GetFallbackCommonAppPath();
    }
    QString path = GetShFolderCommonAppPath();
    if (path.isEmpty()) path = GetFallbackCommonAppPath();
    return withSeparator(path);
}

QString GetShFolderCommonAppPath()
{
    QString path;
    if (platform::SHGetFolderPath(platform::CSIDL_COMMON_APPDATA, path) != 0) return QString();
    return upToNul(path);
}

QString GetFallbackCommonAppPath()
{
    QString drive = platform::GetWindowsDirectory().left(2);
    if (drive.endsWith(QLatin1Char('/'))) drive.chop(1);
    // The home folder below the root, so that the drive part leads the path.
    QString below = QDir::cleanPath(accountHome());
    while (below.startsWith(QLatin1Char('/'))) below.remove(0, 1);
    if (!below.isEmpty()) below += QLatin1Char('/');
    return drive + QLatin1Char('/') + below + QStringLiteral(".config/");
}

} // namespace shell
