/*
 * Builds skeleton data from a JSON file and an atlas of the same name, and caches what loads. load
 * looks in the cache, reads both texts and hands them to parse, which reads the atlas regions
 * first and then bones, slots and animations, each step looking up names that the earlier ones
 * stored. The small readers throw Damaged on unfit input; parse catches it, reports it and returns
 * null, so half-filled data never gets out.
 */
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

using Json = rapidjson::Value;
using Regions = std::map<std::string, Picture, std::less<>>;

// Carries the reason for a refusal from any depth of the readers up to parse, the one place that
// catches it.
struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
};

constexpr double kLargestNumber = 1e6;
// In the order of their enums.
constexpr std::array<std::string_view, 6> kChannelNames{"x", "y", "rotation", "scaleX", "scaleY", "alpha"};
constexpr std::array<std::string_view, 6> kCurveNames{"linear", "smooth", "in", "out", "back", "step"};

// Never destroyed: a director that outlives main() (a static test fixture) still purges it while it goes.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& cache() {
    static auto* skeletons = new std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>;
    return *skeletons;
}

rapidjson::Document readDocument(std::string_view text) {
    rapidjson::Document document;
    // The iterative parser does not recurse, so deeply nested input cannot exhaust the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) throw Damaged(rapidjson::GetParseError_En(document.GetParseError()));
    return document;
}

