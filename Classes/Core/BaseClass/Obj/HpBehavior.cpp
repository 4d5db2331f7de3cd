/*
 * Keeps an object's hit points and mirrors them in its bar. initHpInfo() makes the bar once and
 * fills both up; addHp() then applies losses and gains, and either shows the bar or reports the
 * death. The hit points work without a bar too.
 */
#include "Classes/Core/BaseClass/Obj/HpBehavior.h"

#include "Classes/Core/BaseClass/Obj/HpBar.h"
#include "Classes/Core/BaseClass/Obj/IObject.h"
#include "Classes/Core/Saturate.h"

namespace ZQ_Game {
namespace {

constexpr int BAR_Z = 10;
/// Over the damage numbers, which rise into a tall foe's bar.
constexpr int LASTING_BAR_Z = 12;
constexpr float BAR_ABOVE_HEAD = 20;

} // namespace

void HpBehavior::initHpInfo(std::string_view backgroundFrame, std::string_view barFrame, int maxHp)
{
    if (!m_bar) {
        m_bar = make<HpBar>(backgroundFrame, barFrame);
        m_owner.addFixture(m_bar, BAR_Z);
    }
    const Size body = m_owner.getBodySize();
    m_bar->setPosition(body.width / 2, body.height + BAR_ABOVE_HEAD);
    m_maxHp = maxHp;
    resetHp();
}

void HpBehavior::resetHp(int maxHp)
{
    if (maxHp > 0)
        m_maxHp = maxHp;
    m_curHp = static_cast<float>(m_maxHp);
    if (m_bar) {
        m_bar->setPercent(100);
        if (m_bar->isLasting())
            m_bar->show();
        else
            m_bar->hide();
    }
}

void HpBehavior::addUpHp(const HpBehavior& other)
{
    // The cast drops the fraction: 40.6 and 30.7 left make a maximum of 71. A sum below 1 leaves
    // the old maximum in force.
    resetHp(saturate(static_cast<std::int64_t>(m_curHp + other.m_curHp)));
}

void HpBehavior::addHp(float delta)
{
    m_curHp += delta;
    // With no maximum to divide by, the change is kept but no death is reported.
    if (m_maxHp < 1)
        return;
    const auto maxHp = static_cast<float>(m_maxHp);
    m_curHp = std::min(m_curHp, maxHp);
    // Overkill stays in m_curHp; only the bar stops at 0.
    if (m_bar)
        m_bar->setPercent(std::max(m_curHp, 0.f) * 100 / maxHp);
    if (m_curHp > 0) {
        showAction();
        return;
    }
    // The owner is still used below, so onDied() must not destroy it.
    onDied();
    if (m_bar)
        m_bar->hide();
    m_owner.removeChildByTag(TAG_LASTING_DAMAGE);
}

void HpBehavior::keepHpBarShown(float scale)
{
    if (!m_bar)
        return;
    m_bar->setLasting(true);
    m_bar->setScale(scale);
    m_bar->setLocalZOrder(LASTING_BAR_Z);
    if (m_curHp > 0)
        m_bar->show();
}

void HpBehavior::changeHpPos(float dy)
{
    if (m_bar)
        resetHpPos(m_bar->getPositionY() + dy);
}

void HpBehavior::resetHpPos(float y)
{
    if (m_bar)
        m_bar->setPositionY(y);
}

void HpBehavior::showAction()
{
    if (m_bar)
        m_bar->show();
}

} // namespace ZQ_Game
