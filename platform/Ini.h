#pragma once
// Private-profile INI access with the behaviour the settings code relies on:
// sections and keys match without regard to case, the first of duplicates wins,
// the default is returned for a missing key/file/folder, a present empty value reads "",
// writes create file/section/key as needed and replace a key's value in place (a name the file
// already has keeps the file's spelling), keep everything else of the file as it was, and are
// written atomically. A missing folder loses the write. A UTF-8 byte-order mark at the start
// of the file is skipped when reading and kept when rewriting.
// A value the reader would strip of a pair of quotes is stored so that it reads back as written.
#include <QList>
#include <QString>

namespace platform {

// GetPrivateProfileString: copies the value (or the default) into a buffer of bufferSize
// characters (the last one reserved for the terminator) and returns how many it copied.
int GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                            QString& buffer, int bufferSize, const QString& fileName);

// WritePrivateProfileString: true on success. Line breaks and other control characters in the
// section, key or value are refused (false, nothing written) so no text can add lines to the file.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName);

struct IniKey {
    QString section;
    QString key;
    QString value;
};

// Writes every key, in order, in one replacement of the file: all of them, or none when any is
// refused or the file cannot be replaced (false).
bool WritePrivateProfileKeys(const QList<IniKey>& keys, const QString& fileName);

// Whether the writes above take value as a key's value; false for one they would refuse.
bool IniValueAcceptable(const QString& value);

} // namespace platform
