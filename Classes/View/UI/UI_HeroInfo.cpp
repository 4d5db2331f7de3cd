/*
 * Builds the hero list, keeps the choice in it and passes messages and guide steps on to the
 * panels. Owned heroes come first in m_heroIds, so an index below m_ownedCount means an owned
 * hero. m_showHeroId, m_showHeroIndex and m_hero describe one choice and have to change together,
 * which changeShowHeroInfo() sees to. Messages about a level, star or equipment reload the shown
 * entry; a new hero or fragment rebuilds the list.
 */
#include "Classes/View/UI/UI_HeroInfo.h"

#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/View/Common/Controls.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

// Rows of the guidance table.
constexpr int GUIDE_PICK_HERO = 17;
constexpr int GUIDE_LEVEL_UP = 18;
constexpr int GUIDE_SKILLS = 27;
constexpr float GUIDE_DELAY = 0.5f;
// An index from 0, so this is the second entry.
constexpr int GUIDED_ENTRY = 1;

/// The other entries follow one by one while the screen pops up.
constexpr int ENTRIES_AT_ONCE = 3;
// Shared out among the later entries, not the time for one.
constexpr float LIST_TIME = 0.38f;
constexpr std::string_view LIST_TIMER = "list";

constexpr int SILHOUETTE_OPACITY = 155;

} // namespace

UI_HeroInfo::~UI_HeroInfo()
{
    // onEndGuide() leaves this guide set as running, so the story also goes on when the screen
    // closes after the guide's end.
    if (getRunningGuide() == GUIDE_LEVEL_UP)
        gameData().triggerGotoStory(GUIDE_MASK_12);
}

void UI_HeroInfo::onInitFinish()
{
    addGeneralBackGround();
    setIsHandleMsg(true);
    bindTouchEventListener("C_Button_Levelup", [this] { setShowHeroInfoType(HERO_INFO_UPGRADE); });
    bindTouchEventListener("C_Button_Strengthen", [this] { touchSkillTab(); });
    bindTouchEventListener("C_Button_Levelup2", [this] { touchLevelUp(); });
    bindTouchEventListener("C_Button_Advanced", [this] { touchToAdvanced(); });
    bindTouchEventListener("C_Button_Open", [this] { touchUnlock(); });
    bindTouchEventListener("C_Button_Equip", [this] { touchEquipment(); });
    bindTouchEventListener("C_Image_Hero/C_Image_Skill", [this] { playCastPose(); });
    for (int skill = 1; skill <= HERO_SKILLS; ++skill) {
        bindTouchEventListener({fmt::format("Image_Skill{}", skill), "C_Button_Levelup3"},
                               [this, skill] { touchToSkillLvUp(skill); });
    }
    bindUsePropPanel();

    // Has to come before the next lines, which read the chosen hero and the length of the list
    // that it sets.
    showAllHeroList(true);
    setWidgetVisible("C_Panel_Right", m_showHeroId != 0);
    // With 11 heroes, 8 are left over and one is added about every 0.0475 seconds. With three or
    // fewer, no timer is needed.
    if (const auto later = std::ssize(m_heroIds) - ENTRIES_AT_ONCE; later > 0)
        schedule(LIST_TIMER, LIST_TIME / static_cast<float>(later), [this](float) { showSurplusList(); });
}

void UI_HeroInfo::showAllHeroList(bool first)
{
    m_heroIds = requests::ownedHeroes();
    m_ownedCount = static_cast<int>(m_heroIds.size());
    for (const XmlInfo_HeroInfo* hero : XMLReader::rows<XmlInfo_HeroInfo>()) {
        // A player without heroes gets an empty list. Otherwise the search also covers the ids
        // just appended, so none enters twice.
        if (m_ownedCount > 0 && indexOf(hero->getID()) < 0)
            m_heroIds.push_back(hero->getID());
    }
    const auto count = static_cast<int>(m_heroIds.size());
    m_list.reset(count);
    for (int index = 0; index < (first ? std::min(count, ENTRIES_AT_ONCE) : count); ++index)
        createHeroList(index);
    m_list.markFighter(0);

    // A rebuild only marks the old choice again; its panels are left to the caller. With no choice
    // yet, the selected hero is shown under index 0, which relies on ownedHeroes() putting that
    // hero first.
    if (m_showHeroId != 0)
        m_list.select(getNowShowIndexForList());
    else if (count > 0)
        changeShowHeroInfo(gameData().getSelectHeroId(), 0);
}

