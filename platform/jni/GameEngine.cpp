// The natives of the Java class com.platform.jni.GameEngine, through which a Java host runs the game. It
// calls them all on one thread.

#include "Classes/GameApplication.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "platform/jni/JavaClassBasic.h"

using namespace engine;

extern "C" {

/// Opens a window and the sound device. Without this call the game runs unseen and unheard.
JNIEXPORT jboolean JNICALL Java_com_platform_jni_GameEngine_openWindow(JNIEnv*, jclass, jint width,
                                                                       jint height)
{
    std::string error;
    std::unique_ptr<Window> window = Window::open({.title = "Tobrel", .size = Size(width, height)}, error);
    if (!window) {
        log::error("main", "cannot open a window: {}", error);
        return JNI_FALSE;
    }
    Director::instance().setWindow(std::move(window));
    audio::open();
    return JNI_TRUE;
}

/// The start hook. `resources` is the directory that holds the content archive.
JNIEXPORT jboolean JNICALL Java_com_platform_jni_GameEngine_start(JNIEnv* env, jclass, jstring resources,
                                                                  jstring writable)
{
    log::debug("main", "starting the game for a Java host");
    files::setResourceDirectory(JavaClassBasic::jstring2str(env, resources));
    files::setWritablePath(JavaClassBasic::jstring2str(env, writable));
    return Director::instance().launch(std::make_unique<GameApplication>());
}

/// Runs one frame. Gives the seconds until the next is due, or 0 once the game has ended.
JNIEXPORT jfloat JNICALL Java_com_platform_jni_GameEngine_runFrame(JNIEnv*, jclass, jfloat seconds)
{
    Director& director = Director::instance();
    if (Window* window = director.getWindow()) {
        window->pollEvents();
        director.runFrame(seconds);
    } else {
        director.step(seconds);
    }
    return director.hasEnded() ? 0 : director.getFrameInterval();
}

JNIEXPORT void JNICALL Java_com_platform_jni_GameEngine_setInBackground(JNIEnv*, jclass,
                                                                        jboolean inBackground)
{
    if (inBackground)
        Director::instance().enterBackground();
    else
        Director::instance().enterForeground();
}

/// Saves and frees. The game cannot be started again in this process.
JNIEXPORT void JNICALL Java_com_platform_jni_GameEngine_stop(JNIEnv*, jclass)
{
    Director::instance().shutdown();
    audio::close();
}

} // extern "C"
