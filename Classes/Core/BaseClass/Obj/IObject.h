#pragma once

#include "Classes/Core/AnimTypeId.h"
#include "Classes/Core/BaseClass/Obj/ObjectIds.h"
#include "Classes/Core/Prelude.h"
#include "Classes/Skill/ISkill.h"
#include "Classes/Skill/SmallSkill.h"
#include "engine/scene/Node.h"

class XmlInfo_SmSkill;

namespace engine {
class Armature;
}

namespace ZQ_Game {

class AnimSprite;
class DamageNumbers;

/// Anything on the battlefield: it has a kind and a table id, moves by its speed each frame, carries timed
/// skills and shows the hits it takes.
///
/// Pools use an object for many lives. Whatever one life can change is kept in a `Life` struct, here and in
/// each derived class, which resetObjInfo() replaces as a whole; of the children, only the fixtures stay.
class IObject : public Node
{
public:
    bool init(int id);

    /// Makes the object as good as new. An override calls this first.
    virtual void resetObjInfo();
    /// Speeds are points a frame, whatever the frame's length.
    virtual void onMove(float dt);
    /// Runs the skills for a frame.
    virtual void onUpdate(float dt);
    virtual void handleMsg(Ref* /*message*/) {}

    /// True when this object has absorbed the other.
    virtual bool mergedWithObj(IObject* /*other*/) { return false; }
    virtual void setNewAtkSpeed(int /*frames*/) {}
    virtual void setNewAtk(float /*attack*/) {}
    /// A hit, or with a positive change a heal.
    virtual void addObjHp(float /*delta*/) {}

    eGameObjectType getObjType() const { return m_objType; }
    void setObjType(eGameObjectType type) { m_objType = type; }
    int getObjId() const { return m_objId; }
    void setObjId(int id) { m_objId = id; }
    eObjState getObjState() const { return m_objState; }
    void setObjState(eObjState state) { m_objState = state; }
    bool isActive() const { return m_objState == OBJ_STATE_ACTIVE; }
    /// Active and not dying: it can hit and be hit.
    bool isAlive() const { return isActive() && !m_life.dying; }
    bool getIsDying() const { return m_life.dying; }
    void setIsDying(bool dying) { m_life.dying = dying; }
    /// Set before it enters the field, it gets the game's messages until it leaves.
    bool getIsHandleMsg() const { return m_life.handlesMessages; }
    void setIsHandleMsg(bool handles) { m_life.handlesMessages = handles; }
    int getMergeTimes() const { return m_life.merges; }

    // Place and movement

    float getLeftEdge() const { return getPositionX() - getContentSize().width / 2; }
    float getRightEdge() const { return getPositionX() + getContentSize().width / 2; }
    int getMinX() const { return static_cast<int>(getLeftEdge()); }
    int getMaxX() const { return static_cast<int>(getRightEdge()); }
    /// The size of the body in the object's own space, by which its children are placed.
    virtual Size getBodySize() const { return getContentSize(); }
    float getHalfDiagonalLen() const { return m_life.halfDiagonal; }
    void setHalfDiagonalLen(float length) { m_life.halfDiagonal = length; }
    Rect getCollisionRect() const { return m_life.collisionRect; }
    void setCollisionRect(Rect rect) { m_life.collisionRect = rect; }

    bool getIsCanMove() const { return m_life.canMove; }
    void setIsCanMove(bool can) { m_life.canMove = can; }
    /// With the game's rhythm applied.
    Vec2 getMoveSpeed() const;
    void setMoveSpeed(Vec2 speed) { m_life.speed = speed; }
    Vec2 getOriginMoveSpeed() const { return m_life.originSpeed; }
    void setOriginMoveSpeed(Vec2 speed) { m_life.originSpeed = speed; }
    /// Multiplies the present speed, before the rhythm.
    void scaleMoveSpeed(float factor) { m_life.speed *= factor; }
    /// Slides to the right for half a second, in place of any earlier knock-back.
    void knockBack(int distance);

    // Status skills

    /// It ends and replaces one of the same type.
    void addSkill(ISkill* skill);
    bool getCanChangeBody() const { return m_life.canChangeBody; }
    void setCanChangeBody(bool can) { m_life.canChangeBody = can; }
    bool getIsStone() const { return m_life.stone; }
    void setIsStone(bool stone) { m_life.stone = stone; }

    // Small skills

