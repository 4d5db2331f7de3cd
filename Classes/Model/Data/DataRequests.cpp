/*
 * Gives access by number to a hero's separate skill and equipment fields, and builds a new hero
 * with the same setter.
 */
#include "Classes/Model/Data/DataRequests.h"

#include "Classes/Model/PlayerIds.h"

HeroDataInfo* HeroDataInfo::createNew(int heroId)
{
    auto* hero = engine::make<HeroDataInfo>();
    hero->setHeroId(heroId);
    hero->setHeroLv(1);
    hero->setStarLv(1);
    // Skills 2 and 3 keep the 0 of their initialisers, so they start locked.
    hero->setSkillLv1(1);
    for (int piece = 1; piece <= ZQ_Game::HERO_EQUIPMENT_PIECES; ++piece)
        hero->setEquipLv(piece, 1);
    return hero;
}

int HeroDataInfo::getSkillLv(int skill) const
{
    switch (skill) {
    case 1: return m_skillLv1;
    case 2: return m_skillLv2;
    case 3: return m_skillLv3;
    default: return 0;
    }
}

int HeroDataInfo::getEquipLv(int piece) const
{
    switch (piece) {
    case 1: return m_equipLv1;
    case 2: return m_equipLv2;
    case 3: return m_equipLv3;
    case 4: return m_equipLv4;
    default: return 0;
    }
}

void HeroDataInfo::setEquipLv(int piece, int level)
{
    switch (piece) {
    case 1: m_equipLv1 = level; break;
    case 2: m_equipLv2 = level; break;
    case 3: m_equipLv3 = level; break;
    case 4: m_equipLv4 = level; break;
    // A piece that does not exist is ignored, just as getEquipLv gives 0 for it.
    default: break;
    }
}
