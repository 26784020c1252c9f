#pragma once
// Sound images: each game window reads its sound files whole into memory once, at load,
// and plays them from there. The files' bytes 0-3 and 8-14 may hold anything; the loader
// puts "RIFF" and "WAVEfmt" there.
//
// A game's LoadSounds is its own list over LoadSoundList:
//
//   bool frmMain::LoadSounds(QString& SoundPath)
//   {
//       return shell::LoadSoundList(SoundPath, {
//           {"S000006.WVZ", &sndWin},
//           {"S000007.WVZ", &sndCard},
//       });
//   }
#include <QByteArray>
#include <QString>
#include <vector>

namespace shell {

struct SoundFile {
    QString fileName;   // e.g. "S000006.WVZ"
    QByteArray* image;  // the window's image variable
};

// A file shorter than this cannot take the header repair and fails to load.
constexpr qsizetype kMinSoundFileSize = 9;

// Reads soundPath + fileName for each entry in order (soundPath ends with '/'), repairs
// the header, stores the bytes in the entry's image and lets the sound player prepare it.
// A file larger than any sound the player takes (platform::kMaxWaveImageSize) or other than a
// regular file fails like an unreadable one. True when every file was read;
// False at the first failure: images before it keep their new content, the failing one
// and those after it are left untouched.
bool LoadSoundList(const QString& soundPath, const std::vector<SoundFile>& files);

// The bytes with "RIFF" over bytes 0-3 and "WAVEfmt" over bytes 8-14, as far as the
// bytes reach.
QByteArray RepairSoundHeader(QByteArray bytes);

} // namespace shell
