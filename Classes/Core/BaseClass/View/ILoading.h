#pragma once

#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"

#include <deque>

namespace ZQ_Game {

/// The base of the loading screens. It purges what the last scene left in the caches, loads the queued
/// resources one at a time, and calls onLoaded() once they are in and the screen has been up long enough.
class ILoading : public BaseWidgetLayer
{
public:
    void update(float dt) override;

    int getMinLoadingFrame() const { return m_minFrames; }
    void setMinLoadingFrame(int frames) { m_minFrames = frames; }

protected:
    void onEnter() override;

    /// Builds the screen and queues what it wants loaded.
    virtual void loadingInit() = 0;
    /// First in every frame.
    virtual void logic(float /*dt*/) {}
    virtual void onLoading(float /*progress*/) {}
    virtual void onLoaded() = 0;
    /// The armature loader's report on the file in flight: at 1 or more it is in.
    virtual void loadAnimProgress(float progress);
    /// A hook for the moment the battle is ready, which records nothing here.
    virtual void showLoadingTimeLog() {}

    void queueTexture(std::string file) { m_textures.push_back(std::move(file)); }
    /// By its name without an extension.
    void queueSpriteSheet(std::string name) { m_sheets.push_back(std::move(name)); }
    void queueArmature(std::string file) { m_armatures.push_back(std::move(file)); }

    int getFrameCount() const { return m_frames; }
    void countFrame() { ++m_frames; }

    /// Scales the screen, made for the base resolution, to cover the window.
    void coverWindow();
    void showRandomHint();
    /// Puts a figure in the middle of the lower half of the screen.
    void addWalker(Node* figure);

private:
    void onInitFinish() final;
    void startNextLoad();
    void finishLoad();

    std::deque<std::string> m_textures;
    std::deque<std::string> m_sheets;
    std::deque<std::string> m_armatures;
    int m_minFrames = 0;
    int m_total = 0;
    int m_loaded = 0;
    int m_purgeCountdown = 0;
    int m_frames = 0;
    bool m_inFlight = false;
    bool m_loadedCalled = false;
};

} // namespace ZQ_Game
