/*
 * Draws the chosen hero: the figure, stars and equipment, and one of three panels for upgrading,
 * skills or unlocking. showHeroDataInfo() starts afresh for another hero, and
 * setShowHeroInfoType() switches the panel and fills it. Numbers come from the XML tables and from
 * m_hero, which is null for a hero not owned; shared parts then show starting values, while the
 * upgrade and skill parts need the record. Upgrades paid in fragments go through only after
 * useItem() has taken them.
 */
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/Skill/SkillIds.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/Items.h"
#include "Classes/View/UI/UI_HeroInfo.h"
#include "engine/action/Actions.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr float FIGURE_SCALE = 0.6f;
constexpr float POSE_DELAY = 0.5f;
constexpr int FAINT_PRICE_OPACITY = 120;

constexpr int HALO_SKILL = 2;
/// All halos share this picture.
constexpr int HALO_ICON = 201;
// The halo can be learnt from level 6 on.
constexpr int LAST_LEVEL_WITHOUT_HALO = 5;

/// What a halo raises, and the number of its caption.
struct HaloEffect
{
    int caption = 0;
    int base = 0;
    int increment = 0;
};

// The caption number selects a picture, Hero_Img_Skill1.png for attack. An effect not listed gives
// caption 0, which showSkillValue() logs.
HaloEffect effectOf(const XmlInfo_SkillInfo& halo)
{
    switch (halo.getEffectMask()) {
    case SKILL_EFFECT_HALO_ATTACK: return {1, halo.getAttack(), halo.getAttackIncrement()};
    case SKILL_EFFECT_HALO_DEFENSE: return {2, halo.getDefense(), halo.getDefenseIncrement()};
    case SKILL_EFFECT_HALO_SPEED: return {3, halo.getAttackSpeed(), halo.getAttackSpeedIncrement()};
    default: return {};
    }
}

// Asked only for the second and third skills: the halo depends on the hero's level, the other on a
// second star.
bool mayLearn(const HeroDataInfo& hero, int skill)
{
    return skill == HALO_SKILL ? hero.getHeroLv() > LAST_LEVEL_WITHOUT_HALO : hero.getStarLv() > 1;
}

} // namespace

void UI_HeroInfo::showHeroDataInfo()
{
    if (const auto* row = XMLReader::row<XmlInfo_HeroInfo>(m_showHeroId))
        setText("C_Label_Name", row->getName());
    if (const auto* fragment = XMLReader::row<XmlInfo_ItemInfo>(fragmentItemOf(m_showHeroId))) {
        for (const char* panel : {"C_Panel_Upgrade", "C_Image_UnLock"})
            setImage({panel, "C_Image_Fragment"}, itemPicture(fragment->getIcon()));
    }
    showFigure();
    showStarsAndEquipment();
    // setShowHeroInfoType() ignores the type already shown. Without this reset, going from one
    // owned hero to another on the upgrade panel would leave the first one's numbers there.
    m_showSelectType = HERO_INFO_NONE;
    setShowHeroInfoType(m_showHeroIndex < m_ownedCount ? HERO_INFO_UPGRADE : HERO_INFO_LOCKED);
}

void UI_HeroInfo::showFigure()
{
    // The old figure has to go before the pointer is overwritten, or it would stay on screen
    // behind the new one.
    if (m_figure)
        m_figure->removeFromParent();
    Widget* holder = findWidget("C_Image_Hero");
    // Stays null without a holder or a figure, which playCastPose() tests.
    m_figure = holder ? Hero::create(m_showHeroId) : nullptr;
    if (!m_figure)
        return;
    m_figure->setScale(FIGURE_SCALE);
    addNodeToWidget(holder, m_figure, true, false);
    m_figure->runAction(act::sequence(act::delay(POSE_DELAY), act::call([this] { playCastPose(); })));
}

void UI_HeroInfo::playCastPose()
{
    if (m_figure)
        m_figure->showUIAnimation(HERO_STATE_CAST, FIGURE_SCALE);
}

