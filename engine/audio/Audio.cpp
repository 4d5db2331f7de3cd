/*
 * Plays one piece of music and up to 32 overlapping effects through SDL_mixer, from bytes held in
 * memory. Everything works on one shared state under one mutex, which the public functions take
 * and the other helpers expect to be held. A play call tells the observer first, then loads, then
 * plays; without an open device it at most checks that the file exists.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace engine::audio {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int EFFECT_CHANNELS = 32;
constexpr int ALL_CHANNELS = -1;

struct Release
{
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

struct State
{
    // Guards the fields below. It is not recursive, so neither the observer nor an operation given
    // to ifOpen() may call a public function here: that would deadlock.
    std::mutex mutex;
    bool isOpen = false;
    int effectsVolume = MIX_MAX_VOLUME;
    /// Music is decoded as it plays, from these bytes.
    std::string musicBytes;
    std::unique_ptr<Mix_Music, Release> music;
    /// Null for a file that cannot be played, so that it is reported once.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Release>, std::less<>> effects;
    std::function<void(std::string_view)> observer;
};

// Never destroyed: static singletons stop their sounds while the process exits.
State& state()
{
    static auto* instance = new State;
    return *instance;
}

template <class Operation>
void ifOpen(Operation operation)
{
    const std::lock_guard lock(state().mutex);
    if (state().isOpen)
        operation();
}

/// The bytes to play. A silent run reads nothing, but still reports a file that is missing.
std::optional<std::string> readSound(std::string_view file)
{
    if (state().isOpen)
        return files::read(file);
    if (!files::exists(file))
        log::missing(file);
    return std::nullopt;
}

SDL_RWops* streamOf(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Mix_Chunk* loadEffect(std::string_view file)
{
    // A new entry starts out null and stays so when nothing is loaded, so a later request for the
    // same name returns at once, without a read or a log line.
    const auto [entry, isNew] = state().effects.try_emplace(std::string(file));
    if (!isNew)
        return entry->second.get();
    if (const std::optional<std::string> bytes = readSound(file)) {
        entry->second.reset(Mix_LoadWAV_RW(streamOf(*bytes), SDL_TRUE));
        if (!entry->second)
            log::missing(file, Mix_GetError());
    }
    return entry->second.get();
}

void releaseMusic()
{
    // The music still reads from the bytes, so it has to go first.
    state().music.reset();
    state().musicBytes = std::string();
}

void announce(std::string_view file)
{
    if (state().observer)
        state().observer(file);
}

} // namespace

bool open()
{
    const std::lock_guard lock(state().mutex);
    if (state().isOpen)
        return true;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
        log::info("audio", "running without sound: {}", SDL_GetError());
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(EFFECT_CHANNELS);
    Mix_Volume(ALL_CHANNELS, state().effectsVolume);
    // Names asked for while closed were cached as null; without this they would stay silent after
    // opening.
    state().effects.clear();
    state().isOpen = true;
    return true;
}

void close()
{
    ifOpen([] {
        // Music and effects have to be freed while the mixer is still open.
        releaseMusic();
        state().effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state().isOpen = false;
    });
}

void playMusic(std::string_view file, bool loop)
{
    const std::lock_guard lock(state().mutex);
    announce(file);
    releaseMusic();
    std::optional<std::string> bytes = readSound(file);
    if (!bytes)
        return;
    // Moved to its final place before the stream is made, because the stream keeps a pointer to
    // the characters and a move can relocate them.
    state().musicBytes = std::move(*bytes);
    state().music.reset(Mix_LoadMUS_RW(streamOf(state().musicBytes), SDL_TRUE));
    if (!state().music || Mix_PlayMusic(state().music.get(), loop ? -1 : 0) != 0)
        log::missing(file, Mix_GetError());
}

void stopMusic()
{
    ifOpen(releaseMusic);
}

void pauseMusic()
{
    ifOpen(Mix_PauseMusic);
}

void resumeMusic()
{
    ifOpen(Mix_ResumeMusic);
}

void playEffect(std::string_view file)
{
    const std::lock_guard lock(state().mutex);
    announce(file);
    // With every channel busy the effect is dropped: nobody would pick it out.
    if (Mix_Chunk* effect = loadEffect(file))
        Mix_PlayChannel(ALL_CHANNELS, effect, 0);
}

void stopAllEffects()
{
    ifOpen([] { Mix_HaltChannel(ALL_CHANNELS); });
}

void unloadEffect(std::string_view file)
{
    const std::lock_guard lock(state().mutex);
    // Freeing an effect also halts the channels playing it. A name that failed to load is
    // forgotten too, so the next play tries the file again.
    state().effects.erase(std::string(file));
}

void setEffectsVolume(float volume)
{
    const std::lock_guard lock(state().mutex);
    // Truncated to the mixer's scale of 0 to 128: 0.5 gives 64, 0.999 gives 127. While closed the
    // value is only kept, and open() applies it.
    state().effectsVolume = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
    if (state().isOpen)
        Mix_Volume(ALL_CHANNELS, state().effectsVolume);
}

void setObserver(std::function<void(std::string_view)> observer)
{
    const std::lock_guard lock(state().mutex);
    state().observer = std::move(observer);
}

} // namespace engine::audio
