/*
 * Lets the player choose a squad and a hero before a battle. The reserve and hero lists are
 * rebuilt from the owned units minus those already chosen, while the squad slots and the hero slot
 * are fixed widgets filled from gameData(). Each cell's handler keeps its index and id, so a list
 * must be laid out again when its contents change. startBattle() checks the squad and then the
 * cost of playing before it sends the event.
 */
#include "Classes/View/UI/UI_BattleInfo.h"

#include "Classes/Core/Saturate.h"
#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/View/Common/Items.h"
#include "engine/action/Actions.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr int SOLDIER_COLUMNS = 4;
constexpr int HERO_COLUMNS = 2;
constexpr float CELL_GAP = 10;
constexpr int FINGER_Z = 100;
constexpr Color SILHOUETTE{0, 0, 0};
constexpr int SILHOUETTE_OPACITY = 150;
constexpr float HINT_FADE_TIME = 0.6f;

/// The row of the guidance table that points at the start button.
constexpr int GUIDE_START = 4;
constexpr float GUIDE_DELAY = 0.5f;

/// Replaces `cells` with `count` copies of `pattern`, in rows from the top of the list.
void layOutCells(ui::ScrollView* list, Widget* pattern, int count, int columns, std::vector<Widget*>& cells)
{
    // The old cells go even if the list or pattern is absent. `cells` is then empty, and the
    // callers' loops over it do nothing.
    for (Widget* cell : std::exchange(cells, {}))
        cell->removeFromParent();
    if (!list || !pattern)
        return;

    const Size size = pattern->getContentSize();
    const Vec2 pitch(size.width + CELL_GAP, size.height + CELL_GAP);
    // Rounds up so that a part-filled row gets its space: 9 cells in 4 columns give 12 / 4 = 3
    // rows.
    const int rows = (count + columns - 1) / columns;
    const float height = std::max(list->getInnerSize().height, static_cast<float>(rows) * pitch.y + CELL_GAP);
    list->setInnerSize({list->getInnerSize().width, height});

    // This is the centre of the first cell, measured down from the top edge. A cell of 100 by 80
    // in a height of 400 is centred at x = 10 + 50 = 60 and y = 400 - 10 - 40 = 350.
    const Vec2 first(CELL_GAP + size.width / 2, height - CELL_GAP - size.height / 2);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        Widget* cell = pattern->clone();
        cell->setVisible(true);
        cell->setPosition(
            first + Vec2(static_cast<float>(i % columns) * pitch.x, -static_cast<float>(row) * pitch.y));
        list->addChild(cell);
        cells.push_back(cell);
    }
}

// Lists the owned soldiers that are not in the squad, in table order. Soldiers of level 0 can be
// among them; setAllSoldierList() draws those as silhouettes.
std::vector<int> reserveSoldiers()
{
    std::vector<int> ids;
    for (const XmlInfo_SoldierInfo* soldier : XMLReader::rows<XmlInfo_SoldierInfo>()) {
        if (requests::ownsSoldier(soldier->getID()) && !gameData().isBattleForSoldier(soldier->getID()))
            ids.push_back(soldier->getID());
    }
    return ids;
}

void pointAt(Widget* cell)
{
    AnimSprite* finger = AnimSprite::create(nullptr, ANIM_TYPE_GUIDANCE, 0);
    finger->setPosition(cell->getContentSize().center());
    cell->addChild(finger, FINGER_Z);
    finger->playAction();
    // The finger reaches over the cells next to it.
    cell->setLocalZOrder(FINGER_Z);
}

} // namespace

void UI_BattleInfo::onInitFinish()
{
    addGeneralBackGround();
    setIsHandleMsg(true);
    // The patterns sit inside the lists they fill, but are not kept in the cell vectors, so
    // clearing a list leaves them in place for the next cloning.
    m_soldierPattern = findWidget("C_ScrollView_SoliderList/C_Button_Solider");
    m_heroPattern = findWidget("C_ScrollView_HeroList/C_Button_Hero");
    setWidgetVisible(m_soldierPattern, false);
    setWidgetVisible(m_heroPattern, false);

    setAllSoldierList();
    setSelectSoldierList();
    setAllHeroList();
    showHero(heroSlot(), gameData().getSelectHeroId());
    bindTouchEventListener(
        "C_Button_Challenge", [this] { startBattle(); }, SOUND_BATTLE_START);
    bindTouchEventListener("C_ScrollView_SoliderList", [this] { endSwap(); });
}

Widget* UI_BattleInfo::squadSlot(int slot) const
{
    return findWidget({"Image_Stage", fmt::format("C_Button_Solider{}", slot)});
}

Widget* UI_BattleInfo::heroSlot() const
{
    return findWidget("Image_Stage/C_Button_Hero");
}

