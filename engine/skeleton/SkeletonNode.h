#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// An animated figure. Its root is drawn at the node's local origin, and its content size is (0, 0) until it is set.
///
/// Each of four tracks plays one animation, and higher tracks cover lower ones. A finished track stops covering a
/// lower one that plays; when none does, its last pose stays. Animations advance and report also while the node is
/// hidden, but a pose is worked out only for drawing. Listeners may set animations and remove the node.
class SkeletonNode : public Node {
public:
    static constexpr int kTrackCount = 4;
    using TrackListener = std::function<void(int track)>;
    using EventListener = std::function<void(int track, const std::string& event)>;

    /// `name` has no extension. `scale` sizes the figure and is separate from the node's own scale. Never null: a
    /// missing or damaged skeleton is reported and gives a node that shows and plays nothing.
    static RefPtr<SkeletonNode> create(std::string_view name, float scale = 1) {
        return create(SkeletonData::load(name), scale);
    }
    static RefPtr<SkeletonNode> create(std::shared_ptr<const SkeletonData> data, float scale = 1) {
        return make<SkeletonNode>(std::move(data), scale);
    }
    /// A new node that plays `animation` on track 0, once or for ever.
    static RefPtr<SkeletonNode> playing(std::string_view name, std::string_view animation);
    static RefPtr<SkeletonNode> looping(std::string_view name, std::string_view animation);
    SkeletonNode(std::shared_ptr<const SkeletonData> data, float scale);

    bool isLoaded() const { return m_data != nullptr; }
    bool hasAnimation(std::string_view name) const { return m_data && m_data->findAnimation(name); }
    /// In seconds; 0 when there is no such animation.
    float getDuration(std::string_view name) const;

    /// Replaces what the track plays and has queued. A missing animation is reported and changes nothing.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation to start when the one before it next completes, or at once on an idle track.
    void addAnimation(int track, std::string_view name, bool loop);
    void clearTrack(int track);
    /// Empty for an idle track. Inside the complete and end listeners it is the animation that they are about.
    std::string_view getCurrentAnimation(int track = 0) const;

    void setStartListener(TrackListener listener) { m_onStart = std::move(listener); }
    /// Called at the end of every loop, and of a one-shot.
    void setCompleteListener(TrackListener listener) { m_onComplete = std::move(listener); }
    /// Called after that when a one-shot has finished or a queued animation is about to start; never for an animation
    /// that was replaced.
    void setEndListener(TrackListener listener) { m_onEnd = std::move(listener); }
    void setEventListener(EventListener listener) { m_onEvent = std::move(listener); }

    struct PlacedBone {
        Affine transform;  ///< to the node's coordinates
        float alpha = 1;
    };
    /// The present pose, in the order of the data's bones. Valid until any skeleton is posed again.
    const std::vector<PlacedBone>& pose() const;

protected:
    void animate(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Entry {
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
    };
    struct Track {
        Entry current;
        std::vector<Entry> queue;
        float time = 0;
        bool playing = false;  // with an animation but not playing, it holds its last pose
        bool fresh = false;    // started during this step, which it must not have the time of
        unsigned changes = 0;  // tells whether a listener has put something else on the track
    };

    const SkeletonData::Animation* findOrReport(int track, std::string_view name) const;
    void start(int track, Entry entry);
    void advance(int track, float dt);
    bool reportEvents(int track, float from, float to);
    bool notify(TrackListener listener, int track);
    void dropCoveringPoses();

    std::shared_ptr<const SkeletonData> m_data;
    float m_figureScale;
    std::array<Track, kTrackCount> m_tracks;
    TrackListener m_onStart;
    TrackListener m_onComplete;
    TrackListener m_onEnd;
    EventListener m_onEvent;
};

}  // namespace engine
