#pragma once

#include "Classes/Core/AnimTypeId.h"
#include "Classes/Core/BaseClass/Obj/IObject.h"

namespace engine {
class Skeleton;
enum class RigEvent;
} // namespace engine

namespace ZQ_Game {

/// Follows the animations of an ISpineObject.
class SpineObjectDelegate
{
public:
    virtual void onAnimationStateEvent(RigEvent event, int loopCount) = 0;

protected:
    ~SpineObjectDelegate() = default;
};

/// A battle object that is drawn by a skeleton. Its content size, by which it hits and is hit, is the
/// skeleton's box times its scale. In a battle it is not drawn while it is out of view.
class ISpineObject : public IObject
{
public:
    /// Succeeds without a skeleton too: the object then shows and plays nothing.
    bool init(eAnimTypeID type, int animId, int action);
    void resetObjInfo() override;
    void onMove(float dt) override;

    /// `action` is an eObjAction; skeletons have the one track 0. Nothing replaces a dying unit's death.
    void playAction(int action, int track, bool loop);
    void playLooping(eObjAction action) { playAction(action, 0, true); }
    void playOnce(eObjAction action) { playAction(action, 0, false); }
    int getActionId() const { return m_actionId; }
    void setActionId(int action) { m_actionId = action; }
    /// From the start of an action that plays once until the next completion.
    bool getIsPlaying() const { return m_playing; }
    void setIsPlaying(bool playing) { m_playing = playing; }
    void showAtkedAction();

    /// Scales the content size too.
    void setScale(float scale);
    void setSpineFlipX(bool flipped);
    Size getBodySize() const override { return m_bodySize; }
    Affine getLocalTransform() const override;
    void visit(DrawList& list, const DrawState& parent) override;

    /// Null when its files are missing.
    Skeleton* getSkeleton() const { return m_skeleton; }
    SpineObjectDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(SpineObjectDelegate* delegate) { m_delegate = delegate; }
    eAnimTypeID getAnimType() const { return m_animType; }
    void setAnimType(eAnimTypeID type) { m_animType = type; }
    int getAnimId() const { return m_animId; }
    void setAnimId(int id) { m_animId = id; }

    /// Carries one node on a bone, in place of any earlier one.
    void addObjectForBones(std::string bone, Node* node);
    Node* getObjectForBones() const { return m_carried; }
    void removeObjectForBones();

protected:
    void fetchContent() const override;
    /// The point of the screen by which the object counts as in view or not.
    virtual Vec2 getViewPosition() const;
    /// Fades out for two seconds, turns idle and then calls `then`, if given.
    void fadeAway(std::function<void()> then = nullptr);

private:
    void onRigEvent(RigEvent event, int loops);

    Skeleton* m_skeleton = nullptr;
    SpineObjectDelegate* m_delegate = nullptr;
    Size m_bodySize;
    eAnimTypeID m_animType = ANIM_TYPE_NONE;
    int m_animId = 0;
    int m_actionId = 0;
    bool m_playing = false;
    RefPtr<Node> m_carried;
    std::string m_carryingBone;
};

} // namespace ZQ_Game
