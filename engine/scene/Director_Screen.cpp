/*
 * Maps design points to pixels and draws the running scene through that mapping. getVisibleRect()
 * decides how much of the design shows, worldToOutput() turns that into a transform, and
 * buildDrawList() visits the scene and the modal dialog with it. Drawing to the window and taking
 * screenshots share render(), which opens a window off screen if there is none.
 */
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/render/DrawList.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

Rect Director::getVisibleRect() const
{
    const Size design = getWinSize();
    // The larger ratio is the scale that covers the frame. A 960 × 640 design in a 1920 × 1080
    // frame gives 2 across and 1.6875 up, so the full width shows but only 1080 * 960 / 1920 = 540
    // of the height, from y = 50 to 590.
    const float across = m_frameSize.width / design.width;
    const float up = m_frameSize.height / design.height;
    // The side that fits is taken as it is, to keep rounding out of it.
    const Size visible = across >= up
                             ? Size(design.width, m_frameSize.height * design.width / m_frameSize.width)
                             : Size(m_frameSize.width * design.height / m_frameSize.height, design.height);
    return {design.center() - visible.center(), visible};
}

Affine Director::worldToOutput(Size outputSize) const
{
    const Rect visible = getVisibleRect();
    // The translation applies first and takes the visible top left corner to (0, 0); the negative
    // y scale then turns upward points into downward pixels.
    return Affine::place({}, 0, outputSize.width / visible.size.width,
                         -outputSize.height / visible.size.height) *
           Affine::translation({-visible.minX(), -visible.maxY()});
}

void Director::setWindow(std::unique_ptr<Window> window)
{
    m_window = std::move(window);
    if (m_window)
        m_frameSize = m_window->getFrameSize();
}

void Director::buildDrawList(DrawList& list, Size outputSize)
{
    const Affine view = worldToOutput(outputSize);
    list.reset(outputSize, view.xAxis.x);
    list.setSavings(m_drawingSavings);
    if (m_clearColor != Color::BLACK)
        list.addRect({{}, outputSize}, {}, m_clearColor);
    if (m_running)
        m_running->visit(list, {view, Color::WHITE});
    if (m_modal)
        m_modal->visit(list, {view, Color::WHITE});
    list.hideCovered();
}

bool Director::render()
{
    if (!m_window) {
        std::string error;
        m_window = Window::openOffscreen(m_frameSize, error);
        if (!m_window) {
            log::error("render", "{}", error);
            return false;
        }
    }
    if (!m_drawList)
        m_drawList = std::make_unique<DrawList>();
    buildDrawList(*m_drawList, m_window->getOutputSize());
    m_window->render(*m_drawList);
    // The list would keep its textures from being purged.
    m_drawList->reset({});
    return true;
}

void Director::draw()
{
    if (render())
        m_window->present();
}

Image Director::takeScreenshot()
{
    return render() ? m_window->readPixels() : Image();
}

bool Director::saveScreenshot(const std::string& path)
{
    return takeScreenshot().savePng(path);
}

void Director::captureScreen(std::string path, std::function<void(bool, const std::string&)> done)
{
    // Posted tasks run before a frame's actions and updates, so the picture is taken ahead of
    // those. While the director is paused the capture waits.
    Scheduler::instance().post([this, file = std::move(path), report = std::move(done)] {
        const bool saved = saveScreenshot(file);
        if (report)
            report(saved, file);
    });
}

} // namespace engine
