/*
 * Answers requests about owned heroes and applies the rules for their growth. A change starts with
 * find, which copies a row into a HeroDataInfo; the rules in the unnamed namespace judge that
 * copy, and update then writes the changed columns back. Changing the copy alone stores nothing.
 * Where gold is due, the order is refusals, canAfford, pay, update, announce, so that a refused
 * request costs nothing.
 */
#include "Classes/Model/Data/HeroData.h"

#include "Classes/Core/TipId.h"
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

// Indexes into a Row, in the order of the constructor's columns. EQUIP_1 is 6, so four pieces put
// STAR at 10, the last of the eleven.
enum Column { ID, LEVEL, EXP, SKILL_1, SKILL_2, SKILL_3, EQUIP_1, STAR = EQUIP_1 + HERO_EQUIPMENT_PIECES };

/// Leaving this level unlocks the second skill.
constexpr int LAST_LEVEL_WITHOUT_SKILL_2 = 5;

// The values go in by position, so their order must stay that of the constructor's columns.
SqlValues toRow(const HeroDataInfo& hero)
{
    return {hero.getHeroId(),
            hero.getHeroLv(),
            hero.getHeroExp(),
            hero.getSkillLv1(),
            hero.getSkillLv2(),
            hero.getSkillLv3(),
            hero.getEquipLv1(),
            hero.getEquipLv2(),
            hero.getEquipLv3(),
            hero.getEquipLv4(),
            std::clamp(hero.getStarLv(), 1, MAX_HERO_STAR)};
}

bool canLevelUp(const HeroDataInfo& hero, const XmlInfo_LevelUpInfo& step)
{
    // A hero may reach the player's level but not pass it: with the player at 10, a hero at 9 can
    // rise and one at 10 cannot.
    return hero.getHeroLv() < gameData().getCurPlayerLv() && hero.getHeroExp() >= step.getHero();
}

void gainLevel(HeroDataInfo& hero, const XmlInfo_LevelUpInfo& step)
{
    // Experience counts from the current level, not in total: the step's cost is taken off and the
    // rest carries over. The step's ID is the level being left, so going from 5 to 6 unlocks the
    // second skill, unless it already has a level.
    hero.setHeroExp(hero.getHeroExp() - step.getHero());
    hero.setHeroLv(step.getID() + 1);
    if (step.getID() == LAST_LEVEL_WITHOUT_SKILL_2 && hero.getSkillLv2() == 0)
        hero.setSkillLv2(1);
}

bool isSkill(int skill)
{
    return skill >= 1 && skill <= HERO_SKILLS;
}

/// Nothing at the top level.
std::optional<int> nextSkillLevelPrice(const HeroDataInfo& hero, int skill)
{
    // There is no price of its own for unlocking: level 0 uses the row of level 1.
    const int level = hero.getSkillLv(skill);
    const auto* gold = XMLReader::row<XmlInfo_LvUpGold>(level == 0 ? 1 : level);
    if (!gold)
        return std::nullopt;
    return skill == 1 ? gold->getSkill1() : skill == 2 ? gold->getSkill2() : gold->getSkill3();
}

/// The tip that says why the hero is not far enough for the skill's next level, if so.
std::optional<eTipId> skillRefusal(const HeroDataInfo& hero, int skill)
{
    if (skill == 2 && hero.getHeroLv() <= LAST_LEVEL_WITHOUT_SKILL_2)
        return TIP_SKILL2_LOCKED;
    if (skill == 3 && hero.getStarLv() <= 1)
        return TIP_SKILL3_LOCKED;
    const XmlInfo_GameConfig* config = gameData().getGameConfigInfo();
    const bool hasLag = config && skill <= std::ssize(config->getSkillLevel());
    const std::int64_t lag = hasLag ? config->getSkillLevel()[skill - 1] : 0;
    // A skill must stay behind its hero by the configured lag. With a lag of 2 and a hero at level
    // 10, a skill at 7 may rise to 8, and one at 8 is refused. Without a configured entry the lag
    // is 0, and the skill may reach the hero's level.
    if (hero.getSkillLv(skill) >= hero.getHeroLv() - lag)
        return TIP_SKILL2_LOCKED;
    return std::nullopt;
}

std::optional<int> starFragments(int star)
{
    const XmlInfo_GameConfig* config = gameData().getGameConfigInfo();
    if (!config || config->getHeroDebris().empty())
        return std::nullopt;
    const std::vector<int>& fragments = config->getHeroDebris();
    // The last entry serves for every star outside the list.
    return star >= 0 && star < std::ssize(fragments) ? fragments[star] : fragments.back();
}

bool hasMaterials(const XmlInfo_EquipInfo& tier)
{
    return requests::itemCount(tier.getItemID1()) >= tier.getItemCount1() &&
           requests::itemCount(tier.getItemID2()) >= tier.getItemCount2();
}

} // namespace

