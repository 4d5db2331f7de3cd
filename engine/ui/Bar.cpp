/*
 * Draws a percentage as the shown share of a picture, either alone or as a track, a bar and a knob
 * that a finger can move. The percentage goes in through setPercent, whether from a layout, a
 * touch or a copy, so it is already within 0 to 100 when draw divides it by 100.
 */
#include "engine/ui/Bar.h"

#include "engine/io/Document.h"

namespace engine::ui {

Bar* Bar::create(std::string_view picture, float percent)
{
    auto* bar = make<Bar>();
    bar->setImage(picture);
    bar->setPercent(percent);
    return bar;
}

void Bar::setImage(std::string_view picture)
{
    m_skin.setPicture(picture);
    fitToContent();
}

void Bar::read(const Json& description)
{
    m_skin.setPicture(description["image"].stringOr());
    m_skin.setInsets(toInsets(description["insets"]));
    m_reversed = description["reverse"].boolOr();
    setPercent(description["percent"].floatOr(100));
}

Widget* Bar::copyKind() const
{
    auto* copy = make<Bar>();
    copy->m_skin = m_skin;
    copy->m_reversed = m_reversed;
    copy->setPercent(getPercent());
    return copy;
}

void Bar::draw(DrawList& list, const DrawState& state)
{
    m_skin.drawFraction(list, state, {{}, getContentSize()}, getPercent() / 100, m_reversed);
}

void Slider::read(const Json& description)
{
    m_track.setPicture(description["image"].stringOr());
    m_bar.setPicture(description["bar"].stringOr());
    m_knob.setPicture(description["knob"].stringOr());
    m_track.setInsets(toInsets(description["insets"]));
    // The bar is laid over the whole track, so it takes the same insets and its slices stretch
    // alike.
    m_bar.setInsets(m_track.getInsets());
    setPercent(description["percent"].floatOr());
}

Widget* Slider::copyKind() const
{
    auto* copy = make<Slider>();
    copy->m_track = m_track;
    copy->m_bar = m_bar;
    copy->m_knob = m_knob;
    copy->setPercent(getPercent());
    return copy;
}

void Slider::onTouch(TouchPhase phase, const Touch& touch)
{
    // Without a knob the slider only displays. A touch at x 50 on a width of 200 gives 25, and a
    // drag past either end stops at 0 or 100.
    if (m_knob.getFrame() && isTouchEnabled() && phase != TouchPhase::Cancelled)
        setPercent(convertToNodeSpace(touch.location).x / getContentSize().width * 100);
    Widget::onTouch(phase, touch);
}

void Slider::draw(DrawList& list, const DrawState& state)
{
    const Rect bounds({}, getContentSize());
    const float fraction = getPercent() / 100;
    m_track.draw(list, state, bounds);
    m_bar.drawFraction(list, state, bounds, fraction);
    m_knob.drawAt(list, state, bounds.size.at({fraction, 0.5f}));
}

} // namespace engine::ui
