package com.quorlex.official.common;

/** A build for the QQ and WeChat channel, which uses the most of the bridge. */
public final class Const {
    public static int getLoginType() {
        return 12;
    }

    public static int getVersionCode() {
        return 0x7e57;
    }
}