HeroData::HeroData()
    : IData("HeroData", {"heroId", "heroLv", "heroExp", "skillLv1", "skillLv2", "skillLv3", "equipLv1",
                         "equipLv2", "equipLv3", "equipLv4", "starLv"})
{}

SqlValues HeroData::defaultRow() const
{
    // The hero that an empty table starts with.
    return toRow(*HeroDataInfo::createNew(DEFAULT_HERO));
}

bool HeroData::handleDataRequest(eDataReqId id, Ref* in, Ref** out)
{
    switch (id) {
    // For a hero that is not owned, find gives null and the caller's out stays as it was.
    case REQ_HERO_INFO: return withInt(in, [&](int heroId) { answer(out, find(heroId)); });
    case REQ_HERO_ID_LIST: listIds(out); return true;
    case REQ_HERO_ADD: return with<HeroDataInfo>(in, [&](const auto& hero) { add(hero); });
    case REQ_HERO_ADD_EXP: return with<String>(in, [&](const auto& text) { addExp(text.getValue()); });
    case REQ_HERO_LEVEL_UP: return withInt(in, [&](int heroId) { levelUp(heroId); });
    case REQ_HERO_SKILL_PRICE:
        return with<SkillLvUpReq>(in, [&](const auto& skill) { answer(out, skillPrice(skill)); });
    case REQ_HERO_SKILL_LEVEL_UP:
        return with<SkillLvUpReq>(in, [&](const auto& skill) { levelUpSkill(skill); });
    case REQ_HERO_STAR_DEBRIS: return withInt(in, [&](int star) { answer(out, starFragments(star)); });
    case REQ_HERO_STAR_UP: return withInt(in, [&](int heroId) { starUp(heroId); });
    case REQ_EQUIP_LEVEL_UP:
        return with<EquipLvUpReq>(in, [&](const auto& piece) { levelUpEquipment(piece); });
    default: return false;
    }
}

HeroDataInfo* HeroData::find(int heroId)
{
    const std::optional<Row> found = findRow(heroId);
    if (!found)
        return nullptr;
    const Row& row = *found;
    auto* hero = make<HeroDataInfo>();
    hero->setHeroId(row[ID]);
    hero->setHeroLv(row[LEVEL]);
    hero->setHeroExp(row[EXP]);
    hero->setSkillLv1(row[SKILL_1]);
    hero->setSkillLv2(row[SKILL_2]);
    hero->setSkillLv3(row[SKILL_3]);
    for (int piece = 1; piece <= HERO_EQUIPMENT_PIECES; ++piece)
        hero->setEquipLv(piece, row[EQUIP_1 + piece - 1]);
    hero->setStarLv(row[STAR]);
    return hero;
}

void HeroData::listIds(Ref** out)
{
    const std::vector<Row> heroes = rows();
    if (heroes.empty())
        return;
    // The selected hero comes first and is skipped in the loop, so it is not listed twice. With
    // hero 3 selected and heroes 1, 3 and 4 owned, the text is "3,1,4,".
    const int selected = gameData().getSelectHeroId();
    std::string ids = fmt::format("{},", selected);
    for (const Row& hero : heroes) {
        if (hero[ID] != selected)
            ids += fmt::format("{},", hero[ID]);
    }
    answer(out, ids);
}

void HeroData::add(const HeroDataInfo& hero)
{
    // A hero already owned keeps its progress, and no message goes out.
    if (findRow(hero.getHeroId()))
        return;
    insert(toRow(hero));
    announce(MSG_HERO_ADDED);
}

void HeroData::addExp(const std::string& heroAndExp)
{
    // The text is the hero's id and the experience gained, as in "3,250". Fewer than two numbers,
    // a gain of 0 or less, or a hero not owned changes nothing.
    const std::vector<int> numbers = Tools::splitIntStringByChar(heroAndExp, ',');
    HeroDataInfo* hero = numbers.size() >= 2 && numbers[1] > 0 ? find(numbers[0]) : nullptr;
    if (!hero)
        return;

    const int oldLevel = hero->getHeroLv();
    hero->setHeroExp(saturatingAdd(hero->getHeroExp(), numbers[1]));
    const auto steps = XMLReader::rows<XmlInfo_LevelUpInfo>();
    // One gain can pass several levels, which relies on the steps being in rising order. If level
    // 3 costs 100 and level 4 costs 120, a hero at level 3 with 250 experience ends at level 5
    // with 30, provided the player's level allows it.
    for (const XmlInfo_LevelUpInfo* step : steps) {
        if (step->getID() < hero->getHeroLv())
            continue;
        // The last step marks the top level and is not taken here. Experience that cannot be spent
        // yet stays with the hero.
        if (step == steps.back() || !canLevelUp(*hero, *step))
            break;
        gainLevel(*hero, *step);
    }
    writeLevel(*hero);
    if (hero->getHeroLv() != oldLevel)
        afterCommit([] { SoundHelper::getInstance()->playEff(SOUND_HERO_LEVELUP); });
}

