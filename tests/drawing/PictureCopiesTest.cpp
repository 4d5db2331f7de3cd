// Large pictures drawn the same way frame after frame are drawn from copies at the output's pixels; the
// picture must stay the same to the last bit, however each is scaled, turned, tinted or blended.
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

constexpr Size OUTPUT{1280, 720};
constexpr int FRAMES = 4;

/// Noise, so that any texel read in place of another shows: translucent, or opaque.
Image noise(int width, int height, bool opaque)
{
    std::mt19937 random(static_cast<unsigned>(width * 31 + height));
    std::uniform_int_distribution<int> byte(0, 255);
    Image image(width, height);
    for (Color& pixel : image.pixels)
        pixel = Color(static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                      static_cast<std::uint8_t>(byte(random)),
                      opaque ? 255 : static_cast<std::uint8_t>(byte(random)));
    return image;
}

/// Opaque but for translucent rows at the top and the bottom, as a stretch of land is.
Image banded(int width, int height)
{
    Image image = noise(width, height, true);
    const Image edges = noise(width, height, false);
    for (int y = 0; y < height; ++y)
        if (y < height / 5 || y >= height - height / 10)
            for (int x = 0; x < width; ++x)
                image.at(x, y) = edges.at(x, y);
    return image;
}

class PictureCopiesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        m_window = Window::openOffscreen(OUTPUT, error);
        ASSERT_TRUE(m_window) << error;
        // From a file, so that the renderer learns which of its pixels are opaque.
        const TempDir directory;
        ASSERT_TRUE(noise(200, 100, true).savePng(directory.path("opaque.png")));
        m_opaque = make<SpriteFrame>(Texture::createFromFile("opaque.png", directory.read("opaque.png")));
        m_clear = make<SpriteFrame>(Texture::createFromImage(noise(160, 90, false)));
        m_banded = make<SpriteFrame>(Texture::createFromImage(banded(120, 80)));
    }

    /// Pictures stretched and shrunk at fractional places, turned, tinted, translucent, additive, opaque and
    /// opaque in part, each over at least an eighth of the output.
    void build(DrawList& list, bool savings) const
    {
        list.reset(OUTPUT);
        list.setSavings(savings);
        list.addFrame(*m_clear, {{10.3f, 20.7f}, {700.6f, 400.2f}}, {}, Color(255, 255, 255, 255));
        list.addFrame(*m_opaque, {{300, 200}, {640, 360}}, {}, Color(255, 255, 255, 255));
        list.addFrame(*m_opaque, {{0, 0}, {455.55f, 300.125f}}, Affine::place({805.4f, 380.6f}),
                      Color(255, 255, 255, 255));
        list.addFrame(*m_clear, {{0, 0}, {500, 300}}, Affine::place({400.5f, 100.25f}, 12, 1.1f, 0.9f),
                      Color(255, 255, 255, 255));
        list.addFrame(*m_clear, {{620.75f, 50.5f}, {600, 260}}, {}, Color(200, 120, 60, 180));
        list.addFrame(*m_clear, {{100.2f, 450.9f}, {900, 200}}, {},
                      Paint(Color(90, 160, 255, 255), Blend::Additive));
        list.addFrame(*m_opaque, {{-40.5f, 600.5f}, {1400, 300}}, {}, Color(255, 255, 255, 255));
        list.addFrame(*m_banded, {{150.6f, 180.3f}, {1000.4f, 450.7f}}, {}, Color(255, 255, 255, 255));
        list.hideCovered();
    }

    Image draw(bool savings)
    {
        DrawList list;
        build(list, savings);
        m_window->render(list);
        return m_window->readPixels();
    }

    std::unique_ptr<Window> m_window;
    RefPtr<SpriteFrame> m_opaque;
    RefPtr<SpriteFrame> m_clear;
    RefPtr<SpriteFrame> m_banded;
};

TEST_F(PictureCopiesTest, DrawsTheSamePictureAsDrawingEachPicture)
{
    Image saved;
    for (int frame = 0; frame < FRAMES; ++frame)
        saved = draw(true);
    // All but the two with a level edge through the centres of a row of pixels.
    EXPECT_EQ(m_window->getPictureCopyCount(), 6U);
    const Image plain = draw(false);
    ASSERT_EQ(plain.pixels.size(), saved.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < plain.pixels.size(); ++i)
        differing += plain.pixels[i] != saved.pixels[i] ? 1 : 0;
    EXPECT_EQ(differing, 0U);
}

} // namespace
} // namespace engine
