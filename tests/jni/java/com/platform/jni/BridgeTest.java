package com.platform.jni;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.util.Map;

/** Sends messages both ways, good and bad, through the natives of Probe.cpp. */
public final class BridgeTest {
    private static native byte[] share(int times);

    private static native int askNumber(boolean whileThrowing);

    private static native byte[] runBus();

    private static native Map<String, String> makeMap();

    private static native boolean bindInstance(boolean ofAbsentClass);

    static void expect(Object expected, Object actual) {
        if (!expected.equals(actual)) throw new AssertionError("expected " + expected + " but got " + actual);
    }

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        answersArrive();
        badAnswersAreAbsent();
        messagesArrive();

        expect(Map.of("hero", "勇士 🐉", "", "x"), makeMap());
        expect(true, bindInstance(false));
        expect(false, bindInstance(true));
    }

    private static void answersArrive() {
        // So many in one native call that the checker would notice a leaked reference.
        GameJniHelper.textAnswer = message -> message + "\0答 🗡";
        expect("{\"Content\":\"勇士 é 🐉\",\"JniMsgId\":8027}\0答 🗡", new String(share(200), UTF_8));

        GameJniHelper.numberAnswer = message -> message.equals("{\"JniMsgId\":8031}") ? 0x7_FFFF_FFFEL : 0;
        expect(-2, askNumber(false));
    }

    private static void badAnswersAreAbsent() {
        expect(-1, askNumber(true));

        GameJniHelper.textAnswer = message -> null;
        expect(0, share(1).length);

        GameJniHelper.textAnswer = message -> { throw new IllegalStateException("thrown on purpose"); };
        GameJniHelper.numberAnswer = message -> { throw new IllegalStateException("thrown on purpose"); };
        expect(0, share(1).length);
        expect(-1, askNumber(false));
    }

    private static void messagesArrive() {
        GameJniHelper.javaToNative(null);
        GameJniHelper.send("");
        GameJniHelper.send("[".repeat(1_000_000));
        GameJniHelper.send("{\"JniMsgId\":8021,\"Code\":\"码 🐉\"}");
        expect("[8021 码 🐉]", new String(runBus(), UTF_8));
    }
}
