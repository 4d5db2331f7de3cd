/*
 * Runs the barracks screen: the list of soldiers, the hint over one that can be unlocked, and the
 * action button that levels up, unlocks or sells the soldier shown. A tap on the list stores the
 * result of stateOf() in m_upGradeState and then draws the details, which read that field, so the
 * state has to be set first. Messages about soldiers and chips come back through handleMsg() and
 * lead to refresh(). While m_lvUping is set, list taps and refreshes are held off so that the bars
 * can finish.
 */
#include "Classes/View/UI/UI_Soldier.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/View/Common/Controls.h"
#include "engine/action/Actions.h"

namespace ZQ_Game {
namespace {

// Rows of the guidance table.
constexpr int GUIDE_PICK_RECRUIT = 7;
constexpr int GUIDE_RECRUIT = 8;
constexpr int GUIDE_TRAIN = 21;
constexpr float GUIDE_DELAY = 0.5f;

/// The soldier that the guide has the player unlock.
constexpr int FIRST_RECRUIT = 2;
// Payment messages are accepted for ids 4 to 9. The charge id is CHARGE_SOLDIER_UNLOCK_BASE plus
// the soldier's id.
constexpr int FIRST_ON_SALE = 4;
constexpr int LAST_ON_SALE = 9;

// Must not be shorter than ATTACK_BAR_TIME: the end of this run calls refresh(), which stops both
// bars wherever they are.
constexpr float HP_BAR_TIME = 0.5f;
constexpr float ATTACK_BAR_TIME = 0.4f;
constexpr float HINT_FADE_TIME = 0.5f;

constexpr std::string_view UNLOCK_BUTTON_A = "C_Button_UnlockA";
constexpr std::string_view UNLOCK_BUTTON_B = "C_Button_UnlockB";

} // namespace

UI_Soldier::~UI_Soldier()
{
    if (getRunningGuide() == GUIDE_RECRUIT)
        gameData().triggerGotoStory(GUIDE_MASK_05);
}

int UI_Soldier::getSoldierPuzzleNum()
{
    return requests::itemCount(ITEM_SOLDIER_CHIP);
}

std::string UI_Soldier::getShowUnLockName()
{
    return std::string(gameData().getShowAorB() == VARIANT_A ? UNLOCK_BUTTON_A : UNLOCK_BUTTON_B);
}

// The star bars are made before the first SetSoldierInfo(), since drawing the attributes fills
// them and skips a bar without a slider.
void UI_Soldier::onInitFinish()
{
    addGeneralBackGround();
    setIsHandleMsg(true);
    m_hpBar = makeStarBar("C_Slider_HP");
    m_attackBar = makeStarBar("C_Slider_Attack");
    bindTouchEventListener("C_Button_Upgrade", [this] { touchUpgrade(); });
    for (const std::string_view button : {UNLOCK_BUTTON_A, UNLOCK_BUTTON_B})
        bindTouchEventListener(button, [this] { touchUnlock(); });

    InitSoldierList();
    setHitState();
    SetSoldierInfo(DEFAULT_SOLDIER);
    if (gameData().getIsTestVersion()) {
        setWidgetVisible("C_Panel_Skill/C_Image_SkillDesc", false);
        setWidgetVisible("C_Panel_Skill/C_Image_Skill", false);
    }
}

bool UI_Soldier::handleMsg(MsgData* msg)
{
    const int param = msg->getParam();
    switch (msg->getType()) {
    // The bars run to the nextPercent stored by the last draw, before the level rose. A refresh
    // would overwrite it, so it waits until the longer run has cleared m_lvUping.
    case MSG_SOLDIER_LEVEL_UP:
        runStarBar(m_attackBar, ATTACK_BAR_TIME, [] {});
        runStarBar(m_hpBar, HP_BAR_TIME, [this] {
            m_lvUping = false;
            refresh();
        });
        return true;
    case MSG_SOLDIER_UNLOCKED: refresh(); return true;
    case MSG_ITEM_CHANGED:
        if (param == ITEM_SOLDIER_CHIP)
            refresh();
        return true;
    // Charges of other screens arrive through the same message, hence the range check: base + 5
    // grants soldier 5, base + 3 is ignored.
    case MSG_PAY_SUCCESS:
        // A purchase that was made here comes with a receipt, which has granted the soldier already.
        if (const int id = param - CHARGE_SOLDIER_UNLOCK_BASE;
            !msg->getObj() && id >= FIRST_ON_SALE && id <= LAST_ON_SALE)
            requests::addSoldier(id);
        return true;
    case MSG_START_GUIDE:
        if (param == GUIDE_RECRUIT)
            startGuide(param);
        else if (param == GUIDE_PICK_RECRUIT || param == GUIDE_TRAIN)
            startGuide(param, GUIDE_DELAY);
        return true;
    default: return false;
    }
}

// A widget name of "0" means that the row gives a number instead, which selects among the visible
// children of the father widget.
Widget* UI_Soldier::findGuideTarget(const XmlInfo_Guidance& row)
{
    if (row.getWidget() == "0")
        return findVisibleChild(row.getFatherWidget(), row.getNumber());
    Widget* target = BaseWidgetLayer::findGuideTarget(row);
    // Nothing else can be tapped during this step, so its button has to work in either variant.
    if (target && row.getID() == GUIDE_RECRUIT) {
        target->setVisible(true);
        setTextAtlas(target, "C_AtlasLabel_RMB", 0);
        showPriceOn(target, false);
        setWidgetTouchEnabled(target, true);
    }
    return target;
}

Widget* UI_Soldier::listButton(int id) const
{
    return findWidget({"C_ScrollView_Solider", fmt::format("C_Button_Solider{}", id)});
}

void UI_Soldier::InitSoldierList()
{
    for (const XmlInfo_SoldierInfo* soldier : XMLReader::rows<XmlInfo_SoldierInfo>()) {
        const int id = soldier->getID();
        setSoldierIconState(id, requests::ownsSoldier(id));
        bindTouchEventListener(listButton(id), [this, id] { touchSoldier(id); });
    }
}

void UI_Soldier::setSoldierIconState(int id, bool owned)
{
    Widget* button = listButton(id);
    const auto* soldier = XMLReader::row<XmlInfo_SoldierInfo>(id);
    if (!button || !soldier)
        return;
    const char* card = owned ? "Com_Img_Solider_Normal.png" : "Com_Img_Solider_Gray.png";
    setButtonImage(button, card, card);
    setWidgetColor(button, "C_Image_Icon", owned ? TINT_NONE : TINT_SILHOUETTE);
    setWidgetVisible(button, "C_Image_No", !owned);
    setWidgetVisible(button, "Panel_Owned", owned);
    const int level = levelOf(id);
    setTextAtlas(button, "C_AtlasLabel_Level", level);
    setTextAtlas(button, "C_AtlasLabel_Energy",
                 grownBy(soldier->getEnergy(), soldier->getEnergyIncrement(), level - 1));
}

// Puts the hint on the first soldier in table order that is not owned and whose price in chips is
// covered, and hides it if there is none.
void UI_Soldier::setHitState()
{
    Widget* hint = findWidget("C_ScrollView_Solider/C_Image_Hint");
    if (!hint)
        return;
    hint->setVisible(false);
    const int chips = getSoldierPuzzleNum();
    for (const XmlInfo_SoldierInfo* soldier : XMLReader::rows<XmlInfo_SoldierInfo>()) {
        if (soldier->getOpen() > chips || requests::ownsSoldier(soldier->getID()))
            continue;
        if (const Widget* button = listButton(soldier->getID())) {
            // Centres the hint on the button: for a button at x 100 that is 80 wide and a hint 20
            // wide, 100 + 40 - 10 = 130, and both have their middle at 140.
            hint->setPosition(button->getPosition() + button->getContentSize().center() -
                              hint->getContentSize().center());
            hint->setVisible(true);
        }
        return;
    }
}

void UI_Soldier::touchSoldier(int id)
{
    if (m_lvUping)
        return;
    m_upGradeState = stateOf(id);
    SetSoldierInfo(id);
    if (getRunningGuide() == GUIDE_PICK_RECRUIT && id == FIRST_RECRUIT) {
        removeButtonGuide();
        setRunningGuide(0);
        gameData().removeStoryAndGuide(GUIDE_PICK_RECRUIT);
    }
}

// With 30 chips required, 30 give STATE_CHIPS and 29 give STATE_PURCHASE. The latter is also the
// answer for a missing row and for a soldier that is not on sale, so showUnlockButton() checks the
// id as well.
UI_Soldier::UpGradeState UI_Soldier::stateOf(int id)
{
    if (requests::ownsSoldier(id))
        return STATE_OWNED;
    const auto* soldier = XMLReader::row<XmlInfo_SoldierInfo>(id);
    const bool keptForGuide = id == FIRST_RECRUIT && !gameData().getGuideByMask(GUIDE_MASK_04);
    return soldier && !keptForGuide && getSoldierPuzzleNum() >= soldier->getOpen() ? STATE_CHIPS
                                                                                   : STATE_PURCHASE;
}

void UI_Soldier::refresh()
{
    // The end of the level-up catches up with whatever has happened.
    if (m_lvUping)
        return;
    for (const XmlInfo_SoldierInfo* soldier : XMLReader::rows<XmlInfo_SoldierInfo>())
        setSoldierIconState(soldier->getID(), requests::ownsSoldier(soldier->getID()));
    setHitState();
    // SetSoldierInfo() returns at once for the soldier already shown, so its drawing steps are
    // called directly, after the state that they read.
    m_upGradeState = stateOf(m_nowShowId);
    setSoldierDesc();
    setSoldierInfoForLevel();
}

void UI_Soldier::setBtnState()
{
    // Only the upgrade branch sets Label_Top again. Without this it would stay on when the player
    // goes from a soldier at the top level to one not owned.
    setWidgetVisible("C_Label_ClientNum", false);
    setWidgetVisible("Label_Top", false);
    if (m_upGradeState == STATE_OWNED)
        showUpgradeButton();
    else
        showUnlockButton();
}

void UI_Soldier::showUpgradeButton()
{
    const int price = requests::soldierLevelUpPrice(m_nowShowId);
    const bool atTop = price == GameData::TOP_LEVEL;
    Widget* button = findWidget("C_Button_Upgrade");
    setWidgetVisible(button, !atTop);
    setWidgetVisible("Label_Top", atTop);
    // touchUpgrade() switches this off. After a successful level-up it is this line, reached
    // through refresh(), that allows the next tap.
    setWidgetTouchEnabled(button, true);
    setTextAtlas(button, "C_AtlasLabel_Price", price);
    const bool affordable = price <= gameData().getGold();
    // A soldier may not outgrow the player: at player level 10 a soldier of level 9 may go to 10,
    // and one of level 10 has to wait.
    const bool allowed = levelOf(m_nowShowId) < gameData().getCurPlayerLv();
    setShowLvUpAction(!atTop && affordable && allowed);
    showAvailability(*this, button, affordable && allowed);
    setWidgetColor(button, "C_AtlasLabel_Price", affordable ? TINT_NONE : TINT_COST_UNMET);
}

void UI_Soldier::showUnlockButton()
{
    const std::string name = getShowUnLockName();
    for (const std::string_view button : {UNLOCK_BUTTON_A, UNLOCK_BUTTON_B})
        setWidgetVisible(button, button == name);
    setWidgetVisible("C_Button_Upgrade", false);
    if (gameData().getIsTestVersion())
        setWidgetVisible("C_Image_Enough", m_upGradeState == STATE_CHIPS);

    // With too few chips, soldier 3 is not on sale, so its button is visible but takes no taps,
    // while soldier 5 can be bought.
    const bool onSale = m_upGradeState == STATE_PURCHASE && m_nowShowId >= FIRST_ON_SALE;
    const bool available = onSale || m_upGradeState == STATE_CHIPS;
    const std::optional<int> price =
        Ht2pHp::getInstance()->getChargePrice(CHARGE_SOLDIER_UNLOCK_BASE + m_nowShowId);
    setTextAtlas({name, "C_AtlasLabel_RMB"}, onSale ? price.value_or(0) : 0);
    showPriceOn(findWidget(name), onSale);
    setWidgetTouchEnabled(name, available);
    setShowLvUpAction(available);
    if (onSale)
        showServiceLine(*this);
}

void UI_Soldier::showPriceOn(Widget* button, bool priced)
{
    if (!button)
        return;
    setWidgetVisible(button, "Image_Price", priced);
    setWidgetVisible(button, "Label_Priced", priced);
    setWidgetVisible(button, "Label_Plain", !priced);
}

void UI_Soldier::setShowLvUpAction(bool show)
{
    Widget* hint =
        findWidget({m_upGradeState == STATE_OWNED ? "C_Button_Upgrade" : getShowUnLockName(), "Image_70"});
    if (!hint)
        return;
    // Redraws come through here again and again. Without this, endless blinks would pile up and
    // fight over the opacity.
    hint->stopAllActions();
    hint->setVisible(show);
    hint->setOpacity(0);
    if (show)
        hint->runAction(
            act::forever(act::sequence(act::fadeIn(HINT_FADE_TIME), act::fadeOut(HINT_FADE_TIME))));
}

// On success the flag stays set and the button disabled until MSG_SOLDIER_LEVEL_UP has run the
// bars. Only a refused request undoes both here.
void UI_Soldier::touchUpgrade()
{
    m_lvUping = true;
    setWidgetTouchEnabled("C_Button_Upgrade", false);
    if (!requests::levelUpSoldier(m_nowShowId)) {
        m_lvUping = false;
        setWidgetTouchEnabled("C_Button_Upgrade", true);
    }
    if (getRunningGuide() == GUIDE_TRAIN) {
        removeButtonGuide();
        gameData().setGuidedByMask(GUIDE_MASK_13);
        setRunningGuide(0);
    }
}

void UI_Soldier::touchUnlock()
{
    const int id = m_nowShowId;
    const UpGradeState state = stateOf(id);
    // Comes first because stateOf() does not count chips for this soldier until its guide mask is
    // set, and the last branch would ask for money.
    if (getRunningGuide() == GUIDE_RECRUIT && id == FIRST_RECRUIT) {
        requests::unlockSoldier(id);
        removeButtonGuide();
    } else if (state == STATE_CHIPS) {
        requests::unlockSoldier(id);
    } else if (state != m_upGradeState) {
        // The chips have gone since the button was drawn, and the player has not seen a price yet.
        refresh();
    } else if (state == STATE_PURCHASE) {
        // The grant captures the id alone, so it does not depend on the screen or on the soldier
        // shown when the payment arrives.
        Ht2pHp::getInstance()->doPay(GAME_CHARGE_SP, CHARGE_SOLDIER_UNLOCK_BASE + id,
                                     [id] { requests::addSoldier(id); });
    }
}

} // namespace ZQ_Game
