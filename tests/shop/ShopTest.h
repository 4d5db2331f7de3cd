#pragma once

#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "tests/support/GameTest.h"

#include <map>

/// For the screens on which the player gains and parts with items.
class ShopTest : public GameTest
{
protected:
    /// Counts by item id.
    using Goods = std::map<int, int>;

    void useVariantB() { options.answers[8031] = "0"; }

    void startLoggedIn()
    {
        startInMenus();
        stepUntil([] { return ZQ_Game::Ht2pHp::getInstance()->isLoggedIn(); });
    }

    /// Sends the event that opens a screen, and waits until that takes taps.
    void open(eGameEventType event)
    {
        run("event {}", static_cast<int>(event));
        step(20);
    }

    void close()
    {
        tap("Button_9");
        step();
    }

    static Goods backpack()
    {
        Goods goods;
        for (const auto& item : ZQ_Game::requests::allItems())
            goods[item.id] = item.count;
        return goods;
    }
};
