/*
 * Lets the player choose one of three bounties and sends its stage to the squad screen. The choice
 * in m_difficulty determines the stage id, the energy shown, the marker and the seals. The daily
 * limit comes from the player's VIP row and is checked again at the fight button through
 * m_hasAttempts.
 */
#include "Classes/View/UI/UI_Bounty.h"

#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/View/Common/Items.h"

#include <array>

namespace ZQ_Game {
namespace {

constexpr int DIFFICULTIES = 3;
constexpr std::array<int, DIFFICULTIES> OPENING_LEVELS{0, 30, 50};
constexpr std::array<int, DIFFICULTIES> SEAL_ITEMS{15, 16, 17};

} // namespace

void UI_Bounty::onInitFinish()
{
    addGeneralBackGround();
    setIsHandleMsg(true);
    // m_difficulty starts at -1, so this first choice is not taken for a repeated one.
    showSelectDifficulty(1);
    for (int difficulty = 1; difficulty <= DIFFICULTIES; ++difficulty) {
        // A player of level 35 can choose the first two, and the third stays locked. A locked
        // poster gets no listener at all.
        const bool open = gameData().getCurPlayerLv() >= OPENING_LEVELS[difficulty - 1];
        if (open)
            bindTouchEventListener(poster(difficulty),
                                   [this, difficulty] { showSelectDifficulty(difficulty); });
        if (difficulty > 1)
            setWidgetVisible(poster(difficulty), "C_Image_Lock", !open);
    }
    showAttempts();
    bindTouchEventListener("C_Button_Combat", [this] { toChallenge(); });
}

Widget* UI_Bounty::poster(int difficulty) const
{
    return findWidget(fmt::format("C_Button_Level{}", difficulty));
}

int UI_Bounty::stageId() const
{
    return FIRST_BOUNTY_STAGE + m_difficulty - 1;
}

void UI_Bounty::showSelectDifficulty(int difficulty)
{
    // Stores the new difficulty before stageId() below reads it, and skips the repaint when the
    // same poster is tapped again.
    if (std::exchange(m_difficulty, difficulty) == difficulty)
        return;
    if (const auto* stage = XMLReader::row<XmlInfo_BattleInfo>(stageId()); log::check(stage != nullptr))
        setTextAtlas("C_AtlasLabel_Energy", stage->getVitality());

    Widget* marker = findWidget("C_Image_Sele");
    if (const Widget* chosen = poster(difficulty); marker && chosen)
        marker->setPosition(chosen->getPosition());

    for (int seal = 1; seal <= DIFFICULTIES; ++seal) {
        Widget* picture = findWidget(fmt::format("C_Image_Item{}", seal));
        // A harder bounty shows the seals of the easier ones too: difficulty 2 shows items 15 and
        // 16 and hides 17.
        setWidgetVisible(picture, seal <= difficulty);
        bindItemTip(*this, picture, SEAL_ITEMS[seal - 1]);
    }
}

void UI_Bounty::showAttempts()
{
    const auto* vip = XMLReader::row<XmlInfo_Vip>(gameData().getPlayerVipLv());
    // Without a VIP row the limit is 0, and no bounty can be started.
    const int daily = vip ? vip->getRewardTime() : 0;
    const int used = gameData().getCanBountyCount();
    setTextAtlas("C_AtlasLabel_Time1", daily - used);
    setTextAtlas("C_AtlasLabel_Time2", daily);
    m_hasAttempts = used < daily;
}

void UI_Bounty::toChallenge()
{
    if (m_hasAttempts)
        sendEvent(EVENT_OPEN_BATTLE_INFO, stageId());
    else
        showTip(TIP_NO_CHALLENGE_LEFT);
}

} // namespace ZQ_Game
