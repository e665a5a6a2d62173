package tamo;

import com.zqv.callJava.Call;
import com.zqv.callJava.JavaHelper;

/** A small host. From a thread of its own it logs in, goes to the hub, watches a video, opens the stage map and ends. */
public class Engine {
    private static final int KEY_UP = 19;
    private static final int KEY_OK = 23;
    private static final int NO_KEY = 0;
    private static final String VIDEO = "video requested";

    static native int run();
    static native void key(int code, boolean down);
    static native void end();

    static void RequestVedioAds() {
        System.out.println(VIDEO);
        Call.received.add(VIDEO);
    }

    static void showExitDialog(String title, String message) {
        System.out.println(title + ": " + message);
    }

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        Thread player = new Thread(Engine::play);
        player.setDaemon(true);
        player.start();
        System.exit(run());
    }

    private static void play() {
        try {
            JavaHelper game = new JavaHelper();
            tapUntil(NO_KEY, "0#0");
            game.backAction("login", "from-java");
            tapUntil(KEY_OK, "10#saveGameCount#1|1");
            tapUntil(KEY_UP, VIDEO);
            game.backAction("requestVedioAds1", "reward");
            tapUntil(KEY_OK, "10#saveGameCount#2|1");
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        } finally {
            end();
        }
    }

    private static void tapUntil(int code, String awaited) throws InterruptedException {
        for (int taps = 0; !Call.received.contains(awaited); ++taps) {
            if (taps == 400) throw new IllegalStateException("the game never sent " + awaited);
            key(code, true);
            key(code, false);
            Thread.sleep(300);
        }
    }
}
