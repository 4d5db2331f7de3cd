#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Opacity.h"

#include <cstdint>
#include <future>
#include <memory>
#include <string>

namespace engine {

inline constexpr float PIXELS_PER_POINT = 2;

/// A picture that can be drawn. One from a file stays compressed until a window asks for its pixels, so a
/// run that draws nothing decodes nothing.
class Texture final : public Ref
{
public:
    /// Use the create functions.
    Texture(std::string name, Size pixelSize, std::string file, Image image);

    /// From the contents of a PNG or JPEG file; null, and logged under `name`, for anything else.
    static Texture* createFromFile(std::string name, std::string contents);
    static Texture* createFromImage(Image image);

    const std::string& getName() const { return m_name; }
    Size getPixelSize() const { return m_pixelSize; }
    Size getSize() const { return m_pixelSize / PIXELS_PER_POINT; }

    /// Overwrites a part of a texture that was made from an image.
    void write(int x, int y, const Image& patch);
    /// Changes with every write().
    int getRevision() const { return m_revision; }
    /// Told apart from every other texture of the run, even one that takes this one's memory once it is gone.
    std::uint64_t getSerial() const { return m_serial; }

    /// Starts decoding on another thread, so that takePixels() need not.
    void prefetch();
    bool isPrefetching() const;
    /// The pixels, premultiplied, for a window to upload. Empty, and logged, when the file is damaged.
    Image takePixels();
    /// Which pixels of a picture from a file are opaque; empty until takePixels() has decoded it, and for
    /// one made from an image, which may be written to.
    const Opacity& getOpacity() const { return m_opacity; }

private:
    std::string m_name;
    Size m_pixelSize;
    std::string m_file;
    Image m_image;
    int m_revision = 0;
    std::uint64_t m_serial;
    Opacity m_opacity;
    // After m_file, which the decoding thread reads: destroying the future waits for that thread.
    std::future<std::pair<Image, Opacity>> m_prefetched;
};

} // namespace engine
