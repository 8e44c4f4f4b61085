#pragma once

#include <functional>

#include "network/AckInfo.h"
#include "view/home/guide/GuideNodeLayer.h"

/// Keeps the home tutorial from coming to a dead end when the server does not answer.
namespace guide {

/// Sends a request that the screen makes by itself. During these steps, after which the player could do nothing more
/// for the tutorial without the reply, it is sent again a few seconds after each time that it is given up; in
/// between, the player may leave the screen. `send` passes its argument on as the request's closure.
void sendUntilAnswered(engine::Node* screen, GuideNodeLayer::Ids steps, const AckUIHandler& onAck,
                       const std::function<void(const AckUIHandler&)>& send);

}  // namespace guide
