#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/Model/GuideIds.h"

#include <initializer_list>
#include <vector>

class XmlInfo_BattleInfo;

namespace engine {
class Skeleton;
}

namespace ZQ_Game {

/// The map of one chapter: fifteen stages along a road, the boss at its end, and an avatar that walks on to
/// the next star stage. Its argument is the stage to point out; 0 stands for the next one to be fought.
class UI_Battle final : public Screen<UI_Battle>
{
public:
    /// Chapters count from 0.
    int getSelectChapterId() const { return m_chapter; }
    void setSelectChapterId(int chapter) { m_chapter = chapter; }
    int getIntoBattleId() const { return m_markedStage; }
    void setIntoBattleId(int stageId) { m_markedStage = stageId; }
    /// Whether that stage is on the map shown, and has its marker.
    bool getIsAddAnim() const { return m_hasMarker; }
    void setIsAddAnim(bool added) { m_hasMarker = added; }

private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;
    Widget* findGuideTarget(const XmlInfo_Guidance& row) override;
    void endGuide();
    void goBack();
    /// While one of `lessons` is still to be done, the tap also ends the guide's step.
    void openStage(int stageId, std::initializer_list<GameGuideMask> lessons);

    void showChapter(int chapter);
    void setChapterTitle();
    void setChangeChapterButton();
    void RefreshBattlesUi();
    void addStageButton(Widget* map, int stageId);
    void showBoss(Widget* map);
    void showStarStage(Widget* button, const XmlInfo_BattleInfo& stage, bool open);
    void markIfChosen(Widget* button, int stageId, Vec2 place);

    // The avatar. Buttons count from 0, and an index beyond either end stands for that end.
    void addAvatar();
    void setAnimMove();
    void setAnimFace(Node* avatar, int index) const;
    Action* walkOnFrom(int index);
    Vec2 standingPlace(int index) const;

    int m_chapter = -1;
    int m_markedStage = 0;
    bool m_hasMarker = false;
    Skeleton* m_avatar = nullptr;
    std::vector<Widget*> m_stageButtons;
};

} // namespace ZQ_Game
