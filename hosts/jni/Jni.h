#pragma once
/// Calling Java safely: from any thread, leaving no local reference and no pending exception behind.

#include <jni.h>

#include <string>

namespace jni {

/// The classes that the game calls. They are looked up when the library loads, since only that thread is sure to have
/// the app's class loader.
enum class Class { Utils, Const, WebView };

/// The span of some calls into Java. It attaches the thread if the JVM does not know it, and frees the local references
/// made meanwhile.
class Scope {
public:
    Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    /// Null only if the JVM refuses the thread; no method is found then.
    JNIEnv* env() const { return m_env; }

    /// Null if the class or the method is missing.
    jmethodID findMethod(Class owner, const char* name, const char* signature) const;
    jmethodID findStaticMethod(Class owner, const char* name, const char* signature) const;
    /// Logs and clears what the last call has thrown, and says whether it has.
    bool hasThrown() const;

private:
    JNIEnv* m_env = nullptr;
    bool m_wasAttachedHere = false;
    bool m_hasFrame = false;
};

jclass classOf(Class name);

/// Real UTF-8, where JNI's own conversion would mangle characters beyond 16 bits. Empty for null.
std::string toUtf8(JNIEnv* env, jstring text);

} // namespace jni

namespace Utils {

/// A Java string of the text's bytes, decoded as UTF-8; a local reference, or null if memory has run out.
jstring stoJstring(JNIEnv* env, const std::string& text);

} // namespace Utils
