#pragma once

#include "Classes/Core/Prelude.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

class XmlInfo_SkillInfo;

namespace ZQ_Game {

/// The skills that the selected hero can cast.
std::vector<const XmlInfo_SkillInfo*> getCastableSkills();

/// Loads every animation and picture that the battle's objects may first need in mid-fight, and keeps them
/// loaded for as long as it lives, so that a running frame reads no file.
class BattleAssets
{
public:
    BattleAssets();
    BattleAssets(const BattleAssets&) = delete;
    BattleAssets& operator=(const BattleAssets&) = delete;
    ~BattleAssets();

private:
    std::vector<RefPtr<SpriteFrame>> m_pictures;
};

} // namespace ZQ_Game
