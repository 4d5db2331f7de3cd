#include "Classes/Core/BaseClass/Obj/HpBar.h"

#include "Classes/Core/BaseClass/Obj/TopPlates.h"
#include "engine/base/Timing.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"

namespace ZQ_Game {
namespace {

constexpr float SHOWN_SECONDS = 3;

} // namespace

HpBar::HpBar(std::string_view backgroundFrame, std::string_view barFrame)
{
    SpriteFrameCache& pictures = SpriteFrameCache::instance();
    pictures.addSheet(SHEET);
    m_background = pictures.getPicture(backgroundFrame);
    m_fill = pictures.getPicture(barFrame);
    log::check(m_background || m_fill);
    setVisible(false);
}

void HpBar::show()
{
    if (!isVisible()) {
        scheduleUpdate();
        // A unit stays at its height on the lane while its bar is shown.
        m_lowering = lowering();
    }
    setVisible(true);
    m_shownFor = 0;
}

void HpBar::hide()
{
    if (isVisible())
        unscheduleUpdate();
    setVisible(false);
}

void HpBar::update(float dt)
{
    m_shownFor += dt;
    // A lasting bar is shown before its unit takes its place.
    if (m_lasting)
        m_lowering = lowering();
    else if (hasElapsed(m_shownFor, SHOWN_SECONDS))
        hide();
}

void HpBar::draw(DrawList& list, const DrawState& state)
{
    if (!m_background || !m_fill)
        return;
    const Size frame = m_background->getSize();
    const Vec2 below(0, -m_lowering);
    list.addFrame(*m_background, {below - frame.center(), frame}, state.transform, state.color);

    const Size full = m_fill->getSize();
    const Size filled(full.width * m_percent / 100, full.height);
    list.addFramePart(*m_fill, {{}, filled}, {below - full.center(), filled}, state.transform, state.color);
}

float HpBar::lowering() const
{
    if (!m_background)
        return 0;
    // What of the picture has pixels may lie below its centre.
    return belowTopPlates(*this, m_background->getTrimmedRect().maxY() - m_background->getSize().height / 2);
}

} // namespace ZQ_Game
