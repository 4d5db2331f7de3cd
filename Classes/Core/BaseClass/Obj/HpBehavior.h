#pragma once

#include <string_view>

namespace ZQ_Game {

class HpBar;
class IObject;

/// The hit points of a battle object, and the bar that shows them for a while after each change.
class HpBehavior
{
public:
    /// Gives the object its bar, just above its head, and fills the hit points up.
    void initHpInfo(std::string_view backgroundFrame, std::string_view barFrame, int maxHp);
    /// Fills up and hides the bar, unless it is kept shown. A `maxHp` above 0 becomes the maximum.
    void resetHp(int maxHp = -1);
    /// Calls onDied() each time that it leaves no hit points.
    void addHp(float delta);
    virtual void onDied() = 0;

    int getMaxHp() const { return m_maxHp; }
    void setMaxHp(int hp) { m_maxHp = hp; }
    float getCurHp() const { return m_curHp; }
    void setCurHp(float hp) { m_curHp = hp; }

    /// Null before initHpInfo().
    const HpBar* getHpBar() const { return m_bar; }
    void changeHpPos(float dy);
    void resetHpPos(float y);
    /// Shows the bar for three seconds.
    void showAction();
    /// For a foe whose strength the player must be able to judge at any time: the bar, drawn `scale` times
    /// its size, shows for as long as there are hit points.
    void keepHpBarShown(float scale);

protected:
    explicit HpBehavior(IObject& owner) : m_owner(owner) {}
    ~HpBehavior() = default;

    /// In a merge: what the two have left becomes the maximum.
    void addUpHp(const HpBehavior& other);

private:
    IObject& m_owner;
    HpBar* m_bar = nullptr;
    int m_maxHp = 0;
    float m_curHp = 0;
};

} // namespace ZQ_Game
