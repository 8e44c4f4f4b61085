#pragma once

#include <utility>

/// Holder of a class's one game-wide object: `class Table : public Singleton<Table>`. The object is built on first
/// use, and its public `init()`, when it has one, runs once getInstance() already answers with it. A class may hide
/// destroyInstance() with one that does more. Main thread only, unless the object was built before any thread began.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance() {
        if (!mSingleton) {
            mSingleton = new T();
            if constexpr (requires(T & object) { object.init(); }) mSingleton->init();
        }
        return mSingleton;
    }

    /// The object when it exists, else null; never builds it.
    static T* existingInstance() { return mSingleton; }

    /// Deletes the object; the next getInstance() builds a fresh one.
    static void destroyInstance() { delete std::exchange(mSingleton, nullptr); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* mSingleton = nullptr;
};
