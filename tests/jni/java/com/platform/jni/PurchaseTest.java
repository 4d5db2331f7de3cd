package com.platform.jni;

import static com.platform.jni.BridgeTest.expect;
import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.File;
import java.io.IOException;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.URI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * A purchase with a server order, as a Java host sees it: the game asks the real server for an order, sends
 * message 8032 with it, the host has the server told of the payment and answers 8032, and the game settles
 * the order with the server before it grants the goods.
 */
public final class PurchaseTest {
    private static final int GAME_CHARGE_THIRD = 2;
    private static final int CHARGE_GIFT_GOLD = 2001;

    static native void useServer(String url);

    static native boolean isSignedIn();

    static native boolean pay(int type, int chargeId);

    static native int grantCount();

    /** The probe library, the resource directory, the server program, and two member names of the header. */
    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        Path directory = Files.createTempDirectory("tobrel-test-");
        try (TestServer server = new TestServer(arguments[2], directory.resolve("server"), "127.0.0.1:0")) {
            play(arguments, server.url(), Files.createDirectory(directory.resolve("game")));
        } finally {
            Files.walk(directory).sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }

    private static void play(String[] arguments, String url, Path storage) throws Exception {
        String header = TestServer.header(arguments[3], arguments[4]);
        GameJniHelper.textAnswer = message -> {
            if (message.equals("{\"JniMsgId\":8025}")) return storage + "/";
            if (message.equals("{\"JniMsgId\":8026}")) return header;
            return "";
        };
        List<String> payments = new ArrayList<>();
        GameJniHelper.numberAnswer = message -> {
            if (message.contains("\"JniMsgId\":8032")) payments.add(message);
            return 0;
        };

        useServer(url);
        expect(true, GameEngine.start(arguments[1], storage.toString()));
        TestServer.runUntil(PurchaseTest::isSignedIn);
        expect(true, pay(GAME_CHARGE_THIRD, CHARGE_GIFT_GOLD));
        TestServer.runUntil(() -> !payments.isEmpty());

        String payment = payments.get(0);
        expect(true, payment.startsWith("{\"PayType\":2,\"ChargeId\":2001,\"Price\":"));
        String notifyUrl = member(payment, "NotifyUrl");
        expect(true, notifyUrl.startsWith(url));
        expect(200, notify(notifyUrl, member(payment, "CallbackInfo")));
        GameJniHelper.send("{\"JniMsgId\":8032,\"Result\":1}");
        TestServer.runUntil(() -> grantCount() > 0);
        GameEngine.stop();

        expect(1, payments.size());
        expect(1, grantCount());
    }

    private static String member(String json, String name) {
        Matcher matcher = Pattern.compile("\"" + name + "\":\"([^\"]*)\"").matcher(json);
        expect(true, matcher.find());
        return matcher.group(1);
    }

    /** What a payment provider does once it has the money; the server here is a sandbox. */
    private static int notify(String url, String callbackInfo) throws IOException {
        HttpURLConnection connection = (HttpURLConnection) URI.create(url).toURL().openConnection();
        connection.setRequestMethod("POST");
        connection.setDoOutput(true);
        try (OutputStream body = connection.getOutputStream()) {
            body.write(callbackInfo.getBytes(UTF_8));
        }
        return connection.getResponseCode();
    }
}
