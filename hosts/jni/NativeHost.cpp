// The native methods of java/com/quorlex/official/common/NativeHost.java, which says what each does.

#include "engine/backend/Screenshot.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "hosts/jni/Jni.h"
#include "hosts/jni/JniSide.h"
#include "shell/GameShell.h"

namespace {

// These are the `phase` numbers that Java passes, from 0 for Began to 3 for Cancelled, so the
// order must stay in step with the Java side.
enum TouchPhase : jint { Began, Moved, Ended, Cancelled };

/// Never destroyed: a JVM may exit without `stop`, and then does so on another thread.
std::optional<GameShell>& game() {
    // Only the optional is left undestroyed; `stop` still destroys the GameShell within it.
    static auto& game = *new std::optional<GameShell>;
    return game;
}

// The callers need a closing slash: "/data/game" becomes "/data/game/", while "/data/game/" stays
// as it is.
std::string asFolder(JNIEnv* env, jstring path) {
    const std::string folder = jni::toUtf8(env, path);
    return folder.ends_with('/') ? folder : folder + '/';
}

} // namespace

extern "C" {

JNIEXPORT jboolean Java_com_quorlex_official_common_NativeHost_start(JNIEnv* env, jclass, jstring contentFolder,
                                                                     jstring dataFolder, jint width, jint height) {
    static JniSide side;
    static bool hasStarted = false;
    // The exchange stands last, so a call refused for its arguments does not use up the one start.
    // After a call has passed, every later one returns false, even after `stop`.
    if (!contentFolder || !dataFolder || width <= 0 || height <= 0 || std::exchange(hasStarted, true)) return false;
    // The thread, the Java side, the folders and the window size are all set before the shell is
    // built, so that its constructor and onLaunched find them in place.
    becomeMainThread();
    JavaSide::install(&side);
    files::setResourceRoot(asFolder(env, contentFolder));
    files::setWritablePath(asFolder(env, dataFolder));
    Director::shared().setWindowSize(Size(width, height));
    return game().emplace().onLaunched();
}

JNIEXPORT jboolean Java_com_quorlex_official_common_NativeHost_step(JNIEnv*, jclass, jfloat elapsedSeconds) {
    // False tells Java that there is nothing to step: before a start, after `stop`, or once the
    // Director has ended.
    if (!game()) return false;
    Director::shared().runFrame(elapsedSeconds);
    return !Director::shared().hasEnded();
}

JNIEXPORT jintArray Java_com_quorlex_official_common_NativeHost_draw(JNIEnv* env, jclass) {
    const Bitmap picture = game() ? takeScreenshot() : Bitmap();
    const auto size = static_cast<jsize>(picture.pixels.size());
    const jintArray pixels = env->NewIntArray(size);
    // Each pixel is copied as one jint, so a pixel must be four bytes wide. If the array cannot be
    // made, null is returned and the OutOfMemoryError stays pending for the Java caller.
    if (pixels) env->SetIntArrayRegion(pixels, 0, size, reinterpret_cast<const jint*>(picture.pixels.data()));
    return pixels;
}

JNIEXPORT void Java_com_quorlex_official_common_NativeHost_touch(JNIEnv*, jclass, jint phase, jint finger, jfloat x,
                                                                 jfloat y) {
    InputDispatcher& input = Director::shared().getInput();
    // Turns the y axis over: in a window 800 high, a y of 100 becomes 700.
    const Point place(x, Director::shared().getWindowSize().height - y);
    switch (phase) {
    case Began: return input.touchBegan(finger, place);
    case Moved: return input.touchMoved(finger, place);
    case Ended: return input.touchEnded(finger, place);
    case Cancelled: return input.touchCancelled(finger);
    }
}

JNIEXPORT void Java_com_quorlex_official_common_NativeHost_back(JNIEnv*, jclass) {
    Director::shared().getInput().backKey();
}

JNIEXPORT void Java_com_quorlex_official_common_NativeHost_setInBackground(JNIEnv*, jclass, jboolean isInBackground) {
    if (game()) isInBackground ? game()->onBackground() : game()->onForeground();
}

JNIEXPORT void Java_com_quorlex_official_common_NativeHost_stop(JNIEnv*, jclass) {
    if (!game()) return;
    Director::shared().end();
    // Gives the Director one last frame, with no time passing, between its end and the destruction
    // of the shell.
    Director::shared().runFrame(0);
    game().reset();
}

} // extern "C"