void UI_HeroInfo::showStarsAndEquipment()
{
    // A hero not owned is shown with one star and equipment of level 1.
    setLoadingBarPercent("C_ProgressBar_StarRight", starPercent(m_hero ? m_hero->getStarLv() : 1));
    for (int slot = 1; slot <= HERO_EQUIPMENT_PIECES; ++slot) {
        const int level = m_hero ? m_hero->getEquipLv(slot) : 1;
        // Filled in by getEquipInfo(); the label shows this level within the tier, not the total
        // one.
        int levelInTier = 0;
        if (const XmlInfo_EquipInfo* tier =
                gameData().getEquipInfo(eEquipType(slot), level, nullptr, &levelInTier)) {
            Widget* cell = findWidget(fmt::format("C_Image_Equip_Under{}", slot));
            showEquipment(*this, cell, *tier);
            setTextAtlas(cell, "C_AtlasLabel_EquipLevel", levelInTier);
        }
    }
}

void UI_HeroInfo::setShowHeroInfoType(eHeroInfoShowType type)
{
    if (type == m_showSelectType)
        return;
    m_showSelectType = type;
    setWidgetVisible("C_Panel_Upgrade", type == HERO_INFO_UPGRADE);
    setWidgetVisible("C_Panel_Skill", type == HERO_INFO_SKILL);
    setWidgetVisible("C_Image_UnLock", type == HERO_INFO_LOCKED);
    setWidgetVisible("C_Label_ClientNum", false);
    // A locked hero has no other tab to go to and no equipment to open.
    for (const char* button : {"C_Button_Equip", "C_Button_Levelup", "C_Button_Strengthen"})
        setWidgetTouchEnabled(button, type != HERO_INFO_LOCKED);
    if (type == HERO_INFO_LOCKED) {
        showUnlockPanel();
        return;
    }
    // Each tab shows only the button that leads to the other one.
    setWidgetVisible("C_Button_Strengthen", type == HERO_INFO_UPGRADE);
    setWidgetVisible("C_Button_Levelup", type == HERO_INFO_SKILL);
    if (type == HERO_INFO_UPGRADE) {
        setShowLevelStarInfo();
        return;
    }
    // False asks for the pictures as well, since they may still be those of another hero.
    for (int skill = 1; skill <= HERO_SKILLS; ++skill)
        setShowSkillInfo(skill, false);
}

void UI_HeroInfo::setShowLevelStarInfo()
{
    // reloadShownEntry() also gets here for a hero not owned. The two methods below use m_hero
    // unchecked.
    if (!m_hero)
        return;
    setShowHeroLvInfoForUpgrade();
    setShowHeroStarInfoForUpgrade();
}

int UI_HeroInfo::experienceNeeded() const
{
    const XmlInfo_LevelUpInfo* nearest = nullptr;
    for (const XmlInfo_LevelUpInfo* row : XMLReader::rows<XmlInfo_LevelUpInfo>()) {
        // The rows may come in any order. With rows 1, 2 and 5, a hero at level 4 gets row 2; with
        // no row at or below its level, the result is 0.
        if (row->getID() <= m_hero->getHeroLv() && (!nearest || row->getID() > nearest->getID()))
            nearest = row;
    }
    return nearest ? nearest->getHero() : 0;
}

void UI_HeroInfo::setShowHeroLvInfoForUpgrade()
{
    Widget* panel = findWidget("C_Panel_Upgrade");
    const int needed = experienceNeeded();
    setTextAtlas(panel, "C_AtlasLabel_Lv1", m_hero->getHeroLv());
    // Experience kept beyond a capped level shows as a full bar.
    setTextAtlas(panel, "C_AtlasLabel_Exp1", std::min(m_hero->getHeroExp(), needed));
    setTextAtlas(panel, "C_AtlasLabel_Exp2", needed);
    setSliderPercent({panel, "C_Slider_Exp"}, barPercent(m_hero->getHeroExp(), needed));
    showLevelGains();
}

