#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

/// The base of everything that is shared by counting references. Hold one in a `Ref<T>`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int getReferenceCount() const { return m_references.load(std::memory_order_relaxed); }

    /// Keeps the object alive until the current frame ends. Main thread only.
    void keepForFrame() const;
    /// Lets go of everything that was kept for the frame. The director calls it as a frame's last step.
    static void endFrame();

    /// How many objects exist, for finding leaks.
    static int liveCount();

protected:
    Object();
    virtual ~Object();

private:
    template <class>
    friend class Ref;

    void retain() const { m_references.fetch_add(1, std::memory_order_relaxed); }
    void release() const;

    mutable std::atomic<int> m_references{1};
};

/// An owning pointer to an `Object`. It converts to and from a plain, borrowed pointer. `T` may be only declared where
/// a `Ref` is copied, tested or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object) { retain(); }
    Ref(const Ref& other) : m_object(other.m_object) { retain(); }
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    Ref(Ref<U> other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
        : m_object(std::exchange(other.m_object, nullptr)) {}
    ~Ref() {
        if (m_object) m_object->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return static_cast<T*>(const_cast<Object*>(m_object)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return m_object != nullptr; }

    void reset() { *this = nullptr; }

private:
    template <class>
    friend class Ref;
    template <class U, class... Arguments>
    friend Ref<U> makeRef(Arguments&&...);

    void retain() const {
        if (m_object) m_object->retain();
    }

    const Object* m_object = nullptr;
};

/// Constructs an object and returns its only reference. Works on any thread.
template <class T, class... Arguments>
Ref<T> makeRef(Arguments&&... arguments) {
    Ref<T> only;
    only.m_object = new T(std::forward<Arguments>(arguments)...);
    return only;
}

/// Constructs an object that lives until the frame ends, unless someone holds it by then. Main thread only.
template <class T, class... Arguments>
T* makeTemporary(Arguments&&... arguments) {
    const Ref<T> object = makeRef<T>(std::forward<Arguments>(arguments)...);
    object->keepForFrame();
    return object.get();
}

/// The main thread is the one that runs the frames: the one that loaded the program, until another claims the role.
void becomeMainThread();
bool isMainThread();
