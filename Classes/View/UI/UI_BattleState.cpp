/*
 * Fills the stage screen from the stage table and the player's records, then leads on to the squad
 * screen. The stage id gives the game type, and that decides which title, attempt limit, stars and
 * drops are shown. setDekaronNum also stores whether attempts are left, which both the fight
 * button and the sweep rely on. Messages that arrive later refresh the sweep cards, the invitation
 * and the guidance.
 */
#include "Classes/View/UI/UI_BattleState.h"

#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/View/Common/Items.h"

namespace ZQ_Game {
namespace {

constexpr int ENDLESS_DAILY_ATTEMPTS = 3;
/// The row of the guidance table that points at the fight button.
constexpr int GUIDE_FIGHT = 3;
constexpr float GUIDE_DELAY = 0.5f;

// Gives the first boss id that is not 0, so a list of 0, 4, 7 yields 4. A missing stage or a list
// of zeros yields 1, which still names a picture.
int firstBossOf(const XmlInfo_BattleInfo* stage)
{
    if (stage) {
        for (const int boss : stage->getBossID()) {
            if (boss != 0)
                return boss;
        }
    }
    return 1;
}

// Takes the items of the table's last row, so the order of the rows matters. An empty table gives
// an empty list.
std::vector<int> bestEndlessRewards()
{
    const auto rewards = XMLReader::rows<XmlInfo_BattleForever>();
    return rewards.empty() ? std::vector<int>() : rewards.back()->getItemID();
}

} // namespace

void UI_BattleState::onInitFinish()
{
    setIsHandleMsg(true);
    bindCloseEvent("C_Button_Close");
    // Must be set before the calls below, which branch on it.
    m_gameType = gameTypeOf(stageId());
    showTitle();

    m_cost = gameData().getVitalityCost(stageId());
    setTextAtlas("C_AtlasLabel_Food", m_cost);
    setDekaronNum();
    showStars();
    showDrops();
    bindTouchEventListener("C_Panel_SD", [this] { closeSweepResult(); });
    bindTouchEventListener("C_Button_Combat", [this] { goToSquad(); });
    // Stays last because it compares m_cost with the player's vitality and needs the m_hasAttempts
    // that setDekaronNum stores.
    inviteIfAffordable();
}

const XmlInfo_BattleInfo* UI_BattleState::stage() const
{
    return XMLReader::row<XmlInfo_BattleInfo>(stageId());
}

void UI_BattleState::showTitle()
{
    // The preview beside the title shows the same chapter, boss or endless march.
    if (m_gameType == GAME_TYPE_NORMAL) {
        // Chapters count from 0 in the code and from 1 in the picture names.
        const int chapter = chapterOf(stageId()) + 1;
        setImage("C_Image_Title", fmt::format("Battle_Img_Title_{}.png", chapter));
        setImage("C_Image_Preview", fmt::format("Stage_Img_Preview_{}.png", chapter));
    } else if (m_gameType == GAME_TYPE_BOSS) {
        const int boss = firstBossOf(stage());
        setImage("C_Image_Title", fmt::format("Boss_Img_Title_{}.png", boss));
        setImage("C_Image_Preview", fmt::format("Boss_Img_Preview_{}.png", boss));
    } else if (m_gameType == GAME_TYPE_ENDLESS) {
        setImage("C_Image_Title", "Forever_Img_Title.png");
        setImage("C_Image_Preview", "Forever_Img_Preview.png");
    }
    setTextAtlas("C_AtlasLabel_BattleID", stageId());
    setWidgetVisible("C_AtlasLabel_BattleID", m_gameType == GAME_TYPE_NORMAL);
}

// Shows the attempts left and the daily limit, and updates m_hasAttempts. With a limit of 3 and 1
// used, it shows 2 and 3 and allows a battle. A stage without a table row has a limit of 0, so it
// cannot be fought.
void UI_BattleState::setDekaronNum()
{
    const int daily = m_gameType == GAME_TYPE_ENDLESS ? ENDLESS_DAILY_ATTEMPTS
                      : stage()                       ? stage()->getDailyCount()
                                                      : 0;
    const int used = requests::attemptsToday(stageId());
    setTextAtlas("C_AtlasLabel_Time1", daily - used);
    setTextAtlas("C_AtlasLabel_Time2", daily);
    m_hasAttempts = used < daily;
}

void UI_BattleState::showStars()
{
    const bool rated = m_gameType != GAME_TYPE_ENDLESS;
    // The endless battle has no rating. Its 0 stars also keep the sweep hidden and its button
    // unbound.
    const int stars = rated ? requests::stageStars(stageId()) : 0;
    for (int star = 1; star <= MAX_STAGE_STARS; ++star) {
        Widget* socket = findWidget(fmt::format("Image_Star{}", star));
        setWidgetVisible(socket, rated);
        setWidgetVisible(socket, "C_Image_Star", stars >= star);
    }

    setWidgetVisible("C_Image_Sweep", stars >= MAX_STAGE_STARS);
    if (stars >= MAX_STAGE_STARS) {
        setSweepNum();
        bindTouchEventListener("C_Button_Sweep", [this] { useSweepCard(); });
    }
}

void UI_BattleState::showDrops()
{
    std::vector<int> items;
    if (m_gameType == GAME_TYPE_ENDLESS)
        items = bestEndlessRewards();
    else if (stage())
        items = stage()->getDropItemID();

    for (int i = 0; i < DROP_SLOTS; ++i) {
        Widget* slot = findWidget({"C_Panel_Package1", fmt::format("C_Image_Type{}", i + 1)});
        // The bounds test comes first, so items[i] is never read past the end. A slot stays hidden
        // when its item cannot be shown, and items beyond the fourth get no slot.
        const bool shown = i < std::ssize(items) && showItem(*this, slot, items[i]);
        setWidgetVisible(slot, shown);
        if (shown)
            bindItemTip(*this, slot, items[i]);
    }
}

void UI_BattleState::inviteIfAffordable()
{
    if (m_hasAttempts && gameData().getVitality() >= m_cost)
        playActionByName("Animation0");
}

void UI_BattleState::goToSquad()
{
    // Only the attempts are checked here. Vitality decides just whether the invitation plays.
    if (!m_hasAttempts) {
        showTip(TIP_NO_CHALLENGE_LEFT);
        return;
    }
    // As long as this guide mask is unset, the running story is closed and the story flag raised
    // before the squad screen is asked for. The guide itself is removed only after that event.
    const bool learning = !gameData().getGuideByMask(GUIDE_MASK_02);
    if (learning) {
        closeStory();
        gameData().setIntoStory(true);
    }
    sendEvent(EVENT_OPEN_BATTLE_INFO, stageId());
    if (learning)
        gameData().removeStoryAndGuide(getRunningGuide());
}

bool UI_BattleState::handleMsg(MsgData* msg)
{
    // A known message counts as handled even when its parameter does not concern this screen. Only
    // unknown types return false.
    switch (msg->getType()) {
    case MSG_VITALITY_RESTORED: inviteIfAffordable(); return true;
    case MSG_PAY_SUCCESS:
        if (msg->getParam() == CHARGE_GIFT_SWEEP)
            setSweepNum();
        return true;
    case MSG_START_GUIDE:
        if (msg->getParam() == GUIDE_FIGHT)
            startGuide(GUIDE_FIGHT, GUIDE_DELAY);
        return true;
    case MSG_END_GUIDE:
        // Another guide may be the one that is ending, so the button's guide is removed only if it
        // is the one running.
        if (getRunningGuide() == GUIDE_FIGHT) {
            removeButtonGuide();
            setRunningGuide(0);
        }
        return true;
    default: return false;
    }
}

} // namespace ZQ_Game
