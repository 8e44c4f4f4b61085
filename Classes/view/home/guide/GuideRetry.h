#pragma once

#include <functional>

#include "network/AckInfo.h"
#include "view/home/guide/GuideNodeLayer.h"

/// Keeps the home tutorial on its course when the server does not answer.
namespace guide {

/// Call before a press on `target` passes its step and sends a request: should the request be given up, the step
/// comes back. The reply may still arrive after that, so its closure has to pass the step as well.
void repeatStepIfUnanswered(engine::Node* target);

/// Sends a request that the screen makes by itself. During these steps, which cannot go on without the reply, it is
/// sent again a few seconds after each time that it is given up; in between, the player may leave the screen.
/// `send` passes its argument on as the request's closure.
void sendUntilAnswered(engine::Node* screen, GuideNodeLayer::Ids steps, const AckUIHandler& onAck,
                       const std::function<void(const AckUIHandler&)>& send);

}  // namespace guide
