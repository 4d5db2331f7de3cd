/*
 * Holds what the menu and battle scenes share. While such a scene runs, its update() calls the
 * derived driver() and then ticks the pools, game data, sound, resources, messages and network
 * helper. Layers opened by tag go on a stack with one layer per tag, which the Back key and the
 * closing events work from; a separate timed queue brings layers in one after another. leaveFor()
 * ends the scene by naming the root's next state and popping itself.
 */
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"

#include "Classes/Control/Context.h"
#include "Classes/Control/LayerFactory.h"
#include "Classes/Core/BaseClass/Ctl/MemoryDisplay.h"
#include "Classes/Core/Utils/CustomActions.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/ResHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Model/GameData.h"
#include "Classes/Pools/PoolMgr.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr int UPDATE_PRIORITY = 100;
constexpr float MEMORY_DISPLAY_INTERVAL = 3;
constexpr float WAIT_LIST_FIRST_DELAY = 0.1f;
constexpr float WAIT_LIST_GAP = 0.3f;
// Higher than any depth in the layer table, whose largest is 1001, so queued layers appear in
// front of everything opened there.
constexpr int WAIT_LIST_Z = 10000;
constexpr int SHAKE_ACTION_TAG = 3000;

} // namespace

BaseControl::~BaseControl()
{
    PoolMgr::getInstance()->clearAllPool();
}

BaseControl* BaseControl::running()
{
    // Null while the root scene runs, as on the loading screens, because Context is a Scene but
    // not a BaseControl.
    return dynamic_cast<BaseControl*>(Director::instance().getRunningScene());
}

bool BaseControl::init()
{
    scheduleUpdate(UPDATE_PRIORITY);
    if (Director::instance().isDisplayStats())
        schedule("showMemInfo", MEMORY_DISPLAY_INTERVAL, [this](float) { showMemInfo(); });
    return true;
}

void BaseControl::onEnter()
{
    // Read once per entry: a derived class has to switch messages on in its init(), before the
    // scene enters.
    if (m_handlesMessages) {
        NotificationCenter::instance().addObserver(this, GAME_MESSAGE_KEY, [this](Ref* object) {
            if (auto* msg = dynamic_cast<MsgData*>(object))
                handleMsg(msg);
        });
    }
    setKeyListener([this](Key key) { handleKeyReleased(key); });
}

void BaseControl::onEnterTransitionDidFinish()
{
    ResHelper::getInstance()->removeUnusedMemory(true);
}

void BaseControl::onExit()
{
    // The observer captured this scene, so it must be gone before the scene is, or a later message
    // would call into a destroyed object.
    NotificationCenter::instance().removeAllObservers(this);
    m_waitList.clear();
}

void BaseControl::update(float dt)
{
    driver(dt);
    PoolMgr::getInstance()->logic(dt);
    gameData().logic(dt);
    SoundHelper::getInstance()->logic();
    ResHelper::getInstance()->logic();
    MsgHelper::getInstance()->logic();
    Ht2pHp::getInstance()->logic(dt);
    // The timer rests at 0 or below while nothing is due, so an empty queue costs only this test.
    if (m_waitTime > 0) {
        m_waitTime -= dt;
        if (m_waitTime <= 0)
            loadLayerFromWaitList();
    }
}

void BaseControl::onGameEvent(eGameEventType type, int param, Ref* obj)
{
    switch (type) {
    case EVENT_CLOSE_TOP:
        // Without a Node the top layer is closed. With one, only a direct child is removed, so a
        // layer that is already gone is not removed a second time.
        if (auto* layer = dynamic_cast<Node*>(obj); !layer)
            popTopLayer();
        else if (layer->getParent() == this)
            removeChild(layer);
        break;
    case EVENT_CLOSE_STORY: removeChildByTag(TAG_NEW_PLAYER); break;
    case EVENT_BUY_RESOURCE:
        // Goes through the virtual onGameEvent(), so a derived control sees the gift request
        // before it comes back here.
        if (param == CONSUME_GOLD)
            onGameEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_GOLD);
        else if (param == CONSUME_VITALITY)
            onGameEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_VITALITY);
        break;
    case EVENT_OPEN_RECHARGE: Ht2pHp::getInstance()->doGetChargeList(); break;
    case EVENT_OPEN_GIFT: openLayer(TAG_UI_GIFT, param); break;
    default: break;
    }
}

