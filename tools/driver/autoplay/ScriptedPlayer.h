#pragma once

#include "tools/driver/autoplay/Sight.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace driver {
class Driver;
}

namespace driver::autoplay {

/// How a game of the scripted player went.
struct Record
{
    std::int64_t frames = 0;
    int battles = 0;
    int losses = 0;
    /// The wall clock that it moved on while it waited for vitality.
    std::int64_t waitedSeconds = 0;
};

/// Plays as a person would, by touches and by waiting: it looks only at what the screen shows, follows the
/// guide's fingers, reads the stories, answers the popups without paying, fights, and spends its gold and
/// items on its army when a stage beats it. While the level of the bounty that it is after is still locked,
/// it plays the stages that it has passed again for experience. It never talks to the game in any other way.
class ScriptedPlayer
{
public:
    static constexpr int LAST_STAGE = 60;
    static constexpr int FIRST_BOSS = 1001;
    static constexpr int LAST_BOSS = 1004;
    static constexpr int FIRST_BOUNTY = 3001;
    static constexpr int LAST_BOUNTY = 3003;
    /// The goal of one endless battle, played to its end.
    static constexpr int ENDLESS = 0;

    struct Options
    {
        /// The stage to pass: 1-60, 1001-1004 for a chapter's boss, 3001-3003 for a level of the bounty, or
        /// ENDLESS.
        int stage = 1;
        /// Never spends anything, to see how far a thrifty player gets.
        bool upgrades = true;
    };

    ScriptedPlayer(Driver& driver, Options options);

    /// The screens where it spends after a loss, one after the other.
    enum class Errand {
        NONE,
        HERO,
        SOLDIERS,
        EQUIPMENT,
    };

    enum class Turn {
        PLAYING,
        DONE,
        STUCK,
    };

    /// Plays until the stage is passed and the main menu is up. Otherwise the error says where it got stuck.
    std::optional<std::string> play();
    /// One look at the screen and what it does about it.
    Turn takeTurn();
    const std::optional<std::string>& error() const { return m_error; }
    const Record& record() const { return m_record; }

private:
    /// Screens ignore a tap in their first half second, and one within 0.2 s of the last.
    static constexpr int FRAMES_AFTER_TAP = 14;
    static constexpr int FRAMES_ON_NEW_SCREEN = 32;
    static constexpr int FRAMES_TO_LOOK = 10;
    /// Enough to fill the squad, and a few more for cells that are still moving.
    static constexpr int MAX_SQUAD_TAPS = 8;
    /// A day's plays of a stage are used up: wait for the next.
    static constexpr int DAILY_WAIT_SECONDS = 6 * 3600;

    void act(const Sight& sight);
    static bool isOnMainMenu(const Sight& sight);
    static const SeenWidget* litByGuide(const Sight& sight);
    // One step each: true when it acted or waited.
    bool answerPopup(const Sight& sight);
    bool useMenus(const Sight& sight);
    bool useMap(const Sight& sight);
    /// Picks a passed star stage of the furthest chapter that still has plays today.
    bool replayOnMap(const Sight& sight);
    bool useStageDetail(const Sight& sight);
    bool useBounty(const Sight& sight);
    bool useSquad(const Sight& sight);
    /// After losses in a row, puts that reserve soldier in place of one of the squad. False when it does not.
    bool changeSquad(const Sight& sight, const SeenWidget* reserve);
    void fight(const Sight& sight);
    void walk(const Sight& sight, const SeenBattle& battle);
    bool summon(const Sight& sight, const SeenBattle& battle);
    bool cast(const Sight& sight, const SeenBattle& battle);
    void noteSettlement(const Sight& sight);
    void leaveBattle(const Sight& sight);
    /// Whether a battle of that title, as its heading shows it, is of the stage to pass.
    bool wasTarget(std::string_view title) const;
    bool runErrand(const Sight& sight);
    void nextErrand();
    bool close(const Sight& sight);

    void tap(const SeenWidget& widget);
    void tap(engine::Vec2 point);
    void wait(int frames);
    /// Starts from the screen before the squad once vitality and the day's plays allow.
    bool startBattle(const Sight& sight, std::string_view screen, std::string_view costLabel);
    /// Lets the wall clock run on, as a player who comes back later.
    void waitFor(int seconds);
    void letGo();

    Driver& m_driver;
    Options m_options;
    Record m_record;
    std::optional<std::string> m_error;
    bool m_isPassed = false;
    bool m_inSettlement = false;
    int m_lossesInARow = 0;
    bool m_isStuck = false;
    Errand m_errand = Errand::NONE;
    /// The taps of the errand, each made if the screen offers it; the count of those behind it, from 1 on.
    std::vector<std::string> m_plan;
    std::int64_t m_planStep = 0;
    int m_squadTaps = 0;
    /// The count of losses when it last changed the squad, and whether it has chosen the soldier to come in.
    int m_squadChangedAtLoss = 0;
    bool m_squadChangeChosen = false;
    /// The walking button that it holds, if any: +1 forward, -1 back.
    int m_walking = 0;
    float m_heroFullHp = 0;
    std::optional<float> m_heroStartX;
    std::int64_t m_battleBegan = 0;
    std::string m_battleTitle;
    /// The chapter that the map showed last.
    int m_mapPage = -1;
    std::string m_lastSummary;
    std::int64_t m_sameSince = 0;
    std::optional<std::int64_t> m_started;
    /// The level of the bounty whose poster it tapped last, 0 for none.
    int m_bountyChosen = 0;
    /// The goal's level of the bounty is locked: it plays passed stages again until the next win.
    bool m_replaying = false;
    /// The stage that it chose on the map to play again, and those whose plays it has used up today.
    int m_replayStage = 0;
    std::vector<int> m_usedUpToday;
};

} // namespace driver::autoplay
