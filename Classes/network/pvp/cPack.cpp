/*
 * Writes frame headers and turns received frames into record objects. Both autoPack forms share
 * writeHeader and differ in the gap left for a name after the length field. autoUnPack expects the
 * length field to be gone already, so it finds the command at the very start, and it picks the
 * class to parse from the body type.
 */
#include "network/pvp/cPack.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "tool/PvpProtocol.h"
#include "tool/sLevelManage.h"

using pvp::kFieldSize;

namespace {

constexpr bool kClearFirst = true;

template <typename Body, typename... Options>
std::unique_ptr<def> parse(const std::string& text, Options... options) {
    auto body = std::make_unique<Body>();
    // A body that fails to parse is discarded, so callers never see a half-filled one.
    return body->setBuffer(text, options...) ? std::move(body) : nullptr;
}

bool writeHeader(unsigned char* target, int nameSize, int command, int bodyType, int totalLength) {
    if (!target) return false;
    pvp::writeField(target, totalLength);
    // A name size of 0 puts the command right after the length; the named header moves it and the
    // body type 128 bytes further on.
    pvp::writeField(target + nameSize + kFieldSize, command);
    pvp::writeField(target + nameSize + 2 * kFieldSize, bodyType);
    return true;
}

}  // namespace

bool cPack::autoPack(unsigned char* target, int command, int bodyType, int totalLength) {
    return writeHeader(target, 0, command, bodyType, totalLength);
}

bool cPack::autoPack(const std::string& name, unsigned char* target, int command, int bodyType, int totalLength) {
    // A name may have at most 127 bytes, which leaves room for a closing zero. A longer one is
    // refused before the target is touched.
    if (name.size() >= kNameFieldSize || !writeHeader(target, kNameFieldSize, command, bodyType, totalLength)) {
        return false;
    }
    // Clears the whole field first, so that no old bytes follow a short name.
    std::fill_n(target + kFieldSize, kNameFieldSize, 0);
    std::ranges::copy(name, target + kFieldSize);
    return true;
}

std::unique_ptr<def> cPack::autoUnPack(std::span<unsigned char> frame, int& command, int& bodyType,
                                       bool descramble) const {
    // A frame too short for both fields leaves command and bodyType as the caller set them.
    if (frame.size() < 2 * kFieldSize) return nullptr;
    command = pvp::readField(frame.data());
    bodyType = pvp::readField(frame.data() + kFieldSize);

    const std::span<unsigned char> body = frame.subspan(2 * kFieldSize);
    // Overwrites the caller's frame, so a second call on the same bytes must not ask for this
    // again.
    if (descramble) DecryptUp(body.data(), body.data(), static_cast<int>(body.size()));
    const std::string text(body.begin(), body.end());
    switch (bodyType) {
        case pvp::body::kStores: return parse<sLevelManage>(text, kClearFirst);
        case pvp::body::kRecord: return parse<Levels>(text, m_form);
        case pvp::body::kRecords: engine::log("%s", text.c_str()); return parse<LevelManage>(text, kClearFirst, m_form);
        default: return nullptr;
    }
}
