/*
 * Carries out the taps that change the squad and the hero. Each change goes into the game data at
 * once. The tapped cell then shrinks, and the callback at the end of that action repaints the
 * lists and grows the cell that was filled. When no slot takes a soldier, it waits in m_swapId,
 * and the next tap on an occupied slot trades the two.
 */
#include "Classes/Model/GameData.h"
#include "Classes/View/UI/UI_BattleInfo.h"
#include "engine/action/Actions.h"

namespace ZQ_Game {
namespace {

constexpr float RESIZE_TIME = 0.2f;
constexpr int WOBBLE_TAG = 1;

Widget* cellAt(const std::vector<Widget*>& cells, int index)
{
    return index >= 0 && index < std::ssize(cells) ? cells[index] : nullptr;
}

void shrink(Widget* cell, std::function<void()> onEnd)
{
    if (!cell)
        return;
    // Keeps a second tap from starting the same change again during the 0.2 seconds before the
    // callback.
    cell->setTouchEnabled(false);
    cell->runAction(act::sequence(act::scaleTo(RESIZE_TIME, 0), act::call(std::move(onEnd))));
}

void grow(Widget* cell)
{
    if (!cell)
        return;
    cell->setScale(0);
    cell->runAction(act::scaleTo(RESIZE_TIME, 1));
}

void setWobbling(Widget* cell, bool wobbling)
{
    if (!cell)
        return;
    cell->stopActionByTag(WOBBLE_TAG);
    // A wobble stopped in mid-swing would otherwise leave the cell tilted by up to one degree.
    cell->setRotation(0);
    if (wobbling) {
        Action* wobble =
            act::sequence(act::rotateTo(0.05f, 1), act::rotateTo(0.1f, -1), act::rotateTo(0.05f, 0));
        cell->runAction(act::forever(wobble), WOBBLE_TAG);
    }
}

} // namespace

void UI_BattleInfo::useSoldierToBattle(int index, int soldierId)
{
    // A soldier that was just swapped in keeps its cell until the repaint.
    if (gameData().isBattleForSoldier(soldierId))
        return;
    // Slots count from 1, so 0 means that none took the soldier, and the tap prepares a swap
    // instead.
    m_filledSlot = gameData().AddBattleSoldiers(soldierId);
    if (m_filledSlot != 0) {
        shrink(cellAt(m_soldierCells, index), [this] { soldierToBattleCallBack(); });
        return;
    }
    m_swapping = true;
    m_swapIndex = index;
    m_swapId = soldierId;
    setSoldierPreparePlayAction();
}

void UI_BattleInfo::soldierToBattleCallBack()
{
    endSwap();
    setAllSoldierList();
    setSelectSoldierList();
    if (m_filledSlot != 0)
        grow(squadSlot(m_filledSlot));
}

void UI_BattleInfo::useSoldierToRest(int slot)
{
    const int soldierId = gameData().CutBattleSoldierForIndex(slot);
    if (soldierId == 0)
        return;
    // The cut above has just freed a slot for the replacement. endSwap stops the wobble and clears
    // m_swapId, so m_swapping is raised again to tell the callback that the slot was refilled.
    if (const int replacement = m_swapId; replacement != 0) {
        endSwap();
        m_swapping = true;
        m_filledSlot = gameData().AddBattleSoldiers(replacement);
    }
    m_restId = soldierId;
    shrink(squadSlot(slot), [this] { soldierToRestCallBack(); });
}

void UI_BattleInfo::soldierToRestCallBack()
{
    // Must be read before endSwap clears m_swapping. m_filledSlot alone is not enough, as it keeps
    // the slot of an earlier fill when a soldier merely leaves.
    const bool swapped = m_swapping && m_filledSlot != 0;
    endSwap();
    setAllSoldierList();
    setSelectSoldierList();
    grow(cellAt(m_soldierCells, m_restIndex));
    if (swapped)
        grow(squadSlot(m_filledSlot));
}

void UI_BattleInfo::endSwap()
{
    m_swapping = false;
    m_swapIndex = NO_INDEX;
    m_swapId = 0;
    setSoldierPreparePlayAction();
}

void UI_BattleInfo::setSoldierPreparePlayAction()
{
    for (int slot = 1; slot <= SQUAD_SLOTS; ++slot)
        setWobbling(squadSlot(slot), m_swapping);
    for (int index = 0; index < std::ssize(m_soldierCells); ++index) {
        const bool chosen = index == m_swapIndex;
        setWobbling(m_soldierCells[index], m_swapping && chosen);
        m_soldierCells[index]->setVisible(!m_swapping || chosen);
    }
}

void UI_BattleInfo::useHeroToBattle(int index, int heroId)
{
    // The cell is looked up before the hero changes, so an index outside the list changes nothing.
    if (Widget* cell = cellAt(m_heroCells, index)) {
        gameData().changeBattleHero(heroId);
        shrink(cell, [this] { heroToBattleCallBack(); });
    }
}

void UI_BattleInfo::heroToBattleCallBack()
{
    setAllHeroList();
    showHero(heroSlot(), gameData().getSelectHeroId());
    grow(heroSlot());
}

} // namespace ZQ_Game
