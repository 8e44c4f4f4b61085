#pragma once

#include <functional>
#include <string>

#include "engine/core/Property.h"
#include "model/GameEnums.h"

/// What a screen's closure learns of a reply. The reply's own fields are in Player by the time the closure runs.
class AckInfo {
public:
    /// The reply's `msgtype`: 0 is success, a positive type a refusal, a negative one a server notice.
    PROPERTY(int, MessageType);
    /// The hub leaves this empty: a refusal's text has already been shown as a toast.
    PROPERTY(std::string, MessageInfo);
    /// The reply sent the player back to the login, by itself or as one of a list of notices.
    PROPERTY(bool, LoggedOut);

    /// The one test of success. Only the PvP entry fee, whose reply has types of its own, does not use it.
    bool succeeded() const {
        return m_MessageType < 1 && m_MessageType != notice::kForcedLogout && m_MessageType != notice::kSilentRefusal &&
               !m_LoggedOut;
    }
};

/// A screen's closure. Pass it through `whileOpen` when it touches the screen: a reply that comes after the screen
/// has closed then still updates Player and lowers the wait layer, and only the screen's work is skipped.
using AckUIHandler = std::function<void(const AckInfo&)>;

/// Logs a reply that did not succeed as "[key] text".
void logRefusal(const char* key, const AckInfo& ack);
