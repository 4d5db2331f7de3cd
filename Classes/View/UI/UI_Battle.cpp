/*
 * Draws one chapter of the map: showChapter() stores the chapter, then rebuilds the title, stage
 * buttons, boss, avatar walk and arrows from it. Progress comes from getNotPassLevelId(): lower
 * stage ids lie behind the player, the equal one is next, and higher ones are locked. A tap on an
 * open stage goes through openStage(), which sends the event and also ends an unfinished guide
 * step. Guide messages come in through handleMsg(), and endGuide() records the step that was
 * running.
 */
#include "Classes/View/UI/UI_Battle.h"

#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr int MAP_PICTURES = 4;
constexpr int MARKER_TAG = 100004;
constexpr Vec2 MARKER_ON_PLAIN_STAGE{0.5f, 0.8f};
constexpr Vec2 MARKER_ON_STAR_STAGE{0.5f, 1};
constexpr float SECOND_STAGE_GUIDE_DELAY = 0.5f;

/// The rows of the guidance table that point into the map.
enum Guidance : int {
    GUIDE_FIRST_STAGE = 2,
    GUIDE_SECOND_STAGE = 10,
    GUIDE_THIRD_STAGE = 12,
    GUIDE_LEAVE_MAP = 13,
    GUIDE_BOSS = 29,
};

// Widens the plate with the digits of the id: 9 gives 30, 10 gives 45 and 100 gives 60.
float plateWidth(int stageId)
{
    return stageId < 10 ? 30 : stageId < 100 ? 45 : 60;
}

std::string plainStagePicture(int stageId, int nextStage)
{
    return stageId < nextStage    ? "Battle_Btn_2_3.png"
           : stageId == nextStage ? "Battle_Btn_2_2.png"
                                  : "Battle_Btn_2_1.png";
}

/// Null, and logged, when the stage cannot be put on a map.
const XmlInfo_BattleInfo* findMapStage(int stageId)
{
    const auto* stage = XMLReader::row<XmlInfo_BattleInfo>(stageId);
    // Exactly two coordinates are required, because placeOn() reads elements 0 and 1 without
    // checking.
    return log::check(stage && stage->getBattlePos().size() == 2) ? stage : nullptr;
}

Vec2 placeOn(const Widget& map, const XmlInfo_BattleInfo& stage)
{
    const std::vector<int>& offset = stage.getBattlePos();
    return map.getContentSize().center() + Vec2(static_cast<float>(offset[0]), static_cast<float>(offset[1]));
}

void refuseLockedStage()
{
    showTip(TIP_BATTLE_LOCKED);
}

} // namespace

void UI_Battle::onInitFinish()
{
    setIsHandleMsg(true);
    setWidgetVisible("C_Button_1", false);
    setWidgetVisible("C_Button_3", false);
    bindTouchEventListener(
        "C_Button_Back", [this] { goBack(); }, SOUND_BUTTON_BACK);
    bindTouchEventListener(
        "C_Button_Left", [this] { showChapter(m_chapter - 1); }, SOUND_BUTTON_SELECT);
    bindTouchEventListener(
        "C_Button_Right", [this] { showChapter(m_chapter + 1); }, SOUND_BUTTON_SELECT);
    addAvatar();

    const int chosen = getExtInitParam();
    // Has to be set before showChapter(), which compares each new button with it to place the
    // marker.
    m_markedStage = chosen > 0 ? chosen : gameData().getNotPassLevelId();
    showChapter(chosen > 0 ? chapterOf(chosen) : gameData().getDefaultSelectChapterId());

    for (const GameGuideMask step :
         {GUIDE_MASK_02, GUIDE_MASK_07, GUIDE_MASK_08, GUIDE_MASK_09, GUIDE_MASK_19})
        gameData().triggerGotoStory(step);
}

void UI_Battle::showChapter(int chapter)
{
    // Comes first because each step below works from m_chapter.
    m_chapter = chapter;
    setChapterTitle();
    RefreshBattlesUi();
    setAnimMove();
    setChangeChapterButton();
}

void UI_Battle::setChapterTitle()
{
    setImage("C_Image_Title", fmt::format("Battle_Img_Title_{}.png", m_chapter + 1));
}

