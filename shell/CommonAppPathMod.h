#pragma once
// Where the suite's settings folder lives: the common application-data folder.
#include <QString>

namespace shell {

// The folder, always ending in "/". Never fails: the last route is a fixed fallback.
QString GetCommonAppPath();
// The folder from SHGetFolderPath, or "" when that lookup fails.
QString GetShFolderCommonAppPath();
// The drive (first two characters) of the system folder followed by the user's
// configuration folder below the root: "/home/<user>/.config/" on a normal system.
QString GetFallbackCommonAppPath();

} // namespace shell
