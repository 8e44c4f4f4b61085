/*
 * Parses any bytes as a skeleton and, where that succeeds, applies every timeline at its start,
 * partway and at its end.
 */
#include <cstdint>

#include "engine/skeleton/SkeletonData.h"

// The input is an atlas, a line break and a skeleton.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    // Without a line break the atlas is the whole input and the skeleton is empty.
    const std::string_view atlas = input.substr(0, input.find('\n'));
    const auto data = engine::SkeletonData::parse("fuzz", input.substr(atlas.size()), atlas);
    if (!data) return 0;
    for (const auto& animation : data->animations) {
        for (const engine::Timeline& timeline : animation.timelines) {
            engine::BonePose pose;
            for (const float progress : {0.f, 0.4f, 1.f})
                timeline.apply(progress, data->bones[timeline.bone].rest, pose);
        }
    }
    return 0;
}
