#pragma once

#include "engine/core/Property.h"
#include "engine/core/Ref.h"

/// Two numbers that travel with a node or an event. On a pickup that a magnet pulls, `Gold` is its value: a score
/// when positive, a number of coins when negative. With "EVENT_ALERT", `Gold` is the tip's text id and `Time` how
/// long it shows.
class GoldNum : public engine::Ref {
public:
    static engine::RefPtr<GoldNum> create() { return engine::make<GoldNum>(); }

    PROPERTY(int, Gold);
    PROPERTY(int, Time);
};