void UI_HeroInfo::showLevelGains()
{
    const auto* now = XMLReader::row<XmlInfo_LevelUpInfo>(m_hero->getHeroLv());
    // Null at the last level of the table, which leaves the gain labels empty.
    const auto* next = XMLReader::row<XmlInfo_LevelUpInfo>(saturatingAdd(m_hero->getHeroLv(), 1));
    const XmlInfo_GameConfig* config = gameData().getGameConfigInfo();
    if (!now || !config)
        return;
    const auto show = [&](std::string_view name, int value, int gain) {
        setTextAtlas(fmt::format("C_AtlasLabel_{}", name), value);
        // The format writes the sign as well, so a gain of 120 reads +120.
        setTextAtlas(fmt::format("C_AtlasLabel_{}Gain", name), next ? fmt::format("{:+}", gain) : "");
    };
    // Health grows by the difference of two table rows; energy and mana grow by a fixed step from
    // the configuration.
    show("Health", now->getHeroHP(), next ? next->getHeroHP() - now->getHeroHP() : 0);
    show("Energy", gameData().getMaxEnergy(m_hero), config->getEnergyIncrement());
    show("Mana", gameData().getMaxMana(m_hero), config->getManaIncrement());
}

void UI_HeroInfo::setShowHeroStarInfoForUpgrade()
{
    Widget* panel = findWidget("C_Panel_Upgrade");
    const int stars = m_hero->getStarLv();
    const int fragments = requests::itemCount(fragmentItemOf(m_showHeroId));
    const int needed = requests::starFragments(stars);
    setLoadingBarPercent({panel, "C_ProgressBar_Star1"}, starPercent(stars));
    // The second bar shows the stars after the next upgrade.
    setLoadingBarPercent({panel, "C_ProgressBar_Star2"}, starPercent(stars + 1));
    setTextAtlas(panel, "C_AtlasLabel_Chip1", fragments);
    setTextAtlas(panel, "C_AtlasLabel_Chip2", needed);
    setSliderPercent({panel, "C_Slider_Fragment"}, barPercent(fragments, needed));
    // At the highest star there is nothing more to buy, so the button and its picture go.
    setWidgetVisible(panel, "Image_Upgrade2", stars < MAX_HERO_STAR);
    setWidgetVisible(panel, "C_Button_Advanced", stars < MAX_HERO_STAR);
    setWidgetVisible(panel, "Image_Dot", fragments >= needed);
}

void UI_HeroInfo::touchToAdvanced()
{
    if (!m_hero)
        return;
    const int heroId = m_showHeroId;
    const int needed = requests::starFragments(m_hero->getStarLv());
    // With too few fragments the touch leads to the summon screen instead, provided that feature
    // is open.
    if (requests::itemCount(fragmentItemOf(heroId)) < needed) {
        if (checkFeatureOpen(GUIDE_ID_10))
            sendEvent(EVENT_OPEN_SUMMON);
    } else if (requests::useItem(fragmentItemOf(heroId), needed)) {
        requests::starUpHero(heroId);
    }
}

void UI_HeroInfo::setShowSkillInfo(int skill, bool refresh)
{
    const auto* row = XMLReader::row<XmlInfo_HeroInfo>(m_showHeroId);
    // The skill number can come from a message, so its range is checked here before it picks a
    // widget.
    if (!m_hero || !row || skill < 1 || skill > HERO_SKILLS)
        return;
    const int skillId = skill == 1            ? row->getSkill1()
                        : skill == HALO_SKILL ? row->getSkill2()
                                              : row->getSkill3();
    const bool learnt = m_hero->getSkillLv(skill) >= 1;
    Widget* box = findWidget(fmt::format("Image_Skill{}", skill));
    Widget* button = findWidget(box, "C_Button_Levelup3");
    setTextAtlas(box, "C_AtlasLabel_Skiilevel", m_hero->getSkillLv(skill));
    // The pictures depend on the skill and not on its level, so a refresh after an upgrade leaves
    // them.
    if (!refresh) {
        // Halos share the icon but not the name picture, which uses the skill's own id.
        setImage(box, "C_Image_SkillIcon",
                 fmt::format("Skill_Img_{}.png", skill == HALO_SKILL ? HALO_ICON : skillId));
        setImage(box, "C_Image_SkillName", fmt::format("Hero_Txt_Skill_Name_{}.png", skillId));
    }
    setWidgetVisible(box, "Image_Attack", learnt);
    if (learnt)
        showSkillValue(box, skill, skillId);
    // The first skill has no lock. A halo not yet learnt shows its requirement and a dead button
    // at hero level 5; at level 6 the requirement goes and the button works, but the lock picture
    // stays until the skill is learnt.
    if (skill > 1) {
        setWidgetVisible(box, "C_Image_Open", !learnt);
        setWidgetVisible(box, "Label_Needs", !mayLearn(*m_hero, skill));
        setWidgetTouchEnabled(button, learnt || mayLearn(*m_hero, skill));
    }
    if (const std::optional<int> price = requests::skillPrice(m_showHeroId, skill)) {
        // TOP_LEVEL in place of a price means that no further level can be bought. With no price
        // at all, the button is left as it was.
        setWidgetVisible(button, *price != GameData::TOP_LEVEL);
        setTextAtlas(button, "C_AtlasLabel_Price", *price);
    }
}

