#pragma once
// One-key reads and writes of a program's settings file.
#include "platform/Ini.h"

#include <QString>

namespace shell {

// The value of key in section, the default when the key (or the file, or its folder) is
// missing, "" when the key is present but empty. At most 2047 characters.
QString ReadIni(const QString& file, const QString& section, const QString& key, const QString& deflt);
// Writes the key; a failure (missing folder, read-only file, refused text) goes unreported.
void WriteIni(const QString& file, const QString& section, const QString& key, const QString& value);
// Writes all the keys in one replacement of the file, or none of them: false when they could
// not be written.
bool WriteIniKeys(const QString& file, const QList<platform::IniKey>& keys);

} // namespace shell
