/*
 * Writes a reply's key and text as one log line.
 */
#include "network/AckInfo.h"

#include "engine/core/Log.h"

void logRefusal(const char* key, const AckInfo& ack) {
    engine::log("[%s] %s", key, ack.getMessageInfo().c_str());
}
