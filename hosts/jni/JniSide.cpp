/*
 * Carries the game's requests to static Java methods and to a web view object, with one jni::Scope
 * around each request. Methods are looked up by name on every call, so a missing one costs only
 * that call. The web view is fetched anew each time, as its local reference dies with the Scope.
 */
#include "hosts/jni/JniSide.h"

#include "engine/core/Log.h"
#include "hosts/jni/Jni.h"

using jni::Class;

namespace {

// A 0 may be Java's own answer or mean that the class or method is missing or has thrown; the
// caller cannot tell these apart.
int queryConstant(const char* name) {
    const jni::Scope scope;
    const jmethodID method = scope.findStaticMethod(Class::Const, name, "()I");
    if (!method) return 0;
    const jint value = scope.env()->CallStaticIntMethod(jni::classOf(Class::Const), method);
    return scope.hasThrown() ? 0 : value;
}

/// Null if the Java side has no web view.
jobject getKpWebView(const jni::Scope& scope) {
    const jmethodID method = scope.findStaticMethod(Class::WebView, "getKpWebView", "()Ljava/lang/Object;");
    if (!method) return nullptr;
    logLine("jni:getKpWebView have.");
    const jobject view = scope.env()->CallStaticObjectMethod(jni::classOf(Class::WebView), method);
    return scope.hasThrown() ? nullptr : view;
}

// The arguments pass through C varargs, so the compiler does not compare them with `signature`:
// "(IIII)V" needs exactly four ints.
template <class... Arguments>
void callWebView(const jni::Scope& scope, jobject view, const char* name, const char* signature,
                 Arguments... arguments) {
    const jmethodID method = scope.findMethod(Class::WebView, name, signature);
    if (!method) return logLine("jni:%s is undefined.", name);
    scope.env()->CallVoidMethod(view, method, arguments...);
    // Clears an exception at once, so that a further call in the same Scope may follow, as
    // updateURL does after displayWebView.
    scope.hasThrown();
}

void loadUrl(const jni::Scope& scope, jobject view, const std::string& url) {
    callWebView(scope, view, "updateURL", "(Ljava/lang/String;)V", Utils::stoJstring(scope.env(), url));
}

} // namespace

void JniSide::sendMessage(const std::string& command) {
    const jni::Scope scope;
    const jmethodID method = scope.findStaticMethod(Class::Utils, "sendMessage", "(Ljava/lang/String;)V");
    // A method is found only if the Scope has an environment, so the conversion never runs without
    // one. Whatever Java throws here is logged and cleared by the Scope's destructor.
    if (const jstring text = method ? Utils::stoJstring(scope.env(), command) : nullptr)
        scope.env()->CallStaticVoidMethod(jni::classOf(Class::Utils), method, text);
}

int JniSide::getLoginType() {
    return queryConstant("getLoginType");
}

int JniSide::getVersionCode() {
    return queryConstant("getVersionCode");
}

void JniSide::showWebView(const std::string& url, int x, int y, int width, int height) {
    const jni::Scope scope;
    logLine("jni:showWebView 1.");
    const jobject view = getKpWebView(scope);
    logLine("jni:showWebView 2.");
    if (!view) return;
    callWebView(scope, view, "displayWebView", "(IIII)V", x, y, width, height);
    loadUrl(scope, view, url);
}

void JniSide::updateWebViewUrl(const std::string& url) {
    const jni::Scope scope;
    if (const jobject view = getKpWebView(scope)) loadUrl(scope, view, url);
}

void JniSide::removeWebView() {
    const jni::Scope scope;
    if (const jobject view = getKpWebView(scope)) callWebView(scope, view, "removeWebView", "()V");
}
