#pragma once

#include <utility>

#include "engine/core/Ref.h"

/// Holder of the one instance of a layer: `class Toast : public engine::Layer, public NodeSingleton<Toast>`. The
/// holder keeps one reference of its own, so a scene that still has the layer as a child is never left with a dead one.
template <typename T>
class NodeSingleton {
public:
    /// Builds the layer on first use; null when its init() fails.
    static T* getInstance() {
        if (!instance()) instance() = engine::make<T>();
        return instance();
    }
    static bool isInstance() { return instance() != nullptr; }
    /// Takes the layer out of its scene and lets go of it.
    static void destroyInstance() {
        if (const engine::RefPtr<T> layer = std::exchange(instance(), nullptr)) layer->removeFromParent();
    }

private:
    static engine::RefPtr<T>& instance() {
        // Never destroyed: at the end of the process the engine may be gone before it.
        static auto* const held = new engine::RefPtr<T>();
        return *held;
    }
};
