/*
 * Passes a text field's editing events on to a delegate while one is set and the box is on the
 * stage.
 */
#include "engine/ui/EditBox.h"

namespace engine::ui {

EditBox* EditBox::create(Size size, std::string_view background, Insets insets)
{
    auto* box = make<EditBox>();
    box->setBackground(background, insets);
    box->setContentSize(size);
    return box;
}

Widget* EditBox::copyKind() const
{
    auto* copy = make<EditBox>();
    copy->m_delegate = m_delegate;
    return copyFieldTo(copy);
}

void EditBox::onEditingBegan()
{
    if (isHeard())
        m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::onTyped()
{
    if (isHeard())
        m_delegate->editBoxTextChanged(this, getText());
}

void EditBox::onEditingEnded()
{
    // The first call may release the box or take it off the stage, so it is kept alive and isHeard
    // is asked again.
    const RefPtr<EditBox> held(this);
    if (isHeard())
        m_delegate->editBoxEditingDidEnd(this);
    if (isHeard())
        m_delegate->editBoxReturn(this);
}

} // namespace engine::ui
