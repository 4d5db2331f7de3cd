/*
 * Gives layers their link to a delegate, an optional subscription to game messages and an optional
 * backdrop. The setters only store flags, which onEnter and onEnterTransitionDidFinish act on.
 * Closing goes through the delegate: closeSelf ends the subscription, then sends EVENT_CLOSE_TOP
 * with the layer itself as the object.
 */
#include "Classes/Core/BaseClass/View/BaseLayer.h"

#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/ResHelper.h"
#include "engine/base/NotificationCenter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ZQ_Game {
namespace {

/// The kit's backdrop: night purple at 72%, the same under every dialog.
constexpr Color SHADOW_COLOR{0x1c, 0x10, 0x30, 184};
constexpr float SHADOW_SCALE = 2;
// Lower than the -1 of the shared background, so the backdrop lies behind that too.
constexpr int SHADOW_Z = -100;

} // namespace

std::string classNameOf(const std::type_info& type)
{
    // __cxa_demangle allocates with malloc, hence std::free; it returns null on failure, and the
    // raw name is used then.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    const auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

bool BaseLayer::init(LayerDelegate* delegate)
{
    m_delegate = delegate;
    return delegate != nullptr;
}

void BaseLayer::onEnter()
{
    if (m_handlesMessages)
        NotificationCenter::instance().addObserver(this, GAME_MESSAGE_KEY,
                                                   [this](Ref* object) { handleBaseMsg(object); });
    if (m_hasShadow) {
        ColorLayer* shadow = ColorLayer::create(SHADOW_COLOR);
        shadow->setScale(SHADOW_SCALE);
        addChild(shadow, SHADOW_Z);
    }
}

void BaseLayer::onEnterTransitionDidFinish()
{
    if (m_releasesMemory)
        ResHelper::getInstance()->removeUnusedMemory(false);
}

void BaseLayer::onExit()
{
    clearMsgHandle();
}

void BaseLayer::closeSelf()
{
    // Without a parent the layer is already off the stage, so closing it again sends nothing.
    if (!m_delegate || !getParent())
        return;
    clearMsgHandle();
    // The caller usually has more to do, such as sending the event that follows the close.
    keepUntilFrameEnds();
    sendEvent(EVENT_CLOSE_TOP, 0, this);
}

void BaseLayer::sendEvent(eGameEventType type, int param, Ref* obj)
{
    if (m_delegate)
        m_delegate->onGameEvent(type, param, obj);
}

void BaseLayer::handleBaseMsg(Ref* notification)
{
    if (auto* msg = dynamic_cast<MsgData*>(notification))
        handleMsg(msg);
}

void BaseLayer::clearMsgHandle()
{
    // The flag goes too, so a layer that enters again stays deaf until setIsHandleMsg(true) is
    // called.
    m_handlesMessages = false;
    NotificationCenter::instance().removeAllObservers(this);
}

} // namespace ZQ_Game
