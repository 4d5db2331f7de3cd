/*
 * Exercises AnimSprite and ResHelper on three tiny armatures that are written out before the game
 * is launched to its menus. Follower is the delegate that notes which sprites were loaded and how
 * many actions ended, so a test plays sprites, steps frames and then reads its records. Nothing
 * moves between steps, which lets a test look at the state before a background load has been
 * delivered.
 */
#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/Core/Utils/ResHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "engine/anim/Armature.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Clock.h"
#include "tests/core/CoreFixture.h"

namespace ZQ_Game {
namespace {

struct Follower : Ref, AnimSpriteDelegate
{
    void onAnimLoaded(AnimSprite* sprite) override { loaded.push_back(sprite->getAnimId()); }
    void onAnimPlayEnd(AnimSprite*) override { ++ends; }

    std::vector<int> loaded;
    int ends = 0;
};

struct Animation : CoreFixture
{
    void SetUp() override
    {
        // writeArmature makes "Wait" loop and lets the other two end, here after 0.2 seconds. The
        // play-end test depends on both.
        for (const char* name : {"Anim_Hero1", "Anim_Mst1", "Anim_Mst2"})
            writeArmature(name, 0.2f, {"Wait", "Attack", "Skill"});
        launchToMenus();
    }

    ResHelper& resources = *ResHelper::getInstance();
    RefPtr<Follower> follower = make<Follower>();
};

TEST_F(Animation, KindsAndIdsNameTheirFiles)
{
    XMLReader::loadFromText<XmlInfo_SkillInfo>(
        R"(<Row ID="101" NextAnim="1011"/> <Row ID="102" NextAnim="1" MonsterID="3"/>)");
    EXPECT_EQ(ResHelper::getArmatureFile(ANIM_TYPE_BOSS, 1005), "Anim_Boss5.ExportJson");
    EXPECT_EQ(ResHelper::getSpineName(ANIM_TYPE_BOSS, 5), "Anim_Boss_5");
    EXPECT_EQ(ResHelper::getSpineName(ANIM_TYPE_EFFECT, EFFECT_HIT), "Anim_Hit");
    EXPECT_EQ(ResHelper::getSpineName(ANIM_TYPE_EFFECT, 101), "Anim_Skill_1011");
    // Row 102 carries a MonsterID and yields an empty name without an assertion. That is why the
    // assertions are checked here, before the invalid requests below raise some.
    EXPECT_EQ(ResHelper::getSpineName(ANIM_TYPE_EFFECT, 102), "");
    EXPECT_THAT(m_faults.assertions, IsEmpty());

    EXPECT_EQ(ResHelper::getSpineName(ANIM_TYPE_BULLET, 1), "");
    AnimSprite::create(follower, ANIM_TYPE_EFFECT, EFFECT_HIT + 1)->playAction();
    EXPECT_THAT(follower->loaded, IsEmpty());
    EXPECT_THAT(m_faults.assertions, testing::Not(IsEmpty()));
}

TEST_F(Animation, ActionsGoByTheKindAndOnlyAFinishedOneIsReported)
{
    // The same action number means different animations: 3 is "Skill" for a hero but "Attack" for
    // a monster.
    AnimSprite* hero = AnimSprite::create(nullptr, ANIM_TYPE_HERO, 1, 3);
    hero->playAction();
    EXPECT_EQ(hero->getArmature()->getAnimationName(), "Skill");

    AnimSprite* monster = AnimSprite::create(follower, ANIM_TYPE_MONSTER, 1, 4);
    control().addChild(monster);
    monster->playAction();
    wait(0.5f);
    EXPECT_EQ(follower->ends, 0) << "it loops";
    // Twenty frames at 30 a second are about 0.67 seconds, over three times the length of
    // "Attack". Asking again in every frame must neither restart the action, or it would never
    // end, nor replay it, or more than one end would be counted.
    for (int frame = 0; frame < 20; ++frame) {
        monster->playOtherAction(3);
        step();
    }
    EXPECT_EQ(monster->getArmature()->getAnimationName(), "Attack");
    EXPECT_EQ(follower->ends, 1);
}

TEST_F(Animation, BackgroundLoadsTakeTurnsAndOutliveWhoeverAsked)
{
    for (const int id : {1, 2, 1})
        AnimSprite::create(follower, ANIM_TYPE_MONSTER, id, 0, true)->playAction();
    // A weak reference keeps nothing alive, so its clearing shows that the load has let go of the
    // sprite.
    const WeakRef<AnimSprite> orphan = AnimSprite::create(make<Follower>(), ANIM_TYPE_MONSTER, 2, 0, true);
    EXPECT_THAT(follower->loaded, IsEmpty());
    stepUntil([&] { return !orphan; });
    // Id 1 was asked for first and third, yet both sprites hear of it before id 2 is reported.
    EXPECT_THAT(follower->loaded, ElementsAre(1, 1, 2));
    EXPECT_FALSE(resources.isLoading());
}

TEST_F(Animation, SkeletonsShareTheirDataUntilTheCacheIsEmptied)
{
    m_resources.write("Anim_Hero_2.json", m_resources.read("Anim_Hero1.ExportJson"));
    m_resources.write("Anim_Hero_2.atlas", m_resources.read("Rig.plist"));
    const auto data = resources.createSpineAnim(ANIM_TYPE_HERO, 2)->getData();
    EXPECT_EQ(resources.createSpineAnim(ANIM_TYPE_HERO, 2)->getData(), data);
    resources.removeAllMemory();
    EXPECT_NE(resources.createSpineAnim(ANIM_TYPE_HERO, 2)->getData(), data);
    EXPECT_THAT(m_sentToHost, Contains(JNI_MSG_MEMORY_PURGED));
}

TEST_F(Animation, APurgeNeedsForceOrBothAPauseAndTheHostsConsent)
{
    // Registers the armature afresh on each call, so the result tells of this purge and not of an
    // earlier one.
    const auto purges = [&](bool force) {
        resources.addArmatureFileInfo(ANIM_TYPE_HERO, 1);
        resources.removeUnusedMemory(force);
        return !resources.isExistArmatureFile(ANIM_TYPE_HERO, 1);
    };
    EXPECT_TRUE(purges(true));
    // The host's figure is still 0 here, well under the limit, so the refusal comes from the
    // missing pause.
    EXPECT_FALSE(purges(false));
    clock::advance(10);
    // The limit is exclusive: 103424 refuses the purge and 103423 allows it.
    m_hostNumbers[JNI_MSG_USED_MEMORY] = 103424;
    EXPECT_FALSE(purges(false));
    m_hostNumbers[JNI_MSG_USED_MEMORY] = 103423;
    EXPECT_TRUE(purges(false));

    AnimSprite::create(nullptr, ANIM_TYPE_MONSTER, 1, 0, true);
    EXPECT_FALSE(purges(true)) << "a load is running";
}

} // namespace
} // namespace ZQ_Game
