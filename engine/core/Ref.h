#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of everything that is reference counted. Build one with make<T>() and hold it through RefPtr<T>; what may
/// outlive it holds a WeakPtr<T>. A raw pointer only borrows. Counting is not thread safe: main thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    int referenceCount() const { return m_references; }
    /// How many counted objects the process has made so far.
    static size_t countCreated() { return s_created; }

protected:
    Ref() { ++s_created; }
    virtual ~Ref();

private:
    template <typename T>
    friend class RefPtr;
    template <typename T>
    friend class WeakPtr;

    void retain() const { ++m_references; }
    void release() const {
        if (--m_references == 0) destroy();
    }
    void destroy() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    static inline size_t s_created = 0;
    mutable int m_references = 0;
    mutable std::shared_ptr<bool> m_alive;
};

/// A strong handle. It converts from and to a raw pointer, so that functions which only borrow take `T*`.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object), m_counted(object) {
        if (m_counted) m_counted->retain();
    }
    RefPtr(const RefPtr& other) : m_object(other.m_object), m_counted(other.m_counted) {
        if (m_counted) m_counted->retain();
    }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <std::derived_from<T> Derived>
    RefPtr(const RefPtr<Derived>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (m_counted) m_counted->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = nullptr; }

private:
    void swap(RefPtr& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    // Kept apart so that a header can hold a RefPtr to a class that it only declares.
    const Ref* m_counted = nullptr;
};

/// A handle that does not keep its target alive and reads as null once the target is gone.
template <typename T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : m_object(object) {
        if (object) m_alive = static_cast<const Ref*>(object)->aliveFlag();
    }
    template <typename Derived>
    WeakPtr(const RefPtr<Derived>& object) : WeakPtr(static_cast<T*>(object.get())) {}

    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    RefPtr<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    void reset() { *this = nullptr; }

private:
    T* m_object = nullptr;
    std::shared_ptr<bool> m_alive;
};

/// Builds a counted object. A class with a public `bool init(args...)` is default constructed and then initialised,
/// and gives null when that fails; any other class gets the arguments in its constructor. Work that hands `this` to
/// a RefPtr belongs in init(), since nothing holds the object while its constructor runs.
template <typename T, typename... Args>
RefPtr<T> make(Args&&... args) {
    if constexpr (requires(T & object) { object.init(std::forward<Args>(args)...); }) {
        RefPtr<T> object(new T());
        if (!object->init(std::forward<Args>(args)...)) return nullptr;
        return object;
    } else {
        return RefPtr<T>(new T(std::forward<Args>(args)...));
    }
}

}  // namespace engine
