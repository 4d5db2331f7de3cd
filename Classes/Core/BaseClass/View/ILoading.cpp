/*
 * Loads queued textures, sprite sheets and armatures one at a time while the loading screen keeps
 * running. onEnter fixes the total, so the queues must be filled by then. Each update first serves
 * the screen's own logic, then the memory purge, and only then starts a load, whose callback frees
 * the slot for the next one.
 */
#include "Classes/Core/BaseClass/View/ILoading.h"

#include "Classes/Core/BaseResolution.h"
#include "Classes/Core/Utils/ResHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace ZQ_Game {
namespace {

constexpr int PURGE_FRAMES = 3;
constexpr int IDLE_FRAMES = 5;

// The queue must not be empty; startNextLoad checks this before each call.
std::string takeFront(std::deque<std::string>& queue)
{
    std::string front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

void ILoading::onInitFinish()
{
    ResHelper::getInstance()->removeSpineCache();
    loadingInit();
}

void ILoading::onEnter()
{
    BaseWidgetLayer::onEnter();
    m_total = static_cast<int>(m_textures.size() + m_sheets.size() + m_armatures.size());
    m_purgeCountdown = PURGE_FRAMES;
    scheduleUpdate();
}

void ILoading::update(float dt)
{
    logic(dt);
    countFrame();
    if (m_purgeCountdown > 0) {
        if (--m_purgeCountdown == 0)
            ResHelper::getInstance()->removeAllMemory();
        return;
    }
    // While a load is in flight no progress is reported either.
    if (m_frames <= IDLE_FRAMES || m_inFlight)
        return;

    startNextLoad();
    // With one of four items finished this reports 0.25. An empty total skips the division and
    // goes straight to the wait for m_minFrames.
    if (m_loaded < m_total) {
        onLoading(static_cast<float>(m_loaded) / static_cast<float>(m_total));
    } else if (m_frames >= m_minFrames && !m_loadedCalled) {
        m_loadedCalled = true;
        onLoaded();
    }
}

void ILoading::startNextLoad()
{
    // Set before the request, so a callback that fires immediately can still clear it. The
    // callbacks hold the screen weakly because it may be gone when they arrive.
    m_inFlight = !m_textures.empty() || !m_sheets.empty() || !m_armatures.empty();
    const auto done = [self = WeakRef(this)](auto...) {
        if (self)
            self->finishLoad();
    };
    if (!m_textures.empty())
        TextureCache::instance().loadAsync(takeFront(m_textures), done);
    else if (!m_sheets.empty())
        SpriteFrameCache::instance().addSheetAsync(takeFront(m_sheets) + ".plist", done);
    else if (!m_armatures.empty())
        ResHelper::getInstance()->addArmatureFileInfoAsync(takeFront(m_armatures),
                                                           [self = WeakRef(this)](bool /*loaded*/) {
                                                               // The loaded flag is ignored, so a failed armature
                                                               // also counts as finished and cannot stall the
                                                               // queue.
                                                               if (self)
                                                                   self->loadAnimProgress(1);
                                                           });
}

void ILoading::loadAnimProgress(float progress)
{
    if (progress >= 1)
        finishLoad();
}

void ILoading::finishLoad()
{
    ++m_loaded;
    m_inFlight = false;
}

void ILoading::coverWindow()
{
    setScale(Tools::getFullShowScaleRate(BASE_WIDTH, BASE_HEIGHT));
}

void ILoading::showRandomHint()
{
    const auto hints = XMLReader::rows<XmlInfo_GameHint>();
    // The draw starts at 1, hence the minus one: with 20 rows, drawing 20 reads index 19.
    if (log::check(!hints.empty()))
        setText("C_Label_Hint", hints[Tools::getRandom(1, static_cast<int>(hints.size())) - 1]->getHint());
}

void ILoading::addWalker(Node* figure)
{
    const Vec2 center = gameData().getScreenCenter();
    figure->setPosition(center.x, center.y / 2);
    addChild(figure);
}

} // namespace ZQ_Game
