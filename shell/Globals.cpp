/*
 * Storage and starting values of the shell globals: no mutex, no profile, section SETTINGS, an
 * empty name.
 */
#include "Globals.h"

namespace shell {

QString IniPath;
int32_t AppMutex = 0;
int16_t PlayerNumber = 0;
QString PlayerSection = QStringLiteral("SETTINGS");
QString PlayerName;

} // namespace shell
