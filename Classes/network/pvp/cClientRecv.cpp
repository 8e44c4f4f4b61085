/*
 * Decodes each queued packet, drops what does not parse, and gives the rest to the handler unless
 * its command is ignored. Logic does the decoding and calls Run, whose return value decides
 * whether anything is written back. The static builders make whole frames with a header and do not
 * touch the worker.
 */
#include "network/pvp/cClientRecv.h"

#include <algorithm>

#include "tool/LevelManage.h"
#include "tool/PvpProtocol.h"

namespace {

/// What a PvP server may send that is not meant for the game.
constexpr int kIgnoredCommands[] = {10012, 40000};

/// Room for a header, then the text and its closing zero.
PacketBytes blockFor(int headerSize, const std::string& text) {
    // The vector starts zero-filled, which supplies the closing zero. With the named header, the
    // text "abc" takes 140 + 3 + 1 = 144 bytes.
    PacketBytes block(headerSize + text.size() + 1);
    std::ranges::copy(text, block.begin() + headerSize);
    return block;
}

PacketBytes withHeader(PacketBytes block, int command, int bodyType) {
    // The size of the whole block, header and closing zero included, goes into the length field.
    cPack::autoPack(block.data(), command, bodyType, static_cast<int>(block.size()));
    return block;
}

PacketBytes withHeader(PacketBytes block, int command, int bodyType, const std::string& name) {
    cPack::autoPack(name, block.data(), command, bodyType, static_cast<int>(block.size()));
    return block;
}

}  // namespace

cClientRecv::cClientRecv(SendLogic& queue, Handler handler)
    : ClinetLogic(queue), cPack(BUFFERTYPE::kQuoted), m_handler(std::move(handler)) {}

void cClientRecv::Logic(sMap& packet) {
    int command = 0;
    int bodyType = -1;
    m_form = packet.getForm();
    // No unscrambling here, as the receive loop has done it before queueing the packet.
    std::unique_ptr<def> body = autoUnPack(packet.getBuffer(), command, bodyType, false);
    // A null body is normal for a type that carries none; for another type it means that the body
    // was not readable, and the packet is dropped.
    if (!body && bodyType != pvp::body::kNone) return;

    PacketBytes reply = Run(command, std::move(body));
    if (reply.empty()) return;
    // The reply takes the place of the received bytes in the same packet, which also resets its
    // count of written bytes. Without scrambling, the offset and keys are not used.
    packet.fastSet(packet.getSocket(), std::move(reply), false, false, 0, 0, 0);
    packet.Send();
}

PacketBytes cClientRecv::Run(int command, std::shared_ptr<def> body) {
    const bool isIgnored = std::ranges::count(kIgnoredCommands, command) > 0;
    // The cast gives null for a body of another class, and the handler is called all the same.
    if (!isIgnored) m_handler(command, std::dynamic_pointer_cast<LevelManage>(std::move(body)));
    // An empty reply makes Logic return without sending.
    return {};
}

PacketBytes cClientRecv::getBuffer(int command, int bodyType) {
    return withHeader(PacketBytes(pvp::kHeaderSize), command, bodyType);
}

PacketBytes cClientRecv::getBuffer(int command, int bodyType, const std::string& name) {
    return withHeader(PacketBytes(kNamedHeaderSize), command, bodyType, name);
}

PacketBytes cClientRecv::getLevelBuffer(int command, int bodyType, const std::string& text) {
    return withHeader(blockFor(pvp::kHeaderSize, text), command, bodyType);
}

PacketBytes cClientRecv::getLevelBuffer(int command, int bodyType, const std::string& name, const std::string& text) {
    return withHeader(blockFor(kNamedHeaderSize, text), command, bodyType, name);
}