// Null means that the key is absent; a value that is not an object at all is damage and throws.
const Json* findMember(const Json& object, const char* key) {
    if (!object.IsObject()) throw Damaged(std::string("expected an object with \"") + key + '"');
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

const Json& member(const Json& object, const char* key) {
    if (const Json* value = findMember(object, key)) return *value;
    throw Damaged(std::string("\"") + key + "\" is missing");
}

float asNumber(const Json& value) {
    // Compared as a double before the conversion, so a number beyond a million either way is
    // refused rather than narrowed to a float.
    if (!value.IsNumber() || std::abs(value.GetDouble()) > kLargestNumber) throw Damaged("expected a number");
    return value.GetFloat();
}

// The fallback serves only for an absent key; a value of the wrong type still throws.
float numberOr(const Json& object, const char* key, float fallback) {
    const Json* value = findMember(object, key);
    return value ? asNumber(*value) : fallback;
}

std::string asText(const Json& value) {
    if (!value.IsString()) throw Damaged("expected a text");
    return value.GetString();
}

// Longer lists pass, and the callers ignore what follows the elements they read.
Json::ConstArray asList(const Json& value, size_t leastSize = 0) {
    if (!value.IsArray() || value.Size() < leastSize) throw Damaged("a list is missing or too short");
    return value.GetArray();
}

Json::ConstObject asObject(const Json& value) {
    if (!value.IsObject()) throw Damaged("expected an object");
    return value.GetObject();
}

Rect asRect(const Json& value) {
    const auto numbers = asList(value, 4);
    return {asNumber(numbers[0]), asNumber(numbers[1]), asNumber(numbers[2]), asNumber(numbers[3])};
}

// Gives the position of the first entry with this name. For the name tables that position is cast
// to the enum; for bones nameOf picks the field to compare.
template <typename Range, typename Projection = std::identity>
size_t indexOf(const Json& value, const Range& range, Projection nameOf = {}) {
    const std::string name = asText(value);
    const auto found = std::ranges::find(range, name, nameOf);
    if (found == range.end()) throw Damaged("unknown name \"" + name + '"');
    return static_cast<size_t>(found - range.begin());
}

size_t boneIndex(const Json& name, const SkeletonData& data) {
    return indexOf(name, data.bones, &SkeletonData::Bone::name);
}

Regions readRegions(const Json& atlas) {
    Regions regions;
    for (const auto& [name, region] : asObject(member(atlas, "regions"))) {
        const std::string page = asText(member(region, "page"));
        const RefPtr<Texture> texture = Texture::load(page);
        if (!texture) throw Damaged("cannot load the page " + page);
        const Rect pixels = asRect(member(region, "rect"));
        // The atlas counts in pixels and the picture in units: at density 2 the rect 20, 40, 60,
        // 80 becomes 10, 20, 30, 40.
        const float unit = 1 / texture->density();
        // A name that occurs twice keeps its last region.
        regions[asText(name)] = {texture,
                                 {pixels.x * unit, pixels.y * unit, pixels.width * unit, pixels.height * unit}};
    }
    return regions;
}

SkeletonData::Bone readBone(const Json& json, const SkeletonData& data) {
    const Json* parent = findMember(json, "parent");
    return {asText(member(json, "name")),
            parent ? static_cast<int>(boneIndex(*parent, data)) : SkeletonData::kNoParent,
            {{numberOr(json, "x", 0), numberOr(json, "y", 0)},
             numberOr(json, "rotation", 0),
             {numberOr(json, "scaleX", 1), numberOr(json, "scaleY", 1)},
             numberOr(json, "alpha", 1)}};
}

SkeletonData::Slot readSlot(const Json& json, const SkeletonData& data, const Regions& regions) {
    const std::string name = asText(member(json, "region"));
    const auto region = regions.find(name);
    if (region == regions.end()) throw Damaged("the atlas has no region \"" + name + '"');
    // The slot takes its own copy of the picture, as the regions are gone once parse returns.
    return {boneIndex(member(json, "bone"), data), region->second, asRect(member(json, "rect"))};
}

Timeline readTimeline(const Json& json, const SkeletonData& data) {
    Timeline timeline;
    timeline.bone = boneIndex(member(json, "bone"), data);
    timeline.channel = static_cast<Timeline::Channel>(indexOf(member(json, "channel"), kChannelNames));
    timeline.cycles = numberOr(json, "cycles", 1);
    timeline.phase = numberOr(json, "phase", 0);
    // At least one key is required, and each is a list of two numbers and a curve name, such as
    // [0.5, 10, "smooth"].
    for (const Json& key : asList(member(json, "keys"), 1)) {
        const auto fields = asList(key, 3);
        timeline.keys.push_back(
            {asNumber(fields[0]), asNumber(fields[1]), static_cast<Timeline::Curve>(indexOf(fields[2], kCurveNames))});
    }
    // Equal times are allowed, so 0, 0.5, 0.5 passes, while 0.5, 0.4 is refused.
    if (!std::ranges::is_sorted(timeline.keys, {}, &Timeline::Key::time)) throw Damaged("keys out of order");
    return timeline;
}

SkeletonData::Animation readAnimation(const std::string& name, const Json& json, const SkeletonData& data) {
    constexpr float kShortest = 0.001f;
    SkeletonData::Animation animation{name, asNumber(member(json, "duration")), {}, {}};
    // Turns away zero and negative durations along with tiny ones, so an animation that loads has
    // a length of at least 0.001.
    if (animation.duration < kShortest) throw Damaged('"' + name + "\" has no length");
    for (const Json& timeline : asList(member(json, "timelines"))) {
        animation.timelines.push_back(readTimeline(timeline, data));
    }
    for (const Json& event : asList(member(json, "events"))) {
        animation.events.push_back({asText(member(event, "name")), asNumber(member(event, "time"))});
    }
    return animation;
}

void readSkeleton(const Json& json, const Regions& regions, SkeletonData& data) {
    // Bones must come first: slots and timelines store indices into this list. Each bone is read
    // before it is appended, so it cannot name itself as its parent.
    for (const Json& bone : asList(member(json, "bones"))) data.bones.push_back(readBone(bone, data));
    for (const Json& slot : asList(member(json, "slots"))) data.slots.push_back(readSlot(slot, data, regions));
    for (const auto& [name, animation] : asObject(member(json, "animations"))) {
        data.animations.push_back(readAnimation(asText(name), animation, data));
    }
}

std::optional<std::string> readOrReport(const std::string& file) {
    std::optional<std::string> text = Files::read(file);
    if (!text) reportMissing("skeleton", file);
    return text;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view name) {
    if (const auto cached = cache().find(name); cached != cache().end()) return cached->second;

    const auto json = readOrReport(std::string(name) + ".json");
    // Not read when the JSON is missing, so that one absent skeleton is reported once, not twice.
    const auto atlas = json ? readOrReport(std::string(name) + ".atlas") : std::nullopt;
    auto data = atlas ? parse(name, *json, *atlas) : nullptr;
    // Failures are not cached; the next load tries the files again.
    if (data) cache().emplace(name, data);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view name, std::string_view json,
                                                        std::string_view atlas) {
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    // Follows the progress below, so that the report names the file in which the fault was found.
    const char* reading = ".atlas";
    try {
        // The temporary document lives until the end of this statement, long enough for the
        // readers, which copy what they keep.
        const Regions regions = readRegions(readDocument(atlas));
        reading = ".json";
        readSkeleton(readDocument(json), regions, *data);
    } catch (const Damaged& fault) {
        reportMissing("skeleton", data->name + reading, fault.what());
        return nullptr;
    }
    return data;
}

void SkeletonData::purgeCache() {
    // A count of 1 means that only the cache still holds the data; skeletons in use stay and go on
    // being shared.
    std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

// The result points into this object's list, so it is valid only as long as the data is held. Null
// when no animation has exactly this name.
const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view animation) const {
    const auto found = std::ranges::find(animations, animation, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace engine
