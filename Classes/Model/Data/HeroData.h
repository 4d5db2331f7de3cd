#pragma once

#include "Classes/Model/Data/IData.h"

namespace ZQ_Game {

/// The heroes that the player owns, and the rules by which they, their skills and their equipment grow.
class HeroData final : public IData
{
public:
    HeroData();

    static void getSkillLvUpGold(int, int, int*, int* out) { *out = -1; }

private:
    bool handleDataRequest(eDataReqId id, Ref* in, Ref** out) override;
    SqlValues defaultRow() const override;

    /// Null when the hero is not owned.
    HeroDataInfo* find(int heroId);
    void listIds(Ref** out);
    void add(const HeroDataInfo& hero);
    void addExp(const std::string& heroAndExp);
    void levelUp(int heroId);
    void writeLevel(const HeroDataInfo& hero);
    std::optional<int> skillPrice(const SkillLvUpReq& request);
    void levelUpSkill(const SkillLvUpReq& request);
    void starUp(int heroId);
    void levelUpEquipment(const EquipLvUpReq& request);
};

} // namespace ZQ_Game
