#include "Classes/Core/Utils/SoundHelper.h"

#include "Classes/Core/Utils/Tools.h"
#include "engine/audio/Audio.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace ZQ_Game {
namespace {

namespace audio = engine::audio;

/// By id, from 1. Three of the second skills have no sound of their own and borrow the first skill's.
constexpr std::array<std::string_view, SOUND_SKILL_3101> SOUND_NAMES = {"Music_Background_Main",
                                                                        "Music_Background_Game1",
                                                                        "Music_Button",
                                                                        "Music_Button_Back",
                                                                        "Music_Game_Win",
                                                                        "Music_Game_Lose",
                                                                        "Draw1",
                                                                        "Draw2",
                                                                        "Music_Background_Game2",
                                                                        "Music_Button_Select",
                                                                        "Music_Battle_Start",
                                                                        "Music_Game_SD",
                                                                        "Music_Player_LevelUp",
                                                                        "Music_Hero_LevelUp",
                                                                        "Music_Building_Boom",
                                                                        "Music_GetHit",
                                                                        "Music_Game_Gold",
                                                                        "Music_Recharge",
                                                                        "Music_Solider_1",
                                                                        "Music_Solider_2",
                                                                        "Music_Solider_3",
                                                                        "Music_Solider_4",
                                                                        "Music_Solider_5",
                                                                        "Music_Solider_6",
                                                                        "Music_Solider_7",
                                                                        "Music_Solider_8",
                                                                        "Music_Solider_9",
                                                                        "Music_Solider_LevelUp",
                                                                        "Music_Reward",
                                                                        "Music_Skill_101",
                                                                        "Music_Skill_102",
                                                                        "Music_Skill_103",
                                                                        "Music_Skill_104",
                                                                        "Music_Skill_105",
                                                                        "Music_Skill_106",
                                                                        "Music_Skill_107",
                                                                        "Music_Skill_108",
                                                                        "Music_Skill_109",
                                                                        "Music_Skill_110",
                                                                        "Music_Skill_301",
                                                                        "Music_Skill_302",
                                                                        "Music_Skill_103",
                                                                        "Music_Skill_304",
                                                                        "Music_Skill_305",
                                                                        "Music_Skill_106",
                                                                        "Music_Skill_307",
                                                                        "Music_Skill_108",
                                                                        "Music_Skill_309",
                                                                        "Music_Skill_310",
                                                                        "Music_Skill_1011",
                                                                        "Music_Skill_1021",
                                                                        "Music_Skill_1031",
                                                                        "Music_Skill_1041",
                                                                        "Music_Skill_1051",
                                                                        "Music_Skill_1061",
                                                                        "Music_Skill_1071",
                                                                        "Music_Skill_1081",
                                                                        "Music_Skill_1091",
                                                                        "Music_Skill_1101",
                                                                        "Music_Skill_3011",
                                                                        "Music_Skill_3021",
                                                                        "Music_Skill_3031",
                                                                        "Music_Skill_3041",
                                                                        "Music_Skill_3051",
                                                                        "Music_Skill_3061",
                                                                        "Music_Skill_3071",
                                                                        "Music_Skill_3081",
                                                                        "Music_Skill_3091",
                                                                        "Music_Skill_3101"};

constexpr int EVEN_CHANCE = 500;

bool hasFile(eSoundId id)
{
    return id >= SOUND_BACKGROUND_MAIN && id <= SOUND_SKILL_3101;
}

} // namespace

SoundHelper::SoundHelper()
{
    audio::setEffectsVolume(1);
    m_worker = std::thread(&SoundHelper::playEffectThread, this);
}

SoundHelper::~SoundHelper()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    m_worker.join();
}

void SoundHelper::init(bool music, bool effects)
{
    m_musicOn = music;
    m_effectsOn = effects;
}

std::string SoundHelper::getSoundNameById(eSoundId id)
{
    return hasFile(id) ? std::string(SOUND_NAMES[id - 1]) + ".ogg" : std::string();
}

void SoundHelper::playBk(eSoundId id)
{
    m_music = id;
    if (m_musicOn && hasFile(id))
        audio::playMusic(getSoundNameById(id));
}

void SoundHelper::stopBk()
{
    audio::stopMusic();
}

void SoundHelper::pauseBk()
{
    if (m_musicOn)
        audio::pauseMusic();
}

void SoundHelper::resumeBk()
{
    if (m_musicOn)
        audio::resumeMusic();
}

void SoundHelper::setBgMusicOpen(bool on)
{
    m_musicOn = on;
    if (on)
        playBk(m_music);
    else
        stopBk();
}

bool SoundHelper::admit(eSoundId id, int minFrames)
{
    if (!m_effectsOn || !hasFile(id))
        return false;
    if (minFrames <= 0)
        return true;
    const auto [last, first] = m_lastPlayFrames.try_emplace(id, m_frame);
    if (!first && m_frame - last->second < minFrames)
        return false;
    last->second = m_frame;
    return true;
}

void SoundHelper::playEff(eSoundId id, int minFrames)
{
    if (admit(id, minFrames))
        audio::playEffect(getSoundNameById(id));
}

void SoundHelper::playEffAsync(eSoundId id, int minFrames)
{
    if (!admit(id, minFrames))
        return;
    m_workerPlayed.insert(id);
    const std::lock_guard lock(m_mutex);
    if (std::find(m_queue.begin(), m_queue.end(), id) == m_queue.end())
        m_queue.push_back(id);
    m_changed.notify_all();
}

void SoundHelper::play1of2Eff_NotSame(eSoundId a, eSoundId b, int)
{
    const bool first = a != m_previousEffect && (b == m_previousEffect || Tools::getProbability(EVEN_CHANCE));
    m_previousEffect = first ? a : b;
    playEff(m_previousEffect);
}

void SoundHelper::releaseEff()
{
    m_lastPlayFrames.clear();
    {
        const std::lock_guard lock(m_mutex);
        m_queue.clear();
    }
    // An effect that the worker has already taken would otherwise be loaded again behind our back.
    waitForWorker();
    audio::stopAllEffects();
    for (const eSoundId id : std::exchange(m_workerPlayed, {}))
        audio::unloadEffect(getSoundNameById(id));
}

void SoundHelper::waitForWorker()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_playing; });
}

void SoundHelper::playEffectThread()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_quit || !m_queue.empty(); });
        if (m_quit)
            return;
        const std::vector<eSoundId> batch = std::exchange(m_queue, {});
        m_playing = true;
        lock.unlock();
        for (const eSoundId id : batch)
            audio::playEffect(getSoundNameById(id));
        lock.lock();
        m_playing = false;
        m_changed.notify_all();
    }
}

} // namespace ZQ_Game
