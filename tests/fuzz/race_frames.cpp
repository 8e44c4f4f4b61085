// The game and the referee each cut a peer's bytes into frames. Any bytes must give frames or a refusal, and where the
// referee sees a frame, the game must see the same one.

#include <sys/socket.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "network/pvp/XClinet.h"
#include "network/pvp/cPack.h"
#include "server/pvp/Descriptor.h"
#include "server/pvp/Frames.h"
#include "tool/KeyPairs.h"
#include "tool/PvpProgress.h"
#include "tool/PvpProtocol.h"
#include "tool/Tool.h"

namespace {

/// Fits a socket's buffer, so that it is written without a reader.
constexpr std::size_t kLongestInput = 65536;

std::vector<int> commandsSeenByGame(std::string_view bytes) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::abort();
    const server::Descriptor writer(ends[0]), reader(ends[1]);
    if (send(writer.get(), bytes.data(), bytes.size(), 0) != std::ssize(bytes)) std::abort();
    shutdown(writer.get(), SHUT_WR);

    std::vector<int> commands;
    for (PacketBytes data; XClinet::getBuffer(reader.get(), data);) {
        sMap packet(BUFFERTYPE::kQuoted);
        packet.fastSet(reader.get(), data, true, false, pvp::kHeaderSize, tool::kPvpKey.seed, tool::kPvpKey.word);
        int bodyType = 0;
        cPack(BUFFERTYPE::kQuoted).autoUnPack(packet.getBuffer(), commands.emplace_back(), bodyType, false);
    }
    return commands;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::setEchoToTerminal(false);
    tool::setEnvironment({.log = [](const std::string&) {}, .showMessageBox = [](const std::string&) {}});
    const std::string_view bytes(reinterpret_cast<const char*>(data), std::min(size, kLongestInput));
    std::vector<int> expected = commandsSeenByGame(bytes);

    std::vector<int> commands;
    server::FrameReader reader;
    try {
        const std::size_t pieceSize = 1 + size % 97;
        for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
            reader.feed(bytes.substr(at, pieceSize));
            while (const auto message = reader.next()) {
                commands.push_back(message->command);
                for (const auto& [name, section] : message->body.items()) pvp::Progress::readFrom(*section);
            }
        }
    } catch (const server::ProtocolError&) {
        // The game skips a body that it cannot read, and goes on.
        expected.resize(std::min(expected.size(), commands.size()));
    }
    if (commands != expected) std::abort();
    return 0;
}
