// Every reader of the record store takes text from disk or from a peer: any bytes must give a result or a refusal.

#include <cstdint>
#include <cstdlib>

#include "tool/QelFormat.h"
#include "tool/Tool.h"
#include "tool/cDecompose.h"
#include "tool/sLevelManage.h"

namespace {

/// What was read from the bracket form must come back unchanged from being written and read again.
void checkBracketRoundTrip(std::string_view text) {
    LevelManage first;
    if (!first.setBuffer(text, true, BUFFERTYPE::kBracket)) return;
    const auto bytes = first.getBuffer(0, BUFFERTYPE::kBracket);
    LevelManage second;
    if (!second.setBuffer(std::string(bytes.begin(), bytes.end()), true, BUFFERTYPE::kBracket)) std::abort();
    if (second.getBuffer(0, BUFFERTYPE::kBracket) != bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tool::setEnvironment({.log = [](const std::string&) {}, .showMessageBox = [](const std::string&) {}});
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    checkBracketRoundTrip(text);
    sLevelManage().setBuffer(text, true);
    cDecompose().decomposeToLevel(text, ',', 1);
    fillNumbers(text, {1e30, -2.5});
    for (const BUFFERTYPE type : {BUFFERTYPE::kBracket, BUFFERTYPE::kQuoted}) {
        Levels record;
        record.setBuffer(text, type);
        record.addIntValue("x", 1);
        record.getFloatValue("x");
    }
    for (const bool scrambled : {false, true}) {
        LevelManage store;
        store.setInputScrambled(scrambled);
        store.analysis(std::string(text));
        store.setBuffer(text, true, BUFFERTYPE::kQuoted);
        store.getBuffer(0, BUFFERTYPE::kQuoted);
    }
    return 0;
}
