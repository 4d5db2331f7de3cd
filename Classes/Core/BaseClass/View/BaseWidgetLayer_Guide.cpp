/*
 * Runs guide steps by pointing the player at a widget of this layer. A guide id leads to a table
 * row, the row to a target widget, and addButtonGuide puts an overlay for that target into the
 * delegate scene. The overlay is found by tag in that scene, so a layer may replace or remove one
 * that another layer put up.
 */
#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"
#include "Classes/Core/BaseClass/View/GuideOverlay.h"
#include "Classes/Core/LayerTag.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "engine/render/SpriteFrameCache.h"

#include <bit>

namespace ZQ_Game {
namespace {

constexpr int OVERLAY_Z = 100;
/// In the guidance table, the name that stands for a child of the father widget.
constexpr std::string_view ANY_CHILD = "0";

} // namespace

void BaseWidgetLayer::startGuide(int guideId, float delay)
{
    if (delay > 0) {
        delayExeFunc(delay, [this, guideId] { startGuide(guideId); });
        return;
    }
    gameData().setIntoGuide(true);
    setShowGuidance(guideId);
}

void BaseWidgetLayer::setShowGuidance(int guideId)
{
    if (guideId <= 0)
        return;
    // The id is recorded even if the row turns out to belong to a layer with another tag and
    // nothing is shown.
    m_runningGuide = guideId;
    const auto* row = XMLReader::row<XmlInfo_Guidance>(guideId);
    if (!row || row->getSenceID() != getTag())
        return;
    if (Widget* target = findGuideTarget(*row); log::check(target != nullptr))
        addButtonGuide(target, guideId, {}, row->getConstraint() == 1);
}

Widget* BaseWidgetLayer::findGuideTarget(const XmlInfo_Guidance& row)
{
    if (row.getWidget() != ANY_CHILD)
        return findWidget({row.getFatherWidget(), row.getWidget()});
    return findVisibleChild(row.getFatherWidget(), 1);
}

// Counts visible children from 1: with a hidden child followed by A and B, number 2 gives B. The
// result is null if there are too few, or if the one reached is not a Widget.
Widget* BaseWidgetLayer::findVisibleChild(Where parent, int number) const
{
    if (Widget* father = findWidget(parent)) {
        for (Node* child : father->getContainer()->getChildren()) {
            if (child->isVisible() && --number == 0)
                return dynamic_cast<Widget*>(child);
        }
    }
    return nullptr;
}

void BaseWidgetLayer::closeStory()
{
    if (!gameData().getIntoStory())
        return;
    // Cleared before the event goes out, so a listener that calls closeStory again returns at
    // once.
    gameData().setIntoStory(false);
    sendEvent(EVENT_CLOSE_STORY);
}

void BaseWidgetLayer::addButtonGuide(Widget* widget, int guideId, std::string_view sheet, bool keepTouches)
{
    auto* scene = dynamic_cast<Node*>(getDelegate());
    if (!widget || !scene || !XMLReader::row<XmlInfo_Guidance>(guideId))
        return;
    if (!sheet.empty())
        SpriteFrameCache::instance().addSheet(sheet);
    auto* overlay = make<GuideOverlay>(this, *widget, guideId, keepTouches);
    // Must precede the lines below: it would otherwise clear the back key flags just set, if this
    // layer also owned the old overlay, and the new overlay would share its tag with the old one.
    removeButtonGuide();
    // m_guideHoldsKeyBack records that the guide switched the back key off, so removal leaves a
    // layer alone that ignored the key already.
    if (!m_ignoresKeyBack) {
        m_ignoresKeyBack = true;
        m_guideHoldsKeyBack = true;
    }
    scene->addChild(overlay, OVERLAY_Z, TAG_GUIDE_LAYER);
}

void BaseWidgetLayer::removeButtonGuide()
{
    GuideOverlay* overlay = findGuideOverlay();
    if (!overlay)
        return;
    if (BaseWidgetLayer* owner = overlay->getOwner();
        owner && std::exchange(owner->m_guideHoldsKeyBack, false))
        owner->m_ignoresKeyBack = false;
    // The tap that ends a step is usually still being handled by the overlay's copy of the widget.
    overlay->keepUntilFrameEnds();
    overlay->removeFromParent();
}

GuideOverlay* BaseWidgetLayer::findGuideOverlay() const
{
    const auto* scene = dynamic_cast<Node*>(getDelegate());
    return scene ? scene->getChildByTag<GuideOverlay>(TAG_GUIDE_LAYER) : nullptr;
}

// Gives the position of the highest set bit, counted from 1: masks 1, 4 and 6 give 1, 3 and 3.
// Zero and negative masks give 0.
int BaseWidgetLayer::getGuideIndex(int mask)
{
    return mask > 0 ? static_cast<int>(std::bit_width(static_cast<unsigned>(mask))) : 0;
}

} // namespace ZQ_Game
