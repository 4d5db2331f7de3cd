package com.platform.jni;

import static com.platform.jni.BridgeTest.expect;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;

/** Runs the whole game from the shipped library, without a window. */
public final class HostTest {
    public static void main(String[] arguments) throws IOException {
        System.load(arguments[0]);
        Path directory = Files.createTempDirectory("tobrel-test-");
        try {
            play(arguments[1], directory);
        } finally {
            Files.walk(directory).sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }

    private static void play(String resources, Path directory) throws IOException {
        Path storage = Files.createDirectory(directory.resolve("存档 🐉"));
        // Without a request header the game sends nothing to its servers.
        GameJniHelper.textAnswer = message -> message.equals("{\"JniMsgId\":8025}") ? storage + "/" : null;

        expect(true, GameEngine.start(resources, directory.toString()));
        GameJniHelper.NativePayCB(1);
        GameEngine.setInBackground(true);
        GameEngine.setInBackground(false);

        // It waits for the menus, where the host's messages are heard.
        GameJniHelper.send("{\"JniMsgId\":8024,\"Result\":true}");
        float interval = GameEngine.runFrame(0);
        for (int frame = 0; frame < 2000 && interval > 0; ++frame) interval = GameEngine.runFrame(interval);
        GameEngine.stop();

        expect(0f, interval);
        expect(true, Files.exists(storage.resolve("BaseData.db")));
    }
}
