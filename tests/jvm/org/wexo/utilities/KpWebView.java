package org.wexo.utilities;

import com.quorlex.official.common.Utils;

/** Notes what is asked of the web view among the game's commands. */
public final class KpWebView {
    private static final KpWebView shared = new KpWebView();

    public static Object getKpWebView() {
        return shared;
    }

    public void displayWebView(int x, int y, int width, int height) {
        Utils.commands.add("displayWebView;" + (width > 0 && height > 0));
    }

    public void updateURL(String url) {
        Utils.commands.add("updateURL;" + url);
    }

    public void removeWebView() {
        Utils.commands.add("removeWebView");
    }
}
