#include "view/home/guide/GuideRetry.h"

#include <memory>

#include "model/Player.h"
#include "view/home/common/NetworkConnectLayer.h"

void guide::repeatStepIfUnanswered(engine::Node* target) {
    const GuideNodeLayer* overlay = GuideNodeLayer::current();
    if (!overlay || overlay->getTarget() != target) return;
    target->listen(NetworkConnectLayer::kGaveUp, [target, step = player().getGuidID()] {
        GuideNodeLayer::advance(step + 1, step);
        GuideNodeLayer::showAt({step}, target);
    });
}

void guide::sendUntilAnswered(engine::Node* screen, GuideNodeLayer::Ids steps, const AckUIHandler& onAck,
                              const std::function<void(const AckUIHandler&)>& send) {
    if (!GuideNodeLayer::isAt(steps)) return send(onAck);
    // A server that was only slow answers every one of them.
    const auto answered = std::make_shared<bool>(false);
    const AckUIHandler onFirstAck = [answered, onAck](const AckInfo& ack) {
        if (!*answered) onAck(ack);
        *answered |= ack.succeeded();
    };
    screen->listen(NetworkConnectLayer::kGaveUp, [answered, onFirstAck, send] {
        if (!*answered) send(onFirstAck);
    });
    send(onFirstAck);
}
