#pragma once

#include <string>

namespace ZQ_Game {

/// One record of the wave editor, with the columns of a row of the table AppearMonster.
struct WavePlan
{
    std::string dispatch;
    int startInterval = 0;
    int minInterval = 0;
    int attenuation = 0;
};

/// The wave editor's file, "AppearMonster.xml" in the writable directory. A record is known by its first
/// attribute, and the others by their position.
namespace WaveFile {

/// Sets `plan` to the record with that id, if there is one. False when the file is there but does not parse.
bool read(int id, WavePlan& plan);
/// Puts the record last, in place of any with that id. False, with the file as it was, when that does not
/// parse or cannot be written.
bool write(int id, const WavePlan& plan);

} // namespace WaveFile
} // namespace ZQ_Game
