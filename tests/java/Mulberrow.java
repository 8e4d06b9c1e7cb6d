package com.ostrel.grumbleton;

import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for the activity. Arguments: the game's library, then the probe that drives it.
 *
 * <p>It has no getMacID, and its sign-out throws: the library must shrug both off.
 */
public class Mulberrow {
    /** With characters from beyond ASCII and beyond 16 bits. */
    private static final String NAME = "R\u00e4gna \ud83c\udf7a";

    private static final List<String> heard = new ArrayList<>();

    static native void nativeHandleGamePlayerUseGooglePlusAndFacebookLoginSucceedEvent(
            String id, String name, String equipment, String type);

    static native void nativeHandleGamePlayerUseGooglePlusLoginFailedEvent(int code);

    static native void probe();

    public static void handleGamePlayerUseFacebookLogin() {
        nativeHandleGamePlayerUseGooglePlusAndFacebookLoginSucceedEvent("42", NAME, null, "FaceBook");
    }

    public static void handleGamePlayerUseGooglePlusLogin() {
        nativeHandleGamePlayerUseGooglePlusLoginFailedEvent(7);
    }

    public static void handleGamePlayerUseGooglePlusSignOut() {
        heard.add("sign out");
        throw new IllegalStateException("not signed in");
    }

    public static void handleGamePlayerPlayYoutubeVideo(String url) {
        heard.add("video " + url);
    }

    public static void handleConnectUsInFacebook(String url) {
        heard.add("link " + url);
    }

    public static String getDeviceInfo() {
        return "Test phone";
    }

    public static void main(String[] libraries) {
        System.load(libraries[0]);
        // With no scene running, a result goes nowhere.
        nativeHandleGamePlayerUseGooglePlusLoginFailedEvent(1);

        System.load(libraries[1]);
        probe();

        List<String> expected = List.of(
                "link 42|" + NAME + "||FaceBook",
                "link failed 7",
                "sign out",
                "video Test phone",
                "video 00-00-00-00-00-00");
        if (!heard.equals(expected)) {
            throw new AssertionError("expected " + expected + " but heard " + heard);
        }
    }
}
