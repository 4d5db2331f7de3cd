/*
 * Uses the skill id as the key of a pooled body: it selects what takeObj hands out and what
 * createObj builds. The cast in getSkillObject relies on createObj making only SkillObject
 * objects.
 */
#pragma once

#include "Classes/Core/BaseClass/Obj/BaseObjPool.h"
#include "Classes/Core/Singleton.h"
#include "Classes/GameObject/SkillObject.h"

namespace ZQ_Game {

/// The bodies of the hero's casts.
class SkillObjectPool final : public Singleton<SkillObjectPool>, public BaseObjPool
{
public:
    SkillObjectPool() : BaseObjPool("SkillObjectPool", 100) {}

    SkillObject* getSkillObject(int skillId) { return static_cast<SkillObject*>(takeObj(skillId)); }

private:
    IObject* createObj(int id) override { return SkillObject::create(id); }
    bool preloadByStep(int step) override;
};

} // namespace ZQ_Game
