#pragma once

#include "Classes/Skill/ISkill.h"

#include <string_view>

namespace ZQ_Game {

/// Burning or poison: it takes hit points every frame, without a number or a flinch.
class PersisitDamage final : public ISkill
{
public:
    PersisitDamage(int frames, float damagePerFrame)
        : ISkill(SKILL_TYPE_DAMAGE, frames), m_damagePerFrame(damagePerFrame)
    {}

    void exeSkillForObj(IObject* object) override;
    void onExit(IObject* /*object*/) override {}

private:
    float m_damagePerFrame;
};

/// Ends a slow-down. Whoever adds it lowers the speed.
class PersisitReduceSpeed final : public ISkill
{
public:
    explicit PersisitReduceSpeed(int frames) : ISkill(SKILL_TYPE_SLOW, frames) {}

    void exeSkillForObj(IObject* /*object*/) override {}
    void onExit(IObject* object) override;
};

/// Turns a monster to stone, in which it neither moves nor attacks.
class PersisitChangeBody final : public ISkill
{
public:
    static constexpr std::string_view PICTURE = "Game_Img_Stone.png";

    explicit PersisitChangeBody(int frames) : ISkill(SKILL_TYPE_CHANGE_BODY, frames) {}

    void exeSkillForObj(IObject* object) override;
    void onExit(IObject* object) override;
};

} // namespace ZQ_Game
