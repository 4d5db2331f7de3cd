#pragma once

#include "Classes/Core/BaseClass/Obj/HpBehavior.h"
#include "Classes/Core/BaseClass/Obj/ISpineObject.h"

#include <array>
#include <optional>

class XmlInfo_SkillInfo;

enum eHeroState : int {
    HERO_STATE_STAND = 0,
    HERO_STATE_WALK_RIGHT = 1,
    HERO_STATE_WALK_LEFT = 2,
    HERO_STATE_CAST = 3,
    HERO_STATE_HIT = 4,
    HERO_STATE_DEAD = 5,
};

namespace ZQ_Game {

/// The player's champion. Its energy pays for soldiers and its mana for its first and third skills; the
/// second is a halo that strengthens the soldiers near it. Outside a battle it is only a figure.
class Hero final : public ISpineObject, public HpBehavior, public SpineObjectDelegate
{
public:
    static constexpr int SELECTED = 0;
    static constexpr int FIRST_SKILL = 1;
    static constexpr int THIRD_SKILL = 3;

    /// A skill that can be cast, at the hero's level of it. All zero while it is not learnt.
    struct SkillSlot
    {
        int id = 0;
        int level = 0;
        int mana = 0;
        int releaseDelay = 0;
        Vec2 offset;
        int positionType = 0;
        int range = 0;
    };

    Hero() : HpBehavior(static_cast<IObject&>(*this)) {}

    /// Null in a battle when the player does not own that hero.
    static Hero* create(int heroId = SELECTED) { return makeInitialised<Hero>(heroId); }
    bool init(int heroId);
    void resetObjInfo() override {}

    /// A frame of the running battle.
    void logic(float dt);
    void recover();
    void walk();
    void checkSkillCD();

    eHeroState getCurHeroState() const { return m_state; }
    /// Ignored while the hero is dead.
    void setCurHeroState(eHeroState state);
    /// `which` is FIRST_SKILL or THIRD_SKILL. The caller takes the mana.
    void useSkill(int which);
    const SkillSlot& getSkillSlot(int which) const { return m_slots[which == THIRD_SKILL ? 1 : 0]; }
    void addObjHp(float delta) override;
    void onDied() override;
    void revive();

    /// These two take the halo along.
    void setPosition(float x, float y);
    void setPosition(Vec2 position) { setPosition(position.x, position.y); }
    /// Starts scrolling the field towards a hero that is at that point off the screen.
    float getFocusSpeed(Vec2 scenePosition);

    int getMaxEnergy() const { return m_energy.max; }
    float getCurEnergy() const { return m_energy.current; }
    float getEnergyRecoverSpeed() const { return m_energy.recovery; }
    void addEnergy(float delta) { m_energy.add(delta); }
    int getMaxMana() const { return m_mana.max; }
    float getCurMana() const { return m_mana.current; }
    float getManaRecoverSpeed() const { return m_mana.recovery; }
    void addMana(float delta) { m_mana.add(delta); }

    void parseHaloSkill(const XmlInfo_SkillInfo* row, int level);
    bool isInsideOfHalo(Vec2 point) const { return std::abs(getPositionX() - point.x) < m_haloSize; }
    /// Half its width.
    float getHaloSize() const { return m_haloSize; }
    void resetHaloSize(float /*size*/) {}
    // What the halo gives, as fractions.
    float getHaloAtkAdd() const { return m_haloAtkAdd; }
    float getHaloDamageSub() const { return m_haloDamageSub; }
    float getHaloAtkSpeedAdd() const { return m_haloAtkSpeedAdd; }

    /// On a menu screen: casts once, whatever the state asked for, with the first skill's sound.
    void showUIAnimation(eHeroState state, float scale);
    float getAnimationScale() const { return m_animationScale; }

    void onAnimationStateEvent(RigEvent event, int loopCount) override;

private:
    struct Reserve
    {
        int max = 0;
        float current = 0;
        float recovery = 0;

        static Reserve halfFull(int max, float recovery)
        {
            return {max, std::floor(static_cast<float>(max) / 2), recovery};
        }
        void add(float delta) { current = std::max(0.f, std::min(current + delta, static_cast<float>(max))); }
    };

    struct PendingCast
    {
        float delay;
        int which;
    };

    void initObjType() override { setObjType(OBJ_TYPE_HERO); }
    bool initForBattle(int heroId);
    void faceRight();
    void followFocus(float speed);
    void launch(const SkillSlot& slot);

    eHeroState m_state = HERO_STATE_STAND;
    Reserve m_energy;
    Reserve m_mana;
    std::array<SkillSlot, 2> m_slots;
    std::vector<PendingCast> m_casts;
    float m_haloSize = 0;
    float m_haloAtkAdd = 0;
    float m_haloDamageSub = 0;
    float m_haloAtkSpeedAdd = 0;
    int m_freeRegion = 0;
    int m_invulnerableFrames = 0;
    std::optional<float> m_focusSpeed;
    bool m_uiMode = false;
    float m_animationScale = 1;
};

} // namespace ZQ_Game
