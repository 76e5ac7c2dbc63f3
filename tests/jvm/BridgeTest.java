import com.quorlex.official.common.NativeHost;
import com.quorlex.official.common.Utils;
import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Comparator;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.locks.LockSupport;
import java.util.function.BooleanSupplier;

/** Plays the real library to the city in a real JVM, and calls every callback from a thread that is not the game's. */
public final class BridgeTest {
    private static final int WIDTH = 1136;
    private static final int HEIGHT = 640;
    /** Only a game that hangs takes this long. */
    private static final long PATIENCE_NANOS = 60_000_000_000L;

    // The dragon lies beyond 16 bits, where JNI's own idea of UTF-8 differs from everyone else's.
    private static final String OUTER_ID = "玩家ผู้เล่น🐉";
    private static final String NICKNAME = "龙王ราชา🐉";

    private final StandIn server;
    private long lastFrame = System.nanoTime();
    private boolean isRunning = true;

    /** The arguments are the stand-in, its content, and the generated content. */
    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("valdrune");
        Path data = Files.createTempDirectory("valdrune-jvm-");
        try {
            BridgeTest test = new BridgeTest(new StandIn(arguments[0], arguments[1], data));
            elsewhere(() -> Utils.setDeviceInfo("device-1"));
            elsewhere(() -> Utils.setDeviceInfo(null));
            elsewhere(() -> Utils.setInviteeInfo("server-7", "inviter-8"));
            check(NativeHost.start(arguments[2], data.toString(), WIDTH, HEIGHT), "the game starts");
            test.reachTheCity();
            test.callBackInTheCity();
            test.loseTheConnection();
            test.comeBackThroughFacebook();
            test.leave();
        } finally {
            NativeHost.stop();
            try (var files = Files.walk(data)) {
                files.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
            }
        }
    }

    private BridgeTest(StandIn server) {
        this.server = server;
    }

    private void reachTheCity() {
        tapUntil(0.5f, 0.34f, "unzip_obb;-1"); // the first language
        elsewhere(Utils::unzipSuccess);
        expect("login;0");
        expect("consume;");
        check(server.count(30001, "\0\0~W") == 1, "the version code is the Java side's");

        server.run("next set nickname \"\\\"" + NICKNAME + "\\\"\"");
        tapUntil(0.42f, 0.7f, "login;qq");
        elsewhere(Utils::showConnectingLayer);
        elsewhere(() -> Utils.loginSuccess(OUTER_ID, "token-1"));
        check(expect("player;").split(";")[2].equals(NICKNAME), "the nickname arrives intact");
        check(server.count(40001, OUTER_ID, "device-1", "server-7", "inviter-8") == 1, "the ids arrive intact");
        expect("restore_purchase");
        check(Arrays.stream(NativeHost.draw()).distinct().count() > 1000, "the city is drawn");
    }

    private void callBackInTheCity() {
        elsewhere(Utils::showConnectingLayer);
        elsewhere(Utils::hideConnectingLayer);
        elsewhere(Utils::clickAd);
        elsewhere(() -> Utils.showToast("feature_not_available"));
        elsewhere(Utils::shareSuccess);
        expectRequest(40257);
        elsewhere(() -> Utils.bindFacebookId("facebook-1"));
        expectRequest(40256, "facebook-1");
        elsewhere(() -> Utils.doRefreshPurchase(OUTER_ID, "token-2", "pay-token", "pf-1", "pf-key"));
        expectRequest(40259, "token-2", "pay-token", "pf-1", "pf-key");
        NativeHost.back();
        expect("request_exit");
    }

    private void loseTheConnection() {
        long logins = server.count(40002);
        elsewhere(Utils::disableAutoAbort);
        visitTheBackground();
        playFor(1);
        check(server.count(40002) == logins, "the connection outlives the background");

        elsewhere(Utils::enableAutoAbort);
        visitTheBackground();
        playUntil(() -> server.count(40002) == logins + 1, "a login after the background");
        playFor(1);
        elsewhere(Utils::abortSocket);
        playUntil(() -> server.count(40002) == logins + 2, "a login after the abort");
    }

    private void comeBackThroughFacebook() {
        elsewhere(Utils::returnToStartLayer);
        expect("login;0");
        elsewhere(() -> Utils.verifyFacebookSuccess("facebook-1"));
        expect("player;");
        expect("displayWebView;true"); // the news, which the first entry left out for the tutorial
        check(expect("updateURL;").contains("social_id=facebook-1"), "the address names the player");
    }

    private void leave() {
        elsewhere(Utils::exit);
        playUntil(() -> !isRunning, "the end");
        check(Utils.commands.contains("removeWebView"), "the web view is removed");
    }

    private static void elsewhere(Runnable callback) {
        CompletableFuture.runAsync(callback).join();
    }

    private static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError("expected: " + what);
    }

    private static void visitTheBackground() {
        NativeHost.setInBackground(true);
        NativeHost.setInBackground(false);
    }

    /** The library runs on the real clock, so its frames are paced as a real host's would be. */
    private void playUntil(BooleanSupplier condition, String what) {
        for (long deadline = System.nanoTime() + PATIENCE_NANOS; !condition.getAsBoolean(); ) {
            check(isRunning && System.nanoTime() < deadline, what);
            LockSupport.parkNanos(2_000_000);
            long now = System.nanoTime();
            isRunning = NativeHost.step((now - lastFrame) / 1e9f);
            lastFrame = now;
        }
    }

    private void playFor(double seconds) {
        long end = System.nanoTime() + (long) (seconds * 1e9);
        playUntil(() -> System.nanoTime() >= end, "time to pass");
    }

    /** Drops the commands before the first that begins so, and tells whether there is one. */
    private static boolean hasCome(String beginning) {
        while (!Utils.commands.isEmpty() && !Utils.commands.peek().startsWith(beginning)) Utils.commands.remove();
        return !Utils.commands.isEmpty();
    }

    private String expect(String beginning) {
        playUntil(() -> hasCome(beginning), beginning);
        return Utils.commands.remove();
    }

    private void expectRequest(int messageId, String... texts) {
        playUntil(() -> server.count(messageId, texts) == 1, "request " + messageId);
        playFor(1); // the server answers one request at a time
    }

    /** The place is in fractions of the picture. A button that is still moving in needs several tries. */
    private void tapUntil(float x, float y, String command) {
        playUntil(() -> {
            NativeHost.touch(NativeHost.TOUCH_BEGAN, 0, x * WIDTH, y * HEIGHT);
            NativeHost.touch(NativeHost.TOUCH_ENDED, 0, x * WIDTH, y * HEIGHT);
            playFor(0.5);
            return hasCome(command);
        }, command);
        Utils.commands.remove();
    }
}
