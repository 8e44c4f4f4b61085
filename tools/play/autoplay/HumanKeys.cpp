#include "tools/play/autoplay/HumanKeys.h"

#include "engine/platform/KeyTilt.h"
#include "engine/scene/Director.h"

namespace play {
namespace {

/// Nearer than this, a tap would overshoot by more than it gains.
constexpr float kCloseEnough = 25;
constexpr int kAimSlip = 15;
constexpr int kBeatSlip = 2;
/// The game reads the tilt every sixth frame, so it lags by half of that.
constexpr float kReadingLag = 3;

}  // namespace

float HumanKeys::travelToCome() const {
    float tilt = engine::director().getTilt().x;
    float travel = tilt * kReadingLag;
    for (const int key : m_decided) travel += tilt = engine::easeTilt(tilt, key);
    while (tilt != 0) travel += tilt = engine::easeTilt(tilt, 0);
    return travel / engine::kFullKeyTilt;
}

void HumanKeys::decide(float distance) {
    const float judged = distance + static_cast<float>(slip(kAimSlip));
    const int key = (judged > kCloseEnough) - (judged < -kCloseEnough);
    m_decided.insert(m_decided.end(), kBeatFrames + slip(kBeatSlip), key);
}

void HumanKeys::press() {
    engine::director().setTilt({engine::easeTilt(engine::director().getTilt().x, m_decided.front()), 0});
    m_decided.pop_front();
}

int HumanKeys::slip(int most) {
    return static_cast<int>(m_chance() % static_cast<unsigned>(2 * most + 1)) - most;
}

}  // namespace play
