#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "tool/Singleton.h"

namespace engine {
class SkeletonData;
class SkeletonNode;
}  // namespace engine

/// The cache of every skeleton that a ladder set can hold. It is filled once, before the first run, so that building
/// a set reads no file. The nodes that it makes already carry their content size and object tag.
class SpineLadder : public Singleton<SpineLadder> {
public:
    static constexpr const char* kCoinEffect = "coineffect";
    static constexpr int kPlaymateCount = 30;

    /// Loads every skeleton whose files exist.
    void resetData();
    /// A new, sized and tagged node; null for an unknown name or a skeleton that is missing.
    engine::RefPtr<engine::SkeletonNode> getDataCache(const std::string& name) const;
    /// The same, already playing its idle animation. Also makes the coin effect, which plays once.
    engine::RefPtr<engine::SkeletonNode> getData(const std::string& name) const;
    /// One of the three characters that stand in for a surpassed friend, chosen at random.
    engine::RefPtr<engine::SkeletonNode> getFriendFigure() const;
    /// The object tag of a name, or tag::kNone.
    int getSpineTag(const std::string& name) const;
    int getSpineOrder() const { return 20; }

private:
    void load(const std::string& name);
    engine::RefPtr<engine::SkeletonNode> makeNode(const std::string& name, float scale = 1) const;

    std::unordered_map<std::string, std::shared_ptr<const engine::SkeletonData>> m_skeletons;
};
