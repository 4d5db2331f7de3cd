/*
 * Tests SoundHelper on an instance of its own, without launching the game. An observer in the
 * audio engine notes the name of each file that is played. Effects asked for with playEffAsync()
 * go through a worker thread, so a test calls waitForWorker() before it reads the list.
 */
#include "Classes/Core/Utils/SoundHelper.h"

#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <ctime>
#include <future>

namespace ZQ_Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Sound : testing::Test
{
    Sound()
    {
        engine::audio::setObserver([this](std::string_view file) { played.emplace_back(file); });
        sound.init(true, true);
    }
    // The observer refers to this object, so it is removed before the members are destroyed.
    ~Sound() override { engine::audio::setObserver(nullptr); }

    // Declared before the helper and therefore destroyed after it, so the list outlives whatever
    // the helper still does.
    std::vector<std::string> played;
    SoundHelper sound;
};

TEST_F(Sound, IdsOutsideTheTableAndSwitchedOffEffectsAreSilent)
{
    sound.playEff(SOUND_NONE);
    // One past the last id of the table.
    sound.playEffAsync(eSoundId(SOUND_SKILL_3101 + 1));
    sound.setEffectOpen(false);
    sound.playEff(SOUND_BUTTON, 5);
    sound.playEffAsync(SOUND_BUTTON);
    // Without the wait, a wrongly accepted sound might be played only after the check.
    sound.waitForWorker();
    EXPECT_THAT(played, IsEmpty());

    sound.setEffectOpen(true);
    for (const eSoundId id : {SOUND_BUTTON, SOUND_SKILL_303, SOUND_SKILL_3101})
        sound.playEff(id, 5);
    // A file does not always carry the number of its id: 303 plays the file of 103.
    EXPECT_THAT(played, ElementsAre("Music_Button.ogg", "Music_Skill_103.ogg", "Music_Skill_3101.ogg"));
}

TEST_F(Sound, AThrottledEffectWaitsItsFramesOrARelease)
{
    // logic() counts the frames. With a wait of 5, ten frames leave room for two plays, the first
    // at once and the second five frames later.
    for (int frame = 0; frame < 10; ++frame) {
        sound.logic();
        sound.playEff(SOUND_GET_HIT, 5);
    }
    EXPECT_EQ(played.size(), 2U);
    // Lifts the wait, so the next call plays although no frame has passed.
    sound.releaseEff();
    sound.playEff(SOUND_GET_HIT, 5);
    EXPECT_EQ(played.size(), 3U);
}

TEST_F(Sound, OfTwoEffectsTheSameNeverPlaysTwiceRunning)
{
    for (int i = 0; i < 8; ++i)
        sound.play1of2Eff_NotSame(SOUND_DRAW1, SOUND_DRAW2);
    ASSERT_EQ(played.size(), 8U);
    // adjacent_find returns the end when no two neighbours are equal. With two effects this means
    // strict alternation.
    EXPECT_EQ(std::adjacent_find(played.begin(), played.end()), played.end());
}

TEST_F(Sound, TheTuneAskedForWhileMusicIsOffStartsWhenItIsSwitchedOn)
{
    sound.setBgMusicOpen(false);
    sound.playBk(SOUND_BACKGROUND_GAME2);
    EXPECT_THAT(played, IsEmpty());
    sound.setBgMusicOpen(true);
    EXPECT_THAT(played, ElementsAre("Music_Background_Game2.ogg"));
}

TEST_F(Sound, WhatQueuesUpBehindABusyWorkerPlaysOnceEachInOrder)
{
    std::promise<void> busy;
    std::promise<void> goOn;
    engine::audio::setObserver([&](std::string_view file) {
        played.emplace_back(file);
        // Only the first sound blocks. Its promises can be used just once, so later calls must not
        // reach them.
        if (played.size() == 1) {
            busy.set_value();
            goOn.get_future().wait();
        }
    });
    sound.playEffAsync(SOUND_BUTTON);
    // Makes sure that the worker has already taken the first sound, so that everything below
    // queues up behind it.
    busy.get_future().wait();
    // A sound that is already waiting is not queued again and keeps its first place, so these four
    // requests play as Draw2 and then Draw1.
    for (const eSoundId id : {SOUND_DRAW2, SOUND_DRAW1, SOUND_DRAW2, SOUND_DRAW2})
        sound.playEffAsync(id);
    goOn.set_value();
    // Must follow the release above, or it would wait forever. It also ends the observer's use of
    // the two local promises before they go out of scope.
    sound.waitForWorker();
    EXPECT_THAT(played, ElementsAre("Music_Button.ogg", "Draw2.ogg", "Draw1.ogg"));
}

TEST_F(Sound, TheIdleWorkerUsesNoProcessorTime)
{
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The limit is 50 ms of processor time; a worker that polled without pause would use up most
    // of the 200 ms.
    EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 20);
}

} // namespace
} // namespace ZQ_Game
