#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/Model/Data/DataRequests.h"
#include "Classes/View/Common/HeroList.h"

#include <vector>

enum eHeroInfoShowType : int {
    HERO_INFO_NONE = -1,
    HERO_INFO_UPGRADE = 0,
    HERO_INFO_SKILL = 1,
    HERO_INFO_LOCKED = 2,
};

namespace ZQ_Game {

class Hero;

/// The hero screen: every hero in a list, the owned ones first, and beside it the chosen one with a panel for
/// its level and stars, its skills or its unlocking. A dialog over it turns potions into experience.
///
/// The extension parameter is a hero to select once the list is complete.
class UI_HeroInfo final : public Screen<UI_HeroInfo>
{
public:
    ~UI_HeroInfo() override;

    /// A frame of the experience bar's run.
    void update(float dt) override;
    void changeHeroToBattle(int heroId);

    /// 0 while none is shown.
    int getshowHeroId() const { return m_showHeroId; }
    void setshowHeroId(int id) { m_showHeroId = id; }
    eHeroInfoShowType getshowSelectType() const { return m_showSelectType; }
    void setshowSelectType(eHeroInfoShowType type) { m_showSelectType = type; }
    int getShowHeroIndex() const { return m_showHeroIndex; }
    void setShowHeroIndex(int index) { m_showHeroIndex = index; }
    /// The entry that the list timer built last; 0 while it is not running.
    int getCreateIndex() const { return m_createIndex; }
    void setCreateIndex(int index) { m_createIndex = index; }
    /// -1 when the shown hero is not in the list.
    int getNowShowIndexForList() const { return indexOf(m_showHeroId); }

    /// The chosen potion, from 1; 0 for none.
    int getSelectUseIndex() const { return m_selectUseIndex; }
    void setSelectUseIndex(int index) { m_selectUseIndex = index; }
    int getUseCount() const { return m_useCount; }
    void setUseCount(int count) { m_useCount = count; }
    int getUseTotal() const { return m_useTotal; }
    void setUseTotal(int total) { m_useTotal = total; }
    /// Whether the button that is held counts up.
    bool getTouchAdd() const { return m_touchAdd; }
    void setTouchAdd(bool add) { m_touchAdd = add; }

    // The running experience bar: its step a frame, and the level and experience that it has reached.
    float getActionAddExp() const { return m_actionAddExp; }
    void setActionAddExp(float exp) { m_actionAddExp = exp; }
    int getActionLv() const { return m_actionLv; }
    void setActionLv(int level) { m_actionLv = level; }
    float getActionExp() const { return m_actionExp; }
    void setActionExp(float exp) { m_actionExp = exp; }

protected:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;
    Widget* findGuideTarget(const XmlInfo_Guidance& row) override;

private:
    // The list
    void showAllHeroList(bool first);
    void createHeroList(int index);
    void showSurplusList();
    void rebuildList();
    int indexOf(int heroId) const;
    void touchEntry(int heroId);
    void changeShowHeroInfo(int heroId, int index);
    void getShowHeroInfo();
    void reloadShownEntry();

    // Messages and the guide
    void onItemChanged(int itemId);
    void onStartGuide(int guideId);
    void onEndGuide();
    void touchLevelUp();
    void touchSkillTab();
    void touchEquipment();

    // The hero shown
    void showHeroDataInfo();
    void showFigure();
    void playCastPose();
    void showStarsAndEquipment();
    void setShowHeroInfoType(eHeroInfoShowType type);
    void setShowLevelStarInfo();
    void setShowHeroLvInfoForUpgrade();
    void showLevelGains();
    void setShowHeroStarInfoForUpgrade();
    void touchToAdvanced();
    void setShowSkillInfo(int skill, bool refresh);
    void showSkillValue(Widget* box, int skill, int skillId);
    void touchToSkillLvUp(int skill);
    void showUnlockPanel();
    void touchUnlock();
    /// That of the nearest lower level, if the table lacks the shown hero's own.
    int experienceNeeded() const;

    // The potion dialog
    void bindUsePropPanel();
    void showUsePropToLvUp();
    int setShowUsePropNumbers();
    void setShowUsePropType(int index);
    void recountUseProps();
    void chooseUseProp(int index);
    int getDefultUseNum() const;
    void setShowUsePropInfo(int count);
    void showExpBars(int exp, int needed, int previewPercent);
    void updateAutoUse();
    void useProps();
    void playLevelUpEffect();
    void endExpAction();

    HeroList m_list{*this};
    std::vector<int> m_heroIds;
    int m_ownedCount = 0;
    int m_createIndex = 0;

    int m_showHeroId = 0;
    int m_showHeroIndex = 0;
    eHeroInfoShowType m_showSelectType = HERO_INFO_NONE;
    /// Null when the hero shown is not owned.
    RefPtr<HeroDataInfo> m_hero;
    Hero* m_figure = nullptr;

    bool m_hasExpItem = false;
    int m_selectUseIndex = 0;
    int m_useCount = 0;
    int m_useTotal = 0;
    int m_useGain = 0;
    bool m_touchAdd = false;
    float m_actionAddExp = 0;
    int m_actionLv = 0;
    float m_actionExp = 0;
    AnimSprite* m_levelUpEffect = nullptr;
};

} // namespace ZQ_Game
