/*
 * Handles the hero list, the choice of a piece and the requests to raise it; the panel for the
 * chosen piece is drawn by showCurHeroEquipInfo. A touch on a hero or a slot sets m_hero and
 * m_slot, which the later steps work on. Raising a piece for gold sends an event, while a purchase
 * goes through doPay and grants the level in its callback. The screen itself is redrawn when a
 * message reports the change.
 */
#include "Classes/View/UI/UI_Equipment.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

/// A row of the guidance table.
constexpr int GUIDE_INTENSIFY = 23;
constexpr float GUIDE_DELAY = 0.5f;
constexpr int ENTRIES_IN_VIEW = 3;
constexpr int EFFECT_TAG = 100;

} // namespace

void UI_Equipment::onInitFinish()
{
    addGeneralBackGround();
    setIsHandleMsg(true);
    // Bound once for all heroes: the listener keeps only the slot, and m_hero is read when the
    // touch comes.
    for (int slot = 1; slot <= HERO_EQUIPMENT_PIECES; ++slot)
        bindTouchEventListener(slotWidget(slot), [this, slot] { showCurHeroEquipInfo(slot); });
    bindTouchEventListener("C_Button_Intensify", [this] { touchIntensify(); });
    for (const char* button : {"C_Button_Advanced", "C_Button_Advanced2"})
        bindTouchEventListener(button, [this] { touchAdvance(); });
    showAllHeroList();
    // Needs the list built just before. Without any owned hero it does nothing, and m_hero stays
    // null and m_slot 0.
    showEquipInfoOfHero(0);
}

void UI_Equipment::showAllHeroList()
{
    std::vector<int> ids = requests::ownedHeroes();
    // Moves the requested hero to the front and keeps the others in their order. A parameter that
    // matches no owned hero changes nothing.
    std::stable_partition(ids.begin(), ids.end(), [this](int id) { return id == getExtInitParam(); });
    m_heroes.clear();
    m_list.reset(static_cast<int>(ids.size()));
    for (const int id : ids) {
        HeroDataInfo* hero = requests::heroInfo(id);
        if (!hero)
            continue;
        // Taken before the entry is added, so it is the position of the hero in both m_list and
        // m_heroes. Heroes without data are skipped in both, which keeps the two in step.
        const int index = m_list.size();
        m_heroes.emplace_back(hero);
        bindTouchEventListener(
            m_list.add(id), [this, index] { showEquipInfoOfHero(index); }, SOUND_NONE);
        m_list.showRecord(index, hero);
    }
    setWidgetVisible("Label_More", m_list.size() < ENTRIES_IN_VIEW);
    m_list.markFighter(getNowShowIndexForList(gameData().getSelectHeroId()));
}

int UI_Equipment::getNowShowIndexForList(int heroId) const
{
    const auto found = std::find_if(m_heroes.begin(), m_heroes.end(),
                                    [heroId](const auto& hero) { return hero->getHeroId() == heroId; });
    return found == m_heroes.end() ? -1 : static_cast<int>(found - m_heroes.begin());
}

void UI_Equipment::showEquipInfoOfHero(int index, int slot)
{
    // Also catches the -1 of getNowShowIndexForList; the present choice then stays.
    if (index < 0 || index >= std::ssize(m_heroes))
        return;
    m_list.select(index);
    m_hero = m_heroes[index];
    showCurHeroEquip();
    showCurHeroEquipInfo(slot);
}

Widget* UI_Equipment::slotWidget(int slot) const
{
    return findWidget({"C_Panel_Equip", fmt::format("C_Image_Equip{}", slot)});
}

void UI_Equipment::showCurHeroEquip()
{
    for (int slot = 1; slot <= HERO_EQUIPMENT_PIECES; ++slot) {
        int levelInTier = 0;
        // Finds the tier that the piece's overall level falls in, and its level counted within
        // that tier. A slot without a tier is left as it is.
        if (const auto* tier =
                gameData().getEquipInfo(eEquipType(slot), m_hero->getEquipLv(slot), nullptr, &levelInTier)) {
            showEquipment(*this, slotWidget(slot), *tier);
            setTextAtlas(slotWidget(slot), "C_AtlasLabel_Intensify", levelInTier);
        }
    }
}

