#pragma once

#include "engine/render/TextBlock.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A line of text that the player types. A tap starts the editing; Return or a press elsewhere ends it.
class TextField : public Widget
{
public:
    TextField() { setTouchEnabled(true); }

    std::string_view getKind() const override { return "field"; }
    std::string getText() const override { return m_text; }
    std::string getImageName() const override { return m_look.background.getName(); }

    /// Cut to the maximum length.
    void setText(std::string_view text);
    /// Shown faintly while there is no text.
    void setPlaceholder(std::string_view text);
    /// In characters; 0 for no limit.
    void setMaxLength(int length);
    void setFontSize(float size);
    void setTextColor(Color color);
    void setBackground(std::string_view picture, Insets insets = {});

    bool isEditing() const;
    void beginEditing();
    void endEditing();

protected:
    void read(const Json& description) override;
    Widget* copyKind() const override { return copyFieldTo(make<TextField>()); }
    Size getNaturalSize() const override { return m_block.getSize(); }
    void onFixedSizeChanged() override { m_block.setBounds(getFixedSize()); }
    void onTap() override { beginEditing(); }
    void draw(DrawList& list, const DrawState& state) override;

    TextField* copyFieldTo(TextField* copy) const;
    virtual void onEditingBegan() {}
    virtual void onTyped() {}
    virtual void onEditingEnded() {}

private:
    struct Look
    {
        TextStyle style;
        Skin background;
        std::string placeholder;
        bool password = false;
    };

    void type(std::string_view text);
    void erase();
    void refresh();

    std::string m_text;
    int m_maxLength = 0;
    Look m_look;
    TextBlock m_block;
    bool m_caretLit = false;
};

} // namespace engine::ui
