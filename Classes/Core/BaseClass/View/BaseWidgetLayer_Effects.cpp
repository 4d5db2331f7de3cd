/*
 * Animates a layer and decorates its widgets. Window pop-ups and named animations run on m_root,
 * and those that must not be disturbed hold an input lock keyed by the layer, which their last
 * step releases. Delays run as actions on the layer itself. The decorations are nodes attached to
 * the target widget, mostly looping for as long as they stay there, and several take their size or
 * path from the widget's content size at the time of the call.
 */
#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"
#include "Classes/Core/Utils/AnimSprite.h"
#include "engine/action/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Animator.h"

namespace ZQ_Game {
namespace {

constexpr std::string_view FRAME_PICTURE = "BtnEff_Round.png";
constexpr std::size_t SHORTEST_PICTURE_NAME = 4;
constexpr Insets FRAME_INSETS{19, 19, 19, 19};
constexpr Size FRAME_MARGIN{10, 12};
constexpr int TRAIL_PARTICLES = 150;
constexpr int TRAIL_TAG = 4000;
/// In points a second.
constexpr float TRAIL_SPEED = 240;

Action* pulse()
{
    return act::forever(act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f)));
}

// Overshoots to 1.2, dips to 0.95 and settles at 1, in 0.38 seconds altogether.
Action* bounce()
{
    return act::sequence(act::scaleTo(0.18f, 1.2f), act::scaleTo(0.1f, 0.95f), act::scaleTo(0.1f, 1));
}

/// The name of a layout's own full-window dimming, which does not grow with the window that pops up.
constexpr std::string_view BACKDROP = "Panel_Backdrop";
/// The scale below which a popping window is too small to counter: the backdrop is then simply large.
constexpr float SMALLEST_COUNTERED_SCALE = 0.05f;

/// Ends 50 points lower than it starts.
Action* jump()
{
    // The leap moves by -80 and the settling by +30, which makes -50; popupWithAnim raises the
    // window by 50 beforehand, so it lands at its layout position. Change these numbers together.
    Action* leap = act::together(act::scaleTo(0.3f, 1.1f), act::jumpBy(0.3f, {0, -80}, 150));
    Action* settle = act::together(act::scaleTo(0.1f, 1), act::moveBy(0.1f, {0, 30}));
    return act::sequence(act::ease(leap, easing::inOut(1.2f)), settle);
}

} // namespace

// Types other than scale and jump return before the lock is taken, and the window simply stays as
// it is. For the two animated types, the unlock is the last step of the sequence on m_root and
// pairs with the lock here.
void BaseWidgetLayer::popupWithAnim(ePopupDialogType type)
{
    if (type != POPUP_SCALE && type != POPUP_JUMP)
        return;
    Input::instance().lock(this);
    m_root->setScale(0);
    if (type == POPUP_JUMP)
        m_root->setPositionY(m_root->getPositionY() + 50);
    Action* growth = type == POPUP_JUMP ? jump() : bounce();
    if (Node* backdrop = m_root->getChildByName(BACKDROP)) {
        // Both are centred on the window, so the inverse scale keeps the backdrop where it will be.
        const WeakRef<Node> dimming = backdrop;
        // The backdrop is a child of the growing window, so it gets the inverse scale: 1 / 1.2,
        // about 0.83, at the peak of the bounce. The lower bound avoids a division by zero at the
        // start, where scale 0 gives 1 / 0.05 = 20.
        const auto counter = [this, dimming] {
            if (dimming)
                dimming->setScale(1 / std::max(m_root->getScale(), SMALLEST_COUNTERED_SCALE));
        };
        counter();
        // The tween lasts as long as the growth and corrects the backdrop along the way. The
        // closing call corrects it once more after the growth has ended, so that it finishes
        // matched to the window's final scale.
        growth = act::sequence(
            act::together(growth, act::tween(growth->getDuration(), [counter](float) { counter(); })),
            act::call(counter));
    }
    m_root->runAction(act::sequence(growth, act::call([this] { Input::instance().unlock(this); })));
}

void BaseWidgetLayer::playActionByName(std::string_view name, std::function<void()> onEnd)
{
    m_root->getAnimator().play(name, [this, onEnd = std::move(onEnd)] {
        // The call may well remove the layer.
        const RefPtr<Node> self = this;
        if (onEnd)
            onEnd();
    });
}

// The lock is released before onEnd runs, so the callback can start another locked animation
// without this one undoing its lock.
void BaseWidgetLayer::playActionByNameWithTouchDisable(std::string_view name, std::function<void()> onEnd)
{
    Input::instance().lock(this);
    playActionByName(name, [this, onEnd = std::move(onEnd)] {
        Input::instance().unlock(this);
        if (onEnd)
            onEnd();
    });
}

void BaseWidgetLayer::stopActionByName(std::string_view name)
{
    m_root->getAnimator().stop(name);
}

void BaseWidgetLayer::delayExeFunc(float seconds, std::function<void()> call)
{
    runAction(act::sequence(act::delay(seconds), act::call(std::move(call))));
}

void BaseWidgetLayer::bindWdgAction(Where where, Action* action)
{
    if (Widget* widget = findWidget(where))
        widget->runAction(action);
}

