/*
 * Shows the old level, passed in as the screen's parameter, beside the current one, and closes
 * itself after its leaving animation.
 */
#include "Classes/View/UI/UI_PlayerLvUp.h"

#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Model/GameData.h"

namespace ZQ_Game {

void UI_PlayerLvUp::onInitFinish()
{
    SoundHelper::getInstance()->playEff(SOUND_PLAYER_LEVELUP);
    bindTouchEventListener("C_Button_Close", [this] { leave(); });
    setUi();
}

void UI_PlayerLvUp::setUi()
{
    // The empty name gives C_AtlasLabel_1 and C_AtlasLabel_2. In each pair, 1 is the old level and
    // 2 the new.
    for (const char* who : {"", "Hero", "Solider"}) {
        setTextAtlas(fmt::format("C_AtlasLabel_{}1", who), getExtInitParam());
        setTextAtlas(fmt::format("C_AtlasLabel_{}2", who), gameData().getCurPlayerLv());
    }
    playActionByName("Animation0");
}

void UI_PlayerLvUp::leave()
{
    stopActionByName("Animation0");
    playActionByName("Animation2", [this] { delayExeFunc(0.1f, [this] { closeSelf(); }); });
}

} // namespace ZQ_Game