void HeroData::levelUp(int heroId)
{
    HeroDataInfo* hero = find(heroId);
    const auto* step = hero ? XMLReader::row<XmlInfo_LevelUpInfo>(hero->getHeroLv()) : nullptr;
    if (!step)
        return;
    if (!canLevelUp(*hero, *step)) {
        announce(MSG_SHOW_TIP, TIP_LEVEL_CAP);
        return;
    }
    gainLevel(*hero, *step);
    writeLevel(*hero);
    announce(MSG_HERO_LEVEL_UP, NO_PARAM, SOUND_HERO_LEVELUP);
}

void HeroData::writeLevel(const HeroDataInfo& hero)
{
    // The second skill is written too, because gainLevel may have unlocked it.
    update(hero.getHeroId(),
           {{"heroLv", hero.getHeroLv()}, {"heroExp", hero.getHeroExp()}, {"skillLv2", hero.getSkillLv2()}});
}

std::optional<int> HeroData::skillPrice(const SkillLvUpReq& request)
{
    const HeroDataInfo* hero = find(request.getHeroId());
    if (!hero || !log::check(isSkill(request.getSkillIndex())))
        return std::nullopt;
    // A missing price row means the top level and is answered with TOP_LEVEL; a hero not owned or
    // a bad skill number gets no answer.
    return nextSkillLevelPrice(*hero, request.getSkillIndex()).value_or(GameData::TOP_LEVEL);
}

void HeroData::levelUpSkill(const SkillLvUpReq& request)
{
    const int skill = request.getSkillIndex();
    const HeroDataInfo* hero = find(request.getHeroId());
    if (!hero || !log::check(isSkill(skill)))
        return;
    if (const std::optional<eTipId> tip = skillRefusal(*hero, skill)) {
        announce(MSG_SHOW_TIP, *tip);
        return;
    }
    const std::optional<int> price = nextSkillLevelPrice(*hero, skill);
    if (!price || !canAfford(*price))
        return;
    pay(*price, "技能升级");
    // The column name is built from the skill number, which isSkill has already limited to
    // existing skills.
    update(hero->getHeroId(), {{fmt::format("skillLv{}", skill), hero->getSkillLv(skill) + 1}});
    announce(MSG_HERO_SKILL_UP, skill, SOUND_SOLIDER_LEVELUP);
}

void HeroData::starUp(int heroId)
{
    const HeroDataInfo* hero = find(heroId);
    if (!hero)
        return;
    // Capping before adding keeps a hero at MAX_HERO_STAR where it is; the message and sound still
    // go out.
    update(heroId, {{"starLv", std::min(hero->getStarLv(), MAX_HERO_STAR - 1) + 1}});
    announce(MSG_HERO_STAR_UP, NO_PARAM, SOUND_HERO_LEVELUP);
}

void HeroData::levelUpEquipment(const EquipLvUpReq& request)
{
    const int piece = request.getEquipId();
    const HeroDataInfo* hero = find(request.getHeroId());
    if (!log::check(piece >= 1 && piece <= HERO_EQUIPMENT_PIECES) || !hero)
        return;
    const int level = hero->getEquipLv(piece);
    const XmlInfo_EquipInfo* tier = gameData().getEquipInfo(eEquipType(piece), level);
    const auto* gold = XMLReader::row<XmlInfo_LvUpGold>(level);
    // Without an entry for the next level the piece is at its top, and nothing is taken.
    if (!tier || !gold || !gameData().getEquipInfo(eEquipType(piece), saturatingAdd(level, 1)))
        return;

    // A tier covers several levels, and only its last one needs materials. If the tier's level is
    // 10, a piece at 9 rises for gold alone, while one at 10 also needs both items.
    const bool advances = level == tier->getLevel();
    // Only an advance can be bought with money; one that is not paid for needs its materials.
    const bool bought = request.getPaid();
    if (bought ? !advances : advances && !hasMaterials(*tier))
        return;
    const int price = bought ? 0 : gold->getEuqip();
    if (!canAfford(price))
        return;
    // Items are used only after the gold check, so a refusal leaves them untouched.
    if (advances && !bought) {
        requests::useItem(tier->getItemID1(), tier->getItemCount1());
        requests::useItem(tier->getItemID2(), tier->getItemCount2());
    }
    // A bought advance takes 0 gold but still goes through pay, which reports the purchase with
    // its charge price.
    pay(price, "装备升级", bought ? chargePrice(equipAdvanceCharge(level)) : price);
    update(hero->getHeroId(), {{fmt::format("equipLv{}", piece), level + 1}});
    announce(MSG_EQUIP_LEVEL_UP, NO_PARAM, SOUND_SOLIDER_LEVELUP);
}

} // namespace ZQ_Game
