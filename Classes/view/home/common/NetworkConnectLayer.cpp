/*
 * Counts pending requests and keeps a touch mask with a spinner on the running scene while any are
 * left. The spinner is a child of the scene and not of this layer, so onExit has to remove it. Its
 * endless action is also the clock: after each ten turns of one second, onConnectTimeout ends one
 * request.
 */
#include "view/home/common/NetworkConnectLayer.h"

#include "engine/core/Events.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "view/home/common/HomeOrder.h"
#include "view/home/common/MyMaskLayer.h"
#include "view/home/common/MyUIHelper.h"

using namespace engine;

namespace {

constexpr int kMaskOpacity = 80;
constexpr int kSpinnerTag = 1235;
constexpr int kSpinnerOpacity = 200;
constexpr float kReducedSpinnerScale = 2;
constexpr int kTurnsBeforeGivingUp = 10;

}  // namespace

void NetworkConnectLayer::networkConnect() {
    // The count rises before the early return, so a request made while the layer is already up, or
    // with no scene running, still needs its own stop.
    ++m_pending;
    Scene* scene = runningScene();
    if (!scene || getParent()) return;

    // The same instance is shown again and again, so the mask of the last showing is cleared
    // before a new one is added.
    removeAllChildren();
    addChild(makeTouchMask(kMaskOpacity));
    setGlobalZ(home_z::kWaitGlobal);
    scene->addChild(this, home_z::kMask);

    m_spinner = Sprite::create("loadingIcon.png");
    if (MyUIHelper::isReductionVer()) m_spinner->setScale(kReducedSpinnerScale);
    m_spinner->setPosition(windowSize().centre());
    m_spinner->setOpacity(kSpinnerOpacity);
    m_spinner->setGlobalZ(home_z::kWaitGlobal);
    scene->addChild(m_spinner, home_z::kMask, kSpinnerTag);
    m_spinner->run(act::forever(act::sequence({act::repeat(act::rotateBy(1, 360), kTurnsBeforeGivingUp),
                                               act::call(whileOpen([this] { onConnectTimeout(); }))})));
    m_shown = true;
}

void NetworkConnectLayer::onConnectTimeout() {
    MyUIHelper::TextTipsByStringInfo("network_connetFail");
    networkConnectStop();
    // With two requests pending, the first timeout leaves one and posts nothing; the next one, ten
    // seconds later, empties the count and posts the event.
    if (m_pending == 0) Events::post(kGaveUp);
}

void NetworkConnectLayer::networkConnectStop() {
    // A reply that comes after its give-up has been counted already, and must not be owed by a later request.
    if (m_pending > 0) --m_pending;
    if (isRunning() && m_pending == 0) removeFromParent();
}

void NetworkConnectLayer::onExit() {
    if (m_spinner) m_spinner->removeFromParent();
    m_spinner.reset();
    m_shown = false;
}
