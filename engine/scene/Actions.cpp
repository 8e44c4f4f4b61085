#include "engine/scene/Actions.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine::act {

namespace {

// Sixty steps of 1/60 s fall a hair short of one second in floating point.
constexpr double kTimeTolerance = 1e-5;

/// Takes time. `Effect` has begin(node), called before its first step, and apply(node, progress).
template <typename Effect>
class Timed : public Action {
public:
    Timed(float seconds, Ease ease, Effect effect) : m_seconds(seconds), m_ease(ease), m_effect(std::move(effect)) {}

    void rewind() override {
        m_begun = false;
        m_elapsed = 0;
    }

    float advance(const Stage& stage, float dt) override {
        if (stage.stopped) return kUnfinished;
        if (!std::exchange(m_begun, true)) m_effect.begin(stage.node);
        m_elapsed += dt;
        const bool finished = m_elapsed + kTimeTolerance >= m_seconds;
        m_effect.apply(stage.node, finished ? 1 : applyEase(m_ease, static_cast<float>(m_elapsed / m_seconds)));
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
    void apply(Node& node, float t) { write(node, from * (1 - t) + to * t); }
};

template <typename Read, typename Goal, typename Write>
ActionPtr glide(float seconds, Ease ease, Read read, Goal goal, Write write) {
    return timed(seconds, ease, Glide<std::invoke_result_t<Read, Node&>, Read, Goal, Write>{read, goal, write});
}

template <typename Goal>
ActionPtr glideScale(float seconds, Ease ease, Goal goal) {
    return glide(
        seconds, ease,
        [](Node& node) {
            return Vec2{node.getScaleX(), node.getScaleY()};
        },
        goal, [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); });
}

template <typename Goal>
ActionPtr glideRotation(float seconds, Ease ease, Goal goal) {
    return glide(seconds, ease, std::mem_fn(&Node::getRotation), goal, std::mem_fn(&Node::setRotation));
}

struct Tint {
    Color to;
    Color from{};

    void begin(Node& node) { from = node.getColor(); }
    void apply(Node& node, float t) const { node.setColor(Color::mix(from, to, t)); }
};

struct Tween {
    std::function<void(float)> closure;

    void begin(Node&) {}
    void apply(Node&, float t) const {
        if (closure) closure(t);
    }
};

template <typename Effect>
class Instant : public Action {
public:
    explicit Instant(Effect effect) : m_effect(std::move(effect)) {}

    void rewind() override {}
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

class Together : public Action {
public:
    explicit Together(const std::vector<ActionPtr>& actions) {
        for (const ActionPtr& action : actions) m_parts.push_back({action});
    }

    void rewind() override {
        for (Part& part : m_parts) {
            part.action->rewind();
            part.finished = false;
        }
    }

    float advance(const Stage& stage, float dt) override {
        float leftover = dt;
        for (Part& part : m_parts) {
            if (part.finished) continue;
            const float unused = part.action->advance(stage, dt);
            part.finished = unused != kUnfinished;
            leftover = std::min(leftover, unused);
        }
        return leftover;
    }

private:
    struct Part {
        ActionPtr action;
        bool finished = false;
    };
    std::vector<Part> m_parts;
};

class Repeat : public Action {
public:
    Repeat(ActionPtr action, int times) : m_action(std::move(action)), m_times(times) {}

    void rewind() override {
        m_action->rewind();
        m_done = 0;
    }

    float advance(const Stage& stage, float dt) override {
        while (m_times == Node::kForever || m_done < m_times) {
            const float leftover = m_action->advance(stage, dt);
            if (leftover == kUnfinished || stage.stopped) return kUnfinished;
            m_action->rewind();
            if (m_times != Node::kForever) {
                ++m_done;
            } else if (leftover >= dt) {
                return kUnfinished;  // the round took no time: once a step is enough
            }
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
    return glideScale(seconds, ease, [scale](Vec2) { return scale; });
}

ActionPtr scaleBy(float seconds, float factor, Ease ease) {
    return glideScale(seconds, ease, [factor](Vec2 from) { return from * factor; });
}

ActionPtr rotateBy(float seconds, float degrees, Ease ease) {
    return glideRotation(seconds, ease, [degrees](float from) { return from + degrees; });
}

ActionPtr rotateTo(float seconds, float degrees, Ease ease) {
    return glideRotation(seconds, ease, [degrees](float from) { return from + std::remainder(degrees - from, 360.f); });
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

ActionPtr tintTo(float seconds, Color color) {
    return timed(seconds, Ease::kLinear, Tint{color});
}

ActionPtr tween(float seconds, std::function<void(float)> apply, Ease ease) {
    return timed(seconds, ease, Tween{std::move(apply)});
}

ActionPtr delay(float seconds) {
    return tween(seconds, nullptr);
}

ActionPtr call(std::function<void()> closure) {
    return instant([closure = std::move(closure)](Node&) {
        if (closure) closure();
    });
}

ActionPtr place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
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

ActionPtr together(std::vector<ActionPtr> actions) {
    return make<Together>(actions);
}

ActionPtr repeat(ActionPtr action, int times) {
    return make<Repeat>(std::move(action), std::max(times, 0));
}

ActionPtr forever(ActionPtr action) {
    return make<Repeat>(std::move(action), Node::kForever);
}

}  // namespace engine::act
