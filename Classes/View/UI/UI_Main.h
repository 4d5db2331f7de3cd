#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/Model/GuideIds.h"

namespace ZQ_Game {

/// The hub of the menus, which lies under every other screen: the player's header, the buttons that open the
/// features, their red dots, the notice of a new feature, and the guide's steps that point at those buttons.
class UI_Main final : public Screen<UI_Main>
{
public:
    void handleKeyBack() override;

    /// False while the notice of a new feature is still appearing.
    bool getcanCloseAnim() const { return m_canCloseAnim; }
    void setcanCloseAnim(bool canClose) { m_canCloseAnim = canClose; }

private:
    struct Feature;

    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;

    void bindPlainButtons();
    void animate();
    void setHeroInfo();
    void setHitLable();
    void showHint(std::string_view button, bool shown);
    void offerSignIn();

    // Features and the guide
    void bindFeatures();
    void setOpenState();
    void openFeature(const Feature& feature);
    void grantLessonChips() const;
    void triggerStoriesAtBuild() const;
    void triggerStoriesWhenReady() const;
    void startOwnGuide(int guideId);
    void endGuide();
    void showNotice(int layerTag);
    void closeNotice();

    bool m_canCloseAnim = true;
    /// The step whose feature the notice announces.
    eGameGuideID m_announced = GUIDE_ID_21;
};

} // namespace ZQ_Game