// Inside, the node becomes a child at the widget's centre, or at its anchor point if not centred.
// Otherwise it becomes a sibling one z-order lower, and so is drawn behind the widget; this needs
// centred and a parent.
void BaseWidgetLayer::addNodeToWidget(Where where, Node* node, bool inside, bool centred)
{
    Widget* widget = findWidget(where);
    if (!widget || !node)
        return;
    if (inside) {
        if (centred)
            node->setAnchorPoint(ANCHOR_CENTER);
        node->setPosition(centred ? widget->getContentSize().center() : widget->getAnchorPointInPoints());
        widget->addChild(node);
    } else if (centred && widget->getParent()) {
        node->setAnchorPoint(widget->getAnchorPoint());
        node->setPosition(widget->getPosition());
        widget->getParent()->addChild(node, widget->getLocalZOrder() - 1);
    }
}

void BaseWidgetLayer::removeWdgChildByTag(Where where, int tag)
{
    if (Widget* widget = findWidget(where))
        widget->getContainer()->removeChildByTag(tag);
}

// A picture name shorter than four characters, such as "0", selects the default frame. The frame
// is larger than the widget: 100 by 40 gives 110 by 52.
void BaseWidgetLayer::addWdgEffect_Round(Where where, std::string_view picture)
{
    Widget* widget = findWidget(where);
    auto* frame = NineSliceSprite::create(picture.size() < SHORTEST_PICTURE_NAME ? FRAME_PICTURE : picture,
                                          FRAME_INSETS);
    if (!widget || !frame)
        return;
    const Size size = widget->getContentSize();
    frame->setContentSize({size.width + FRAME_MARGIN.width, size.height + FRAME_MARGIN.height});
    frame->runAction(pulse());
    addNodeToWidget(widget, frame);
}

AnimSprite* BaseWidgetLayer::addWdgEffect_Anim(Where where, eEffectId effect, int tag, float scale,
                                               Vec2 place)
{
    Widget* widget = findWidget(where);
    if (!widget)
        return nullptr;
    AnimSprite* sprite = AnimSprite::create(nullptr, ANIM_TYPE_EFFECT, effect);
    const Size size = widget->getContentSize();
    // Scale 1 leaves the sprite at its own size. Any other value is relative to the widget on each
    // axis, so proportions may change: 1.2 on a 200 by 100 widget with a 100 by 100 sprite gives
    // 2.4 and 1.2. The empty check prevents a division by zero.
    if (const Size own = sprite->getContentSize(); scale != 1 && !own.isEmpty())
        sprite->setScale(scale * size.width / own.width, scale * size.height / own.height);
    sprite->setPosition(size.at(place));
    widget->addChild(sprite, 0, tag);
    sprite->playAction();
    return sprite;
}

void BaseWidgetLayer::addWdgEffect_Particle(Where where, std::string_view file, Vec2 offset)
{
    if (auto* emitter = ParticleEmitter::createFromFile(file)) {
        addNodeToWidget(where, emitter);
        // The offset has to come after addNodeToWidget, which overwrites the position.
        emitter->setPosition(emitter->getPosition() + offset);
    }
}

void BaseWidgetLayer::addWdgEffect_MoveLight(Where where)
{
    Widget* widget = findWidget(where);
    Sprite* star = Sprite::create("BtnEffStar.png");
    Sprite* light = Sprite::create("BtnEffLight.png");
    if (!widget || !star || !light)
        return;
    const Size size = widget->getContentSize();
    // The light starts one light width left of the widget and ends one beyond its right edge. With
    // a width of 200 and a light of 40 it goes from -40 by 280 to 240, so the clipping window
    // hides it at both ends while it jumps back and waits.
    const Vec2 start(-light->getContentSize().width, size.height / 2);
    const Vec2 sweep(size.width - 2 * start.x, 0);
    light->setPosition(start);
    light->runAction(
        act::forever(act::sequence(act::moveBy(0.8f, sweep), act::place(start), act::delay(1.2f))));
    ClippingNode* window = ClippingNode::create(size);
    window->addChild(light);
    widget->addChild(window);

    star->setPosition(size.at({0.9f, 0.9f}));
    star->runAction(pulse());
    widget->addChild(star);
}

void BaseWidgetLayer::drawButtonRoundEffect(Where where, std::optional<Size> area)
{
    Widget* widget = findWidget(where);
    if (!widget)
        return;
    ParticleEmitter::Settings sparks;
    sparks.picture = "BtnEffStar.png";
    sparks.count = TRAIL_PARTICLES;
    ParticleEmitter* trail = ParticleEmitter::create(sparks);

    const Size size = area.value_or(widget->getContentSize());
    // The four moves add up to zero, so the endless loop does not drift. Dividing by the speed
    // keeps the pace even: 480 points take 2 seconds, 120 take half a second.
    std::vector<Action*> sides;
    for (const Vec2 side :
         {Vec2(size.width, 0), Vec2(0, size.height), Vec2(-size.width, 0), Vec2(0, -size.height)})
        sides.push_back(act::moveBy(side.length() / TRAIL_SPEED, side));
    // Centres the path on the widget even if the area differs in size: 240 by 120 around a 200 by
    // 100 widget starts at (-20, -10).
    trail->setPosition(widget->getContentSize().center() - size.center());
    trail->runAction(act::forever(act::sequence(sides)));
    widget->addChild(trail, 0, TRAIL_TAG);
}

} // namespace ZQ_Game
