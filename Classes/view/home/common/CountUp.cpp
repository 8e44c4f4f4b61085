/*
 * Queues labels with count() and moves them all in one scheduled step() until they show their
 * exact values. Both the normal end and an early skip go through finish().
 */
#include "view/home/common/CountUp.h"

#include <utility>

#include "tool/QelFormat.h"

namespace {

constexpr const char* kStep = "count";

}  // namespace

void CountUp::count(engine::TextWidget* label, int value, int frames) {
    // 100 over 4 frames moves by 25 a frame. With 0 frames or fewer the division is skipped and
    // the first step shows the value.
    m_counters.push_back({label, value, frames, frames > 0 ? static_cast<float>(value) / frames : 0});
}

void CountUp::start(std::function<void()> onDone) {
    m_onDone = std::move(onDone);
    m_counting = true;
    schedule(kStep, 0, [this](float) { step(); });
}

void CountUp::step() {
    bool allExact = true;
    for (Counter& counter : m_counters) {
        if (counter.framesLeft <= 0) {
            counter.label->setNumber(counter.value);
            continue;
        }
        --counter.framesLeft;
        counter.shown += counter.step;
        counter.label->setText(QelFormat("%.f", counter.shown));
        allExact = false;
    }
    if (allExact) finish();
}

void CountUp::finish() {
    if (!std::exchange(m_counting, false)) return;
    unschedule(kStep);
    for (const Counter& counter : m_counters) counter.label->setNumber(counter.value);
    m_counters.clear();
    // The queue and m_onDone are emptied before the call, so the callback may start a new count.
    if (const auto onDone = std::exchange(m_onDone, nullptr)) onDone();
}
