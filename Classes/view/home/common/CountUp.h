#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

/// Counts labels up from 0 to their values, one step a frame. Add it to the screen that owns the labels.
class CountUp : public engine::Node {
public:
    static engine::RefPtr<CountUp> create() { return engine::make<CountUp>(); }

    void count(engine::TextWidget* label, int value, int frames);
    /// `onDone` runs once, when every label shows its exact value.
    void start(std::function<void()> onDone = nullptr);
    /// Skips to the exact values. Does nothing when no count is running.
    void finish();

private:
    struct Counter {
        engine::RefPtr<engine::TextWidget> label;
        int value;
        int framesLeft;
        float step;
        float shown = 0;
    };

    void step();

    std::vector<Counter> m_counters;
    std::function<void()> m_onDone;
    bool m_counting = false;
};
