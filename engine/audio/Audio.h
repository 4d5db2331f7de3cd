#pragma once

#include <functional>
#include <string_view>

/// Music and sound effects, by file name. Any thread may call these, at any time: until open() has
/// succeeded, and after close(), nothing is heard.
namespace engine::audio {

/// Opens the default device. False when there is none.
bool open();
void close();

/// Replaces the music that is playing.
void playMusic(std::string_view file, bool loop = true);
/// Also releases the music's data.
void stopMusic();
void pauseMusic();
void resumeMusic();

/// Plays once. The effect stays loaded until unloadEffect().
void playEffect(std::string_view file);
void stopAllEffects();
void unloadEffect(std::string_view file);
/// From 0 to 1.
void setEffectsVolume(float volume);

/// Lets a tool follow every file that is played, heard or not. It is called on the playing thread.
void setObserver(std::function<void(std::string_view file)> observer);

} // namespace engine::audio
