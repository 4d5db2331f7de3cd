#pragma once

#include "Classes/Core/LayerDelegate.h"
#include "Classes/Core/LayerTag.h"
#include "Classes/Core/Utils/MsgData.h"
#include "engine/scene/Scene.h"

#include <deque>
#include <vector>

namespace ZQ_Game {

class MemoryDisplay;
enum eContextState : int;

/// The base of the menu scene and the battle scene. Whichever of them runs drives the game's singletons
/// each frame, keeps the stack of open layers, answers the back key and handles the events and messages
/// that matter everywhere: tips, gifts, stories, replies from the host and from the server.
class BaseControl : public Scene, public LayerDelegate
{
public:
    ~BaseControl() override;

    /// The running scene if it is a control; null during the loading screens.
    static BaseControl* running();

    bool init();
    void update(float dt) override;
    /// However a layer leaves the scene, it leaves the stack too.
    void removeChild(Node* child, bool cleanup = true) override;

    /// Handles the common events. A control passes on to this what it does not know.
    void onGameEvent(eGameEventType type, int param, Ref* obj) override;
    void onGameEvent(eGameEventType type, int param) { onGameEvent(type, param, nullptr); }

    /// Adds the layer on top of the stack. If a layer with its tag is up, `replace` decides which stays.
    void pushSingletonLayer(Node* layer, bool replace = false);
    /// Has the factory build the layer with that tag, and pushes it.
    void openLayer(eLayerTag tag, int extension = NO_PARAM);
    /// 0 when the stack is empty.
    int getTopLayerTag() const;
    void popTopLayer();
    void popLayerToTag(int tag, bool inclusive);

    /// Layers on the wait list appear one after another, outside the stack.
    void pushLayerToWaitList(Node* layer);
    void loadLayerFromWaitList();

    void doShakeScreen(float time, float strengthX, float strengthY);
    void handleErrorCode(int /*code*/) {}

    bool getIsHandleMsg() const { return m_handlesMessages; }
    /// Takes effect when the scene enters the stage.
    void setIsHandleMsg(bool handles) { m_handlesMessages = handles; }

protected:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// The control's own work, first in the frame.
    virtual void driver(float dt) = 0;
    /// Handles the common messages. A control passes on to this what it does not know.
    virtual void handleMsg(MsgData* msg);

    /// Returns to the root scene, which goes on to that state. False when the control is leaving already.
    bool leaveFor(eContextState state);

private:
    Node* topLayer() const;
    void handleKeyReleased(Key key);
    void showMemInfo();

    void handleJavaMsg(const MsgData& msg);
    void handleServerReply(int action);
    void showTipLayer(const MsgData& msg);
    void offerHelpFor(int tip);
    void showLevelUp(int oldLevel);
    void startStory(int story);
    void blockTouches();

    bool m_handlesMessages = false;
    bool m_leaving = false;
    std::vector<Node*> m_layerStack; ///< bottom first
    std::deque<RefPtr<Node>> m_waitList;
    float m_waitTime = 0;
    MemoryDisplay* m_memoryDisplay = nullptr;
};

} // namespace ZQ_Game
