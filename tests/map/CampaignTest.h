#pragma once

#include "Classes/Core/GameEventType.h"
#include "Classes/Core/TipId.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "tests/support/GameTest.h"

namespace ZQ_Game {

/// A player some way into the campaign.
class CampaignTest : public GameTest
{
protected:
    void startAtStage(int stageId)
    {
        startInMenus();
        set("stage", stageId);
    }

    /// Opens a screen and lets it finish popping up.
    void open(eGameEventType event, int param = 0)
    {
        run("event {} {}", int{event}, param);
        step(20);
    }

    void dismissGift()
    {
        step(20);
        ASSERT_TRUE(hasLayer("UI_Gift"));
        run("back");
    }

    /// Starts the battle from the squad screen, which must be on its way.
    void expectBattleToStart(eGameType type, int stageId, int cost)
    {
        const std::int64_t vitality = player("vitality");
        tap("C_Button_Challenge");
        EXPECT_EQ(player("vitality"), vitality - cost);
        EXPECT_EQ(gameData().getCurGameType(), type);
        EXPECT_EQ(gameData().getCurStageId(), stageId);
        waitFor("Game_UI");
    }
};

} // namespace ZQ_Game
