/*
 * Holds the part of the main menu that opens features and teaches them. Three tables steer it: the
 * features bound to buttons, the gates that open with a stage and have a notice, and the guide
 * rows that point at this screen. A story's guide arrives in startOwnGuide(), the player's touch
 * goes through openFeature(), and endGuide() records the finished step. A newly opened feature is
 * announced by showNotice(), and closing that notice asks for its story. The running guide's id
 * links these steps, so it has to be read before it is reset.
 */
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/UI/UI_Main.h"

#include <algorithm>
#include <utility>

namespace ZQ_Game {

/// A button that the guide teaches.
struct UI_Main::Feature
{
    const char* button;
    eGameEventType event;
    /// The steps that lead through it.
    std::uint32_t lessons;
    // Empty for a feature that openFeature() opens without a stage check, such as heroes or
    // soldiers.
    std::optional<eGameGuideID> gate = {};
};

namespace {

/// Per mille.
constexpr int SOLDIER_GIFT_CHANCE = 250;

/// A feature that opens with a stage, and has a notice.
struct Gate
{
    eGameGuideID step;
    const char* button;
    int layerTag;
    const char* picture;
};

/// The last also stands for any tag that is not listed.
constexpr Gate GATES[] = {
    {GUIDE_ID_10, "C_Button_Draw", TAG_UI_SUMMON, "Main_Btn_Summon.png"},
    {GUIDE_ID_14, "C_Button_Equip", TAG_UI_EQUIPMENT, "Main_Btn_Smithy.png"},
    {GUIDE_ID_16, "C_Button_Shop", TAG_UI_STORE, "Main_Btn_Shop.png"},
    {GUIDE_ID_20, "C_Button_Reward", TAG_UI_BOUNTY, "Main_Btn_Reward.png"},
    {GUIDE_ID_21, "C_Button_Forever", NO_PARAM, "Main_Btn_Forever.png"},
};

/// A row of the guidance table that points at this screen.
struct Finger
{
    int guideId;
    /// The step that is done once it has been followed; none where a later screen finishes the lesson.
    GameGuideMask completes = GUIDE_MASK_NONE;
    /// The soldier that it teaches to unlock.
    int recruit = 0;
};

// Guide 6, for example, completes step 04 and provides the chips for soldier 2, while guide 20
// completes nothing here.
constexpr Finger FINGERS[] = {
    {1},
    {6, GUIDE_MASK_04, 2},
    {9},
    {11, GUIDE_MASK_06, 3},
    {14},
    {16},
    {19, GUIDE_MASK_12},
    {20},
    {22},
    {25, GUIDE_MASK_16},
    {26},
    {28, GUIDE_MASK_18},
    {30, GUIDE_MASK_20},
    {31, GUIDE_MASK_21},
};

constexpr GameGuideMask LATER_STORIES[] = {GUIDE_MASK_10, GUIDE_MASK_11, GUIDE_MASK_12, GUIDE_MASK_13,
                                           GUIDE_MASK_14, GUIDE_MASK_16, GUIDE_MASK_17, GUIDE_MASK_18,
                                           GUIDE_MASK_20, GUIDE_MASK_21};

/// On a run's first visit the stories wait for MSG_MAIN_READY.
bool firstBuild = true;

// Null means that the guide does not belong to this screen. No row has id 0, so the lookup also
// fails when no guide is running.
const Finger* findFinger(int guideId)
{
    const Finger* found = std::ranges::find(FINGERS, guideId, &Finger::guideId);
    return found != std::end(FINGERS) ? found : nullptr;
}

void triggerLaterStories()
{
    for (const GameGuideMask step : LATER_STORIES)
        gameData().triggerGotoStory(step);
}

} // namespace

void UI_Main::bindFeatures()
{
    const Feature features[] = {
        {"C_Button_Battle", EVENT_OPEN_BATTLE_MAP, GUIDE_MASK_01 | GUIDE_MASK_05 | GUIDE_MASK_12},
        {"C_Button_Draw", EVENT_OPEN_SUMMON, GUIDE_MASK_10, GUIDE_ID_10},
        {"C_Button_Equip", EVENT_OPEN_EQUIPMENT, GUIDE_MASK_14, GUIDE_ID_14},
        {"C_Button_Shop", EVENT_OPEN_STORE, GUIDE_MASK_16, GUIDE_ID_16},
        {"C_Button_Reward", EVENT_OPEN_BOUNTY, GUIDE_MASK_20, GUIDE_ID_20},
        {"C_Button_Forever", EVENT_OPEN_BATTLE_STATE, GUIDE_MASK_21, GUIDE_ID_21},
        {"C_Button_Hero", EVENT_OPEN_HERO, GUIDE_MASK_11 | GUIDE_MASK_17},
        {"C_Button_Mission", EVENT_OPEN_TASK, GUIDE_MASK_18},
        {"C_Button_Solider", EVENT_OPEN_SOLDIER, GUIDE_MASK_04 | GUIDE_MASK_06 | GUIDE_MASK_13},
    };
    // The feature is captured by value, since the array is gone once this method returns.
    for (const Feature& feature : features)
        bindTouchEventListener(feature.button, [this, feature] { openFeature(feature); });
}

// Changes just the tint. A greyed button still takes touches, and openFeature() is what turns them
// away.
void UI_Main::setOpenState()
{
    for (const Gate& gate : GATES) {
        // Summoning opens with the same stage as the story that leads up to it.
        const bool introduced = gate.step != GUIDE_ID_10 || gameData().getGuideByMask(GUIDE_MASK_09);
        setWidgetColor(gate.button,
                       gameData().isFeatureOpen(gate.step) && introduced ? TINT_NONE : TINT_UNAVAILABLE);
    }
}

void UI_Main::openFeature(const Feature& feature)
{
    if (feature.gate && !checkFeatureOpen(*feature.gate))
        return;
    GameData& player = gameData();
    const bool soldiers = feature.event == EVENT_OPEN_SOLDIER;
    // All the lessons' bits must be set: with steps 01 and 05 done but 12 missing, the battle
    // button still counts as not learnt.
    const bool learnt = (player.getGuideResult() & feature.lessons) == feature.lessons;
    // Taken before closeStory() runs, so that it describes the moment of the touch.
    const bool closesStory = !learnt && player.getIntoStory();
    if (learnt) {
        sendEvent(feature.event);
    } else {
        closeStory();
        // The chips come before the event, so they have been requested by the time the soldier
        // screen is asked to open.
        if (soldiers)
            grantLessonChips();
        sendEvent(feature.event);
        player.removeStoryAndGuide(getRunningGuide());
    }

    // The gift is offered on top of the soldier screen, in variant A at a chance of 250 in 1000,
    // or one touch in four. It is withheld while a guide runs, if this touch closed a story, and
    // until step 13 is done.
    if (soldiers && player.getShowAorB() == VARIANT_A && Tools::getProbability(SOLDIER_GIFT_CHANCE) &&
        getRunningGuide() == 0 && !closesStory && player.getGuideByMask(GUIDE_MASK_13))
        sendEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_SOLDIER);
}

