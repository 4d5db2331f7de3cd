package com.platform.jni;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.util.function.Function;
import java.util.function.ToLongFunction;

/** The Java end of the bridge, with answers that a test can replace. */
public final class GameJniHelper {
    static Function<String, String> textAnswer = message -> "";
    static ToLongFunction<String> numberAnswer = message -> 0;

    public static GameJniHelper getInstance() {
        return new GameJniHelper();
    }

    public static String jni_SendMsgToJava(byte[] message) {
        return textAnswer.apply(new String(message, UTF_8));
    }

    public static long jni_SendMsgToJava_Long(byte[] message) {
        return numberAnswer.applyAsLong(new String(message, UTF_8));
    }

    public static native void javaToNative(byte[] message);

    public static native void NativePayCB(int result);

    static void send(String message) {
        javaToNative(message.getBytes(UTF_8));
    }
}
