/*
 * Runs one battle: it prepares the field limits, the hero and the halo, then driver advances the
 * state once per call. getInstance only constructs the model, so init has to follow before the
 * battle is driven. The first driver call moves from new to start, the next places the hero and
 * starts the battle, and later ones bring monsters or run the hero's logic. Objects reach the
 * screen through m_field, so nothing is added until setGameMainScene has supplied one.
 */
#include "Classes/Model/PlatformModel.h"

#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Building.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/Model/GameData.h"
#include "Classes/Pools/PoolMgr.h"
#include "Classes/View/Game/GameMainScene.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <memory>

namespace ZQ_Game {
namespace {

constexpr int FIELD_BEYOND_EXIT = 200;
constexpr int EXIT_BEYOND_REPULSED = 100;
constexpr int BACKGROUNDS = 4;
constexpr int LAST_THEMED_BOSS_STAGE = 2000;
/// Every third stage has stars, and only those keep a record.
constexpr int STAR_STAGE_STEP = 3;
constexpr int OPENING_GIFT_PER_MILLE = 333;

std::unique_ptr<PlatformModel>& instance()
{
    static std::unique_ptr<PlatformModel> model;
    return model;
}

Action* haloRipple()
{
    // Both halves last one second, 0.3 + 0.4 + 0.3 against 0 + 1, so fading and growing stay in
    // step on every repeat.
    return act::forever(
        act::together(act::sequence(act::fadeTo(0.3f, 150), act::delay(0.4f), act::fadeTo(0.3f, 0)),
                      act::sequence(act::scaleTo(0, 0.8f), act::scaleTo(1, 1.1f))));
}

} // namespace

PlatformModel::PlatformModel() = default;
PlatformModel::~PlatformModel() = default;

PlatformModel* PlatformModel::getInstance()
{
    if (!instance())
        instance() = std::make_unique<PlatformModel>();
    return instance().get();
}

// Pointers from getInstance are invalid afterwards; the next call builds a fresh model that needs
// init again.
void PlatformModel::destroyInstance()
{
    instance().reset();
    gameData().setCurGameType(GAME_TYPE_NONE);
    gameData().setGameRhythmDelta(0);
}

void PlatformModel::init()
{
    const XmlInfo_GameConfig* config = gameData().getGameConfigInfo();
    if (!log::check(config != nullptr))
        return;
    m_lowerY = config->getMoveLowerLimit();
    m_upperY = config->getMoveUpperLimit();
    m_targetSpacing = config->getMonBuildingInterval();
    m_heroStart = Vec2(config->getHeroPos(), getCenterY());
    m_monsterExit = m_heroStart;
    setMonsterExitX(m_heroStart.x + m_targetSpacing);

    readTargets();
    readSquad();
    m_hero = Hero::create();
    // A normal stage 6 keeps a record and 7 does not; other game types always do.
    m_keepsRecord =
        gameData().getCurGameType() != GAME_TYPE_NORMAL || gameData().getCurStageId() % STAR_STAGE_STEP == 0;
    initGetItemsData(false);
    chooseHaloImage();
}

void PlatformModel::chooseHaloImage()
{
    m_haloImage = "Hero_Halo.png";
    const auto* hero = XMLReader::row<XmlInfo_HeroInfo>(gameData().getSelectHeroId());
    if (!log::check(hero != nullptr))
        return;
    const auto* halo = XMLReader::row<XmlInfo_SkillInfo>(hero->getSkill2());
    const int effects = halo ? halo->getEffectMask() : 0;
    // The first matching effect wins, in the order attack, defense, speed; with none the plain
    // halo stays.
    if (effects & SKILL_EFFECT_HALO_ATTACK)
        m_haloImage = "Anim_Halo_Attack.png";
    else if (effects & SKILL_EFFECT_HALO_DEFENSE)
        m_haloImage = "Anim_Halo_Defense.png";
    else if (effects & SKILL_EFFECT_HALO_SPEED)
        m_haloImage = "Anim_Halo_Speed.png";
}

bool PlatformModel::preLoaded()
{
    return PoolMgr::getInstance()->preLoaded();
}

void PlatformModel::setGameMainScene(GameMainScene* field)
{
    m_field = field;
}

GameMainScene* PlatformModel::getGameMainScene() const
{
    return m_field;
}

bool PlatformModel::isEndless()
{
    return gameData().getCurGameType() == GAME_TYPE_ENDLESS;
}

void PlatformModel::driver(float dt)
{
    ++m_frameCount;
    if (m_state == PLATFORM_STATE_NEW) {
        setPlatformState(PLATFORM_STATE_START);
    } else if (m_state == PLATFORM_STATE_START && m_hero) {
        startBattle();
    } else if (isRunning() && !m_ending && !tryAppearMonster()) {
        // Reached only when tryAppearMonster returned false, so a frame in which it returns true
        // skips both the cooldown and the hero's logic.
        updateAppearMonsterCD();
        if (m_hero)
            m_hero->logic(dt);
    }
}

void PlatformModel::setPlatformState(ePlatfromState state)
{
    // Once the battle is over its state is final, so a late pause or win cannot replace the
    // result.
    if (isOver())
        return;
    m_state = state;
    if (state == PLATFORM_STATE_WON)
        grantWin();
}

void PlatformModel::startBattle()
{
    m_hero->setPosition(m_heroStart.x, m_heroStart.y);
    m_hero->playLooping(ACTION_WAIT);
    addGameObject(m_hero);
    if (m_hero->getHaloSize() > 0)
        addHalo();
    setPlatformState(PLATFORM_STATE_RUNNING);
    setAppearBossOrBuildingToNext(DIED_OBJ_BOSS);

    GameData& player = gameData();
    if (player.triggerGotoStory(GUIDE_MASK_03) || player.triggerGotoStory(GUIDE_MASK_15))
        setPlatformState(PLATFORM_STATE_PAUSED);
    // A story pause fails isRunning, so the gift is not offered on top of it. Otherwise the chance
    // is 333 in 1000.
    if (player.getShowAorB() == VARIANT_B && isRunning() && Tools::getProbability(OPENING_GIFT_PER_MILLE)) {
        setPlatformState(PLATFORM_STATE_PAUSED);
        postMessage(MSG_OFFER_GOLD_GIFT);
    }
}

void PlatformModel::addHalo()
{
    m_halo = Sprite::create(m_haloImage);
    if (!log::check(m_halo != nullptr) || !m_field)
        return;
    m_halo->setPosition(m_heroStart);
    m_field->addChild(m_halo, 0);

    Sprite* ripple = Sprite::createWithFrame(m_halo->getFrame());
    ripple->setPosition(m_halo->getContentSize().center());
    m_halo->addChild(ripple, 1);
    ripple->runAction(haloRipple());
}

void PlatformModel::addGameObject(IObject* object)
{
    if (!object || !m_field)
        return;
    const bool isBuilding = object == m_building.get();
    // Objects with a smaller y get a greater depth: with an upper limit of 300, y 220 gives 80.
    // Anything above the limit is held at 0.
    const int depth = static_cast<int>(static_cast<float>(m_upperY) - object->getPositionY());
    // A coin flies to the counter from where it is drawn.
    const bool standsInLane =
        !isBuilding && (object->getObjType() == OBJ_TYPE_SOLDIER || object->getObjType() == OBJ_TYPE_ENEMY);
    object->setDepthOffset(standsInLane ? depthOffsetAt(object->getPositionY()) : Vec2());
    m_field->addChild(object, isBuilding ? 0 : std::max(0, depth));
}

Vec2 PlatformModel::depthOffsetAt(float y) const
{
    // Fliers above the lane keep the height they fly at over its back, and fan out along it.
    const auto middle = static_cast<float>(getCenterY());
    // With limits 100 and 300 and a centre of 200, y 350 slants by 150 but spreads by only 100.
    const float within = std::clamp(y, static_cast<float>(m_lowerY), static_cast<float>(m_upperY));
    return {(y - middle) * DEPTH_SLANT, (within - middle) * (DEPTH_SPREAD - 1)};
}

void PlatformModel::addOtherObject(IObject* object)
{
    if (object && m_field)
        m_field->addChild(object);
}

void PlatformModel::setMonsterExitX(float x)
{
    m_monsterExit.x = x;
    m_endX = static_cast<int>(x + FIELD_BEYOND_EXIT);
}

void PlatformModel::handleMonsterRepulsed(float x)
{
    // The exit only moves outward: with the exit at 900, a monster at 950 moves it to 1050 and
    // m_endX to 1250.
    if (x > m_monsterExit.x)
        setMonsterExitX(x + EXIT_BEYOND_REPULSED);
}

int PlatformModel::getCurBackgroundId() const
{
    const int stage = gameData().getCurStageId();
    if (stage > LAST_THEMED_BOSS_STAGE)
        return 1;
    // Backgrounds repeat every four stages: a stage 5 past the first boss stage gives 5 % 4 + 1 =
    // 2.
    if (stage >= FIRST_BOSS_STAGE)
        return (stage - FIRST_BOSS_STAGE) % BACKGROUNDS + 1;
    // Drawn anew on each call, so a caller that needs one lasting background must keep the result.
    if (isEndless())
        return Tools::getRandom(1, BACKGROUNDS);
    return (stage - 1) / STAGES_PER_CHAPTER % BACKGROUNDS + 1;
}

} // namespace ZQ_Game