void UI_Main::grantLessonChips() const
{
    // The running guide decides which soldier is paid for; the amount is that soldier's own
    // unlocking price from the table.
    const Finger* finger = findFinger(getRunningGuide());
    if (!finger || finger->recruit == 0)
        return;
    if (const auto* soldier = XMLReader::row<XmlInfo_SoldierInfo>(finger->recruit);
        log::check(soldier != nullptr))
        requests::addItem(ITEM_SOLDIER_CHIP, soldier->getOpen());
}

void UI_Main::triggerStoriesAtBuild() const
{
    // The flag lives outside the class, so it is spent by the first build of the run and later
    // builds of this screen trigger their stories right away.
    if (std::exchange(firstBuild, false))
        return;
    GameData& player = gameData();
    // Step 04 is held back only when all three hold: the player is at that stage, getAddNoPassLv()
    // is true and sign-in is available.
    if (player.getNotPassLevelId() != SIGN_IN_INTRODUCED_AT || !player.getAddNoPassLv() ||
        !player.getCanSign())
        player.triggerGotoStory(GUIDE_MASK_04);
    player.triggerGotoStory(GUIDE_MASK_05);
    triggerLaterStories();
}

// Unlike a later build, this also triggers steps 01 and 06, and step 04 without a condition.
void UI_Main::triggerStoriesWhenReady() const
{
    for (const GameGuideMask step : {GUIDE_MASK_01, GUIDE_MASK_04, GUIDE_MASK_05, GUIDE_MASK_06})
        gameData().triggerGotoStory(step);
    triggerLaterStories();
}

void UI_Main::startOwnGuide(int guideId)
{
    if (findFinger(guideId))
        startGuide(guideId);
}

void UI_Main::endGuide()
{
    const Finger* finger = findFinger(getRunningGuide());
    if (!finger)
        return;
    // The step is recorded from the running guide's row before the id is cleared below. Rows
    // without a step leave the progress as it is.
    if (finger->completes != GUIDE_MASK_NONE)
        gameData().setGuidedByMask(finger->completes);
    removeButtonGuide();
    setRunningGuide(0);
}

void UI_Main::showNotice(int layerTag)
{
    postMessage(MSG_UNBLOCK_TOUCH);
    // The search stops before the last gate, so a miss yields that gate instead of an end iterator
    // and the pointer can be used unchecked. A new gate must therefore go before the last one.
    const Gate* gate = std::ranges::find(std::begin(GATES), std::end(GATES) - 1, layerTag, &Gate::layerTag);
    m_announced = gate->step;
    setImage("C_Panel_New/C_Image_Icon", gate->picture);
    setWidgetVisible("C_Panel_New", true);
    // Cleared before the animation starts, since its callback is what allows closing again.
    setcanCloseAnim(false);
    setOpenState();
    playActionByName("Animation1", [this] { setcanCloseAnim(true); });
}

void UI_Main::closeNotice()
{
    if (!getcanCloseAnim())
        return;
    setWidgetVisible("C_Panel_New", false);
    // Later features may be open too, but their lessons cannot be followed before this one.
    if (gameData().isFeatureOpen(m_announced))
        postMessage(MSG_START_STORY, m_announced);
}

} // namespace ZQ_Game
