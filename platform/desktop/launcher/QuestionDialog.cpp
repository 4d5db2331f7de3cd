/*
 * Builds the dialog for one question and records the choice. The constructor tries the game's
 * layout and falls back to plain shapes; with either, the key listener and the buttons do no more
 * than write m_answer. The dialog neither closes itself nor calls onAnswer: the frame loop polls
 * getAnswer(), takes the dialog down and then passes the answer on.
 */
#include "platform/desktop/launcher/QuestionDialog.h"

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace platform {
namespace {

using namespace engine;

constexpr std::string_view LAYOUT = "Question.json";

constexpr Color SHADE{8, 8, 20, 170};
constexpr Color PANEL{36, 40, 62};
constexpr Color RIM{112, 120, 164};
constexpr Color TITLE{255, 214, 110};
constexpr Color AGREE{52, 140, 76};
constexpr Color DECLINE{78, 84, 116};
constexpr Color PRESSED{190, 190, 190};

constexpr Size PANEL_SIZE{520, 250};
constexpr Size BUTTON_SIZE{200, 52};
constexpr float RIM_WIDTH = 2;
constexpr float MARGIN = 24;

// Puts the child's middle at a fraction of the parent's size: {0.5, 0.83} in the 520 by 250 panel
// is the point (260, 207.5). The size is read at once, so the parent must have its final size
// before this call.
void place(Node* parent, Node* child, Vec2 fraction)
{
    child->setIgnoreAnchorForPosition(false);
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(parent->getContentSize().at(fraction));
    parent->addChild(child);
}

Label* makeText(std::string_view text, float fontSize, Size bounds, Color color = Color::WHITE)
{
    Label* label = Label::create(text, fontSize);
    label->setDimensions(bounds);
    label->setTextColor(color);
    return label;
}

} // namespace

QuestionDialog::QuestionDialog(const Question& question)
{
    if (!buildFromLayout(question))
        buildPlain(question);

    setKeyListener([this](Key key) {
        // The outer test keeps other keys from declining, since the assignment alone would give
        // false for each key but Return.
        if (key == Key::Return || key == Key::Back)
            m_answer = key == Key::Return;
    });
}

bool QuestionDialog::buildFromLayout(const Question& question)
{
    ui::Widget* root = ui::loadLayout(LAYOUT);
    // All four widgets are found before this layer is changed. A layout that lacks one of them,
    // say C_Button_No, is given up as a whole, and buildPlain() starts with an empty layer.
    auto* title = root ? root->findByName<ui::Text>("C_Label_Title") : nullptr;
    auto* text = root ? root->findByName<ui::Text>("C_Label_Text") : nullptr;
    auto* yes = root ? root->findByName<ui::Button>("C_Button_Yes") : nullptr;
    auto* no = root ? root->findByName<ui::Button>("C_Button_No") : nullptr;
    if (!title || !text || !yes || !no)
        return false;

    // The layout spans the design size and stretches to whatever the window shows beyond it.
    root->setContentSize(getContentSize());
    place(this, root, {0.5f, 0.5f});
    title->setText(question.title);
    text->setText(question.text);
    for (const auto& [button, caption, answer] :
         {std::tuple{yes, question.yes, true}, std::tuple{no, question.no, false}}) {
        button->setText(caption);
        // The value is copied into the handler under a new name: the handler outlives the loop's
        // list, and C++17 does not let a lambda capture a structured binding by its own name.
        button->setTouchHandler([this, agreed = answer](ui::Widget*, ui::TouchPhase phase) {
            if (phase == ui::TouchPhase::Ended)
                m_answer = agreed;
        });
    }
    return true;
}

void QuestionDialog::buildPlain(const Question& question)
{
    place(this, ColorLayer::create(SHADE, getContentSize()), {0.5f, 0.5f});
    // The rim is 524 by 254 and lies under the panel, so 2 units of it show on each side. The
    // shade, the rim and the panel must be added in this order, or a larger one would cover a
    // smaller.
    const Size rimSize(PANEL_SIZE.width + 2 * RIM_WIDTH, PANEL_SIZE.height + 2 * RIM_WIDTH);
    place(this, ColorLayer::create(RIM, rimSize), {0.5f, 0.5f});
    Node* panel = ColorLayer::create(PANEL, PANEL_SIZE);
    place(this, panel, {0.5f, 0.5f});

    const float textWidth = PANEL_SIZE.width - 2 * MARGIN;
    // The heights leave gaps in the 250 of the panel: the title spans 185.5 to 229.5, the text 90
    // to 180 and the buttons 24 to 76. Across, the buttons span 45.6 to 245.6 and 274.4 to 474.4.
    // A larger font or box has to be checked against these.
    place(panel, makeText(question.title, 30, {textWidth, 44}, TITLE), {0.5f, 0.83f});
    place(panel, makeText(question.text, 21, {textWidth, 90}), {0.5f, 0.54f});
    place(panel, makeButton(question.no, DECLINE, false), {0.28f, 0.2f});
    place(panel, makeButton(question.yes, AGREE, true), {0.72f, 0.2f});
}

Node* QuestionDialog::makeButton(std::string_view caption, Color color, bool answer)
{
    Node* button = ColorLayer::create(color, BUTTON_SIZE);
    place(button, makeText(caption, 23, BUTTON_SIZE), {0.5f, 0.5f});

    TouchListener listener;
    // The callbacks hold plain pointers to the button and the dialog, so they rely on the listener
    // going away with its button and the button with the dialog.
    listener.hitTest = [button](Vec2 point) { return button->containsWorldPoint(point); };
    listener.onBegan = [button, color](const Touch&) {
        button->setColor(color * PRESSED);
        return true;
    };
    listener.onCancelled = [button, color](const Touch&) { button->setColor(color); };
    listener.onEnded = [this, button, color, answer](const Touch& touch) {
        button->setColor(color);
        // A touch that slid off the button before it ended chooses nothing, though the colour is
        // restored either way.
        if (button->containsWorldPoint(touch.location))
            m_answer = answer;
    };
    button->setTouchListener(std::move(listener));
    return button;
}

} // namespace platform
