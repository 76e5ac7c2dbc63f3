package com.quorlex.official.common;

import java.util.concurrent.ConcurrentLinkedQueue;

/** The Java side's end of the bridge: it keeps the game's commands, and declares the game's callbacks. */
public final class Utils {
    public static final ConcurrentLinkedQueue<String> commands = new ConcurrentLinkedQueue<>();

    public static void sendMessage(String command) {
        commands.add(command);
        if (command.startsWith("consume;")) throw new IllegalStateException("the game must outlive a Java exception");
    }

    public static native void setDeviceInfo(String deviceUserId);
    public static native void setInviteeInfo(String serverId, String userId);
    public static native void abortSocket();
    public static native void enableAutoAbort();
    public static native void disableAutoAbort();
    public static native void loginSuccess(String outerId, String accessToken);
    public static native void exit();
    public static native void shareSuccess();
    public static native void showConnectingLayer();
    public static native void hideConnectingLayer();
    public static native void returnToStartLayer();
    public static native void clickAd();
    public static native void verifyFacebookSuccess(String facebookId);
    public static native void bindFacebookId(String facebookId);
    public static native void showToast(String textKey);
    public static native void doRefreshPurchase(
            String outerId, String accessToken, String payToken, String pf, String pfKey);
    public static native void unzipSuccess();
}
