#pragma once

#include "Classes/Core/BaseClass/Obj/BaseObjPool.h"
#include "Classes/Core/Singleton.h"
#include "Classes/GameObject/Bullet.h"

namespace ZQ_Game {

/// The bullets of both sides.
class BulletPool final : public Singleton<BulletPool>, public BaseObjPool
{
public:
    BulletPool() : BaseObjPool("BulletPool", 100, sizeof(Bullet)) {}

    Bullet* getBullet(int id) { return static_cast<Bullet*>(takeObj(id)); }
    /// Ends the monsters' bullets.
    void setBulletIdleForMst();
    void setAllBulletIdle() { removeAllObj(false); }

    /// Lists the bullets that the battle's monsters and the squad shoot, and shares the capacity among them.
    void initLoadButtleId();
    int getAddBulletTotal() const { return m_share; }
    void setAddBulletTotal(int total) { m_share = total; }

private:
    IObject* createObj(int id) override { return Bullet::create(id); }
    bool preloadByStep(int step) override;

    std::vector<int> m_ids;
    int m_share = 0;
};

} // namespace ZQ_Game
