/*
 * Sets up engine tests: the constructor makes a temporary directory the resource directory, pushes
 * an empty scene and steps once, so the scene is in place before the test's body. Tests then add
 * nodes, advance frames and compare noted events. The destructor shuts the director down first,
 * then fails the test if assertions were logged, including those raised by the shutdown.
 */
#pragma once

#include "engine/io/Files.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/FaultLog.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <ostream>

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vec2 point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, Color color)
{
    return out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

MATCHER_P2(IsAt, x, y, "")
{
    return arg.distanceTo({x, y}) < 0.01f;
}

// The limit is on the sum of the three differences, and alpha is ignored: 3, 3 and 2 pass, 3, 3
// and 3 do not.
MATCHER_P(LooksLike, color, "")
{
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 8;
}

/// A running, empty scene, an empty resource directory, and a list for noting what happens.
class Stage : public testing::Test
{
protected:
    Stage()
    {
        files::setResourceDirectory(resources.path());
        director.pushScene(scene);
        director.step(0);
    }

    ~Stage() override
    {
        director.shutdown();
        EXPECT_THAT(faults.assertions, testing::IsEmpty());
    }

    template <class T = Node>
    T* add(T* node = Node::create(), Vec2 position = {})
    {
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    void step(float dt, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            director.step(dt);
    }

    /// A callback of any signature that notes `event`.
    auto note(const char* event)
    {
        // Keeps the pointer and not the text, so pass a literal. The callback must not outlive the
        // fixture, whose list it fills.
        return [this, event](auto&&...) { events.emplace_back(event); };
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    void installFonts()
    {
        resources.write(Fonts::MAIN_FILE, files::read(TEST_MAIN_FONT).value_or(""));
        resources.write(Fonts::FALLBACK_FILE, files::read(TEST_FALLBACK_FONT).value_or(""));
    }

    TempDir resources;
    FaultLog faults;
    std::vector<std::string> events;
    Director& director = Director::instance();
    Scene* scene = Scene::create();
};

} // namespace engine
