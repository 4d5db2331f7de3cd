#pragma once

#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widgets.h"

#include <gmock/gmock.h>

namespace engine {

/// A running scene, with pictures that are made in code, for layouts and rigs.
class WidgetFixture : public testing::Test
{
protected:
    static constexpr float FRAME = 1.f / 45;

    void SetUp() override
    {
        // For the fonts.
        files::setResourceDirectory(PROGRAM_DIRECTORY);
        ASSERT_TRUE(files::mountArchive("QN.mp3"));
        m_scene = Scene::create();
        Director::instance().pushScene(m_scene);
        step();
    }

    void TearDown() override { Director::instance().shutdown(); }

    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            Director::instance().step(FRAME);
    }

    /// A picture of equal stripes from left to right, measured in points.
    static void addPicture(std::string_view name, Size size, const std::vector<Color>& stripes)
    {
        Image image(static_cast<int>(size.width * PIXELS_PER_POINT),
                    static_cast<int>(size.height * PIXELS_PER_POINT));
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x)
                image.at(x, y) = stripes[x * stripes.size() / image.width];
        }
        SpriteFrameCache::instance().addFrame(name,
                                              make<SpriteFrame>(Texture::createFromImage(std::move(image))));
    }

    /// Shows the widgets in a root as large as the screen.
    ui::Widget* show(const std::string& children, const std::string& actions = "{}")
    {
        const std::string text =
            R"({"root": {"kind": "panel", "size": [960, 540], "anchor": [0, 0], "children": [)" + children +
            R"(]}, "actions": )" + actions + "}";
        ui::Widget* root = ui::buildLayout(Json::parse(text).value_or(Json()), "test");
        m_scene->addChild(root);
        return root;
    }

    static void tap(Vec2 point)
    {
        Input::instance().beginTouch(0, point);
        Input::instance().endTouch(0);
    }

    /// Adds a letter to `record` for each phase: Began, Moved, Ended, Cancelled.
    static void recordTouches(ui::Widget* widget, std::string& record)
    {
        widget->setTouchHandler(
            [&record](ui::Widget*, ui::TouchPhase phase) { record += "BMEC"[int(phase)]; });
    }

    Scene* m_scene = nullptr;
};

} // namespace engine
