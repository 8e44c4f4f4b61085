#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

/// What a ".json" and ".atlas" pair holds: bones, the pictures that hang on them, and named animations. It never
/// changes once read, so any number of nodes share it. docs/formats.md describes the files.
class SkeletonData {
public:
    static constexpr int kNoParent = -1;

    struct Bone {
        std::string name;
        int parent = kNoParent;  ///< always an earlier bone
        BonePose rest;
    };
    struct Slot {
        size_t bone = 0;
        Picture picture;
        Rect area;  ///< in the bone's coordinates
    };
    struct Event {
        std::string name;
        float time = 0;
    };
    struct Animation {
        std::string name;
        float duration = 0;  ///< above 0
        std::vector<Timeline> timelines;
        std::vector<Event> events;
    };

    /// Reads `name`.json and `name`.atlas, once. Null, and reported, when one is missing or damaged.
    static std::shared_ptr<const SkeletonData> load(std::string_view name);
    /// Like load, from the files' texts and without the cache.
    static std::shared_ptr<const SkeletonData> parse(std::string_view name, std::string_view json,
                                                     std::string_view atlas);
    /// Forgets the data that nothing else holds.
    static void purgeCache();

    const Animation* findAnimation(std::string_view animation) const;

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< back to front
    std::vector<Animation> animations;
};

}  // namespace engine
