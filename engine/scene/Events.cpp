/*
 * Keeps named listeners in one process-wide list and calls the matching ones in order of
 * registration when an event is posted. Removal first marks a listener, and marked entries are
 * swept out once no post is under way, so handlers may add, remove and post themselves. Each
 * listener has its own allocation, so the one being called stays put when the list grows.
 */
#include "engine/core/Events.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

namespace {

struct Listener {
    Events::ListenerId id;
    std::string name;
    Node* owner;  // a dying node removes its listeners
    Hearing hearing;
    EventHandler handler;
    bool removed = false;

    bool hears(std::string_view event) const {
        if (removed || name != event) return false;
        return !owner || hearing == Hearing::kAlways || (owner->isRunning() && !owner->isPaused());
    }
};

struct Registry {
    std::vector<std::unique_ptr<Listener>> listeners;
    Events::ListenerId nextId = 1;
    // With the largest id as the limit, removeAll() spares no listener for its id until spare()
    // lowers it.
    Events::ListenerId firstSpared = std::numeric_limits<Events::ListenerId>::max();
    const Scene* sparedScene = nullptr;
    int dispatchDepth = 0;
    bool hasRemoved = false;

    void add(Node* owner, std::string_view name, EventHandler handler, Hearing hearing) {
        listeners.push_back(
            std::make_unique<Listener>(Listener{nextId++, std::string(name), owner, hearing, std::move(handler)}));
    }

    template <typename Predicate>
    void removeIf(Predicate doomed) {
        for (const auto& listener : listeners) {
            if (doomed(*listener)) hasRemoved = listener->removed = true;
        }
        sweep();
    }

    // Destroying a closure may destroy a node and so come back here; the list is whole again before that happens.
    void sweep() {
        // A nested post returns here at depth 1 or more, so the outermost one does the sweeping
        // and the indices of the posts around it stay valid.
        if (dispatchDepth > 0 || !hasRemoved) return;
        hasRemoved = false;
        // The closures die with this vector on return, after the nulls they left in the list have
        // been erased.
        std::vector<std::unique_ptr<Listener>> gone;
        for (auto& listener : listeners) {
            if (listener->removed) gone.push_back(std::move(listener));
        }
        std::erase(listeners, nullptr);
    }
};

// Never destroyed, since nodes held by other statics may die after it.
Registry& registry() {
    static Registry* const instance = new Registry;
    return *instance;
}

}  // namespace

void Events::post(std::string_view name, std::any data) {
    Registry& all = registry();
    const Event event{name, std::move(data)};
    ++all.dispatchDepth;
    // The count is taken once, so a listener added by a handler does not hear the event that is
    // being posted.
    for (size_t i = 0, count = all.listeners.size(); i < count; ++i) {
        const Listener& listener = *all.listeners[i];
        if (!listener.hears(name)) continue;
        // The handler may drop the last other reference to its owner, which must outlive the call.
        const RefPtr<Node> held = listener.owner;
        listener.handler(event);
    }
    --all.dispatchDepth;
    all.sweep();
}

void Events::add(std::string_view name, EventHandler handler) {
    registry().add(nullptr, name, std::move(handler), Hearing::kAlways);
}

void Events::removeNamed(std::string_view name) {
    registry().removeIf([name](const Listener& listener) { return listener.name == name; });
}

void Events::removeAll() {
    const Registry& all = registry();
    registry().removeIf([&all](const Listener& listener) {
        // A screen may have been built before the scene that it was then put in.
        const bool ofSparedScene = listener.owner && all.sparedScene && listener.owner->getScene() == all.sparedScene;
        // After spare(scene, 40), listener 39 goes unless its owner is in that scene, while 40
        // stays whoever owns it.
        return listener.id < all.firstSpared && !ofSparedScene;
    });
}

void Events::addFor(Node* owner, std::string_view name, EventHandler handler, Hearing hearing) {
    registry().add(owner, name, std::move(handler), hearing);
}

void Events::removeFor(const Node* owner, std::string_view name) {
    // An empty name matches all of the owner's listeners.
    registry().removeIf(
        [=](const Listener& listener) { return listener.owner == owner && (name.empty() || listener.name == name); });
}

Events::ListenerId Events::nextId() {
    return registry().nextId;
}

void Events::spare(const Scene* scene, ListenerId first) {
    registry().sparedScene = scene;
    registry().firstSpared = first;
}

}  // namespace engine
