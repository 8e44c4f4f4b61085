#pragma once

#include <type_traits>

namespace engine {

/// How a property is passed: small plain values by value, everything else by constant reference.
template <typename T>
using Passed = std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 2 * sizeof(void*), T, const T&>;

}  // namespace engine

/// Declares the private field `m_Name` with `getName()` and `setName()`, and leaves the class in its public section.
/// An optional third argument is the initial value; without it the field starts at zero or empty.
#define PROPERTY(Type, Name, ...)                \
private:                                         \
    Type m_##Name{__VA_ARGS__};                  \
                                                 \
public:                                          \
    engine::Passed<Type> get##Name() const {     \
        return m_##Name;                         \
    }                                            \
    void set##Name(engine::Passed<Type> value) { \
        m_##Name = value;                        \
    }                                            \
    static_assert(true)
