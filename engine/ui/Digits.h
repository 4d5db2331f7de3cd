#pragma once

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A number drawn from one row of equal cells, which stand for consecutive characters. A character that the
/// row lacks leaves a gap. Given a size, it lies there as its anchor does, and shrinks if it is too wide.
class Digits : public Widget
{
public:
    /// `first` is the character of the first cell.
    static Digits* create(std::string_view text, std::string_view picture, Size cell, char first = '0');

    std::string_view getKind() const override { return "digits"; }
    std::string getText() const override { return m_text; }
    std::string getImageName() const override { return m_font.row.getName(); }

    void setText(std::string_view text);
    void setNumber(std::int64_t number) { setText(std::to_string(number)); }

protected:
    void read(const Json& description) override;
    Widget* copyKind() const override;
    Size getNaturalSize() const override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Font
    {
        Skin row;
        Size cell;
        float advance = 0;
        char first = '0';
    };

    Font m_font;
    std::string m_text;
};

} // namespace engine::ui