void UI_Equipment::reloadHeroes()
{
    // Holds the old record while the list is cleared and rebuilt, so that its levels can be
    // compared with those of the new one.
    const RefPtr<HeroDataInfo> before = m_hero;
    showAllHeroList();
    if (!before)
        return;
    showEquipInfoOfHero(getNowShowIndexForList(before->getHeroId()), m_slot);
    // A piece that was paid for need not be the selected one any more.
    for (int slot = 1; slot <= HERO_EQUIPMENT_PIECES; ++slot) {
        if (m_hero->getEquipLv(slot) > before->getEquipLv(slot)) {
            // Removes an effect still there from an earlier level, so that effects do not pile up
            // on the slot.
            removeWdgChildByTag(slotWidget(slot), EFFECT_TAG);
            addWdgEffect_Anim(slotWidget(slot), EFFECT_EQUIP_LEVEL_UP, EFFECT_TAG);
        }
    }
}

bool UI_Equipment::handleMsg(MsgData* msg)
{
    const int param = msg->getParam();
    switch (msg->getType()) {
    case MSG_PAY_SUCCESS:
        // A purchase that was made here comes with a receipt, which has advanced the piece already.
        if (!msg->getObj() && param >= CHARGE_EQUIP_ADVANCE_1 && param <= CHARGE_EQUIP_ADVANCE_4 && m_hero &&
            m_slot != 0)
            requests::grantEquipmentLevel(m_hero->getHeroId(), m_slot);
        return true;
    case MSG_EQUIP_LEVEL_UP:
    case MSG_HERO_ADDED: reloadHeroes(); return true;
    // Swept items may be materials, so what the player owns and the way to pay are worked out
    // again.
    case MSG_SWEEP_ITEMS: showCurHeroEquipInfo(m_slot); return true;
    case MSG_START_GUIDE:
        if (param == GUIDE_INTENSIFY)
            startGuide(param, GUIDE_DELAY);
        return true;
    default: return false;
    }
}

void UI_Equipment::touchIntensify()
{
    doLvUp();
    // Touching the button is what completes this guide: its pointer goes, its mask is recorded and
    // no guide counts as running.
    if (getRunningGuide() == GUIDE_INTENSIFY) {
        removeButtonGuide();
        gameData().setGuidedByMask(GUIDE_MASK_14);
        setRunningGuide(0);
    }
}

void UI_Equipment::touchAdvance()
{
    // If the materials have changed unannounced, the player first gets to see the other price.
    const bool offeredForGold = m_canAdvance;
    // Sets m_canAdvance and, if materials are lacking, m_advanceCharge, so the payment below uses
    // the charge just shown.
    showCurHeroEquipInfo(m_slot);
    if (!m_hero || m_canAdvance != offeredForGold)
        return;
    if (m_canAdvance) {
        doLvUp();
        return;
    }
    // Hero and slot are copied into the callback, so the level goes to the piece that was paid for
    // even if another is chosen meanwhile or the screen has closed.
    Ht2pHp::getInstance()->doPay(
        GAME_CHARGE_SP, m_advanceCharge,
        [heroId = m_hero->getHeroId(), slot = m_slot] { requests::grantEquipmentLevel(heroId, slot); });
}

void UI_Equipment::doLvUp()
{
    // Only sends the request. The new level appears when MSG_EQUIP_LEVEL_UP brings the screen to
    // reloadHeroes.
    if (log::check(m_hero && m_slot != 0))
        sendEvent(EVENT_EQUIP_LEVEL_UP, m_hero->getHeroId(), Integer::create(m_slot));
}

} // namespace ZQ_Game
