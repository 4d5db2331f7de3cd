#pragma once

#include "Classes/Core/Singleton.h"
#include "Classes/Core/SoundId.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace ZQ_Game {

/// Plays the music and the sound effects, as far as the player's two switches allow. Effects that come in
/// bursts go to a worker thread, so that a frame never waits for a file to be decoded.
class SoundHelper : public Singleton<SoundHelper>
{
public:
    SoundHelper();
    ~SoundHelper();

    void init(bool music, bool effects);
    /// Counts a frame for the throttle.
    void logic() { ++m_frame; }

    /// The tune is remembered while music is off, and starts when it is switched on.
    void playBk(eSoundId id);
    void stopBk();
    void pauseBk();
    void resumeBk();

    /// Nothing plays within `minFrames` of the same effect's last throttled play.
    void playEff(eSoundId id, int minFrames = 0);
    /// As playEff(), on the worker. An effect that is still waiting there is not queued twice.
    void playEffAsync(eSoundId id, int minFrames = 0);
    void play1of2Eff_NotSame(eSoundId a, eSoundId b, int = 0);
    /// Stops all effects and unloads those that went through the worker.
    void releaseEff();
    /// Returns once the worker has played all that is queued.
    void waitForWorker();

    bool getBgMusicOpen() const { return m_musicOn; }
    void setBgMusicOpen(bool on);
    bool getEffectOpen() const { return m_effectsOn; }
    void setEffectOpen(bool on) { m_effectsOn = on; }
    eSoundId getPrePlayEffId() const { return m_previousEffect; }

    /// The sound's file; empty for an id that has none.
    static std::string getSoundNameById(eSoundId id);

private:
    bool admit(eSoundId id, int minFrames);
    void playEffectThread();

    bool m_musicOn = false;
    bool m_effectsOn = false;
    eSoundId m_previousEffect = SOUND_NONE;
    eSoundId m_music = SOUND_NONE;
    int m_frame = 0;
    std::map<eSoundId, int> m_lastPlayFrames;
    std::set<eSoundId> m_workerPlayed;

    std::mutex m_mutex; ///< guards the next three
    std::vector<eSoundId> m_queue;
    bool m_playing = false;
    bool m_quit = false;
    std::condition_variable m_changed;
    std::thread m_worker;
};

} // namespace ZQ_Game
