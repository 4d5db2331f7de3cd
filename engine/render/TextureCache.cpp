/*
 * Keeps a reference to each loaded picture under its resolved path, so that names which resolve
 * alike share one texture. loadAsync() reads the file at once and puts off only the callback.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Scheduler.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

void deliverWhenDecoded(const RefPtr<Texture>& texture, const std::function<void(Texture*)>& done)
{
    // Looks once per post and posts again while decoding goes on, so nothing blocks. The captured
    // reference keeps the texture alive even if the cache drops it meanwhile.
    Scheduler::instance().post([texture, done] {
        if (texture && texture->isPrefetching())
            deliverWhenDecoded(texture, done);
        else if (done)
            done(texture);
    });
}

} // namespace

TextureCache& TextureCache::instance()
{
    static auto* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::load(std::string_view file)
{
    const std::string key = files::resolve(file);
    if (const auto found = m_textures.find(key); found != m_textures.end())
        return found->second;

    std::optional<std::string> contents = files::read(file);
    Texture* texture = contents ? Texture::createFromFile(std::string(file), std::move(*contents)) : nullptr;
    // A failure is not stored, so the next load tries the file again.
    if (!texture)
        return nullptr;
    if (m_prefetching)
        texture->prefetch();
    m_textures[key] = texture;
    return texture;
}

void TextureCache::loadAsync(std::string_view file, const std::function<void(Texture*)>& done)
{
    deliverWhenDecoded(load(file), done);
}

void TextureCache::remove(std::string_view file)
{
    m_textures.erase(files::resolve(file));
}

void TextureCache::removeUnused()
{
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAll()
{
    m_textures.clear();
}

} // namespace engine
