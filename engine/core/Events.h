#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace engine {

class Node;
class Scene;

/// A named custom event as its listeners see it.
struct Event {
    std::string_view name;
    std::any data;

    /// The posted value, or T{} (null for a pointer) when the event carries none of exactly that type.
    template <typename T>
    T get() const {
        const T* value = std::any_cast<T>(&data);
        return value ? *value : T{};
    }
};

/// A listener's closure; it takes the Event or nothing.
class EventHandler {
public:
    template <typename F>
    requires(!std::is_same_v<F, EventHandler>) EventHandler(F closure) {
        if constexpr (std::is_invocable_v<F&, const Event&>) {
            m_closure = std::move(closure);
        } else {
            m_closure = [closure = std::move(closure)](const Event&) mutable { closure(); };
        }
    }
    void operator()(const Event& event) const { m_closure(event); }

private:
    std::function<void(const Event&)> m_closure;
};

/// When a node's listener hears its event.
enum class Hearing {
    kWhileActive,  ///< while the node is in the running scene and not paused
    kAlways,       ///< fixed priority: also while it is paused or outside the scene
};

/// Custom events. Posting is synchronous and re-entrant; listeners are called in the order they were added, and one
/// that is removed in mid-dispatch is not called. Nodes use Node::listen, which never outlives the node.
class Events {
public:
    using ListenerId = uint64_t;

    static void post(std::string_view name, std::any data = {});

    /// A listener without a node; it stays until removeNamed() or removeAll().
    static void add(std::string_view name, EventHandler handler);
    /// Removes every listener of that event.
    static void removeNamed(std::string_view name);
    /// Removes every listener, except those of the scene that is about to enter: its nodes' listeners and the others
    /// added since it was created.
    static void removeAll();

private:
    friend class Director;
    friend class Node;
    friend class Scene;

    static void addFor(Node* owner, std::string_view name, EventHandler handler, Hearing hearing);
    /// An empty name means all of the owner's listeners.
    static void removeFor(const Node* owner, std::string_view name);
    static ListenerId nextId();
    /// What removeAll() leaves alone: the listeners of the nodes under `scene` and those from `first` on.
    static void spare(const Scene* scene, ListenerId first);
};

}  // namespace engine