void UI_Battle::setChangeChapterButton()
{
    // While isPlayBattleFull() holds, one is taken off, so that a next stage just past a chapter's
    // end does not offer another chapter. With fifteen stages to a chapter, 31 counts as 30, which
    // is still chapter 1.
    const int furthestStage = gameData().getNotPassLevelId() - (gameData().isPlayBattleFull() ? 1 : 0);
    setWidgetVisible("C_Button_Left", m_chapter > 0);
    setWidgetVisible("C_Button_Right", m_chapter < chapterOf(furthestStage));
}

void UI_Battle::RefreshBattlesUi()
{
    // The marker goes away with the buttons below, so the flag is cleared to let markIfChosen()
    // add it again.
    m_hasMarker = false;
    for (Widget* button : std::exchange(m_stageButtons, {}))
        button->removeFromParent();
    reloadUISpriteFrame();

    Widget* map = findWidget("C_Image_Background");
    if (!map)
        return;
    // The pictures repeat every four chapters: chapter 3 uses picture 4, and chapter 4 uses
    // picture 1 again.
    setImage(map, fmt::format("Battle_Background{}.jpg", m_chapter % MAP_PICTURES + 1));
    for (int place = 1; place <= STAGES_PER_CHAPTER; ++place)
        addStageButton(map, m_chapter * STAGES_PER_CHAPTER + place);
    showBoss(map);
}

void UI_Battle::addStageButton(Widget* map, int stageId)
{
    const bool hasStars = stageId % STAR_STAGE_INTERVAL == 0;
    const XmlInfo_BattleInfo* stage = findMapStage(stageId);
    Widget* pattern = findWidget(hasStars ? "C_Button_3" : "C_Button_1");
    if (!stage || !pattern)
        return;

    Widget* button = pattern->clone();
    button->setName(fmt::format("Button_Stage{}", stageId));
    button->setVisible(true);
    button->setPosition(placeOn(*map, *stage));
    const int place = stageId - m_chapter * STAGES_PER_CHAPTER;
    // Earlier stages are drawn over later ones. In chapter 0, with fifteen places, place 1 gets
    // order 14 and place 15 gets 0.
    map->addChild(button, (m_chapter + 1) * STAGES_PER_CHAPTER - place);
    m_stageButtons.push_back(button);
    if (Widget* plate = findWidget(button, "Image_31"))
        plate->setContentSize({plateWidth(stageId), plate->getContentSize().height});
    setTextAtlas(button, "C_AtlasLabel_1", stageId);

    const int nextStage = gameData().getNotPassLevelId();
    if (hasStars) {
        showStarStage(button, *stage, stageId <= nextStage);
    } else {
        const std::string picture = plainStagePicture(stageId, nextStage);
        setButtonImage(button, picture, picture);
    }

    // Three cases: a locked stage only shows a tip, the next stage and any reached star stage can
    // be opened, and a plain stage already behind the player gets no handler.
    if (stageId > nextStage) {
        bindTouchEventListener(button, refuseLockedStage);
    } else if (hasStars || stageId == nextStage) {
        bindTouchEventListener(button, [this, stageId] {
            openStage(stageId, {GUIDE_MASK_02, GUIDE_MASK_05, GUIDE_MASK_07});
        });
    }
    markIfChosen(button, stageId, hasStars ? MARKER_ON_STAR_STAGE : MARKER_ON_PLAIN_STAGE);
}

void UI_Battle::showBoss(Widget* map)
{
    const int stageId = FIRST_BOSS_STAGE + m_chapter;
    const XmlInfo_BattleInfo* stage = findMapStage(stageId);
    Widget* button = findWidget("C_Button_Boss");
    if (!stage || !button)
        return;

    // The boss opens through the record of the chapter's last stage, stage 15 for chapter 0. No
    // record, or one whose battle id is 0, keeps it locked.
    const ChangeBattleInfoReq* lastStage = requests::stageRecord((m_chapter + 1) * STAGES_PER_CHAPTER);
    const bool open = lastStage && lastStage->getBattleId() > 0;
    button->setPosition(placeOn(*map, *stage));
    showStarStage(button, *stage, open);
    if (open)
        bindTouchEventListener(button, [this, stageId] { openStage(stageId, {GUIDE_MASK_19}); });
    else
        bindTouchEventListener(button, refuseLockedStage);
    // Unlike the stage buttons, the boss button is not rebuilt for each chapter, so a marker from
    // an earlier one has to be taken off by hand.
    removeWdgChildByTag(button, MARKER_TAG);
    markIfChosen(button, stageId, MARKER_ON_STAR_STAGE);
}

