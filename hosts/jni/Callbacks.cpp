// The native methods of com.quorlex.official.common.Utils. Any thread may call them.

#include "hosts/jni/Jni.h"
#include "shell/JavaBridge.h"

using jni::toUtf8;

extern "C" {

// Java finds each function here by its exported name, which spells out package, class and method.
// Renaming either side alone breaks the link, and that shows only when the method is called.
JNIEXPORT void Java_com_quorlex_official_common_Utils_setDeviceInfo(JNIEnv* env, jclass, jstring deviceUserId) {
    from_java::setDeviceInfo(toUtf8(env, deviceUserId));
}

JNIEXPORT void Java_com_quorlex_official_common_Utils_setInviteeInfo(JNIEnv* env, jclass, jstring serverId,
                                                                     jstring userId) {
    // The strings are converted before the call goes on, because a `jstring` is a local reference
    // that ends with this native call and belongs to this thread.
    from_java::setInviteeInfo(toUtf8(env, serverId), toUtf8(env, userId));
}

JNIEXPORT void Java_com_quorlex_official_common_Utils_abortSocket(JNIEnv*, jclass) {
    from_java::abortSocket();
}

JNIEXPORT void Java_com_quorlex_official_common_Utils_enableAutoAbort(JNIEnv*, jclass) {
    from_java::enableAutoAbort();
}

// Goes with `enableAutoAbort`: the simulated platform calls this one before it opens a dialog and
// the other when the dialog is answered.
JNIEXPORT void Java_com_quorlex_official_common_Utils_disableAutoAbort(JNIEnv*, jclass) {
    from_java::disableAutoAbort();
}

JNIEXPORT void Java_com_quorlex_official_common_Utils_loginSuccess(JNIEnv* env, jclass, jstring outerId,
                                                                   jstring accessToken) {
    from_java::loginSuccess(toUtf8(env, outerId), toUtf8(env, accessToken));
}

JNIEXPORT void Java_com_quorlex_official_common_Utils_exit(JNIEnv*, jclass) {
    from_java::exit();
}

// Not for invitations: it claims the reward for sharing a combat report.
JNIEXPORT void Java_com_quorlex_official_common_Utils_shareSuccess(JNIEnv*, jclass) {
    from_java::shareSuccess();
}

// To be followed by `hideConnectingLayer` once the wait is over, whatever the outcome.
JNIEXPORT void Java_com_quorlex_official_common_Utils_showConnectingLayer(JNIEnv*, jclass) {
    from_java::showConnectingLayer();
}

JNIEXPORT void Java_com_quorlex_official_common_Utils_hideConnectingLayer(JNIEnv*, jclass) {
    from_java::hideConnectingLayer();
}

JNIEXPORT void Java_com_quorlex_official_common_Utils_returnToStartLayer(JNIEnv*, jclass) {
    from_java::returnToStartLayer();
}

JNIEXPORT void Java_com_quorlex_official_common_Utils_clickAd(JNIEnv*, jclass) {
    from_java::clickAd();
}

// Reports an id for the "verify_facebook_id" command, while `bindFacebookId` below answers
// "request_bind_facebook_id".
JNIEXPORT void Java_com_quorlex_official_common_Utils_verifyFacebookSuccess(JNIEnv* env, jclass, jstring facebookId) {
    from_java::verifyFacebookSuccess(toUtf8(env, facebookId));
}

JNIEXPORT void Java_com_quorlex_official_common_Utils_bindFacebookId(JNIEnv* env, jclass, jstring facebookId) {
    from_java::bindFacebookId(toUtf8(env, facebookId));
}

// Takes the key of a text, such as "feature_not_available", and not the text itself.
JNIEXPORT void Java_com_quorlex_official_common_Utils_showToast(JNIEnv* env, jclass, jstring textKey) {
    from_java::showToast(toUtf8(env, textKey));
}

// All five arguments are strings, so the compiler would not notice two that were swapped; the
// order must match the Java declaration.
JNIEXPORT void Java_com_quorlex_official_common_Utils_doRefreshPurchase(JNIEnv* env, jclass, jstring outerId,
                                                                        jstring accessToken, jstring payToken,
                                                                        jstring pf, jstring pfKey) {
    from_java::doRefreshPurchase(toUtf8(env, outerId), toUtf8(env, accessToken), toUtf8(env, payToken), toUtf8(env, pf),
                                 toUtf8(env, pfKey));
}

// The good outcome of "unzip_obb"; the desktop host sends it as soon as it finds the string table.
JNIEXPORT void Java_com_quorlex_official_common_Utils_unzipSuccess(JNIEnv*, jclass) {
    from_java::unzipSuccess();
}

} // extern "C"
