// Drawing leaves out what opaque pictures cover and blends only what needs it; the picture must not change.
// Each scene is drawn both ways in the same run and compared pixel for pixel, so that the test holds
// whatever the art looks like.
#include "Classes/Core/GameEventType.h"
#include "Classes/Model/PlatformModel.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "tests/support/GameTest.h"

#include <algorithm>

namespace {

using namespace ZQ_Game;

constexpr int SETTLING_FRAMES = 60;
constexpr int FIRST_HERO = 1;
constexpr int FIRST_STAGE = 1;
constexpr int BATTLE_FRAMES = 400;

enum class Place { CAMP, MAP, BATTLE, SIGN_IN, HERO };

struct Scene
{
    const char* name;
    Place place;
    /// Whether the scene draws large pictures again rather than keeping their tiles.
    bool copies;
};

/// The game drawn as a window draws it and in other ways, to compare the pictures.
class Drawings : public GameTest
{
protected:
    /// From the menus to the scene.
    void open(Place place)
    {
        const auto event = [this](eGameEventType type, int param) {
            run("event {} {}", static_cast<int>(type), param);
        };
        switch (place) {
        case Place::CAMP: break;
        case Place::MAP: event(EVENT_OPEN_BATTLE_MAP, 0); break;
        case Place::BATTLE:
            event(EVENT_START_BATTLE, FIRST_STAGE);
            stepUntil([] { return battle().isRunning(); });
            step(BATTLE_FRAMES);
            break;
        case Place::SIGN_IN: event(EVENT_OPEN_CHECKINS, 0); break;
        case Place::HERO: event(EVENT_OPEN_HERO, FIRST_HERO); break;
        }
    }

    static engine::Image draw(bool savings)
    {
        engine::Director& director = engine::Director::instance();
        director.setDrawingSavings(savings);
        return director.takeScreenshot();
    }

    /// Draws frames as a window does and then whole, `between` running the game on before each, and
    /// compares them; how many of them copied kept tiles.
    template <class Between>
    static int drawFramesBothWays(int drawings, const Between& between)
    {
        int copying = 0;
        for (int drawing = 0; drawing < drawings; ++drawing) {
            between();
            const engine::Image kept = draw(true);
            copying += engine::Director::instance().getWindow()->getLastCopied().empty() ? 0 : 1;
            const engine::Image whole = draw(false);
            EXPECT_FALSE(whole.pixels.empty());
            EXPECT_EQ(whole.pixels.size(), kept.pixels.size());
            if (whole.pixels.size() != kept.pixels.size())
                return copying;
            std::size_t differing = 0;
            for (std::size_t i = 0; i < whole.pixels.size(); ++i)
                differing += whole.pixels[i] != kept.pixels[i] ? 1 : 0;
            EXPECT_EQ(differing, 0U) << "drawing " << drawing;
        }
        return copying;
    }

    static void build(engine::DrawList& list)
    {
        engine::Director& director = engine::Director::instance();
        director.buildDrawList(list, director.getFrameSize());
    }
};

class SavingsTest : public Drawings, public testing::WithParamInterface<Scene>
{};

using KeptTilesTest = Drawings;

TEST_P(SavingsTest, DrawsTheSamePicture)
{
    startInMenus();
    open(GetParam().place);
    step(SETTLING_FRAMES);
    // The first drawing decodes the pictures, which tells which of them are opaque.
    draw(true);

    const engine::Image plain = draw(false);
    const engine::Image saved = draw(true);
    ASSERT_FALSE(plain.pixels.empty());
    ASSERT_EQ(plain.width, saved.width);
    ASSERT_EQ(plain.height, saved.height);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < plain.pixels.size(); ++i)
        differing += plain.pixels[i] != saved.pixels[i] ? 1 : 0;
    EXPECT_EQ(differing, 0U);

    // The savings took effect, so that the comparison is not of one way of drawing with itself.
    engine::DrawList list;
    build(list);
    const auto batches = list.getBatches();
    EXPECT_TRUE(std::any_of(batches.begin(), batches.end(), [](const auto& batch) { return batch.opaque; }));
    EXPECT_TRUE(list.hasHidden());
    // Large pictures drawn the same way in the frames before were drawn from their copies.
    if (GetParam().copies)
        EXPECT_GT(engine::Director::instance().getWindow()->getPictureCopyCount(), 0U);
}

// The frames of a running scene, each drawn as a window draws it, keeping the pixels of the tiles that have
// not changed, and then drawn whole.
TEST_P(SavingsTest, KeptTilesShowWhatDrawingThemAgainWould)
{
    constexpr int DRAWINGS = 12;
    startInMenus();
    open(GetParam().place);
    step(SETTLING_FRAMES);
    draw(true);
    // Enough of each scene stands still from frame to frame for its pixels to be kept.
    EXPECT_GE(drawFramesBothWays(DRAWINGS, [this] { step(2); }), DRAWINGS - 2);
}

// A battle played for a while, soldiers called and skills cast as they come ready, the field moving under
// the camera: every frame, kept tiles and all, is what drawing it whole gives.
TEST_F(KeptTilesTest, ABattlePlayedByTouchesShowsOnlyWhatDrawingItAgainWould)
{
    constexpr int DRAWINGS = 150;
    startInMenus();
    open(Place::BATTLE);
    draw(true);
    int drawing = 0;
    const int copying = drawFramesBothWays(DRAWINGS, [&] {
        if (++drawing % 10 == 0) {
            tryRun("tap C_Button_Solider1");
            tryRun("tap C_Button_Skill1");
        }
        step(3);
    });
    EXPECT_GT(copying, DRAWINGS / 4);
}

const Scene SCENES[] = {
    {"Camp", Place::CAMP, true},       {"Map", Place::MAP, false},  {"Battle", Place::BATTLE, true},
    {"SignIn", Place::SIGN_IN, false}, {"Hero", Place::HERO, true},
};

INSTANTIATE_TEST_SUITE_P(Scenes, SavingsTest, testing::ValuesIn(SCENES),
                         [](const testing::TestParamInfo<Scene>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
