#pragma once

#include "engine/scene/Layer.h"

// STANDIN
class Revive2Layer : public engine::Layer {
public:
    static engine::RefPtr<Revive2Layer> create(int gap) { return engine::make<Revive2Layer>(gap); }
    explicit Revive2Layer(int gap) : m_gap(gap) {}

    /// The points missing to the next friend.
    int getGap() const { return m_gap; }

private:
    int m_gap;
};