void UI_HeroInfo::createHeroList(int index)
{
    const int heroId = m_heroIds[index];
    const bool owned = index < m_ownedCount;
    Widget* entry = m_list.add(heroId);
    m_list.showRecord(index, owned ? requests::heroInfo(heroId) : nullptr);
    // The id is captured, not the index, because a rebuild can move the hero; touchEntry() looks
    // the index up again.
    bindTouchEventListener(entry, [this, heroId] { touchEntry(heroId); });
    if (owned)
        return;
    // The price of star 0 is what unlocking costs, as in touchUnlock().
    const int fragments = requests::itemCount(fragmentItemOf(heroId));
    const int needed = requests::starFragments(0);
    setWidgetColor(entry, "C_Image_Icon", TINT_SILHOUETTE);
    setWidgetOpacity({entry, "C_Image_Icon"}, SILHOUETTE_OPACITY);
    setWidgetVisible(entry, "C_Image_Open", true);
    setTextAtlas(entry, "C_AtlasLabel_Count", fragments);
    setTextAtlas(entry, "C_AtlasLabel_Total", needed);
    setSliderPercent({entry, "C_Slider_Puzzle"}, barPercent(fragments, needed));
}

void UI_HeroInfo::showSurplusList()
{
    // A rebuild in the meantime has made all the entries.
    m_createIndex = m_list.size();
    // One entry a tick. The tick after the last entry finds nothing to add, stops the timer and
    // selects the hero asked for, if it is in the list.
    if (m_createIndex < std::ssize(m_heroIds)) {
        createHeroList(m_createIndex);
        return;
    }
    unschedule(LIST_TIMER);
    m_createIndex = 0;
    if (const int index = indexOf(getExtInitParam()); index >= 0)
        changeShowHeroInfo(getExtInitParam(), index);
}

void UI_HeroInfo::rebuildList()
{
    showAllHeroList(false);
    const int index = getNowShowIndexForList();
    // changeShowHeroInfo() ignores a hero that is already shown, so the id is zeroed while it is
    // passed on. A hero just unlocked, say, moves from index 7 to 3 and needs its new index,
    // record and panel.
    if (index >= 0)
        changeShowHeroInfo(std::exchange(m_showHeroId, 0), index);
}

int UI_HeroInfo::indexOf(int heroId) const
{
    const auto found = std::find(m_heroIds.begin(), m_heroIds.end(), heroId);
    return found == m_heroIds.end() ? -1 : static_cast<int>(found - m_heroIds.begin());
}

void UI_HeroInfo::touchEntry(int heroId)
{
    const int index = indexOf(heroId);
    changeShowHeroInfo(heroId, index);
    if (index == GUIDED_ENTRY && getRunningGuide() == GUIDE_PICK_HERO)
        gameData().removeStoryAndGuide(GUIDE_PICK_HERO);
}

void UI_HeroInfo::changeShowHeroInfo(int heroId, int index)
{
    if (heroId == m_showHeroId)
        return;
    // Has to run while m_hero is still the old hero, since ending the bar's run redraws the potion
    // dialog from it.
    endExpAction();
    m_showHeroId = heroId;
    m_showHeroIndex = index;
    m_list.select(index);
    // Reads the id and index set above, and the panels drawn next read its result.
    getShowHeroInfo();
    showHeroDataInfo();
}

void UI_HeroInfo::changeHeroToBattle(int heroId)
{
    gameData().changeBattleHero(heroId);
    // With no hero shown, showAllHeroList() takes its first-time path and chooses the selected
    // hero anew, panels included.
    m_showHeroId = 0;
    showAllHeroList(false);
}

void UI_HeroInfo::getShowHeroInfo()
{
    // Ownership is judged by position, so the index has to match the current list.
    m_hero = m_showHeroIndex < m_ownedCount ? requests::heroInfo(m_showHeroId) : nullptr;
}

