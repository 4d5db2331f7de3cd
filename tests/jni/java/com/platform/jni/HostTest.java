package com.platform.jni;

import static com.platform.jni.BridgeTest.expect;

import java.io.File;
import java.net.URI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;

/**
 * Runs the whole game from the shipped library, without a window, against a server at the first of its
 * built-in addresses.
 */
public final class HostTest {
    /**
     * The library, the resource directory, the server program, the game's first server address, and the
     * header's member names for the app id and the user agent.
     */
    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        Path directory = Files.createTempDirectory("tobrel-test-");
        URI address = URI.create(arguments[3]);
        String listen = address.getHost() + ":" + address.getPort();
        try (TestServer server = new TestServer(arguments[2], directory.resolve("server"), listen)) {
            play(arguments, directory);
        } finally {
            Files.walk(directory).sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }

    private static void play(String[] arguments, Path directory) throws Exception {
        Path storage = Files.createDirectory(directory.resolve("存档 🐉"));
        String header = TestServer.header(arguments[4], arguments[5]);
        GameJniHelper.textAnswer = message -> {
            if (message.equals("{\"JniMsgId\":8025}")) return storage + "/";
            // Without a request header the game sends nothing to its servers.
            if (message.equals("{\"JniMsgId\":8026}")) return header;
            return null;
        };

        expect(true, GameEngine.start(arguments[1], directory.toString()));
        GameJniHelper.NativePayCB(1);
        GameEngine.setInBackground(true);
        GameEngine.setInBackground(false);
        // A new player registers, and keeps the password that the server gave.
        TestServer.runUntil(() -> directory.resolve("account-password.secret").toFile().exists());

        // It waits for the menus, where the host's messages are heard.
        GameJniHelper.send("{\"JniMsgId\":8024,\"Result\":true}");
        float interval = GameEngine.runFrame(0);
        for (int frame = 0; frame < 2000 && interval > 0; ++frame) interval = GameEngine.runFrame(interval);
        GameEngine.stop();

        expect(0f, interval);
        expect(true, Files.exists(storage.resolve("BaseData.db")));
    }
}
