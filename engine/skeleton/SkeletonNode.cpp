/*
 * Plays layered animations on a skeleton and draws the pose they add up to. Each step, animate
 * moves the clocks of the playing tracks through advance, which reports events and ends and takes
 * up queued animations; draw later calls pose, which works out the bones from those clocks.
 * Listeners run in the middle of a step and may call back into the node, so a track counts its
 * changes, and a listener that replaces an ending animation also ends that track's step.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Sums of steps fall just short of round durations, which would cost an animation one step more.
constexpr float kTimeSlack = 1e-4f;

bool isTrack(int track) {
    return track >= 0 && track < SkeletonNode::kTrackCount;
}

}  // namespace

RefPtr<SkeletonNode> SkeletonNode::playing(std::string_view name, std::string_view animation) {
    RefPtr<SkeletonNode> node = create(name);
    node->setAnimation(0, animation, false);
    return node;
}

RefPtr<SkeletonNode> SkeletonNode::looping(std::string_view name, std::string_view animation) {
    RefPtr<SkeletonNode> node = create(name);
    node->setAnimation(0, animation, true);
    return node;
}

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data, float scale)
    : m_data(std::move(data)), m_figureScale(scale) {
    setAnimated(true);
}

float SkeletonNode::getDuration(std::string_view name) const {
    return hasAnimation(name) ? m_data->findAnimation(name)->duration : 0;
}

void SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    const SkeletonData::Animation* animation = findOrReport(track, name);
    if (!animation) return;
    // Emptied before start, because the start listener may queue a follow-up that has to survive.
    m_tracks[track].queue.clear();
    start(track, {animation, loop});
}

void SkeletonNode::addAnimation(int track, std::string_view name, bool loop) {
    const SkeletonData::Animation* animation = findOrReport(track, name);
    if (!animation) return;
    // A looping animation is not cut short: advance looks at the queue only when the present loop
    // completes. A track that merely holds its last pose counts as idle.
    if (m_tracks[track].playing) {
        m_tracks[track].queue.push_back({animation, loop});
    } else {
        start(track, {animation, loop});
    }
}

void SkeletonNode::clearTrack(int track) {
    if (!isTrack(track)) return;
    // The counter outlives the reset. Begun again at 0, it could return to the 1 that notify
    // remembered once a listener cleared the track and set an animation, and the change would go
    // unseen.
    const unsigned changes = m_tracks[track].changes;
    m_tracks[track] = {};
    m_tracks[track].changes = changes + 1;
}

std::string_view SkeletonNode::getCurrentAnimation(int track) const {
    if (!isTrack(track) || !m_tracks[track].playing) return {};
    return m_tracks[track].current.animation->name;
}

const SkeletonData::Animation* SkeletonNode::findOrReport(int track, std::string_view name) const {
    if (!m_data) return nullptr;
    const SkeletonData::Animation* animation = isTrack(track) ? m_data->findAnimation(name) : nullptr;
    if (!animation) {
        reportMissing("animation", m_data->name + '/' + std::string(name), isTrack(track) ? "" : "no such track");
    }
    return animation;
}

void SkeletonNode::start(int track, Entry entry) {
    Track& state = m_tracks[track];
    state.current = entry;
    state.time = 0;
    state.playing = true;
    state.fresh = true;
    ++state.changes;
    dropCoveringPoses();
    notify(m_onStart, track);
}

// Goes from the lowest track up: with track 0 playing, a finished track 1 is emptied, but a
// finished track 0 under a playing track 1 keeps its pose.
void SkeletonNode::dropCoveringPoses() {
    bool lowerPlays = false;
    for (Track& track : m_tracks) {
        if (lowerPlays && !track.playing) track.current = {};
        lowerPlays |= track.playing;
    }
}

void SkeletonNode::animate(float dt) {
    // Keeps the node alive if a listener drops the last other reference.
    const RefPtr<SkeletonNode> held(this);
    // Cleared for all tracks first, so that what a listener on track 0 starts on track 1 stays at
    // time 0 until the next step.
    for (Track& track : m_tracks) track.fresh = false;
    for (int track = 0; track < kTrackCount; ++track) {
        if (m_tracks[track].playing && !m_tracks[track].fresh) advance(track, dt);
    }
}

void SkeletonNode::advance(int track, float dt) {
    Track& state = m_tracks[track];
    // Each turn spends part of dt. At 0.9 of a looping 1-second animation, a dt of 0.3 completes
    // it, leaves 0.2 and takes the new loop to 0.2.
    while (true) {
        const float duration = state.current.animation->duration;
        const float from = state.time;
        const bool completes = from + dt >= duration - kTimeSlack;
        state.time = completes ? duration : from + dt;
        // An event right at the end of the range falls to the next step; on completion the slack
        // takes in one at the very end.
        if (!reportEvents(track, from, completes ? duration + kTimeSlack : state.time) || !completes) return;
        // The slack may complete an animation slightly early, which would leave a negative rest.
        dt = std::max(0.f, from + dt - duration);

        if (!notify(m_onComplete, track)) return;
        if (state.current.loop && state.queue.empty()) {
            state.time = 0;
            continue;
        }
        // The track still counts as playing here, so what the complete or end listener adds goes
        // into the queue and starts below in this same step.
        if (!notify(m_onEnd, track)) return;
        if (state.queue.empty()) {
            state.playing = false;
            dropCoveringPoses();
            return;
        }
        const Entry next = state.queue.front();
        state.queue.erase(state.queue.begin());
        start(track, next);
        // The start listener may have cleared the track, leaving no animation to go on with.
        if (!state.playing) return;
    }
}

/// Like notify, for the events from `from` up to but not at `to`.
bool SkeletonNode::reportEvents(int track, float from, float to) {
    const unsigned changes = m_tracks[track].changes;
    for (const SkeletonData::Event& event : m_tracks[track].current.animation->events) {
        if (event.time < from || event.time >= to || !m_onEvent) continue;
        const EventListener listener = m_onEvent;
        listener(track, event.name);
        if (m_tracks[track].changes != changes) return false;
    }
    return true;
}

/// False when the listener has replaced the track's animation. It is a copy, since it may also replace itself.
bool SkeletonNode::notify(TrackListener listener, int track) {
    const unsigned changes = m_tracks[track].changes;
    if (listener) listener(track);
    return m_tracks[track].changes == changes;
}

const std::vector<SkeletonNode::PlacedBone>& SkeletonNode::pose() const {
    // Shared by all skeletons, so that neither making nor drawing one allocates.
    static std::vector<BonePose> local;
    static std::vector<PlacedBone> placed;
    local.clear();
    placed.clear();
    if (!m_data) return placed;

    const std::vector<SkeletonData::Bone>& bones = m_data->bones;
    for (const SkeletonData::Bone& bone : bones) local.push_back(bone.rest);
    for (const Track& track : m_tracks) {
        if (!track.current.animation) continue;
        const float progress = track.time / track.current.animation->duration;
        for (const Timeline& timeline : track.current.animation->timelines) {
            // Starts from the rest pose, not from lower tracks: with x at rest 10, a 5 from track
            // 0 and a 3 from track 1 give 13, not 18.
            timeline.apply(progress, bones[timeline.bone].rest, local[timeline.bone]);
        }
    }

    const PlacedBone figure{{m_figureScale, 0, 0, m_figureScale, 0, 0}, 1};
    for (size_t i = 0; i < bones.size(); ++i) {
        const PlacedBone parent = bones[i].parent == SkeletonData::kNoParent ? figure : placed[bones[i].parent];
        // Alpha is clamped before multiplying, since a keyed value is used as it is and may leave
        // the range 0 to 1.
        placed.push_back({parent.transform * Affine::of(local[i].position, local[i].rotation, local[i].scale),
                          parent.alpha * std::clamp(local[i].alpha, 0.f, 1.f)});
    }
    return placed;
}

void SkeletonNode::draw(Renderer& renderer, const DrawState& state) {
    if (!m_data) return;
    const std::vector<PlacedBone>& bones = pose();
    for (const SkeletonData::Slot& slot : m_data->slots) {
        const PlacedBone& bone = bones[slot.bone];
        const auto opacity = static_cast<uint8_t>(state.color.a * bone.alpha);
        if (opacity == 0) continue;
        renderer.drawPicture(slot.picture, slot.area,
                             {state.transform * bone.transform, state.color.withAlpha(opacity), state.blend});
    }
}

}  // namespace engine
