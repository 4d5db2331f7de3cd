/*
 * Reads PNG and JPEG files into images, writes PNGs and premultiplies colours. decode() first has
 * measure() read the size from the header alone, so that other formats and sizes out of range
 * never reach the decoder.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/render/Sdl.h"

#include <SDL_image.h>

namespace engine {
namespace {

constexpr std::uint32_t MAX_SIDE = 16384;

/// The big-endian number at that place; bytes beyond the end count as 0.
std::uint32_t numberAt(std::string_view file, std::size_t offset, std::size_t length)
{
    std::uint32_t number = 0;
    for (std::size_t i = offset; i < offset + length; ++i)
        number = number << 8 | (i < file.size() ? static_cast<std::uint8_t>(file[i]) : 0);
    return number;
}

std::optional<Size> checkedSize(std::uint32_t width, std::uint32_t height)
{
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE)
        return std::nullopt;
    return Size(width, height);
}

std::optional<Size> measureJpeg(std::string_view file)
{
    // Starts after the two opening bytes. A segment's length counts itself but not its marker,
    // hence the 2: a length of 16 at offset 2 leads to offset 20. Past the end numberAt() gives 0,
    // which ends the loop.
    for (std::size_t at = 2; numberAt(file, at, 1) == 0xff; at += 2 + numberAt(file, at + 2, 2)) {
        const std::uint32_t marker = numberAt(file, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        // The height is stored before the width.
        if (startsFrame)
            return checkedSize(numberAt(file, at + 7, 2), numberAt(file, at + 5, 2));
    }
    return std::nullopt;
}

} // namespace

std::optional<Size> Image::measure(std::string_view file)
{
    // The width follows the 8-byte signature and the first chunk's length and type, 4 bytes each.
    if (file.starts_with("\x89PNG\r\n\x1a\n"))
        return checkedSize(numberAt(file, 16, 4), numberAt(file, 20, 4));
    if (file.starts_with("\xff\xd8"))
        return measureJpeg(file);
    return std::nullopt;
}

std::optional<Image> Image::decode(std::string_view file)
{
    // The decoders would otherwise set themselves up on first use, which is not safe on two threads.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (!measure(file))
        return std::nullopt;
    const sdl::Surface decoded(IMG_Load_RW(sdl::streamOf(file), SDL_TRUE));
    if (!decoded)
        return std::nullopt;
    return sdl::toImage(*decoded);
}

bool Image::savePng(const std::string& path) const
{
    // An empty image counts as a failure and is logged like one.
    if (!pixels.empty() && IMG_SavePNG(sdl::viewOf(*this).get(), path.c_str()) == 0)
        return true;
    log::error("render", "cannot write {}", path);
    return false;
}

void Image::premultiply()
{
    for (Color& pixel : pixels) {
        const int alpha = pixel.a;
        if (alpha == 255)
            continue;
        // Adding 127 rounds to the nearest: 90 at alpha 200 gives 18127 / 255 = 71, where plain
        // division gives 70. A second call would darken the pixels again.
        pixel.r = static_cast<std::uint8_t>((pixel.r * alpha + 127) / 255);
        pixel.g = static_cast<std::uint8_t>((pixel.g * alpha + 127) / 255);
        pixel.b = static_cast<std::uint8_t>((pixel.b * alpha + 127) / 255);
    }
}

} // namespace engine
