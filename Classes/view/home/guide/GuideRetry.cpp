#include "view/home/guide/GuideRetry.h"

#include <memory>

#include "view/home/common/NetworkConnectLayer.h"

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
