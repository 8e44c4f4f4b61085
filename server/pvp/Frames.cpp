/*
 * Turns messages into frames and back. A frame is a header of three integer fields, for its
 * length, command and kind of body, then the body, encrypted with kPvpKey. FrameReader::next()
 * cuts whole frames from the pending bytes for decode(), and encodeFrame() builds header and body
 * in one buffer.
 */
#include "server/pvp/Frames.h"

#include "tool/KeyPairs.h"
#include "tool/PvpProtocol.h"

namespace server {
namespace {

enum Field { kLength, kCommand, kBodyType };

int fieldOf(const std::string& frame, int field) {
    return pvp::readField(reinterpret_cast<const unsigned char*>(frame.data()) + field * pvp::kFieldSize);
}

Message decode(std::string frame) {
    Message message{fieldOf(frame, kCommand)};
    const int bodyType = fieldOf(frame, kBodyType);
    if (bodyType == pvp::body::kNone) return message;

    frame.erase(0, pvp::kHeaderSize);
    tool::aDecryptChar(frame.data(), static_cast<int>(frame.size()), &tool::kPvpKey);
    if (bodyType != pvp::body::kRecords || !message.body.setBuffer(frame, true, BUFFERTYPE::kQuoted)) {
        throw ProtocolError("a body that cannot be read");
    }
    return message;
}

}  // namespace

std::string textAsRead(std::string text) {
    // The letter is unsigned because the bytes of UTF-8 beyond ASCII would be negative as signed
    // ones, and be erased as control characters.
    std::erase_if(text, [](unsigned char letter) { return letter < ' ' || letter == ':' || letter == '"'; });
    while (text.ends_with(',')) text.pop_back();
    return text;
}

std::string encodeFrame(int command, const char* section, const std::function<void(Levels&)>& fill) {
    LevelManage body(false);
    fill(*body.add(section));
    std::vector<unsigned char> frame = body.getBuffer(pvp::kHeaderSize, BUFFERTYPE::kQuoted);
    const int length = static_cast<int>(frame.size());
    pvp::writeField(&frame.at(kLength * pvp::kFieldSize), length);
    pvp::writeField(&frame.at(kCommand * pvp::kFieldSize), command);
    pvp::writeField(&frame.at(kBodyType * pvp::kFieldSize), pvp::body::kRecords);
    tool::aEncryptChar(&frame.at(pvp::kHeaderSize), length - pvp::kHeaderSize, &tool::kPvpKey);
    return {frame.begin(), frame.end()};
}

std::optional<Message> FrameReader::next() {
    if (m_pending.size() < pvp::kFieldSize) return std::nullopt;
    const int length = fieldOf(m_pending, kLength);
    // Checked before waiting for the rest, since a wrong length could wait for bytes that never
    // come.
    if (!pvp::isFrameLength(length)) throw ProtocolError("a frame of length " + std::to_string(length));
    if (std::ssize(m_pending) < length) return std::nullopt;

    std::string frame = m_pending.substr(0, length);
    m_pending.erase(0, length);
    return decode(std::move(frame));
}

}  // namespace server
