#pragma once

#include "engine/ui/TextField.h"

namespace engine::ui {

class EditBox;

/// Follows the editing of an edit box.
class EditBoxDelegate
{
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    /// The text is final: the player pressed Return, or something else.
    virtual void editBoxReturn(EditBox* box) = 0;
};

/// A text field that the code makes, on a nine-slice background, and that reports to a delegate.
class EditBox : public TextField
{
public:
    static EditBox* create(Size size, std::string_view background, Insets insets = {});

    /// Not owned; it is called only while the box is on the stage.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

protected:
    Widget* copyKind() const override;
    void onEditingBegan() override;
    void onTyped() override;
    void onEditingEnded() override;

private:
    bool isHeard() const { return m_delegate && isRunning(); }

    EditBoxDelegate* m_delegate = nullptr;
};

} // namespace engine::ui
