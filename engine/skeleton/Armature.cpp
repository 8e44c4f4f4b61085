/*
 * Wraps a skeleton in a node that is sized and anchored by the skeleton's first pose. create
 * checks the name against the file and loads the data; the constructor measures the pose once, so
 * later animations do not change the size.
 */
#include "engine/skeleton/Armature.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {

/// The box around the root and the parts that are seen in the present pose.
Rect boundsOf(const SkeletonNode& skeleton, const SkeletonData& data) {
    const auto& bones = skeleton.pose();
    // Both corners start at the root, so the box contains it even if every part lies to one side.
    Vec2 low{0, 0};
    Vec2 high{0, 0};
    for (const SkeletonData::Slot& slot : data.slots) {
        if (bones[slot.bone].alpha == 0) continue;
        const Rect part = bones[slot.bone].transform.apply(slot.area);
        low = {std::min(low.x, part.x), std::min(low.y, part.y)};
        high = {std::max(high.x, part.right()), std::max(high.y, part.top())};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

RefPtr<Armature> Armature::create(std::string_view file, std::string_view name) {
    std::filesystem::path path(file);
    if (path.stem() != name) {
        reportMissing("armature", name, "it is not in " + path.string());
        return nullptr;
    }
    // "figures/Hero.json" becomes "figures/Hero", as load appends the extensions itself.
    const auto data = SkeletonData::load(path.replace_extension().string());
    return data ? make<Armature>(data) : nullptr;
}

Armature::Armature(const std::shared_ptr<const SkeletonData>& data) : m_skeleton(add(SkeletonNode::create(data))) {
    const Rect bounds = boundsOf(*m_skeleton, *data);
    const Vec2 root = -bounds.origin();
    setContentSize(bounds.size());
    m_skeleton->setPosition(root);
    // A box from (-50, -10), 100 by 200, puts the root at (50, 10) and the anchor at (0.5, 0.05).
    // An empty box would divide by 0.
    if (bounds.width > 0 && bounds.height > 0) setAnchor(root / Vec2(bounds.width, bounds.height));
}

void Armature::play(std::string_view animation, int /*blendFrames*/, int loop) {
    m_skeleton->setAnimation(0, animation, loop != 0);
}

}  // namespace engine
