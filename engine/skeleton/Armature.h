#pragma once

#include <string_view>

#include "engine/skeleton/SkeletonNode.h"

namespace engine {

/// A skeleton as scripts and rich text use it: named by its file, and as large as its figure at rest, so that it can
/// be laid out like a picture. Its anchor is the skeleton's root.
class Armature : public Node {
public:
    static constexpr int kDefault = -1;

    /// The file "Name.json" holds the one armature "Name". Null, and reported, when there is no such armature.
    static RefPtr<Armature> create(std::string_view file, std::string_view name);
    explicit Armature(const std::shared_ptr<const SkeletonData>& data);

    /// Plays once when `loop` is 0, and for ever otherwise. Skeletons cut from one animation to the next, so
    /// `blendFrames` has no effect.
    void play(std::string_view animation, int blendFrames = kDefault, int loop = kDefault);
    SkeletonNode* getSkeleton() const { return m_skeleton; }

private:
    SkeletonNode* m_skeleton;
};

}  // namespace engine