void UI_BattleInfo::setAllSoldierList()
{
    // Cell i is made for reserve[i], so the ids must not be read again between laying out the
    // cells and filling them.
    const std::vector<int> reserve = reserveSoldiers();
    layOutCells(findWidget<ui::ScrollView>("C_ScrollView_SoliderList"), m_soldierPattern,
                static_cast<int>(reserve.size()), SOLDIER_COLUMNS, m_soldierCells);

    // The index is found again from m_restId, because a rebuild can move that soldier to another
    // cell. It stays NO_INDEX if the soldier is not in the list.
    m_restIndex = NO_INDEX;
    for (int index = 0; index < std::ssize(m_soldierCells); ++index) {
        Widget* cell = m_soldierCells[index];
        const int soldierId = reserve[index];
        cell->setName(fmt::format("Button_Reserve{}", soldierId));
        showSoldier(cell, soldierId);
        if (soldierId == m_restId)
            m_restIndex = index;
        if (requests::soldierLevel(soldierId) == 0) {
            cell->setColor(SILHOUETTE);
            cell->setOpacity(SILHOUETTE_OPACITY);
            // Skips the handler and the finger, so a silhouette cannot be put into the squad by a
            // tap.
            continue;
        }
        bindTouchEventListener(cell, [this, index, soldierId] { useSoldierToBattle(index, soldierId); });
        // The finger points at the first cell only, and only while the squad has a free slot.
        if (index == 0 && gameData().getBattleSoldierSize() < SQUAD_SLOTS)
            pointAt(cell);
    }
}

void UI_BattleInfo::setSelectSoldierList()
{
    // Slots count from 1, and a soldier id of 0 means an empty slot, where the grey picture stands
    // in for the button.
    for (int slot = 1; slot <= SQUAD_SLOTS; ++slot) {
        const int soldierId = gameData().getSelectSoldierId(slot);
        Widget* button = squadSlot(slot);
        setWidgetVisible(button, soldierId != 0);
        setWidgetScale(button, 1);
        setWidgetVisible({"Image_Stage", fmt::format("C_Image_Gray{}", slot)}, soldierId == 0);
        if (soldierId != 0) {
            showSoldier(button, soldierId);
            bindTouchEventListener(button, [this, slot] { useSoldierToRest(slot); });
        }
    }
    setPlayAnim(gameData().getBattleSoldierSize() > 0);
}

void UI_BattleInfo::setAllHeroList()
{
    std::vector<int> others = requests::ownedHeroes();
    // The chosen hero is shown in the slot on the stage, so the list holds just the others.
    std::erase(others, gameData().getSelectHeroId());
    layOutCells(findWidget<ui::ScrollView>("C_ScrollView_HeroList"), m_heroPattern,
                static_cast<int>(others.size()), HERO_COLUMNS, m_heroCells);

    for (int index = 0; index < std::ssize(m_heroCells); ++index) {
        Widget* cell = m_heroCells[index];
        const int heroId = others[index];
        cell->setName(fmt::format("Button_OtherHero{}", heroId));
        showHero(cell, heroId);
        bindTouchEventListener(cell, [this, index, heroId] { useHeroToBattle(index, heroId); });
    }
}

void UI_BattleInfo::showSoldier(Widget* cell, int soldierId)
{
    // Level 0 is shown as level 1. Energy grows by level - 1 steps, so levels 0 and 1 show the
    // base value and level 3 adds two steps.
    const int level = std::max(requests::soldierLevel(soldierId), 1);
    setImage(cell, "C_Image_Solider", soldierPicture(soldierId));
    setTextAtlas(cell, "C_AtlasLabel_Level", level);
    if (const auto* soldier = XMLReader::row<XmlInfo_SoldierInfo>(soldierId))
        setTextAtlas(cell, "C_AtlasLabel_Energy",
                     grownBy(soldier->getEnergy(), soldier->getEnergyIncrement(), level - 1));
}

void UI_BattleInfo::showHero(Widget* cell, int heroId)
{
    setImage(cell, "C_Image_Hero", heroAvatarPicture(heroId));
    if (const HeroDataInfo* hero = requests::heroInfo(heroId))
        setTextAtlas(cell, "C_AtlasLabel_Level", hero->getHeroLv());
}

void UI_BattleInfo::setPlayAnim(bool on)
{
    Widget* hint = findWidget("Image_1");
    if (!hint)
        return;
    // The squad is redrawn repeatedly, and without this each call would start one more endless
    // fade on the same widget. Opacity 0 then leaves the hint hidden when it is turned off.
    hint->stopAllActions();
    hint->setOpacity(0);
    if (on)
        hint->runAction(
            act::forever(act::sequence(act::fadeIn(HINT_FADE_TIME), act::fadeOut(HINT_FADE_TIME))));
}

void UI_BattleInfo::startBattle()
{
    if (gameData().getBattleSoldierSize() == 0) {
        showTip(TIP_NO_SOLDIER);
        // The guide's finger would leave only this button to tap: it goes, so that a soldier can be put in,
        // and the lesson goes on with the battle that this button then starts.
        removeButtonGuide();
        return;
    }
    // Comes after the squad check, so an empty squad never reaches it. If it returns false, the
    // guide stays as it is and no battle starts.
    if (!gameData().setPlayerVitForPlayGame(getExtInitParam()))
        return;
    gameData().removeStoryAndGuide(getRunningGuide());
    sendEvent(EVENT_START_BATTLE, getExtInitParam());
}

bool UI_BattleInfo::handleMsg(MsgData* msg)
{
    switch (msg->getType()) {
    case MSG_NONE: return true;
    case MSG_START_GUIDE:
        if (msg->getParam() == GUIDE_START)
            startGuide(GUIDE_START, GUIDE_DELAY);
        // A guide start is claimed whichever row it names, though only GUIDE_START begins one
        // here.
        return true;
    case MSG_END_GUIDE: removeButtonGuide(); return true;
    default: return false;
    }
}

} // namespace ZQ_Game
