#include "Classes/Core/BaseClass/Obj/HpBar.h"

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
    if (!isVisible())
        scheduleUpdate();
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
    if (hasElapsed(m_shownFor, SHOWN_SECONDS))
        hide();
}

void HpBar::draw(DrawList& list, const DrawState& state)
{
    if (!m_background || !m_fill)
        return;
    const Size frame = m_background->getSize();
    list.addFrame(*m_background, {-frame.center(), frame}, state.transform, state.color);

    const Size full = m_fill->getSize();
    const Size filled(full.width * m_percent / 100, full.height);
    list.addFramePart(*m_fill, {{}, filled}, {-full.center(), filled}, state.transform, state.color);
}

} // namespace ZQ_Game
