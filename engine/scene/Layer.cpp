/*
 * Gives layers the design's size and lets a colour layer fill its own rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer()
{
    // Read once: a later change of the design resolution leaves this layer's size alone.
    setContentSize(Director::instance().getWinSize());
    setAnchorPoint(ANCHOR_CENTER);
    setIgnoreAnchorForPosition(true);
}

ColorLayer::ColorLayer(Color color)
{
    setColor(color);
    // setColor() ignores alpha, so it is set separately.
    setOpacity(color.a);
}

ColorLayer* ColorLayer::create(Color color, Size size)
{
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(DrawList& list, const DrawState& state)
{
    list.addRect({{}, getContentSize()}, state.transform, state.color);
}

} // namespace engine
