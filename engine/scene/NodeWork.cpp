/*
 * Runs a node's actions and timers: run and schedule append entries, and stepActions and
 * stepTimers walk over them by index. Stopping only marks an entry. dropStopped destroys the
 * marked ones but returns at once while m_stepping is set, so a closure that stops work during a
 * loop cannot pull entries from under it; the loops call it themselves when they are through. An
 * entry added in the current step waits for a later one.
 */
#include "engine/scene/NodeWork.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/TimeTolerance.h"

namespace engine {

namespace {

constexpr std::string_view kTiltKey = "engine.tilt";

uint64_t currentStep() {
    return Director::exists() ? director().getStepCount() : 0;
}

/// Destroying a closure may destroy nodes and reach this list again, so each entry leaves the list before it dies.
template <typename Entry>
void sweep(std::vector<std::unique_ptr<Entry>>& entries) {
    for (size_t i = 0; i < entries.size();) {
        if (!entries[i]->stopped) {
            ++i;
            continue;
        }
        // The closure dies at the end of this pass, after the erase; i stays because the next
        // entry has moved into its place.
        const std::unique_ptr<Entry> gone = std::move(entries[i]);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

void Node::run(ActionPtr action, int tag) {
    if (!action) return;
    action->rewind();
    m_actions.push_back(std::make_unique<RunningAction>(RunningAction{std::move(action), tag, currentStep()}));
}

void Node::after(float seconds, std::function<void()> closure, int tag) {
    run(act::sequence({act::delay(seconds), act::call(std::move(closure))}), tag);
}

void Node::stopActionByTag(int tag) {
    for (const auto& running : m_actions) running->stopped |= running->tag == tag;
    dropStopped();
}

void Node::stopAllActions() {
    for (const auto& running : m_actions) running->stopped = true;
    dropStopped();
}

int Node::countRunningActions() const {
    return static_cast<int>(
        std::count_if(m_actions.begin(), m_actions.end(), [](const auto& running) { return !running->stopped; }));
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback, int repeat) {
    // A key that is already scheduled only gets the new interval: its old callback, repeats and
    // gathered time stay.
    if (Timer* timer = findTimer(key)) {
        timer->interval = interval;
        return;
    }
    m_timers.push_back(
        std::make_unique<Timer>(Timer{std::string(key), interval, std::move(callback), repeat, currentStep()}));
}

void Node::unschedule(std::string_view key) {
    if (Timer* timer = findTimer(key)) timer->stopped = true;
    dropStopped();
}

void Node::unscheduleAll() {
    for (const auto& timer : m_timers) timer->stopped = true;
    dropStopped();
}

// Skips stopped timers, so a key can be scheduled anew while its old timer still awaits removal.
Node::Timer* Node::findTimer(std::string_view key) const {
    for (const auto& timer : m_timers) {
        if (!timer->stopped && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Node::listenToTilt(float interval, std::function<void(Vec2)> callback) {
    // Without this, schedule would keep the earlier callback under this key.
    unschedule(kTiltKey);
    schedule(kTiltKey, interval, [callback = std::move(callback)](float) { callback(director().getTilt()); });
    findTimer(kTiltKey)->ignoresTimeScale = true;
}

void Node::dropStopped() {
    if (m_stepping || (m_actions.empty() && m_timers.empty())) return;
    const RefPtr<Node> held = this;  // a dropped closure may have been its last holder
    m_stepping = true;
    sweep(m_actions);
    sweep(m_timers);
    m_stepping = false;
}

void Node::stepActions(float dt) {
    if (m_actions.empty()) return;
    m_stepping = true;
    for (size_t i = 0; i < m_actions.size() && isActive(); ++i) {
        // Entries are held by pointer, so this reference survives when the action adds another and
        // the vector grows.
        RunningAction& running = *m_actions[i];
        if (running.stopped || running.startedInStep == currentStep()) continue;
        if (running.action->advance({*this, running.stopped}, dt) != Action::kUnfinished) running.stopped = true;
    }
    m_stepping = false;
    dropStopped();
}

void Node::stepTimers(float dt, float unscaledDt) {
    if (m_timers.empty()) return;
    m_stepping = true;
    for (size_t i = 0; i < m_timers.size() && isActive(); ++i) {
        Timer& timer = *m_timers[i];
        if (timer.stopped || timer.startedInStep == currentStep()) continue;
        timer.elapsed += timer.ignoresTimeScale ? unscaledDt : dt;
        if (timer.elapsed + kTimeTolerance < timer.interval) continue;
        // Decided before the callback runs. With repeat 2 the counter reads 2, 1 and 0, so the
        // third call is the last.
        if (timer.repeatsLeft != kForever) timer.stopped = timer.repeatsLeft-- == 0;
        // Time past the interval is not carried over: at interval 0.1 and steps of 0.06 the
        // callback gets 0.12 and counting restarts at 0.
        timer.callback(static_cast<float>(std::exchange(timer.elapsed, 0)));
    }
    m_stepping = false;
    dropStopped();
}

}  // namespace engine
