#pragma once
// The common application-data folder, in the three ways the settings code asks for it.
// Linux form: $XDG_CONFIG_HOME, else ~/.config (per user).
#include <QString>
#include <functional>

namespace platform {

// SHGetSpecialFolderLocation + SHGetPathFromIDList: the folder id lookup (0 = success) and its
// conversion to a path (non-empty = success).
int SHGetSpecialFolderLocation(int csidl, QString& itemList);
bool SHGetPathFromIDList(const QString& itemList, QString& path);
// SHGetFolderPath: 0 on success.
int SHGetFolderPath(int csidl, QString& path);
// GetWindowsDirectory's role: the system's root folder ("/" here; only its first two
// characters are used by the fallback).
QString GetWindowsDirectory();

constexpr int CSIDL_COMMON_APPDATA = 0x23;

// Test seam: replace the lookups (empty function = the real one).
struct AppDataLookups {
    std::function<int(int, QString&)> specialFolderLocation;
    std::function<bool(const QString&, QString&)> pathFromIdList;
    std::function<int(int, QString&)> folderPath;
    std::function<QString()> windowsDirectory;
};
AppDataLookups& appDataLookups();

} // namespace platform
