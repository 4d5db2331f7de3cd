#pragma once

#include "Classes/Core/BaseClass/View/ScreenCover.h"

namespace ZQ_Game {

class BaseWidgetLayer;

/// One step of the guide. It dims the screen and shows a working copy of the widget to tap, with a finger on
/// it. A scene has at most one, tagged TAG_GUIDE_LAYER.
class GuideOverlay final : public ScreenCover
{
public:
    /// A compulsory step takes every touch; any other lets them through, and the first one ends it.
    GuideOverlay(BaseWidgetLayer* owner, ui::Widget& target, int guideId, bool compulsory);

    /// The layer that put it up; null once that has gone.
    BaseWidgetLayer* getOwner() const;
    /// The copy that the finger points at.
    ui::Widget* getTarget() const { return m_target; }

private:
    void showTarget(const ui::Widget& original, int guideId);
    void skip();

    WeakRef<BaseWidgetLayer> m_owner;
    ui::Widget* m_target;
};

} // namespace ZQ_Game
