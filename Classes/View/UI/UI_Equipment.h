#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/Model/Data/DataRequests.h"
#include "Classes/View/Common/HeroList.h"

#include <vector>

namespace ZQ_Game {

/// The smithy: the owned heroes, the four pieces of the chosen one and a panel for the chosen piece. Within
/// its tier a piece is intensified for gold; the step into the next tier takes materials too, or a purchase.
///
/// The extension parameter is a hero to list first, and to whom closing the screen returns.
class UI_Equipment final : public Screen<UI_Equipment>
{
public:
    /// -1 for a hero who is not listed.
    int getNowShowIndexForList(int heroId) const;

protected:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;

private:
    void showAllHeroList();
    void showEquipInfoOfHero(int index, int slot = 1);
    void showCurHeroEquip();
    Widget* slotWidget(int slot) const;
    void reloadHeroes();

    void showCurHeroEquipInfo(int slot);
    void showIntensify(const XmlInfo_EquipInfo& tier, int levelInTier);
    void showAdvance(const XmlInfo_EquipInfo& tier, int levelInTier);
    /// False when the player has too few.
    bool showMaterial(Widget* box, int itemId, int needed);
    void showAdvanceButtons(bool possible);

    void touchIntensify();
    void touchAdvance();
    void doLvUp();

    HeroList m_list{*this};
    /// In the order of the list.
    std::vector<RefPtr<HeroDataInfo>> m_heroes;
    RefPtr<HeroDataInfo> m_hero;
    /// From 1; 0 while none is chosen.
    int m_slot = 0;
    bool m_canAdvance = true;
    int m_advanceCharge = 0;
};

} // namespace ZQ_Game
