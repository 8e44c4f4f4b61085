// Any bytes are a layout or a refusal, never a crash or a hang.

#include <cstdint>

#include "engine/ui/LayoutSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto read = [&](const std::string& file) -> std::optional<std::string> {
        if (file != "Fuzzed.json") return std::nullopt;
        return std::string(data, data + size);
    };
    try {
        engine::readLayoutSource("Fuzzed.json", read);
    } catch (const engine::LayoutError&) {
    }
    return 0;
}
