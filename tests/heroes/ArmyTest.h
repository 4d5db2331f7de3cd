#pragma once

#include "Classes/Core/GameEventType.h"
#include "Classes/Core/TipId.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "engine/ui/Bar.h"
#include "tests/support/GameTest.h"
#include "tools/driver/Stage.h"

namespace ZQ_Game {

/// A well-off player of level 10, for whom every feature is open.
class ArmyTest : public GameTest
{
protected:
    static constexpr int GOLD = 100'000;

    void chooseVariantB() { options.answers[8031] = "0"; }

    void begin()
    {
        startInMenus();
        set("level", 10);
        set("gold", GOLD);
        set("stage", 20);
    }

    /// Variant B may put a gift offer over the screen, which is turned down.
    void open(eGameEventType event, int param = 0)
    {
        run("event {} {}", int(event), param);
        step(30);
        if (hasLayer("UI_Gift")) {
            run("back");
            step(30);
        }
    }

    void close()
    {
        tap("Button_9");
        step(2);
    }

    int number(std::string_view path) const { return std::stoi(text(path)); }

    static int percent(std::string_view path)
    {
        const auto found = driver::findWidgets(path);
        const auto* gauge = found.empty() ? nullptr : dynamic_cast<const ui::Gauge*>(found.front().widget);
        return gauge ? static_cast<int>(gauge->getPercent()) : -1;
    }

    /// Leaves the steps before `step` done, and has the screen show a row of the guidance table.
    void guide(GameGuideMask step, int row)
    {
        gameData().setGuideResult(step - 1);
        postMessage(MSG_START_GUIDE, row);
        GameTest::step(30);
    }

    bool hasFinger() { return !state()["finger"].isNull(); }

    void tapFinger()
    {
        step(20);
        const Json finger = state()["finger"];
        ASSERT_FALSE(finger.isNull());
        run("tap {} {}", finger.at(0).intOr(), finger.at(1).intOr());
    }

    std::size_t payments() { return sentToHost(JNI_MSG_PAY).size(); }
};

} // namespace ZQ_Game
