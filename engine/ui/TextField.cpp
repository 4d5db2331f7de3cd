/*
 * Edits one string from the keyboard and shows it, a placeholder or asterisks in a text block.
 * beginEditing() takes the text focus of Input and hands it callbacks: typing and backspace change
 * m_text, Return gives the focus up, and the blur callback stops the caret and tells the subclass.
 * A change of the text or its style has to end in refresh(), which rebuilds the block.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/io/Document.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

constexpr std::string_view BLINK = "caret";
constexpr float BLINK_SECONDS = 0.5f;
constexpr float CARET_WIDTH = 2;
constexpr Color PLACEHOLDER_TINT{255, 255, 255, 120};

bool startsCharacter(char byte)
{
    // In UTF-8 the later bytes of a character are 10xxxxxx; any other byte starts one.
    return (byte & 0xc0) != 0x80;
}

bool isControl(char byte)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and letters
    // outside ASCII would be dropped.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

std::string_view firstCharacters(std::string_view text, int count)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cut falls where the character after the last allowed one starts. For "aéb" and a
        // count of 2 that is the b at byte 3, so both bytes of the é stay.
        if (startsCharacter(text[i]) && count-- == 0)
            return text.substr(0, i);
    }
    return text;
}

} // namespace

void TextField::setText(std::string_view text)
{
    // A new string is built first, since `text` may be a view of m_text itself, as it is from
    // setMaxLength().
    m_text = std::string(m_maxLength > 0 ? firstCharacters(text, m_maxLength) : text);
    refresh();
}

void TextField::setPlaceholder(std::string_view text)
{
    m_look.placeholder = text;
    refresh();
}

void TextField::setMaxLength(int length)
{
    m_maxLength = length;
    setText(m_text);
}

void TextField::setFontSize(float size)
{
    m_look.style.fontSize = size;
    refresh();
}

void TextField::setTextColor(Color color)
{
    m_look.style.color = color;
    refresh();
}

void TextField::setBackground(std::string_view picture, Insets insets)
{
    m_look.background.setPicture(picture);
    m_look.background.setInsets(insets);
}

bool TextField::isEditing() const
{
    return Input::instance().getTextFocus() == this;
}

void TextField::beginEditing()
{
    if (isEditing())
        return;
    TextListener listener;
    listener.onText = [this](std::string_view text) { type(text); };
    listener.onBackspace = [this] { erase(); };
    listener.onReturn = [this] { endEditing(); };
    listener.onBlur = [this] {
        unschedule(BLINK);
        refresh();
        onEditingEnded();
    };
    Input::instance().focusText(this, std::move(listener));

    m_caretLit = true;
    schedule(BLINK, BLINK_SECONDS, [this](float) { m_caretLit = !m_caretLit; });
    // Comes after focusText(), because refresh() hides the placeholder only while isEditing()
    // holds.
    refresh();
    onEditingBegan();
}

void TextField::endEditing()
{
    if (isEditing())
        Input::instance().blurText();
}

void TextField::type(std::string_view text)
{
    std::string typed(text);
    std::erase_if(typed, isControl);
    const std::size_t before = m_text.size();
    setText(m_text + typed);
    // Nothing is reported when the field was full already or only control characters came.
    if (m_text.size() != before)
        onTyped();
}

void TextField::erase()
{
    const auto last = std::find_if(m_text.rbegin(), m_text.rend(), startsCharacter);
    if (last == m_text.rend())
        return;
    // base() points one past the byte found, so the cut starts at the first byte of the last
    // character: "aé" loses two bytes.
    m_text.erase(last.base() - 1, m_text.end());
    refresh();
    onTyped();
}

void TextField::refresh()
{
    m_block.setStyle(m_look.style);
    if (m_text.empty())
        m_block.setText(isEditing() ? "" : m_look.placeholder);
    else
        m_block.setText(m_look.password ? std::string(std::ranges::count_if(m_text, startsCharacter), '*')
                                        : m_text);
    fitToContent();
}

void TextField::read(const Json& description)
{
    m_look.style = toTextStyle(description);
    m_look.placeholder = description["placeholder"].stringOr();
    m_look.password = description["password"].boolOr();
    m_maxLength = description["maxLength"].intOr();
    setText(description["text"].stringOr());
}

TextField* TextField::copyFieldTo(TextField* copy) const
{
    copy->m_look = m_look;
    copy->m_maxLength = m_maxLength;
    // m_block is not copied; the refresh() in setText() rebuilds it from the look, which therefore
    // has to be there first.
    copy->setText(m_text);
    return copy;
}

void TextField::draw(DrawList& list, const DrawState& state)
{
    m_look.background.draw(list, state, {{}, getContentSize()});
    m_block.draw(list, state.transform, m_text.empty() ? state.color * PLACEHOLDER_TINT : state.color);
    if (m_caretLit && isEditing()) {
        const Size caret(CARET_WIDTH, m_block.getFittedFontSize());
        // The end point is halfway up the caret: at a fitted size of 24 the rectangle starts 12
        // below it.
        list.addRect({m_block.getEndPoint() - caret.at({0, 0.5f}), caret}, state.transform,
                     m_look.style.color * state.color);
    }
}

} // namespace engine::ui
