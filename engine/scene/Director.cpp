/*
 * Drives the program frame by frame and takes it through launch, scene changes and shutdown.
 * Pushes and pops only edit the stack; in an unpaused frame switchScene() compares its top with
 * the running scene and does the exits and entries. end() likewise only sets a flag, which
 * advance() acts on as its last step through finish(). shutdown() calls finish() itself, in case
 * no frame has.
 */
#include "engine/scene/Director.h"

#include "engine/action/ActionRunner.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace engine {

Director::Director() = default;
Director::~Director() = default;
Director& Director::operator=(Director&&) noexcept = default;

Director& Director::instance()
{
    static auto* director = new Director;
    return *director;
}

bool Director::launch(std::unique_ptr<Application> application)
{
    m_application = std::move(application);
    addFrameHook(http::deliverReplies);
    addShutdownHook(http::shutDown);
    if (m_application->onLaunch())
        return true;
    // This only files the request: the next advance() or shutdown() runs finish(), so onExit() is
    // called even for an application that refused to start.
    end();
    return false;
}

void Director::enterBackground()
{
    if (m_ended || std::exchange(m_inBackground, true))
        return;
    Input::instance().cancelTouches();
    if (m_application)
        m_application->onEnterBackground();
}

void Director::enterForeground()
{
    if (!m_ended && std::exchange(m_inBackground, false) && m_application)
        m_application->onEnterForeground();
}

void Director::shutdown()
{
    finish();
    for (const auto& hook : std::exchange(m_shutdownHooks, {}))
        hook();
    m_frameHooks.clear();
    Input::instance().clear();
    ActionRunner::instance().clear();
    Scheduler::instance().clear();
    NotificationCenter::instance().clear();
    // Drained while the application and the caches still exist for the destructors that this runs;
    // the second drain takes what clearing those may have added.
    drainAutoreleasePool();
    m_application.reset();

    m_drawList.reset();
    AnimationCache::instance().removeAll();
    SpriteFrameCache::instance().clear();
    TextureCache::instance().removeAll();
    TextureCache::instance().setPrefetching(false);
    Fonts::instance().clear();
    drainAutoreleasePool();
    *this = Director();
}

void Director::runFrame(float dt)
{
    advance(dt);
    if (!m_paused && !m_ended)
        draw();
    drainAutoreleasePool();
}

void Director::step(float dt)
{
    advance(dt);
    drainAutoreleasePool();
}

void Director::advance(float dt)
{
    if (m_ended)
        return;
    if (!m_paused) {
        ++m_frameCount;
        // Runs over a copy, since a hook that adds another may make m_frameHooks reallocate. The
        // new one first runs in the next frame.
        for (const auto& hook : std::vector(m_frameHooks))
            hook();
        Scheduler::instance().runPosted();
        ActionRunner::instance().update(dt);
        Scheduler::instance().update(dt);
        if (!m_endRequested)
            switchScene();
    }
    // Checked after the switch because switchScene() itself calls end() once the stack is empty,
    // and outside the pause test so that a paused program can still end.
    if (m_endRequested)
        finish();
}

Scene* Director::getRunningScene() const
{
    return m_running;
}

void Director::pushScene(Scene* scene)
{
    if (log::check(scene != nullptr) && !m_ended)
        m_stack.emplace_back(scene);
}

void Director::popScene()
{
    if (!log::check(!m_stack.empty()))
        return;
    // Kept until the switch, since the popped scene may be the one whose callback is running.
    m_popped.push_back(std::move(m_stack.back()));
    m_stack.pop_back();
}

void Director::setModal(Node* dialog)
{
    Input::instance().cancelTouches();
    if (m_modal)
        m_modal->exit();
    m_modal = dialog;
    if (m_modal) {
        m_modal->enter();
        m_modal->finishEntering();
    }
}

void Director::switchScene()
{
    if (m_stack.empty() && m_running) {
        end();
        return;
    }
    const RefPtr<Scene> next = m_stack.empty() ? nullptr : m_stack.back();
    if (next != m_running && m_running) {
        Input::instance().cancelTouches();
        m_running->exit();
    }
    m_running = next;
    destroyPoppedScenes();
    if (next) {
        next->enter();
        next->finishEntering();
    }
}

void Director::destroyPoppedScenes()
{
    for (RefPtr<Scene>& scene : std::exchange(m_popped, {})) {
        // A scene can be on the stack more than once: with A, B, A, popping the top leaves A
        // below, so it is not cleaned up yet.
        if (std::find(m_stack.begin(), m_stack.end(), scene) == m_stack.end())
            scene->cleanup();
        scene.reset();
    }
}

void Director::finish()
{
    // Set before anything else, so that a nested call returns here and pushScene() takes no scene
    // from onExit().
    if (std::exchange(m_ended, true))
        return;
    if (m_application)
        m_application->onExit();
    if (m_running)
        m_running->exit();
    m_running.reset();
    while (!m_stack.empty())
        popScene();
    destroyPoppedScenes();
    drainAutoreleasePool();
}

} // namespace engine
