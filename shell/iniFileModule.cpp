#include "shell/iniFileModule.h"

#include "platform/Ini.h"

namespace shell {

QString ReadIni(const QString& file, const QString& section, const QString& key, const QString& deflt)
{
    constexpr int kBufferSize = 2048;
    QString buffer;
    const int n = platform::GetPrivateProfileString(section, key, deflt, buffer, kBufferSize, file);
    if (n < 1) return QString(QLatin1String(""));
    return buffer.left(n);
}

void WriteIni(const QString& file, const QString& section, const QString& key, const QString& value)
{
    platform::WritePrivateProfileString(section, key, value, file);
}

bool WriteIniKeys(const QString& file, const QList<platform::IniKey>& keys)
{
    return platform::WritePrivateProfileKeys(keys, file);
}

} // namespace shell