void UI_HeroInfo::reloadShownEntry()
{
    // The order of the list is unchanged here, so one entry is redrawn instead of them all. The
    // record is fetched first because the calls below draw from it.
    getShowHeroInfo();
    m_list.showRecord(m_showHeroIndex, m_hero);
    showStarsAndEquipment();
    setShowLevelStarInfo();
}

bool UI_HeroInfo::handleMsg(MsgData* msg)
{
    const int param = msg->getParam();
    switch (msg->getType()) {
    case MSG_PAY_SUCCESS:
        // A purchase that was made here comes with a receipt, which has granted the hero already.
        if (param == CHARGE_HERO_UNLOCK && !msg->getObj() && m_showHeroId != 0)
            requests::addNewHero(m_showHeroId);
        return true;
    case MSG_HERO_SKILL_UP:
        getShowHeroInfo();
        setShowSkillInfo(param, true);
        return true;
    case MSG_HERO_LEVEL_UP:
    case MSG_HERO_STAR_UP:
    case MSG_EQUIP_LEVEL_UP: reloadShownEntry(); return true;
    case MSG_HERO_ADDED: rebuildList(); return true;
    case MSG_ITEM_CHANGED: onItemChanged(param); return true;
    case MSG_START_GUIDE: onStartGuide(param); return true;
    case MSG_END_GUIDE: onEndGuide(); return true;
    default: return false;
    }
}

void UI_HeroInfo::onItemChanged(int itemId)
{
    // Fragment counts stand in the entries of heroes not owned, hence the whole list; a potion
    // concerns only the dialog.
    if (itemId > ITEM_FRAGMENT_BASE)
        rebuildList();
    else if (itemId >= ITEM_EXP_SMALL && itemId <= ITEM_EXP_LARGE)
        recountUseProps();
}

void UI_HeroInfo::onStartGuide(int guideId)
{
    if (guideId == GUIDE_LEVEL_UP) {
        startGuide(guideId);
    } else if (guideId == GUIDE_SKILLS) {
        startGuide(guideId, GUIDE_DELAY);
    } else if (guideId == GUIDE_PICK_HERO) {
        // A player who has no second hero to pick goes straight on.
        startGuide(m_ownedCount > GUIDED_ENTRY ? GUIDE_PICK_HERO : GUIDE_LEVEL_UP, GUIDE_DELAY);
    }
}

void UI_HeroInfo::onEndGuide()
{
    if (getRunningGuide() == GUIDE_PICK_HERO) {
        removeButtonGuide();
        setRunningGuide(0);
    } else if (getRunningGuide() == GUIDE_LEVEL_UP) {
        // The running guide is not set to 0 as above, since the destructor looks for it.
        gameData().setGuidedByMask(GUIDE_MASK_11);
        removeButtonGuide();
    }
}

Widget* UI_HeroInfo::findGuideTarget(const XmlInfo_Guidance& row)
{
    // A widget named "0" stands for a list entry, whose number counts from 1.
    return row.getWidget() == "0" ? m_list.at(row.getNumber() - 1) : BaseWidgetLayer::findGuideTarget(row);
}

void UI_HeroInfo::touchLevelUp()
{
    if (!m_hero)
        return;
    // At 80 of 200 experience the potion dialog opens; from 200 on the level is requested.
    if (m_hero->getHeroExp() < experienceNeeded())
        showUsePropToLvUp();
    else
        requests::levelUpHero(m_showHeroId);
    if (getRunningGuide() == GUIDE_LEVEL_UP && !gameData().getGuideByMask(GUIDE_MASK_11))
        gameData().removeStoryAndGuide(GUIDE_LEVEL_UP);
}

void UI_HeroInfo::touchSkillTab()
{
    setShowHeroInfoType(HERO_INFO_SKILL);
    if (getRunningGuide() == GUIDE_SKILLS) {
        gameData().setGuidedByMask(GUIDE_MASK_17);
        removeButtonGuide();
        setRunningGuide(0);
    }
}

void UI_HeroInfo::touchEquipment()
{
    if (!checkFeatureOpen(GUIDE_ID_14))
        return;
    // The id is sent before the screen closes; while the feature is locked, the screen stays open.
    sendEvent(EVENT_OPEN_EQUIPMENT, m_showHeroId);
    closeSelf();
}

} // namespace ZQ_Game
