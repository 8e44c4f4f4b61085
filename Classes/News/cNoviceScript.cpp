#include "News/cNoviceScript.h"

#include "News/ErrorBox.h"
#include "News/StepKeys.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "tool/QelFormat.h"
#include "util/ToolEnvironment.h"

using namespace engine;
using namespace step_key;

namespace {

constexpr std::string_view kStepTimer = "step";
constexpr float kStepDelay = 0.1f;
constexpr float kRetryDelay = 1.5f;
constexpr std::string_view kGlideTimer = "glide";
constexpr int kGlideFrames = 5;

/// Where the hole is and how large.
struct Hole {
    Vec2 point;
    Vec2 scale;

    static Hole of(const cEngage& veil) { return {veil.getPoint(), veil.getScaling()}; }
    Hole changedBy(const Levels& step) const {
        return {pairOr(step, "x", "y", point), pairOr(step, "scalingX", "scalingY", scale)};
    }
    Hole towards(const Hole& goal, float share) const {
        return {point * (1 - share) + goal.point * share, scale * (1 - share) + goal.scale * share};
    }
    void applyTo(cEngage& veil) const {
        veil.setPoint(point);
        veil.setScaling(scale.x, scale.y);
    }
};

void tapScreenCorner() {
    const Vec2 corner{windowSize().width, 0};
    director().touchBegan(corner);
    director().touchEnded(corner);
}

}  // namespace

bool cNoviceScript::LoadScript(std::string file, bool fromWritable) {
    m_script.reset();
    auto script = std::make_unique<LevelManage>();
    if (!loadScriptOrReport(*script, file, fromWritable)) return false;
    m_script = std::move(script);
    if (!m_veil) m_veil = add(make<cEngage>());
    m_veil->SetVisible(false);
    m_number = 1;
    return true;
}

bool cNoviceScript::insetJson(Widget* layout) {
    if (!layout) return failWithErrorBox();
    m_layout = layout;
    return true;
}

void cNoviceScript::insert(const std::string& name, ScriptFunction function) {
    m_functions.try_emplace(name, std::move(function));
}

const Levels* cNoviceScript::get(int number) const {
    return m_script ? m_script->getLevels(QelFormat("Novice%d", number)) : nullptr;
}

bool cNoviceScript::Start(Size size, int number) {
    if (!m_script) return false;
    m_number = number;
    const Levels* step = get(number);
    if (!step) return finish();

    m_ignoresPresses = isOn(*step, "Pause");
    const bool isBuilt = getHand() != nullptr;
    if (!isBuilt) {
        if (!m_veil->create(size, {0, 0}, step->getStrValue("path"), [this](Widget*) { iTouch(); })) return false;
        placeHole(*step);
    }
    m_veil->SetVisible(true);
    return checkType();
}

void cNoviceScript::iTouch() {
    if (m_ignoresPresses) return engine::log("state bPause!");
    scheduleStep(kStepDelay);
}

void cNoviceScript::scheduleStep(float seconds) {
    schedule(kStepTimer, seconds, [this](float) { onStepTimer(); });
}

void cNoviceScript::onStepTimer() {
    unschedule(kStepTimer);
    if (const Levels* next = get(m_number + 1)) m_veil->setBlendImage(next->getStrValue("path"));
    try {
        Execution(get(m_number));
    } catch (...) {
        // A host's function throws when it is not ready yet.
        scheduleStep(kRetryDelay);
    }
}

cNoviceScript::Call cNoviceScript::getFun(std::string_view text) {
    Call call;
    call.name = tool::mid(text, '\0', '(', false);
    call.arguments.decomposeToLevel(tool::mid(text, '(', ')', true), ',', 1);
    return call;
}

bool cNoviceScript::Execution(const Levels* step) {
    if (m_functions.empty()) {
        engine::log("pFun is Null..Please check!");
        return false;
    }
    if (!step || !m_veil) return false;
    m_ignoresPresses = isOn(*step, "Pause");
    placeHole(*step);

    const std::string text = step->getStrValue("Fun");
    const Call call = getFun(text);
    const auto function = m_functions.find(call.name);
    if (function == m_functions.end()) {
        engine::log("%s Function Not Find,Please check!", text.c_str());
        return false;
    }

    // The function may drop this node, or load another script and so end the life of `step`.
    const RefPtr<cNoviceScript> keep(this);
    if (m_simulatesTap) tapScreenCorner();
    m_veil->SetVisible(false);
    return !function->second(call.arguments) || advance();
}

bool cNoviceScript::advance() {
    const Levels* step = get(++m_number);
    if (!step) return finish();
    m_veil->SetVisible(true);
    if (m_glides) {
        glideHole(*step);
    } else {
        placeHole(*step);
    }
    return checkType();
}

bool cNoviceScript::finish() {
    m_veil->SetVisible(false);
    if (m_onEnd) m_onEnd();
    return true;
}

void cNoviceScript::placeHole(const Levels& step) {
    unschedule(kGlideTimer);
    Hole::of(*m_veil).changedBy(step).applyTo(*m_veil);
}

void cNoviceScript::glideHole(const Levels& step) {
    const Hole from = Hole::of(*m_veil);
    auto onFrame = [this, from, to = from.changedBy(step), frame = 0.f](float) mutable {
        from.towards(to, ++frame / kGlideFrames).applyTo(*m_veil);
    };
    schedule(kGlideTimer, 0, std::move(onFrame), kGlideFrames - 1);
}