bool BaseControl::leaveFor(eContextState state)
{
    // Asked twice within a frame, the engine would pop the root scene too.
    if (std::exchange(m_leaving, true))
        return false;
    // Only a request: the root scene acts on it in its next update, which comes once the pop has
    // made it the running scene again.
    Context::getInstance()->setNextCtxState(state);
    Director::instance().popScene();
    return true;
}

void BaseControl::handleKeyReleased(Key key)
{
    if (key != Key::Back)
        return;
    JniMsg::SendMsg(JNI_MSG_BACK_KEY);
    // The reference keeps the layer alive until handleKeyBack() returns, even if the layer closes
    // itself there.
    if (const RefPtr<BaseWidgetLayer> top = dynamic_cast<BaseWidgetLayer*>(topLayer()))
        top->handleKeyBack();
}

void BaseControl::pushSingletonLayer(Node* layer, bool replace)
{
    if (!layer)
        return;
    // Searches all children, not just the stack. Unless replace is set, the layer already there
    // stays and the new one is dropped.
    if (Node* existing = getChildByTag(layer->getTag())) {
        if (!replace)
            return;
        removeChild(existing);
    }
    m_layerStack.push_back(layer);
    addChild(layer);
}

void BaseControl::removeChild(Node* child, bool cleanup)
{
    // Taken off the stack first, because the removal below may destroy the child. For a child that
    // is not on the stack this does nothing.
    std::erase(m_layerStack, child);
    Scene::removeChild(child, cleanup);
}

void BaseControl::openLayer(eLayerTag tag, int extension)
{
    pushSingletonLayer(LayerFactory::create(tag, this, extension));
}

Node* BaseControl::topLayer() const
{
    return m_layerStack.empty() ? nullptr : m_layerStack.back();
}

int BaseControl::getTopLayerTag() const
{
    const Node* top = topLayer();
    return top ? top->getTag() : 0;
}

void BaseControl::popTopLayer()
{
    if (Node* top = topLayer())
        removeChild(top);
}

void BaseControl::popLayerToTag(int tag, bool inclusive)
{
    // With field, HUD and pause on the stack, popping to the HUD's tag leaves field and HUD, or
    // just the field when inclusive. A tag that is not there empties the whole stack, and the
    // check below then prevents a further pop.
    while (topLayer() && getTopLayerTag() != tag)
        popTopLayer();
    if (log::check(topLayer() != nullptr) && inclusive)
        popTopLayer();
}

void BaseControl::pushLayerToWaitList(Node* layer)
{
    if (!layer)
        return;
    const int tag = layer->getTag();
    removeChildByTag(tag);
    // Tested before the old entry is erased, so queueing the only waiting layer again does not
    // restart its delay.
    if (m_waitList.empty())
        m_waitTime = WAIT_LIST_FIRST_DELAY;
    // The layer may itself be the entry erased next; this reference keeps it alive until it is
    // back in the list.
    const RefPtr<Node> kept = layer;
    std::erase_if(m_waitList, [tag](const Node* waiting) { return waiting->getTag() == tag; });
    m_waitList.push_back(kept);
}

void BaseControl::loadLayerFromWaitList()
{
    if (m_waitList.empty())
        return;
    const RefPtr<Node> layer = m_waitList.front();
    m_waitList.pop_front();
    // Three layers queued together appear after about 0.1, 0.4 and 0.7 seconds. The call after the
    // last one finds the list empty and leaves the timer stopped.
    m_waitTime = WAIT_LIST_GAP;
    // Not put on the layer stack, so popTopLayer() and the Back key pass it by.
    addChild(layer, WAIT_LIST_Z);
}

void BaseControl::doShakeScreen(float time, float strengthX, float strengthY)
{
    // A shake in progress is left to finish and a new request is ignored, so shakes do not add up.
    if (time > 0 && !getActionByTag(SHAKE_ACTION_TAG))
        runAction(Shake::createWithStrength(time, strengthX, strengthY), SHAKE_ACTION_TAG);
}

void BaseControl::showMemInfo()
{
    if (!m_memoryDisplay) {
        m_memoryDisplay = make<MemoryDisplay>();
        addChild(m_memoryDisplay);
    }
    m_memoryDisplay->refresh();
}

} // namespace ZQ_Game
