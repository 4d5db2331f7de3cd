#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Application;
class DrawList;
class Node;
class Scene;
class Window;
struct Image;

/// Runs the frames: it owns the application, the stack of scenes and the window, and maps the design's
/// points to the frame's pixels. It has no loop of its own; a launcher or a tool calls it:
///
///     director.setWindow(Window::open(options, error));   // or just setFrameSize()
///     director.launch(std::move(application));
///     while (!director.hasEnded())
///         director.runFrame(dt);                          // or step(), which does not draw
///     director.shutdown();
class Director
{
public:
    static Director& instance();

    // The application's life

    /// False when the application refuses to start.
    bool launch(std::unique_ptr<Application> application);
    /// Each tells the application, unless it is there already. Leaving cancels the touches in progress.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_inBackground; }
    /// While paused, frames do nothing but notice end().
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    /// Asks to stop. At the scene switch the application is told and the scenes are destroyed.
    void end() { m_endRequested = true; }
    bool isEnding() const { return m_endRequested || m_ended; }
    bool hasEnded() const { return m_ended; }
    /// Ends at once if that is still to do, and frees all that the engine holds: schedules, observers,
    /// caches, the application and the window. The director is then as new. Not for use within a frame.
    void shutdown();
    /// Runs once in shutdown(), after the scenes have gone and before the engine's caches do.
    void addShutdownHook(std::function<void()> hook) { m_shutdownHooks.push_back(std::move(hook)); }

    // Frames

    /// One frame: the frame hooks, posted tasks, actions, updates, the scene switch, drawing, the pool.
    void runFrame(float dt);
    /// The same without drawing.
    void step(float dt);
    /// Shows the running scene in the window as it is now.
    void draw();
    /// Fills `list` with the running scene for an output of that many pixels. Needs no window.
    void buildDrawList(DrawList& list, Size outputSize);
    /// Runs at the start of every frame until shutdown: the place to deliver input and network replies.
    void addFrameHook(std::function<void()> hook) { m_frameHooks.push_back(std::move(hook)); }

    float getFrameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    int getFramesPerSecond() const { return static_cast<int>(std::lround(1 / m_frameInterval)); }
    std::uint64_t getFrameCount() const { return m_frameCount; }
    /// Whether the application should show its debugging figures.
    bool isDisplayStats() const { return m_displayStats; }
    void setDisplayStats(bool display) { m_displayStats = display; }

    // Scenes. Changes take effect at the next scene switch.

    Scene* getRunningScene() const;
    /// Also runs the first scene. The covered one leaves the stage but keeps its actions and schedules.
    void pushScene(Scene* scene);
    /// Popping the last scene ends the program.
    void popScene();
    /// Shows a host's dialog over the scene and gives it all the input, Return included; null takes it away.
    /// The host runs no frames meanwhile.
    void setModal(Node* dialog);
    Node* getModal() const { return m_modal; }

    // The screen

    /// In pixels; 960 × 540 at first. It stays when a window is resized: the picture is scaled instead.
    Size getFrameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    /// Scales the design to cover the frame without borders; what overhangs is cut off evenly.
    void setDesignResolution(Size points) { m_designSize = points; }
    /// The design size; the frame size until there is one.
    Size getWinSize() const { return m_designSize.isEmpty() ? m_frameSize : m_designSize; }
    /// The part of the design that the frame shows.
    Rect getVisibleRect() const;
    Size getVisibleSize() const { return getVisibleRect().size; }
    Vec2 getVisibleOrigin() const { return getVisibleRect().origin; }
    /// From world points to frame pixels, which count from the top left.
    Affine getWorldToFrame() const { return worldToOutput(m_frameSize); }
    Vec2 worldToFrame(Vec2 world) const { return getWorldToFrame().apply(world); }
    Vec2 frameToWorld(Vec2 pixel) const { return getWorldToFrame().inverse().apply(pixel); }

    /// What shows where the scene draws nothing; black at first.
    void setClearColor(Color color) { m_clearColor = color; }
    /// Whether drawing leaves out what opaque pictures cover and blends only what needs it, which is the
    /// default. The picture is the same without, at a higher cost: for comparing the two.
    void setDrawingSavings(bool on) { m_drawingSavings = on; }

    /// Takes the window's size as the frame size.
    void setWindow(std::unique_ptr<Window> window);
    /// Null until one is set, or until the first drawing opens one off screen.
    Window* getWindow() const { return m_window.get(); }

    /// Draws the running scene now; empty when nothing can be drawn.
    Image takeScreenshot();
    /// The same, into a PNG file.
    bool saveScreenshot(const std::string& path);
    /// Does so at the start of the next frame, then reports whether it worked.
    void captureScreen(std::string path, std::function<void(bool saved, const std::string& path)> done);

private:
    Director();
    ~Director();
    Director& operator=(Director&&) noexcept;

    void advance(float dt);
    void destroyPoppedScenes();
    void switchScene();
    void finish();
    bool render();
    Affine worldToOutput(Size outputSize) const;

    std::unique_ptr<Application> m_application;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<DrawList> m_drawList;
    std::vector<RefPtr<Scene>> m_stack;
    std::vector<RefPtr<Scene>> m_popped;
    RefPtr<Scene> m_running;
    RefPtr<Node> m_modal;
    std::vector<std::function<void()>> m_frameHooks;
    std::vector<std::function<void()>> m_shutdownHooks;

    Size m_frameSize{960, 540};
    Size m_designSize;
    Color m_clearColor = Color::BLACK;
    bool m_drawingSavings = true;
    float m_frameInterval = 1.f / 60;
    std::uint64_t m_frameCount = 0;
    bool m_paused = false;
    bool m_inBackground = false;
    bool m_endRequested = false;
    bool m_ended = false;
    bool m_displayStats = false;
};

} // namespace engine
