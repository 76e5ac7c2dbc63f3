/*
 * Caches the Java classes, the String methods and the charset name while the library loads, then
 * lends them to spans of Java calls on whatever thread makes them. JNI_OnLoad has to run first:
 * Scope asks the cached JavaVM for its thread's environment, and the lookups and both string
 * conversions read the other cached values. No lock is needed to read them, as loading is the only
 * time they are written.
 */
#include "hosts/jni/Jni.h"

#include "engine/core/Log.h"

#include <array>

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr const char* kKpWebViewJNIPakageName = "org/wexo/utilities/KpWebView";
// The order must match the enumerators of jni::Class, which index s_classes: Class::WebView is 2
// and so stands for the third name.
constexpr std::array kClassNames{"com/quorlex/official/common/Utils", "com/quorlex/official/common/Const",
                                 kKpWebViewJNIPakageName};

// All are written once, while the library loads.
JavaVM* s_vm = nullptr;
std::array<jclass, kClassNames.size()> s_classes{};
jclass s_stringClass = nullptr;
jmethodID s_stringFromBytes = nullptr;
jmethodID s_stringGetBytes = nullptr;
jstring s_utf8 = nullptr;

// Trades a local reference for a global one, which outlives JNI_OnLoad and holds on every thread.
// A failed FindClass leaves null and a pending exception; clearing it first lets the next lookup
// run, so a missing game class only leaves a null slot.
template <class Reference>
Reference makeGlobal(JNIEnv* env, Reference local) {
    env->ExceptionClear();
    if (!local) return nullptr;
    const auto global = static_cast<Reference>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

} // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return JNI_ERR;
    s_vm = vm;
    for (size_t i = 0; i < kClassNames.size(); ++i) s_classes[i] = makeGlobal(env, env->FindClass(kClassNames[i]));
    s_stringClass = makeGlobal(env, env->FindClass("java/lang/String"));
    s_utf8 = makeGlobal(env, env->NewStringUTF("utf-8"));
    // Unlike the game's classes these two are required, since both string conversions depend on
    // them.
    if (!s_stringClass || !s_utf8) return JNI_ERR;
    s_stringFromBytes = env->GetMethodID(s_stringClass, "<init>", "([BLjava/lang/String;)V");
    s_stringGetBytes = env->GetMethodID(s_stringClass, "getBytes", "(Ljava/lang/String;)[B");
    return kJniVersion;
}

namespace jni {

jclass classOf(Class name) {
    return s_classes[static_cast<size_t>(name)];
}

Scope::Scope() {
    constexpr jint kLocalReferences = 8;
    auto** env = reinterpret_cast<void**>(&m_env);
    // Only a thread that the JVM does not know is attached, and only then does the destructor
    // detach it. A Scope inside another, or on a Java thread, leaves the attachment alone.
    if (s_vm->GetEnv(env, kJniVersion) == JNI_EDETACHED)
        m_wasAttachedHere = s_vm->AttachCurrentThread(env, nullptr) == JNI_OK;
    m_hasFrame = m_env && m_env->PushLocalFrame(kLocalReferences) == JNI_OK;
}

Scope::~Scope() {
    hasThrown();
    // The frame goes before the thread, because m_env is no longer valid after detaching.
    if (m_hasFrame) m_env->PopLocalFrame(nullptr);
    if (m_wasAttachedHere) s_vm->DetachCurrentThread();
}

jmethodID Scope::findMethod(Class owner, const char* name, const char* signature) const {
    if (!m_hasFrame || !classOf(owner)) return nullptr;
    // A missing method makes the JVM throw NoSuchMethodError, which is cleared so that the caller
    // sees just a null.
    const jmethodID method = m_env->GetMethodID(classOf(owner), name, signature);
    return clearException(m_env) ? nullptr : method;
}

jmethodID Scope::findStaticMethod(Class owner, const char* name, const char* signature) const {
    if (!m_hasFrame || !classOf(owner)) return nullptr;
    const jmethodID method = m_env->GetStaticMethodID(classOf(owner), name, signature);
    return clearException(m_env) ? nullptr : method;
}

bool Scope::hasThrown() const {
    // Its message is not logged: it may quote the command, and so a token.
    const bool hasThrown = m_env && clearException(m_env);
    if (hasThrown) logLine("jni:a call into Java has thrown.");
    return hasThrown;
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, s_stringGetBytes, s_utf8));
    if (clearException(env)) return {};
    // The length counts bytes, not characters: "é" gives 2.
    const jsize size = env->GetArrayLength(bytes);
    std::string copy(static_cast<size_t>(size), '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(copy.data()));
    env->DeleteLocalRef(bytes);
    return copy;
}

} // namespace jni

// Builds the string from a byte array and a charset, because NewStringUTF expects JNI's modified
// UTF-8. The explicit size also keeps zero bytes within the text.
jstring Utils::stoJstring(JNIEnv* env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(size);
    if (clearException(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const auto string = static_cast<jstring>(env->NewObject(s_stringClass, s_stringFromBytes, bytes, s_utf8));
    clearException(env);
    env->DeleteLocalRef(bytes);
    return string;
}
