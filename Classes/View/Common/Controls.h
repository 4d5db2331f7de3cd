#pragma once

#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"
#include "Classes/Model/GuideIds.h"

#include <functional>
#include <initializer_list>

/// Small pieces of behaviour that several screens have.
namespace ZQ_Game {

/// The tint of something that cannot be used now.
inline constexpr Color TINT_UNAVAILABLE{100, 100, 100};
inline constexpr Color TINT_NONE{255, 255, 255};
/// The tint of a cost that the player cannot meet.
inline constexpr Color TINT_COST_UNMET{255, 72, 60};
/// The tint of a hero or soldier that the player does not own.
inline constexpr Color TINT_SILHOUETTE{0, 0, 0};

/// How full a bar is: rounded down, and at most 100.
constexpr int barPercent(std::int64_t part, std::int64_t whole)
{
    return part >= whole ? 100 : part <= 0 ? 0 : static_cast<int>(part * 100 / whole);
}

/// A button that would refuse looks it: darkened, with its cost, a child of the button, in red. It still
/// takes taps, so that the refusal can say why.
void showAvailability(BaseWidgetLayer& screen, Widget* button, bool available, std::string_view cost = {});

/// Shows the server's service telephone on that text, or hides the text when there is none.
void showServiceLine(BaseWidgetLayer& screen, BaseWidgetLayer::Where label = "C_Label_ClientNum");

/// Takes `by` points off the height of a framed window about its middle, or adds them when negative. Its
/// children keep their distance from its top, and those in `stretched` take the change at their bottom.
void shortenWindow(Widget* window, float by, std::initializer_list<Widget*> stretched);

/// Makes `button` call `step` ten times a second while it is held, or once for a shorter press.
void bindHoldToRepeat(Widget* button, std::function<void()> step);

/// Scales to `first`, then to `second`, each in `seconds`, for ever.
Action* pulseForever(float seconds, float first, float second);
/// One turn in `seconds`, for ever.
Action* spinForever(float seconds);

/// Whether that feature is open. If not, a tip names the stage that opens it.
bool checkFeatureOpen(eGameGuideID feature);

} // namespace ZQ_Game
