/*
 * Holds a picture either as compressed file contents or as premultiplied pixels, and hands the
 * pixels out on request. A picture from a file is only measured at creation; takePixels() decodes
 * it, or collects the result if prefetch() has already started that work on another thread. A
 * picture made from an image keeps its pixels, which write() patches in place.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::pair<Image, Opacity> decodePremultiplied(std::string_view file)
{
    Image image = Image::decode(file).value_or(Image());
    image.premultiply();
    Opacity opacity(image);
    return {std::move(image), std::move(opacity)};
}

std::uint64_t nextSerial()
{
    // Atomic, so that textures made on different threads still get different serials. The first
    // one is 1.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

Texture::Texture(std::string name, Size pixelSize, std::string file, Image image)
    : m_name(std::move(name)), m_pixelSize(pixelSize), m_file(std::move(file)), m_image(std::move(image)),
      m_serial(nextSerial())
{}

Texture* Texture::createFromFile(std::string name, std::string contents)
{
    const std::optional<Size> size = Image::measure(contents);
    if (!size) {
        log::missing(name, "not a picture");
        return nullptr;
    }
    return make<Texture>(std::move(name), *size, std::move(contents), Image());
}

Texture* Texture::createFromImage(Image image)
{
    const Size size(image.width, image.height);
    image.premultiply();
    return make<Texture>("", size, "", std::move(image));
}

void Texture::write(int x, int y, const Image& patch)
{
    if (!log::check(x >= 0 && y >= 0 && x + patch.width <= m_image.width &&
                    y + patch.height <= m_image.height))
        return;
    Image premultiplied = patch;
    premultiplied.premultiply();
    // The width test keeps at(0, row) from being asked for a pixel that a patch without columns
    // does not have.
    for (int row = 0; row < patch.height && patch.width > 0; ++row)
        std::copy_n(&premultiplied.at(0, row), patch.width, &m_image.at(x, y + row));
    ++m_revision;
}

void Texture::prefetch()
{
    if (!m_file.empty() && !m_prefetched.valid())
        m_prefetched = std::async(std::launch::async, decodePremultiplied, std::string_view(m_file));
}

bool Texture::isPrefetching() const
{
    return m_prefetched.valid() &&
           m_prefetched.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Image Texture::takePixels()
{
    if (m_file.empty())
        return m_image;
    // get() waits for a decode that is still running and leaves the future invalid, so a further
    // call decodes the file again.
    auto decoded = m_prefetched.valid() ? m_prefetched.get() : decodePremultiplied(m_file);
    m_opacity = std::move(decoded.second);
    Image image = std::move(decoded.first);
    if (image.pixels.empty())
        log::missing(m_name, "damaged picture");
    return image;
}

} // namespace engine
