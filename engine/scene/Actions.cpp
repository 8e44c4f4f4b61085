/*
 * Builds the actions that change a node over time. Each advance() gets a time step and returns
 * what it did not need, or kUnfinished; Sequence and Repeat hand that leftover to the next step or
 * round, so no time is lost at the joins. Timed runs an effect with a start and a progress,
 * Instant a closure that takes no time. The factories at the end wrap small effects and lambdas in
 * these classes.
 */
#include "engine/scene/Actions.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/TimeTolerance.h"

namespace engine::act {

namespace {

/// Takes time. `Effect` has begin(node), called before its first step, and apply(node, progress).
template <typename Effect>
class Timed : public Action {
public:
    Timed(float seconds, Ease ease, Effect effect) : m_seconds(seconds), m_ease(ease), m_effect(std::move(effect)) {}

    // Leaves the effect alone: the next advance() calls begin(), which reads the node afresh. A
    // repeated moveBy therefore starts where its last round ended.
    void rewind() override {
        m_begun = false;
        m_elapsed = 0;
    }

    float advance(const Stage& stage, float dt) override {
        if (stage.stopped) return kUnfinished;
        if (!std::exchange(m_begun, true)) m_effect.begin(stage.node);
        m_elapsed += dt;
        // The tolerance lets rounding errors in the sum end an action on the expected step and not
        // one later.
        const bool finished = m_elapsed + kTimeTolerance >= m_seconds;
        // The last step applies exactly 1 whatever the ease gives, so the effect lands on its
        // goal. An action of 0 seconds finishes here too and never reaches the division.
        m_effect.apply(stage.node, finished ? 1 : applyEase(m_ease, static_cast<float>(m_elapsed / m_seconds)));
        // For 0.5 seconds, 0.4 elapsed and a step of 0.25, 0.15 is left. An end reached early
        // through the tolerance would give a negative rest, so it is clamped to 0.
        return finished ? std::clamp(static_cast<float>(m_elapsed - m_seconds), 0.f, dt) : kUnfinished;
    }

private:
    double m_seconds;
    Ease m_ease;
    Effect m_effect;
    double m_elapsed = 0;
    bool m_begun = false;
};

template <typename Effect>
ActionPtr timed(float seconds, Ease ease, Effect effect) {
    return make<Timed<Effect>>(seconds, ease, std::move(effect));
}

// Adds its own share to wherever the node is. With an offset of 10 it has placed the node at 5
// when something else pushes it to 8: the origin moves by 3, and progress 0.6 then places it at 9.
struct Move {
    Vec2 goal;
    bool relative;
    Vec2 origin{}, offset{}, placed{};

    void begin(Node& node) {
        placed = origin = node.getPosition();
        offset = relative ? goal : goal - origin;
    }
    void apply(Node& node, float t) {
        origin += node.getPosition() - placed;  // what others have moved it meanwhile
        placed = origin + offset * t;
        node.setPosition(placed);
    }
};

/// Carries a value that `read` and `write` reach from where it is at the start to what `goal` makes of that.
template <typename Value, typename Read, typename Goal, typename Write>
struct Glide {
    Read read;
    Goal goal;
    Write write;
    Value from{}, to{};

    void begin(Node& node) {
        from = read(node);
        to = goal(from);
    }
    // Counts from the value read at the start, so changes that others make meanwhile are
    // overwritten, unlike in Move.
    void apply(Node& node, float t) { write(node, from * (1 - t) + to * t); }
};

template <typename Read, typename Goal, typename Write>
ActionPtr glide(float seconds, Ease ease, Read read, Goal goal, Write write) {
    // The type of the value is whatever `read` returns for a node.
    return timed(seconds, ease, Glide<std::invoke_result_t<Read, Node&>, Read, Goal, Write>{read, goal, write});
}

struct Wait {
    void begin(Node&) {}
    void apply(Node&, float) {}
};

template <typename Effect>
class Instant : public Action {
public:
    explicit Instant(Effect effect) : m_effect(std::move(effect)) {}

