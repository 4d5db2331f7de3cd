package com.platform.jni;

/** A payment that reaches Java counts as sent, whatever Java answers; only one that reaches nobody fails. */
public final class PaymentTest {
    private static native boolean tell(boolean whileThrowing);

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        for (long answer : new long[] {-1, 0, 1, 0x1_0000_0000L}) {
            GameJniHelper.numberAnswer = message -> answer;
            BridgeTest.expect(true, tell(false));
        }
        GameJniHelper.numberAnswer = message -> { throw new IllegalStateException("thrown on purpose"); };
        BridgeTest.expect(true, tell(false));

        GameJniHelper.numberAnswer = message -> 1;
        BridgeTest.expect(false, tell(true));
    }
}
