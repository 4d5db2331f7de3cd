package com.platform.jni;

/** How a Java host runs the game; see platform/jni/GameEngine.cpp. */
public final class GameEngine {
    public static native boolean openWindow(int width, int height);

    public static native boolean start(String resourceDirectory, String writableDirectory);

    public static native float runFrame(float seconds);

    public static native void setInBackground(boolean inBackground);

    public static native void stop();
}
