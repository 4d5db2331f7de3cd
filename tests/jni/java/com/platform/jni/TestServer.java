package com.platform.jni;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.file.Path;
import java.util.function.BooleanSupplier;

/** The game server program in a sandbox of its own, and what a host needs to have the game reach it. */
final class TestServer implements AutoCloseable {
    private static final long PATIENCE_MILLISECONDS = 60_000;

    private final Process process;
    private final String url;

    /** `listen` is HOST:PORT, with port 0 for any free one. */
    TestServer(String program, Path directory, String listen) throws IOException {
        process = new ProcessBuilder(program, "--data-dir", directory.toString(), "--listen", listen, "--sandbox")
                .redirectError(ProcessBuilder.Redirect.INHERIT)
                .start();
        url = new BufferedReader(new InputStreamReader(process.getInputStream(), UTF_8)).readLine();
        BridgeTest.expect(true, url != null);
    }

    String url() {
        return url;
    }

    @Override
    public void close() throws InterruptedException {
        process.destroy();
        process.waitFor();
    }

    /** The answer to message 8026, given the header's member names for the app id and the user agent. */
    static String header(String appIdMember, String userAgentMember) {
        // Requests shorter than the protocol's minimum are never sent.
        return "{\"comHeader\":{\"" + appIdMember + "\":\"tobrel-jvm\",\"" + userAgentMember
                + "\":\"a Java host that stands in for the phone, with text enough to lift a request over its"
                + " minimum size\"}}";
    }

    /** Runs frames in real time, since the server answers on its own threads. */
    static void runUntil(BooleanSupplier done) throws InterruptedException {
        long deadline = System.currentTimeMillis() + PATIENCE_MILLISECONDS;
        float interval = GameEngine.runFrame(0);
        while (!done.getAsBoolean()) {
            BridgeTest.expect(true, interval > 0 && System.currentTimeMillis() < deadline);
            Thread.sleep((long) (interval * 1000));
            interval = GameEngine.runFrame(interval);
        }
    }
}
