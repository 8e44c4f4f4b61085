#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tool/LevelManage.h"

namespace server {

/// One frame of the race protocol (tool/PvpProtocol.h), decoded.
struct Message {
    int command = 0;
    LevelManage body{false};
};

/// What a peer has sent is not the protocol, so nothing more of it can be trusted.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a text value reads as at the other end: the body's text form has no escapes, and its reader takes a comma at
/// the end of a value for the line's own.
std::string textAsRead(std::string text);

/// The frame of a message with one section, which `fill` writes.
std::string encodeFrame(int command, const char* section, const std::function<void(Levels&)>& fill);

/// Finds the frames in a stream of bytes, wherever that was cut.
class FrameReader {
public:
    void feed(std::string_view bytes) { m_pending += bytes; }
    /// The next message, once all of it is there. Throws ProtocolError.
    std::optional<Message> next();

private:
    std::string m_pending;
};

}  // namespace server
