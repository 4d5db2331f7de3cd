#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/Core/BaseClass/View/ILoading.h"
#include "Classes/Core/Utils/AnimSprite.h"

namespace ZQ_Game {

/// The start-up screen. It plays the logo and goes on to the menus when both the logo and the loading
/// are done.
class StartLoading final : public Screen<StartLoading, ILoading>, public AnimSpriteDelegate
{
public:
    /// Lets a tap cut the logo short.
    void showStartLayer();

private:
    void loadingInit() override;
    void onLoaded() override;
    void onAnimLoaded(AnimSprite* /*sprite*/) override {}
    void onAnimPlayEnd(AnimSprite* sprite) override;
    void endLogo();
    void doEnter();

    bool m_logoOver = false;
    bool m_loadingDone = false;
    bool m_entered = false;
};

} // namespace ZQ_Game
