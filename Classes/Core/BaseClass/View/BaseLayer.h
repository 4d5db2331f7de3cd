#pragma once

#include "Classes/Core/LayerDelegate.h"
#include "Classes/Core/Utils/MsgData.h"
#include "engine/scene/Layer.h"

#include <string>
#include <typeinfo>

namespace ZQ_Game {

/// The name of a class without its namespace, such as "UI_Store".
std::string classNameOf(const std::type_info& type);

/// The base of every screen, dialog and battle layer. It ties the layer to its delegate, lets it listen
/// to game messages, dims what lies below it and closes it.
class BaseLayer : public Layer
{
public:
    virtual bool init(LayerDelegate* delegate);

    /// Has the delegate remove this layer and no other. The layer stays alive until the frame ends.
    virtual void closeSelf();

    std::string getClassName() const { return classNameOf(typeid(*this)); }

    LayerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(LayerDelegate* delegate) { m_delegate = delegate; }

    // These three take effect when the layer enters the stage.
    bool getIsHandleMsg() const { return m_handlesMessages; }
    void setIsHandleMsg(bool handles) { m_handlesMessages = handles; }
    bool getHasShadow() const { return m_hasShadow; }
    void setHasShadow(bool shadow) { m_hasShadow = shadow; }
    bool getReleaseMemOnEnter() const { return m_releasesMemory; }
    void setReleaseMemOnEnter(bool releases) { m_releasesMemory = releases; }

protected:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// True when the message meant something to the layer. The other listeners get it either way.
    virtual bool handleMsg(MsgData* /*msg*/) { return false; }

    /// Calls the delegate's onGameEvent.
    void sendEvent(eGameEventType type, int param = 0, Ref* obj = nullptr);

private:
    void handleBaseMsg(Ref* notification);
    void clearMsgHandle();

    LayerDelegate* m_delegate = nullptr;
    bool m_handlesMessages = false;
    bool m_hasShadow = false;
    bool m_releasesMemory = false;
};

} // namespace ZQ_Game
