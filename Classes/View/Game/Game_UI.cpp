#include "Classes/View/Game/Game_UI.h"

#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"

namespace ZQ_Game {
namespace {

// The stages in which a finger teaches these.
constexpr int SKILL_LESSON_STAGE = 2;
constexpr int WALKING_LESSON_STAGE = 4;
constexpr int FINGER_Z = 100;

AnimSprite* addHiddenFinger(Widget* button)
{
    if (!button)
        return nullptr;
    AnimSprite* finger = AnimSprite::create(nullptr, ANIM_TYPE_GUIDANCE, 0);
    finger->setPosition(button->getContentSize().center());
    finger->setVisible(false);
    button->addChild(finger, FINGER_Z);
    return finger;
}

} // namespace

void Game_UI::onInitFinish()
{
    setIsIngnoreKeyBack(true);
    getRootWidget()->setTouchEnabled(false);
    m_hero = battle().getCurHero();
    if (!m_hero)
        return;
    setIsHandleMsg(true);

    bindWalking("C_Button_MoveForward", EVENT_HERO_FORWARD);
    bindWalking("C_Button_MoveBack", EVENT_HERO_BACK);
    initSuperSkill();
    initSquad();
    initSkills();
    initPointers();
    initHeading();
    initCounters();
    initReviveOffer();
    bindTouchEventListener(
        "C_Button_Pause", [this] { pauseTapped(); }, SOUND_NONE);
}

void Game_UI::bindWalking(std::string_view name, eGameEventType event)
{
    Widget* button = findWidget(name);
    if (!button)
        return;
    button->setTouchHandler([this, event](Widget*, ui::TouchPhase phase) {
        const bool held = phase == ui::TouchPhase::Began || phase == ui::TouchPhase::Moved;
        sendEvent(held ? event : EVENT_HERO_STOP);
    });
}

void Game_UI::initPointers()
{
    // The window may be wider than what is seen of it.
    const float rightEdge = gameData().getScreenOrigin().x + gameData().getScreenSize().width;
    m_arrow = AnimSprite::create(nullptr, ANIM_TYPE_EFFECT, EFFECT_GAME_ARROW);
    m_arrow->setPosition(rightEdge - m_arrow->getContentSize().width, getContentSize().height / 2);
    m_arrow->setVisible(false);
    addChild(m_arrow, -1);

    if (gameData().getCurStageId() == SKILL_LESSON_STAGE)
        m_skillFinger = addHiddenFinger(m_firstSkill.button);
    if (gameData().getCurStageId() == WALKING_LESSON_STAGE)
        m_walkFinger = addHiddenFinger(findWidget("C_Button_MoveForward"));
}

void Game_UI::showArrow(bool shown)
{
    for (AnimSprite* pointer : {m_arrow, m_walkFinger}) {
        if (!pointer)
            continue;
        pointer->setVisible(shown);
        if (shown)
            pointer->playAction();
    }
}

void Game_UI::pauseTapped()
{
    sendEvent(EVENT_PAUSE);
    SoundHelper::getInstance()->playEff(SOUND_BUTTON);
    if (isPauseDialogUp() && gameData().getShowAorB() == VARIANT_B)
        sendEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_GOLD);
}

void Game_UI::logic(float dt)
{
    if (!m_hero)
        return;
    if (battle().isRunning()) {
        for (; m_superSkillsOwed > 0; --m_superSkillsOwed)
            useSuperSkill();
        updateEnergy();
        updateMana();
        updateSkillFinger();
        updateSuperSkillTip();
        updateBattleTime(dt);
    }
    updateGoldCount();
    updateReviveOffer(dt);
    awaitRevivePayment(dt);
}

bool Game_UI::handleMsg(MsgData* msg)
{
    const int param = msg->getParam();
    switch (msg->getType()) {
    case MSG_PAY_SUCCESS:
        if (param == CHARGE_SUPER_SKILL)
            settleSuperSkill(true);
        else if (param == CHARGE_REVIVE)
            settleRevive(true);
        break;
    case MSG_PAY_FAILED:
        if (param == CHARGE_SUPER_SKILL)
            settleSuperSkill(false);
        else if (param == CHARGE_REVIVE)
            settleRevive(false);
        break;
    case MSG_NEXT_TARGET: noteNextTarget(param == PlatformModel::NEXT_TARGET_BOSS); break;
    case MSG_HERO_DOWN: offerRevive(); break;
    case MSG_SHOW_ARROW: showArrow(true); break;
    case MSG_HIDE_ARROW: showArrow(false); break;
    case MSG_GOLD_COLLECTED: startGoldCount(); break;
    case MSG_GOLD_ICON_POS:
        if (const Widget* counter = findWidget("Image_GoldBG"))
            battle().setgoldIconPos(counter->getWorldBoundingBox().center());
        break;
    case MSG_HIDE_PAUSE: setWidgetVisible("C_Button_Pause", false); break;
    case MSG_START_GUIDE: startGuide(param); break;
    case MSG_END_GUIDE:
        removeButtonGuide();
        setRunningGuide(0);
        break;
    default: break;
    }
    return true;
}

} // namespace ZQ_Game
