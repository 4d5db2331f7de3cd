/*
 * Draws one picture stretched, fitted inside or cropped to the widget's size, and mirrored if
 * asked.
 */
#include "engine/ui/Picture.h"

#include "engine/io/Document.h"
#include "engine/render/DrawList.h"

namespace engine::ui {

Picture* Picture::create(std::string_view picture)
{
    auto* widget = make<Picture>();
    widget->setImage(picture);
    return widget;
}

void Picture::setImage(std::string_view picture)
{
    m_skin.setPicture(picture);
    fitToContent();
}

void Picture::read(const Json& description)
{
    m_skin.setPicture(description["image"].stringOr());
    m_skin.setInsets(toInsets(description["insets"]));
    m_flippedX = description["flipX"].boolOr();
    const std::string fit = description["fit"].stringOr();
    m_fit = fit == "contain" ? Fit::Contain : fit == "cover" ? Fit::Cover : Fit::Stretch;
}

Widget* Picture::copyKind() const
{
    auto* copy = make<Picture>();
    copy->m_skin = m_skin;
    copy->m_fit = m_fit;
    copy->m_flippedX = m_flippedX;
    return copy;
}

void Picture::draw(DrawList& list, const DrawState& state)
{
    const Size size = getContentSize();
    const Size natural = m_skin.getSize();
    if (size.isEmpty() || natural.isEmpty())
        return;

    DrawState shown = state;
    // Maps x to width - x, so 30 on a width of 100 lands at 70. The flip is in a copy of the
    // state, not in the caller's.
    if (m_flippedX)
        shown.transform = state.transform * Affine::place({size.width, 0}, 0, -1, 1);

    const float across = size.width / natural.width;
    const float up = size.height / natural.height;
    if (m_fit == Fit::Cover) {
        // For a 100 by 100 picture on 200 by 100 the larger scale is 2, so the middle 100 by 50 of
        // the picture fills the widget. The insets play no part here.
        const Size part = size / std::max(across, up);
        list.addFramePart(*m_skin.getFrame(), {natural.center() - part.center(), part}, {{}, size},
                          shown.transform, shown.color);
    } else {
        // The same picture contained takes the smaller scale, 1, and sits at x 50 with its full
        // 100 by 100.
        const Size fitted = m_fit == Fit::Contain ? natural * std::min(across, up) : size;
        m_skin.draw(list, shown, {size.center() - fitted.center(), fitted});
    }
}

} // namespace engine::ui
