package com.quorlex.official.common;

/**
 * Runs the game inside a JVM, without a window of its own. Call {@code System.loadLibrary("valdrune")} first. All
 * these methods belong to one thread, which becomes the game's main thread; a process can start the game once.
 */
public final class NativeHost {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    /** The data folder must exist. Returns whether the game is running. */
    public static native boolean start(String contentFolder, String dataFolder, int width, int height);

    /** Runs one frame. Returns false once the game has ended. */
    public static native boolean step(float elapsedSeconds);

    /** The present picture as ARGB, the top row first; empty if it cannot be drawn. */
    public static native int[] draw();

    /** The place is in pixels from the top left corner. */
    public static native void touch(int phase, int finger, float x, float y);

    public static native void back();

    public static native void setInBackground(boolean isInBackground);

    public static native void stop();

    private NativeHost() {}
}
