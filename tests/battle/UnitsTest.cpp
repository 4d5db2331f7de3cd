/*
 * Checks single units in a running battle: reach and blows, burns and timed skills, reuse from the
 * pools, damage numbers and life bars. Most tests enter with `NO_WAVES`, put their own monster or
 * soldier on the lane, act on it directly and let a known number of frames pass, at 45 to the
 * second. The drawing tests skip the screen: they let a number or a bar write its quads into a
 * `DrawList` and measure those.
 */
#include "Classes/Core/BaseClass/Obj/DamageNumbers.h"
#include "Classes/Core/BaseClass/Obj/HpBar.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Building.h"
#include "Classes/GameObject/SkillObject.h"
#include "Classes/GameObject/Soldier.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/Pools/SkillObjectPool.h"
#include "Classes/Pools/SoldierPool.h"
#include "Classes/Skill/SmallSkill.h"
#include "Classes/Skill/StatusSkills.h"
#include "Classes/View/Game/GameMainScene.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/DrawList.h"
#include "tests/battle/BattleFixture.h"

namespace ZQ_Game {
namespace {

using testing::ElementsAre;

/// Around each run of `quads` quads that `list` holds, in order.
std::vector<Rect> boxesOf(const DrawList& list, const std::vector<std::size_t>& quads)
{
    std::vector<Rect> boxes;
    std::size_t vertex = 0;
    for (const std::size_t count : quads) {
        // Starts inside out, so that the first corner sets both bounds.
        Vec2 low(1e9f, 1e9f);
        Vec2 high(-1e9f, -1e9f);
        // A quad has four vertices, and `vertex` runs on from one run to the next: counts of 3 and
        // 1 take vertices 0 to 11 and then 12 to 15. The counts must therefore follow the drawing
        // order and not exceed what was drawn.
        for (const std::size_t end = vertex + 4 * count; vertex < end; ++vertex) {
            const Vec2 corner = list.getVertices()[vertex].position;
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        boxes.push_back(Rect::between(low, high));
    }
    return boxes;
}

/// A monster that stands where it is put, and lives long.
constexpr const char* STANDING_MONSTER =
    R"(<Row ID="1" BloodIncrement="100000" AttackIncrement="100" MoveSpeed="0"
    AttackSpeed="50" DamageTime="15" AttackRange="50" AnimScale="100"/>)";

/// The units on the field, one by one, and how they come back from their pools.
using Units = BattleFixture;

/// Where a fight's two sides stand, so that the reach holds by truncated edges and the blow by a hair.
struct CloseCall
{
    const char* name;
    bool soldierStrikes;
};

struct CloseCalls : Units, testing::WithParamInterface<CloseCall>
{};

TEST_P(CloseCalls, AUnitInReachAlwaysHits)
{
    prepare();
    XMLReader::loadFromText<XmlInfo_MonsterInfo>(STANDING_MONSTER);
    enter(6, R"(BuildingID="1")", NO_WAVES);
    step(5);
    Soldier& soldier = callSoldier();
    const float y = laneY();
    const float soldierHalf = soldier.getContentSize().width / 2;
    // Put down anywhere at first, because its width is needed to work out the final place.
    Monster& monster = putMonster({0, y});
    const float monsterHalf = monster.getContentSize().width / 2;
    if (GetParam().soldierStrikes) {
        // The soldier's reach ends at 360.25 and the monster's left edge is at 360.5.
        soldier.setPosition(300.25f, y);
        // The soldier misses the edge by a quarter of a point, but 360.25 and 360.5 both truncate
        // to 360, so it counts as in reach and stops. The blow must then land as well.
        monster.setPositionX(360.5f + monsterHalf);
    } else {
        // The soldier's right edge is exactly where the monster's reach ends.
        soldier.setPosition(300 - soldierHalf, y);
        // The case depends on this exact edge, so a width that cannot be halved and added back
        // without rounding would make it meaningless.
        ASSERT_EQ(soldier.getRightEdge(), 300);
        // 350.5 less the `AttackRange` of 50 is 300.5, half a point beyond the soldier's edge, and
        // it too truncates to 300.
        monster.setPositionX(350.5f);
    }
    const float soldierX = soldier.getPositionX();
    step(90);
    // A step forward would close the gap and hide a blow that misses, so the position must be
    // exactly the old one.
    EXPECT_EQ(soldier.getPositionX(), soldierX) << "the soldier stands";
    if (GetParam().soldierStrikes)
        EXPECT_LT(monster.getCurHp(), static_cast<float>(monster.getMaxHp()));
    else
        EXPECT_LT(soldier.getCurHp(), static_cast<float>(soldier.getMaxHp()));
}

INSTANTIATE_TEST_SUITE_P(Battle, CloseCalls,
                         testing::Values(CloseCall{"SoldierStrikes", true},
                                         CloseCall{"MonsterStrikes", false}),
                         [](const testing::TestParamInfo<CloseCall>& call) { return call.param.name; });

TEST_F(Units, TheSameBossTwiceIsABossBothTimes)
{
    enter(1001, R"(BuildingID="0,0" BossID="1,1")");
    step(5);
    EXPECT_EQ(units("boss").size(), 1U);
    destroyTarget();
    step(5);
    // The second boss has the same id as the first, which has just fallen. It must be listed as a
    // boss again and not among the common monsters.
    ASSERT_EQ(units("boss").size(), 1U);
    EXPECT_THAT(units("monster"), ElementsAre());
    destroyTarget();
    stepUntil([] { return battle().isOver(); });
    EXPECT_EQ(battleState(), PLATFORM_STATE_WON);
}

TEST_F(Units, TheHeroAndTheBuildingStartAtFullStrength)
{
    enter(6);
    EXPECT_GT(hero().getMaxHp(), 0);
    // The maximum is a whole number and the current life a float, hence the cast.
    EXPECT_EQ(hero().getCurHp(), static_cast<float>(hero().getMaxHp()));
    const Building& building = *battle().getCurBuilding();
    EXPECT_EQ(building.getMaxHp(), 30);
    EXPECT_EQ(building.getCurHp(), 30);
}

TEST_F(Units, ABuildingBurnsForTheTimeOfTheBurnButNotWhileThePlayerPauses)
{
    enter(6, R"(BuildingID="1" BaseBlood="1000")", NO_WAVES);
    step(5);
    Building& building = *battle().getCurBuilding();
    const float whole = building.getCurHp();
    tap("C_Button_Pause");
    // The burn takes 2 points a frame for 45 frames and is added while the battle is paused. The
    // 100 paused frames would outlast it if they counted.
    building.addSkill(make<PersisitDamage>(45, 2.f));
    step(100);
    EXPECT_EQ(building.getCurHp(), whole);
    tap("C_Button_continue");
    step(50);
    // Exactly 45 * 2, although 50 frames have passed: the burn stops by its own time.
    EXPECT_FLOAT_EQ(building.getCurHp(), whole - 90);
}

TEST_F(Units, AFireballBurnsABuildingAfterItsBlow)
{
    enter(6, R"(BuildingID="1" BaseBlood="1000")", NO_WAVES);
    step(5);
    Building& building = *battle().getCurBuilding();
    const float whole = building.getCurHp();
    // The shipped fireball of the first level: a blow of 44, and 44 more over 135 frames.
    SkillObject* fireball = SkillObjectPool::getInstance()->getSkillObject(105);
    ASSERT_NE(fireball, nullptr);
    fireball->setSkillLv(1);
    // Starts 60 points in front of the building, so that it still has to fly there and strike by
    // itself.
    fireball->setPosition(building.getLeftEdge() - 60, laneY());
    battle().addOtherObject(fireball);
    stepUntil([&] { return building.getCurHp() < whole; });
    // The tolerance leaves room for the first of the burn, which takes about a third of a point a
    // frame (44 / 135).
    EXPECT_NEAR(building.getCurHp(), whole - 44, 1);
    // Longer than the 135 frames of the burn, so the total must settle at twice 44.
    step(200);
    EXPECT_NEAR(building.getCurHp(), whole - 88, 0.01);
}

TEST_F(Units, ABurnEndsWithItsBuilding)
{
    enter(6, R"(BuildingID="1,1" BaseBlood="1000")", NO_WAVES);
    step(5);
    // A burn that would last far longer than the building. If it passed on to the next one, the 60
    // frames below would cost that building some of its life.
    battle().getCurBuilding()->addSkill(make<PersisitDamage>(10000, 1.f));
    step();
    destroyTarget();
    step(60);
    const Building& next = *battle().getCurBuilding();
    EXPECT_EQ(next.getCurHp(), static_cast<float>(next.getMaxHp()));
}

TEST_F(Units, AMonsterThatWalksBehindTheSoldiersInTheEndlessModeLeavesTheField)
{
    enter(STAGE_ENDLESS, "", NO_WAVES);
    for (int target = 0; target < 3; ++target)
        ASSERT_TRUE(battle().setAppearBossOrBuildingToNext(DIED_OBJ_BUILDING));
    const float spawnX = static_cast<float>(battle().getSoldierSpawnX());
    // Makes sure that the left end has moved on; otherwise the monster would not be placed behind
    // it.
    ASSERT_GT(spawnX, 0);
    // Behind the place where soldiers enter, so no soldier would meet it on the way forward.
    putMonster({spawnX - 200, laneY()});
    Soldier& soldier = callSoldier();
    step(90);
    EXPECT_THAT(units("monster"), ElementsAre());
    // The soldier walks on instead of being held up by a monster at its back.
    EXPECT_GT(soldier.getPositionX(), spawnX);
}

TEST_F(Units, AReusedMonsterIsLikeANewOne)
{
    enter(6, R"(BuildingID="1")", NO_WAVES);
    step(5);
    const Vec2 place(700, laneY());
    Monster& monster = putMonster(place);
    // Counted while the monster is fresh, so that anything the skills leave attached shows up as a
    // difference later.
    const std::size_t children = monster.getChildrenCount();
    // Both skills last 1000 frames, so they are still active when the monster goes back and cannot
    // have ended by themselves.
    monster.addSkill(make<PersisitChangeBody>(1000));
    monster.addSmallSkill(make<SmallSkill>(SM_TRIGGER_ALWAYS, 1000, SM_SKILL_INVINCIBLE));
    step();
    monster.addObjHp(-1);
    step();
    ASSERT_TRUE(monster.getIsStone());
    // The idle state sends the monster back to its pool from the middle of its effects, without a
    // death.
    monster.setObjState(OBJ_STATE_IDLE);
    step(2);

    // The pool must hand out the very same object; with another one, the checks below would say
    // nothing about reuse.
    ASSERT_EQ(&putMonster(place), &monster);
    EXPECT_FALSE(monster.getIsStone());
    EXPECT_EQ(monster.getChildByTag(TAG_STONE), nullptr);
    EXPECT_EQ(monster.getChildrenCount(), children);
    EXPECT_TRUE(monster.getSkeleton()->isVisible());
    EXPECT_EQ(monster.getSkeleton()->getColor(), Color::WHITE);
    EXPECT_EQ(monster.getCurHp(), static_cast<float>(monster.getMaxHp()));
    step(5);
    // A stone state or a speed left over from the first life would keep it where it was put.
    EXPECT_NE(monster.getPositionX(), place.x) << "it walks";
}

TEST_F(Units, SoldiersCalledByTheSuperSkillMayDieAsTheyAppear)
{
    enter(6, R"(BuildingID="1")", NO_WAVES);
    step(5);
    tap("C_Button_Max");
    answerPayment();
    ASSERT_EQ(units("soldier").size(), 8U);
    // They fall just before they have fully appeared.
    step(40);
    // All eight fall in the same moment, while they are still appearing, so the fading in and the
    // fading out meet.
    SoldierPool::getInstance()->setAllSoldierDie();
    // Four seconds for the dying to run its course; a soldier stuck halfway would still be in the
    // busy list.
    step(4 * 45);
    EXPECT_THAT(SoldierPool::getInstance()->getBusyList(), ElementsAre()) << "they have faded and gone";
}

TEST_F(Units, SkillsThatEndTogetherAllEnd)
{
    prepare();
    XMLReader::loadFromText<XmlInfo_SmSkill>(R"(<Row ID="2" Type="2" Time="180" AttackAdd="150"/>
        <Row ID="6" Type="3" TypeParameter="40" Time="20"/>)");
    enter(6, R"(BuildingID="1")", NO_WAVES);
    step(5);
    Monster& monster = putMonster({700, laneY()});
    const float speed = monster.getMoveSpeed().x;
    // Every skill added here lasts one frame, so a single step ends two on the monster and two on
    // the soldier. One that is removed must not cause its neighbour to be passed over.
    monster.addSkill(make<PersisitChangeBody>(1));
    // The speed is halved by hand before the slowing skill is added, and the end of that skill
    // must bring back exactly the speed read above.
    monster.setMoveSpeed(monster.getMoveSpeed() * 0.5f);
    monster.addSkill(make<PersisitReduceSpeed>(1));
    Soldier& soldier = callSoldier();
    soldier.addSmallSkill(make<SmallSkill>(SM_TRIGGER_ALWAYS, 1, SM_SKILL_INVINCIBLE));
    soldier.addSmallSkill(make<SmallSkill>(SM_TRIGGER_ALWAYS, 1, SM_SKILL_AREA));
    step();
    EXPECT_FALSE(monster.getIsStone());
    EXPECT_EQ(monster.getMoveSpeed().x, speed);
    EXPECT_FALSE(soldier.getIsHaveSkillById(SM_SKILL_INVINCIBLE));
    EXPECT_FALSE(soldier.getIsHaveSkillById(SM_SKILL_AREA));

    // A prayer shorter than a second heals its half at once.
    const auto most = static_cast<float>(soldier.getMaxHp());
    // Down to 40% of the full life; healing half of the full life then makes 90%.
    soldier.addObjHp(-most * 0.6f);
    soldier.addSmallSkill(make<SmallSkill>(SM_TRIGGER_LOW_HP, 20, SM_SKILL_HEAL));
    // The prayer lasts 20 frames, so it has run out after 30 and must be gone from the soldier.
    step(30);
    EXPECT_NEAR(soldier.getCurHp(), most * 0.9f, 1);
    EXPECT_FALSE(soldier.getIsHaveSkillById(SM_SKILL_HEAL));
}

TEST_F(Units, ACastWaitsOutAPause)
{
    enter(6, R"(BuildingID="1")", NO_WAVES);
    step(5);
    Monster& monster = putMonster({600, laneY()});
    tap("C_Button_Pause");
    // The cast begins during the pause, so its whole course has to wait, not just the rest of it.
    SkillObject* pound = SkillObjectPool::getInstance()->getSkillObject(103);
    ASSERT_NE(pound, nullptr);
    pound->setSkillLv(1);
    pound->setPosition(450, laneY());
    battle().addOtherObject(pound);
    // Ten seconds of pause, against the one second after it in which the monster does fall.
    step(10 * 45);
    EXPECT_FALSE(monster.getIsDying());
    tap("C_Button_continue");
    step(45);
    EXPECT_TRUE(monster.getIsDying());
}

TEST_F(Units, AHeroOutOfViewAtTheEndOfTheFieldComesBack)
{
    // Three targets on, the endless field gives up its left end, and the hero may walk beyond it.
    enter(STAGE_ENDLESS, "", NO_WAVES);
    for (int target = 0; target < 3; ++target)
        ASSERT_TRUE(battle().setAppearBossOrBuildingToNext(DIED_OBJ_BUILDING));
    run("press C_Button_MoveBack");
    // Long enough to walk out of the window to the left.
    step(400);
    run("release");
    step(20);
    const float x = hero().getPositionX();
    // The field's own position is negative once it has scrolled, so the sum is the hero's place in
    // the window.
    const float onScreen = x + battle().getGameMainScene()->getPositionX();
    EXPECT_GE(onScreen, 0);
    EXPECT_LE(onScreen, 960);
    run("press C_Button_MoveForward");
    step(10);
    run("release");
    // Being brought back is not enough: the hero must also obey the buttons again.
    EXPECT_GT(hero().getPositionX(), x);
}

TEST_F(Units, ANumberShowsTheSignAndTheWholeAmountAndGoesAfterItsTime)
{
    prepare();
    enter(6, R"(BuildingID="1")", NO_WAVES);
    IObject& monster = putMonster({300, laneY()});
    // What is passed is a change, not a new value. The number drops the fraction, so 37.9 shows as
    // 37, and the flag decides whether a loss counts as the enemy's or as one's own.
    monster.setCurHp(-37.9f, false);
    monster.setCurHp(-1234567.f, true);
    // The mark stays on the monster until it is taken off, so it is set around the heal alone.
    monster.setCurIsHaveCrit(true);
    monster.setCurHp(0.5f, false);
    monster.setCurIsHaveCrit(false);
    // Beyond what the amount holds.
    monster.setCurHp(-3e30f, false);

    const DamageNumbers& numbers = *monster.getDamageNumbers();
    using Kind = DamageNumbers::Kind;
    std::vector<std::pair<std::uint64_t, Kind>> shown;
    for (const DamageNumbers::Number& number : numbers.getNumbers())
        shown.emplace_back(number.amount, number.kind);
    // The heal of 0.5 is shown as 0, and the amount too big for 64 bits is held at the largest
    // value allowed, which has 19 digits.
    EXPECT_THAT(shown,
                ElementsAre(std::pair(37U, Kind::EnemyLoss), std::pair(1234567U, Kind::OwnLoss),
                            std::pair(0U, Kind::Heal), std::pair(9999999980506447872U, Kind::EnemyLoss)));

    // A glyph for the sign and each digit, and the badge on the critical heal.
    DrawList list;
    list.reset({4000, 4000});
    const_cast<DamageNumbers&>(numbers).visit(list, {Affine::translation({1000, 1000}), Color::WHITE});
    // Sign and digits: 3 for 37, 8 for 1234567, 2 for the heal of 0 with its badge as 1 more, and
    // 20 for the last amount.
    EXPECT_EQ(list.getVertices().size() / 4, 3U + 8 + 2 + 1 + 20);

    // 0.7 s are 31.5 frames, so the numbers are still there after 30 and gone after 32.
    step(30);
    EXPECT_EQ(numbers.getNumbers().size(), 4U) << "shown for 0.7 s";
    step(2);
    EXPECT_TRUE(numbers.getNumbers().empty());
}

TEST_F(Units, NumbersThatComeTogetherStandApartAndACriticalIsLargeAndGold)
{
    prepare();
    enter(6, R"(BuildingID="1")", NO_WAVES);
    IObject& monster = putMonster({300, laneY()});
    constexpr std::size_t BURST = 5;
    // Five equal hits within one frame would all land on the same spot if they were not moved
    // apart.
    for (std::size_t hit = 0; hit < BURST; ++hit)
        monster.setCurHp(-20, false);
    monster.setCurIsHaveCrit(true);
    monster.setCurHp(-48, false);
    monster.setCurIsHaveCrit(false);

    DrawList list;
    list.reset({4000, 4000});
    const_cast<DamageNumbers&>(*monster.getDamageNumbers())
        .visit(list, {Affine::translation({1000, 1000}), Color::WHITE});
    // Three glyphs to each number, and the critical one's badge.
    const std::vector<Rect> boxes = boxesOf(list, {3, 3, 3, 3, 3, 3, 1});
    // The critical number is compared with the others as well, but its badge, the last box, is
    // not.
    for (std::size_t one = 0; one <= BURST; ++one) {
        for (std::size_t other = one + 1; other <= BURST; ++other)
            EXPECT_FALSE(boxes[one].intersects(boxes[other])) << one << " and " << other << " overlap";
    }

    const Rect& critical = boxes[BURST];
    const Rect& badge = boxes[BURST + 1];
    EXPECT_NEAR(critical.size.height / boxes[0].size.height, 38.f / 22, 0.1f) << "38 points to 22";
    EXPECT_EQ(list.getVertices()[0].color, Color::WHITE);
    // The first vertex after the five plain numbers, each of three glyphs with four vertices.
    EXPECT_EQ(list.getVertices()[BURST * 3 * 4].color, (Color{255, 201, 51}));
    EXPECT_GT(badge.midY(), critical.maxY()) << "over the number";
    EXPECT_NEAR(badge.midX(), critical.midX(), 1);
}

TEST_F(Units, TheNumbersOfNeighboursStandApartToo)
{
    prepare();
    enter(6, R"(BuildingID="1")", NO_WAVES);
    // Only 15 points apart, so the numbers of one monster fall into the space of the other.
    IObject& first = putMonster({300, laneY()});
    IObject& second = putMonster({315, laneY()});
    constexpr std::size_t BURST = 3;
    for (std::size_t hit = 0; hit < BURST; ++hit) {
        first.setCurHp(-20, false);
        second.setCurHp(-20, false);
    }

    DrawList list;
    list.reset({4000, 4000});
    for (const IObject* monster : {&first, &second}) {
        auto& numbers = const_cast<DamageNumbers&>(*monster->getDamageNumbers());
        // Drawn with their real transforms, unlike in the tests above, as the boxes of two
        // monsters can be compared only in common coordinates.
        numbers.visit(list, {numbers.getWorldTransform(), Color::WHITE});
    }
    // Three glyphs to each number.
    const std::vector<Rect> boxes = boxesOf(list, std::vector<std::size_t>(2 * BURST, 3));
    for (std::size_t one = 0; one < boxes.size(); ++one) {
        for (std::size_t other = one + 1; other < boxes.size(); ++other)
            EXPECT_FALSE(boxes[one].intersects(boxes[other])) << one << " and " << other << " overlap";
    }
}

TEST_F(Units, ABossShowsItsLifeAllAlongAndNoBarReachesTheTopPlates)
{
    enter(1001, R"(BuildingID="0" BossID="1")", NO_WAVES);
    step(5);
    const auto* boss = battle().getGameMainScene()->getChildByTag<Monster>(TAG_BOSS);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->getHpBar()->isVisible()) << "before any hit";
    const_cast<Monster*>(boss)->addObjHp(-1);
    // Four seconds without another hit, in which a bar that shows only after damage would have
    // time to hide.
    step(4 * 45);
    EXPECT_TRUE(boss->getHpBar()->isVisible()) << "long after the hit";

    // A monster on a ledge high above the lane: its bar keeps below the clock, whatever its height.
    Monster& high = putMonster({300, 440});
    // The hit brings the bar out, as this is a common monster and not a boss.
    high.addObjHp(-1);
    const HpBar& bar = *high.getHpBar();
    DrawList list;
    list.reset({4000, 4000});
    const_cast<HpBar&>(bar).visit(list, {high.getWorldTransform(), Color::WHITE});
    const float top = boxesOf(list, {1}).at(0).maxY();
    // At least 60 points are kept free below the top of the screen, while the bar still has to
    // stay above the monster's own position.
    EXPECT_LE(top, gameData().getScreenOrigin().y + gameData().getScreenSize().height - 60);
    EXPECT_GT(top, high.getPositionY()) << "still over the monster";

    destroyTarget();
    EXPECT_FALSE(boss->getHpBar()->isVisible()) << "gone with the boss";
}

} // namespace
} // namespace ZQ_Game