    /// Starts the object's own small skill, if this is its trigger and its condition holds.
    void triggerSkill(eSmallSkillType trigger);
    /// It ends and replaces one with the same id.
    void addSmallSkill(SmallSkill* skill);
    void removeSmallSkillById(eSmSkillID id);
    bool getIsHaveSkillById(eSmSkillID id) const { return findSmallSkill(id) != nullptr; }
    /// These two give whether the skill was there to run.
    bool exeSmallSkillForAtk(eSmSkillID id);
    bool exeSmallSkillForDamage(bool hits, eSmSkillID id, float damage);
    const XmlInfo_SmSkill* getCurSkillInfo() const { return m_life.smallSkillRow; }
    void setCurSkillInfo(const XmlInfo_SmSkill* row) { m_life.smallSkillRow = row; }
    /// The attacks counted towards the small skill; -1 once it has fired.
    int getAtkNums() const { return m_life.attacks; }
    void setAtkNums(int attacks) { m_life.attacks = attacks; }
    /// Whether a once-only small skill has fired.
    bool getSkillUse() const { return m_life.smallSkillUsed; }
    void setSkillUse(bool used) { m_life.smallSkillUsed = used; }

    // Showing hits

    /// Floats the number of a change in hit points above the object.
    void setCurHp(float delta, bool ownSide);
    /// Null before the first.
    const DamageNumbers* getDamageNumbers() const { return m_life.numbers; }
    /// Set around a hit, it gives the number the critical badge.
    bool getCurIsHaveCrit() const { return m_life.critical; }
    void setCurIsHaveCrit(bool critical) { m_life.critical = critical; }
    void addHitAnim();
    /// It does not play yet.
    AnimSprite* addAnimAtCentre(eAnimTypeID type, int animId, int tag = NO_TAG);
    /// `scale` is its width as a part of the object's.
    void addShadow(float scale);

    /// Adds a child that stays from one life to the next.
    void addFixture(Node* child, int z = 0);

    /// How far from where it stands it is drawn, so that a crowd that the lane packs into a narrow band is
    /// seen spread over a deeper one. Nothing but the drawing follows it.
    Vec2 getDepthOffset() const { return m_depthOffset; }
    void setDepthOffset(Vec2 offset) { m_depthOffset = offset; }
    void visit(DrawList& list, const DrawState& parent) override;

    // These ask for the memory that a pool's walk over its objects reads of one, ahead of the walk. They
    // read nothing and change nothing.

    /// Its place, size and colour.
    static void fetchPlace(const IObject* object);
    /// Its state and the head of its life, with the skills.
    static void fetchState(const IObject* object);
    static void fetchPlaceAndState(const IObject* object)
    {
        fetchPlace(object);
        fetchState(object);
    }
    /// What a move reads: the place, and all of the object past the node. `objectBytes` is the size of the
    /// object.
    static void fetchForMove(const IObject* object, std::size_t objectBytes);

protected:
    virtual void initObjType() = 0;
    void onEnter() override;
    void onExit() override;

    /// Sets the present speed and the one that it returns to, along the field.
    void setWalkingSpeed(int speed) { m_life.speed = m_life.originSpeed = {speed, 0}; }
    /// The other's part in a merge.
    void absorb(IObject& other);
    /// Tints the node red for a moment. It may be null.
    static void flashRed(Node* drawn);
    static void playHitSound();
    /// The part of a frame's work that is done in each frame: 1 at the normal rhythm.
    static float tempo();
    /// Takes a frame off a countdown that is running. True, and -1 from then on, when that ends it.
    static bool countDown(float& frames);
    /// Forgets every status skill and small skill and removes their marks, without running their ends.
    void dropSkills();

private:
    struct Life
    {
        bool dying = false;
        bool canMove = false;
        bool stone = false;
        bool canChangeBody = true;
        bool critical = false;
        bool smallSkillUsed = false;
        bool handlesMessages = false;
        Vec2 speed;
        Vec2 originSpeed;
        std::vector<RefPtr<ISkill>> skills;
        std::vector<RefPtr<SmallSkill>> smallSkills;
        const XmlInfo_SmSkill* smallSkillRow = nullptr;
        int attacks = 0;
        int merges = 0;
        /// The flash of a hit, made at the first; null when its file is missing.
        Armature* hitAnim = nullptr;
        bool hitAnimMade = false;
        DamageNumbers* numbers = nullptr;
        float halfDiagonal = 0;
        Rect collisionRect;
    };

    SmallSkill* findSmallSkill(eSmSkillID id) const;
    /// Counts the occasion, and says whether it sets the small skill off.
    bool takeTrigger(eSmallSkillType trigger, int parameter);
    void runSkills();
    void runSmallSkills();

    eGameObjectType m_objType = OBJ_TYPE_NONE;
    int m_objId = 0;
    eObjState m_objState = OBJ_STATE_IDLE;
    Vec2 m_depthOffset;
    Life m_life;
    std::vector<const Node*> m_fixtures;
};

} // namespace ZQ_Game
