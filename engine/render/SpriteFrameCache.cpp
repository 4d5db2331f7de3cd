/*
 * Maps names to pictures, loading sheets and files when they are first asked for. Every sheet goes
 * through load(), which fills m_sheets, while m_sheetOfFrame outlives purges and so lets
 * findFrame() load a sheet again. The cache holds one reference to each frame, and removeUnused()
 * relies on that to tell which are in use. Callers get plain pointers, and must take a reference
 * to keep a frame through a purge.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Scheduler.h"
#include "engine/render/Sheet.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {
namespace {

SpriteFrame* lookUp(const StringMap<RefPtr<SpriteFrame>>& frames, std::string_view name)
{
    const auto found = frames.find(name);
    return found != frames.end() ? found->second.get() : nullptr;
}

/// Unlike one from make(), this frame is not in the pool, where it would count as in use.
template <class... Args>
RefPtr<SpriteFrame> makeFrame(const Args&... args)
{
    RefPtr<SpriteFrame> frame = new SpriteFrame(args...);
    // Drops the reference that came with new, leaving the RefPtr's as the only one. Done before
    // the RefPtr took hold, it would destroy the frame.
    frame->release();
    return frame;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance()
{
    static auto* cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSheet(std::string_view file)
{
    const Frames* frames = load(file);
    if (!frames)
        return false;
    // A sheet that is loaded already still claims its names back from sheets added later.
    for (const auto& [name, frame] : *frames)
        m_sheetOfFrame[name] = file;
    return true;
}

void SpriteFrameCache::addSheetAsync(std::string_view file, std::function<void(bool)> done)
{
    const bool loaded = addSheet(file);
    const auto report = [loaded, call = std::move(done)] {
        if (call)
            call(loaded);
    };
    // All frames of a sheet share one texture, so the first one's name will do. A failed or empty
    // sheet has none to wait for, and reports through the scheduler so that `done` is not called
    // from in here.
    if (const Frames* frames = loaded ? load(file) : nullptr; frames && !frames->empty())
        TextureCache::instance().loadAsync(frames->begin()->second->getTexture()->getName(),
                                           [report](Texture*) { report(); });
    else
        Scheduler::instance().post(report);
}

void SpriteFrameCache::addFrame(std::string_view name, SpriteFrame* frame)
{
    m_madeInCode[std::string(name)] = frame;
}

SpriteFrame* SpriteFrameCache::getPicture(std::string_view name)
{
    if (SpriteFrame* frame = findFrame(name))
        return frame;
    if (SpriteFrame* frame = lookUp(m_files, name))
        return frame;
    Texture* texture = TextureCache::instance().load(name);
    // A failure is not remembered, so the next call tries the file again.
    return texture ? (m_files[std::string(name)] = makeFrame(texture)).get() : nullptr;
}

SpriteFrame* SpriteFrameCache::findFrame(std::string_view name)
{
    const auto sheet = m_sheetOfFrame.find(name);
    const Frames* frames = sheet != m_sheetOfFrame.end() ? load(sheet->second) : nullptr;
    // Pictures made in code are looked up only when no sheet claims the name, or its sheet fails
    // to load.
    return lookUp(frames ? *frames : m_madeInCode, name);
}

void SpriteFrameCache::removeUnused()
{
    const auto unused = [](const auto& entry) { return entry.second->getReferenceCount() == 1; };
    std::erase_if(m_files, unused);
    // One frame in use keeps its whole sheet.
    std::erase_if(m_sheets, [&](const auto& sheet) { return std::ranges::all_of(sheet.second, unused); });
}

void SpriteFrameCache::removeAll()
{
    // A name asked for after this gets a new frame, distinct from an old one still in use.
    m_sheets.clear();
    m_files.clear();
}

void SpriteFrameCache::clear()
{
    *this = {};
}

const SpriteFrameCache::Frames* SpriteFrameCache::load(std::string_view file)
{
    if (const auto found = m_sheets.find(file); found != m_sheets.end())
        return &found->second;

    const std::optional<Sheet> sheet = Sheet::read(file);
    Texture* texture = sheet ? TextureCache::instance().load(sheet->textureFile) : nullptr;
    if (!texture)
        return nullptr;
    // Made only once list and texture are both there, as an entry here counts as a loaded sheet.
    Frames& frames = m_sheets[std::string(file)];
    for (const auto& [name, packing] : sheet->frames)
        frames[name] = makeFrame(texture, packing);
    return &frames;
}

} // namespace engine