void UI_Battle::showStarStage(Widget* button, const XmlInfo_BattleInfo& stage, bool open)
{
    const std::string picture = fmt::format("Battle_Btn_1_{}_{}.png", stage.getIconID(), open ? 1 : 0);
    setButtonImage(button, picture, picture);
    // A locked stage counts as 0 stars and its sockets are hidden. An open one with 2 stars shows
    // sockets 1 to 3, if there are three, with the first two filled.
    const int stars = open ? requests::stageStars(stage.getID()) : 0;
    for (int star = 1; star <= MAX_STAGE_STARS; ++star) {
        Widget* socket = findWidget(button, fmt::format("C_Image_Star{}", star));
        setWidgetVisible(socket, open);
        setWidgetVisible(socket, "C_Image_Star", stars >= star);
    }
}

void UI_Battle::markIfChosen(Widget* button, int stageId, Vec2 place)
{
    // Marks at most one button for each drawing of the map.
    if (m_hasMarker || stageId != m_markedStage)
        return;
    m_hasMarker = true;
    addWdgEffect_Anim(button, EFFECT_BATTLE_TIP, MARKER_TAG, 1, place);
}

void UI_Battle::openStage(int stageId, std::initializer_list<GameGuideMask> lessons)
{
    // Worked out before the event is sent, so the steps before and after it follow the same
    // answer. One lesson still undone is enough.
    const bool learning = !std::all_of(lessons.begin(), lessons.end(),
                                       [](GameGuideMask step) { return gameData().getGuideByMask(step); });
    if (learning)
        closeStory();
    sendEvent(EVENT_OPEN_BATTLE_STATE, stageId);
    if (learning)
        gameData().removeStoryAndGuide(getRunningGuide());
}

void UI_Battle::goBack()
{
    // When a guide is running, the story and guide are cleared and MSG_MAIN_READY is posted with a
    // delay before the screen closes.
    if (getRunningGuide() != 0) {
        closeStory();
        gameData().removeStoryAndGuide(getRunningGuide());
        MsgHelper::getInstance()->delayPostNotification(1, MSG_MAIN_READY);
    }
    closeSelf();
}

bool UI_Battle::handleMsg(MsgData* msg)
{
    const int guide = msg->getParam();
    switch (msg->getType()) {
    case MSG_START_GUIDE:
        if (guide == GUIDE_SECOND_STAGE)
            startGuide(guide, SECOND_STAGE_GUIDE_DELAY);
        else if (guide == GUIDE_FIRST_STAGE || guide == GUIDE_THIRD_STAGE || guide == GUIDE_LEAVE_MAP ||
                 guide == GUIDE_BOSS)
            startGuide(guide);
        // A guide start is claimed even when its row is not one of this map's and nothing was
        // started.
        return true;
    case MSG_END_GUIDE: endGuide(); return true;
    default: return false;
    }
}

void UI_Battle::endGuide()
{
    switch (getRunningGuide()) {
    // This step sets no mask here; it only has its finger and running number cleared below.
    case GUIDE_FIRST_STAGE: break;
    case GUIDE_SECOND_STAGE: gameData().setGuidedByMask(GUIDE_MASK_05); break;
    case GUIDE_THIRD_STAGE: gameData().setGuidedByMask(GUIDE_MASK_07); break;
    case GUIDE_LEAVE_MAP: gameData().setGuidedByMask(GUIDE_MASK_09); break;
    case GUIDE_BOSS: gameData().setGuidedByMask(GUIDE_MASK_19); break;
    // Leaves without touching the running guide when it is 0 or belongs to no step of this map.
    default: return;
    }
    removeButtonGuide();
    setRunningGuide(0);
}

Widget* UI_Battle::findGuideTarget(const XmlInfo_Guidance& row)
{
    // A widget name of "0" means the row points at a stage by number, counted from 1: number 1 is
    // m_stageButtons[0]. Numbers outside the buttons shown give null.
    if (row.getWidget() != "0")
        return BaseWidgetLayer::findGuideTarget(row);
    const int number = row.getNumber();
    return number >= 1 && number <= std::ssize(m_stageButtons) ? m_stageButtons[number - 1] : nullptr;
}

} // namespace ZQ_Game
