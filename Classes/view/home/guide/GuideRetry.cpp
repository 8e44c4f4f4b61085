#include "view/home/guide/GuideRetry.h"

#include <memory>

#include "view/home/common/NetworkConnectLayer.h"

namespace {

/// How long the screen is the player's between two tries, so that a server that stays away holds nobody: the wait
/// layer swallows every touch while a try is pending.
constexpr float kSecondsBetweenTries = 5;
/// Another request given up in between must not bring a second try.
constexpr int kNextTryTag = 7117;

}  // namespace

void guide::sendUntilAnswered(engine::Node* screen, GuideNodeLayer::Ids steps, const AckUIHandler& onAck,
                              const std::function<void(const AckUIHandler&)>& send) {
    if (!GuideNodeLayer::isAt(steps)) return send(onAck);
    // A server that was only slow answers every one of them.
    const auto answered = std::make_shared<bool>(false);
    const AckUIHandler onFirstAck = [answered, onAck](const AckInfo& ack) {
        if (!*answered) onAck(ack);
        *answered |= ack.succeeded();
    };
    const auto tryAgain = [answered, onFirstAck, send] {
        if (!*answered) send(onFirstAck);
    };
    screen->listen(NetworkConnectLayer::kGaveUp, [screen, tryAgain] {
        screen->stopActionByTag(kNextTryTag);
        screen->after(kSecondsBetweenTries, tryAgain, kNextTryTag);
    });
    send(onFirstAck);
}