    void rewind() override {}
    // Does not look at `stopped`, unlike Timed, and gives the whole step back, so a sequence goes
    // straight on to its next step.
    float advance(const Stage& stage, float dt) override {
        m_effect(stage.node);
        return dt;
    }

private:
    Effect m_effect;
};

template <typename Effect>
ActionPtr instant(Effect effect) {
    return make<Instant<Effect>>(std::move(effect));
}

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : m_steps(std::move(steps)) {}

    void rewind() override {
        m_next = 0;
        m_stepBegun = false;
    }

    float advance(const Stage& stage, float dt) override {
        for (; m_next < m_steps.size(); ++m_next) {
            // Rewound as it is reached, so that one action may stand in a sequence more than once.
            if (!std::exchange(m_stepBegun, true)) m_steps[m_next]->rewind();
            // With a step of 0.25, a delay of 0.1 leaves 0.15 for the action after it. An
            // unfinished step keeps its place in `m_next` and goes on from there next time; an
            // empty sequence gives the whole step back.
            dt = m_steps[m_next]->advance(stage, dt);
            if (dt == kUnfinished) break;
            m_stepBegun = false;
        }
        return dt;
    }

private:
    std::vector<ActionPtr> m_steps;
    size_t m_next = 0;
    bool m_stepBegun = false;
};

class Repeat : public Action {
public:
    Repeat(ActionPtr action, int times) : m_action(std::move(action)), m_times(times) {}

    void rewind() override {
        m_action->rewind();
        m_done = 0;
    }

    float advance(const Stage& stage, float dt) override {
        // A count of 0 skips the loop and finishes at once with the whole step left.
        while (m_times == Node::kForever || m_done < m_times) {
            const float leftover = m_action->advance(stage, dt);
            // A round may finish although one of its instants stopped the action, so `stopped` is
            // checked before another begins.
            if (leftover == kUnfinished || stage.stopped) return kUnfinished;
            m_action->rewind();
            // Counted rounds that take no time all run in one step: three rounds of a call make
            // three calls.
            if (m_times != Node::kForever) {
                ++m_done;
            } else if (leftover >= dt) {
                return kUnfinished;  // the round took no time: once a step is enough
            }
            // A round of 0.1 in a step of 0.25 runs twice and gets 0.05 into the third.
            dt = leftover;
        }
        return dt;
    }

private:
    ActionPtr m_action;
    int m_times;
    int m_done = 0;
};

}  // namespace

ActionPtr moveBy(float seconds, Vec2 offset, Ease ease) {
    return timed(seconds, ease, Move{offset, true});
}

ActionPtr moveTo(float seconds, Vec2 position, Ease ease) {
    return timed(seconds, ease, Move{position, false});
}

ActionPtr scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

ActionPtr scaleTo(float seconds, Vec2 scale, Ease ease) {
    const auto read = [](Node& node) { return Vec2(node.getScaleX(), node.getScaleY()); };
    const auto goal = [scale](Vec2) { return scale; };
    return glide(seconds, ease, read, goal, [](Node& node, Vec2 value) { node.setScale(value.x, value.y); });
}

ActionPtr rotateBy(float seconds, float degrees, Ease ease) {
    const auto goal = [degrees](float from) { return from + degrees; };
    return glide(seconds, ease, std::mem_fn(&Node::getRotation), goal, std::mem_fn(&Node::setRotation));
}

ActionPtr fadeTo(float seconds, int opacity, Ease ease) {
    return glide(
        seconds, ease, [](Node& node) { return static_cast<float>(node.getOpacity()); },
        [opacity](float) { return static_cast<float>(opacity); },
        [](Node& node, float value) { node.setOpacity(static_cast<int>(std::lround(value))); });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr delay(float seconds) {
    return timed(seconds, Ease::kLinear, Wait{});
}

ActionPtr call(std::function<void()> closure) {
    return instant([closure = std::move(closure)](Node&) {
        // Calling an empty std::function would throw, so an empty closure does nothing.
        if (closure) closure();
    });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return make<Sequence>(std::move(steps));
}

ActionPtr repeat(ActionPtr action, int times) {
    // A negative count is treated as 0.
    return make<Repeat>(std::move(action), std::max(times, 0));
}

ActionPtr forever(ActionPtr action) {
    return make<Repeat>(std::move(action), Node::kForever);
}

}  // namespace engine::act