void UI_HeroInfo::showSkillValue(Widget* box, int skill, int skillId)
{
    const auto* row = XMLReader::row<XmlInfo_SkillInfo>(skillId);
    if (!row)
        return;
    // The table holds the values of level 1, so level 1 takes 0 steps and level 4 takes 3.
    const int steps = m_hero->getSkillLv(skill) - 1;
    if (skill != HALO_SKILL) {
        setTextAtlas(box, "C_AtlasLabel_Attack",
                     grownBy(row->getDamage1(), row->getDamageIncrement1(), steps));
        return;
    }
    const HaloEffect effect = effectOf(*row);
    // For an unknown effect the old caption picture stays, and the value is worked out from 0.
    if (log::check(effect.caption != 0))
        setImage(box, "Image_Attack", fmt::format("Hero_Img_Skill{}.png", effect.caption));
    setTextAtlas(box, "C_AtlasLabel_Attack", grownBy(effect.base, effect.increment, steps));
}

void UI_HeroInfo::touchToSkillLvUp(int skill)
{
    // The new level is drawn when MSG_HERO_SKILL_UP arrives.
    requests::levelUpSkill(m_showHeroId, skill);
}

void UI_HeroInfo::showUnlockPanel()
{
    Widget* panel = findWidget("C_Image_UnLock");
    const int fragments = requests::itemCount(fragmentItemOf(m_showHeroId));
    const int needed = requests::starFragments(0);
    const bool enough = fragments >= needed;
    setImage(panel, "C_Image_Desc", fmt::format("Hero_Desc_{}.png", m_showHeroId));
    setTextAtlas(panel, "C_AtlasLabel_Have", fragments);
    setTextAtlas(panel, "C_AtlasLabel_Need", needed);
    setSliderPercent({panel, "C_Slider_Unlock"}, barPercent(fragments, needed));

    const bool variantA = gameData().getShowAorB() == VARIANT_A;
    setWidgetVisible(panel, "Image_Ready", enough);
    setWidgetVisible(panel, "C_Image_RMB_A", !enough && variantA);
    setWidgetVisible(panel, "C_Image_RMB_B", !enough && !variantA);
    // The boxes with the money price matter only while fragments are short, so the rest is
    // skipped.
    if (enough)
        return;
    Widget* priceBox = findWidget(panel, variantA ? "C_Image_RMB_A" : "C_Image_RMB_B");
    // While the price is unknown, the label keeps its present text.
    if (const std::optional<int> price = Ht2pHp::getInstance()->getChargePrice(CHARGE_HERO_UNLOCK))
        setTextAtlas(priceBox, "C_AtlasLabel_RMB", *price);
    if (!variantA)
        setWidgetOpacity(priceBox, FAINT_PRICE_OPACITY);
    showServiceLine(*this);
}

void UI_HeroInfo::touchUnlock()
{
    const int heroId = m_showHeroId;
    const int needed = requests::starFragments(0);
    // The same test as in showUnlockPanel(), made again on the current count: 30 of 50 fragments
    // lead to a payment, 50 are spent instead.
    if (requests::itemCount(fragmentItemOf(heroId)) < needed)
        Ht2pHp::getInstance()->doPay(GAME_CHARGE_SP, CHARGE_HERO_UNLOCK,
                                     [heroId] { requests::addNewHero(heroId); });
    else if (requests::useItem(fragmentItemOf(heroId), needed))
        requests::addNewHero(heroId);
}

} // namespace ZQ_Game
