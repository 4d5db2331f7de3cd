/*
 * Draws one of three pictures under a title, and darkens or shrinks the button where its state has
 * no picture. The visit override puts the press effect into the inherited drawing state before the
 * widget and its children are drawn; draw then picks the picture and fits the title. Both ask
 * looksPressed, so the shift down in one and the picture's shift back in the other stay matched.
 */
#include "engine/ui/Button.h"

#include "engine/io/Document.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

constexpr float PRESSED_SCALE = 0.95f;
constexpr Color PRESSED_TINT{220, 220, 220};
constexpr float TITLE_MARGIN = 8;

} // namespace

Button* Button::create(std::string_view normal, std::string_view pressed)
{
    auto* button = make<Button>();
    button->setImages(normal, pressed);
    return button;
}

void Button::setImages(std::string_view normal, std::string_view pressed, std::string_view disabled)
{
    // A state that names the normal picture would not show at all, so it counts as having none.
    m_normal.setPicture(normal);
    m_pressed.setPicture(pressed == normal ? "" : pressed);
    m_disabled.setPicture(disabled == normal ? "" : disabled);
    fitToContent();
}

void Button::setInsets(Insets insets)
{
    for (Skin* skin : {&m_normal, &m_pressed, &m_disabled})
        skin->setInsets(insets);
}

void Button::read(const Json& description)
{
    m_title.setStyle(toTextStyle(description));
    m_title.setText(description["text"].stringOr());
    m_titleOffset = toVec2(description["textOffset"]);
    m_sink = description["sink"].floatOr();
    setInsets(toInsets(description["insets"]));
    // Last, because it ends in fitToContent and a button without a picture takes its size from the
    // title set above.
    setImages(description["image"].stringOr(), description["pressed"].stringOr(),
              description["disabled"].stringOr());
}

Widget* Button::copyKind() const
{
    auto* copy = make<Button>();
    copy->m_normal = m_normal;
    copy->m_pressed = m_pressed;
    copy->m_disabled = m_disabled;
    copy->m_title = m_title;
    copy->m_titleOffset = m_titleOffset;
    copy->m_sink = m_sink;
    return copy;
}

Size Button::getNaturalSize() const
{
    return m_normal.getFrame() || m_title.getText().empty() ? m_normal.getSize() : m_title.getSize();
}

void Button::visit(DrawList& list, const DrawState& parent)
{
    DrawState state = parent;
    if (!isBright() && !m_disabled.getFrame())
        state.color = state.color * DISABLED_TINT;
    if (looksPressed()) {
        Affine press = Affine::translation({0, -m_sink});
        if (!m_pressed.getFrame()) {
            const Vec2 center = getContentSize().center();
            // Scales about the centre: at a width of 100 the origin moves by 50 * 0.05 = 2.5, and
            // the centre stays at 2.5 + 47.5 = 50.
            press = Affine::place(center * (1 - PRESSED_SCALE), 0, PRESSED_SCALE, PRESSED_SCALE) * press;
            state.color = state.color * PRESSED_TINT;
        }
        const Affine local = getLocalTransform();
        // The press must act in the button's own space. Applying the local transform after this
        // product cancels the inverse and leaves parent * local * press.
        state.transform = state.transform * local * press * local.inverse();
    }
    Widget::visit(list, state);
}

void Button::draw(DrawList& list, const DrawState& state)
{
    const Size size = getContentSize();
    const Skin& special = isBright() ? m_pressed : m_disabled;
    const bool useSpecial = special.getFrame() && (!isBright() || isPressed());
    // visit() has lowered everything; the picture itself stays where it was.
    (useSpecial ? special : m_normal).draw(list, state, {{0, looksPressed() ? m_sink : 0}, size});

    if (m_title.getText().empty())
        return;
    const Size title = m_title.getSize();
    const float room = m_normal.getFrame() ? size.width - 2 * TITLE_MARGIN : size.width;
    // With a picture 100 wide the room is 84, so a title of 168 is drawn at half size. A short
    // title is not enlarged, and without any room the scale stays 1.
    const float scale = room > 0 && title.width > room ? room / title.width : 1;
    const Vec2 corner = size.center() + m_titleOffset - title.center() * scale;
    m_title.draw(list, state.transform * Affine::place(corner, 0, scale, scale), state.color);
}

} // namespace engine::ui
