// The screen's width is cut into columns one steering step wide. Going backwards through the frames of an arc, each
// column gets the value of the best future that can be reached from it. A landing is worth the arc that follows it.

#include "tools/play/autoplay/RoutePlanner.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/Director.h"
#include "view/battle/world/ObjectTags.h"

namespace play {
namespace {

// Column 0 lies at x = 40 and column 56 at 40 + 56 * 10 = 600. A change to the step or the count
// moves the right edge, and with it the middle column that valueAtEnd() prefers.
constexpr float kLeftmost = 40;
constexpr int kColumns = 57;
// Each landing found in an arc builds a whole ArcPlan for the hop after it, so one more hop
// multiplies the work by the number of landings in an arc.
constexpr int kHopsAhead = 1;
constexpr int kLongestArc = 150;
// A rising arc without gravity would never end in a fall, so trace() stops it after this many
// frames.
constexpr int kFlightAhead = 24;

// The hero.
constexpr float kHalfWidth = 18;
constexpr float kFeet = 45;
constexpr float kHead = 25;
constexpr float kPickupReach = 65;
constexpr float kGravity = -2000.f / 3600;
// At 19.5 pixels a frame, losing about 0.56 each frame, a hop rises for 36 frames and gains about
// 352 pixels.
constexpr float kJumpSpeed = 1170.f / 60;
constexpr float kStickySpeed = 819.f / 60;
constexpr int kBounceFrames = 9;
/// A touch at the very top of the arc may not count as falling yet.
constexpr float kSurelyFalling = 3 * kGravity;

// Values, in pixels of height.
constexpr float kFall = -5000;
constexpr float kHit = -500;  // for each frame of touching
constexpr float kNearMiss = -60;
constexpr float kUnderThreat = -25;
// Of two futures that are otherwise equal the sooner one wins: 50 more frames cost 30 pixels.
constexpr float kPerFrame = -0.6f;
constexpr float kPerStep = -0.1f;
/// Steering late costs more than steering early, which leaves time to correct.
constexpr float kPerLateStep = -0.01f;
constexpr float kOffCentre = -0.25f;
constexpr float kUsualHop = 180;
/// A pickup now beats the same pickup on the next hop, or the hero would put it off for ever.
constexpr float kLaterPickup = 0.6f;

constexpr float kHitMargin = 12;
constexpr float kNearMargin = 30;
constexpr int kBlinkMargin = 5;
constexpr float kDoubtOfMovingPrey = 0.2f;
/// A slim chance is still better than none.
constexpr float kDoubtAtEdge = 0.95f;

using Values = std::array<float, kColumns>;

struct Span {
    int first;
    int last;
};

float xOf(int column) {
    return kLeftmost + static_cast<float>(column) * kSteeringSpeed;
}

// Rounds inwards, so only columns whose x lies within the reach are in the span. Centre 100 and
// reach 25 give columns 4 to 8, which is x = 80 to 120. Beyond the screen's edge, or with a
// negative reach, first comes after last and the callers' loops do nothing.
Span columnsWithin(float centre, float reach) {
    return {std::max(0, static_cast<int>(std::ceil((centre - reach - kLeftmost) / kSteeringSpeed))),
            std::min(kColumns - 1, static_cast<int>(std::floor((centre + reach - kLeftmost) / kSteeringSpeed)))};
}

void add(Values& values, float centre, float reach, float value) {
    const Span span = columnsWithin(centre, reach);
    for (int column = span.first; column <= span.last; ++column) values[column] += value;
}

/// How high the things throw the hero that do so at a touch.
float throwOf(int t) {
    if (t == tag::kGem) return 150;
    if (t == tag::kBlackHole || (tag::isSpring(t) && t != tag::kSpringExit)) return 700;
    return 0;
}

bool isHarmful(int t) {
    const bool harmless = tag::isBonusMonster(t) || t == tag::kBossFiend;
    return t == tag::kProjectile || tag::isWall(t) || (tag::isMonster(t) && !harmless);
}

/// It comes down and goes up again, so nowhere in its lane is safe.
bool isCharging(const Sighting& thing) {
    return thing.tag == tag::kBossDeer && std::abs(thing.velocity.y) > 1;
}

// The plan of the next hop leaves these out, or the hero would count on the same thing twice.
bool isUsedUpByLanding(int t) {
    return t == tag::kLadderOnceMedium || t == tag::kLadderOnceShort || isStompable(t);
}

/// The values of one arc.
class ArcPlan {
public:
    // The order matters: consider() reads the heights that trace() lays down and fills in gains
    // and endings, which solve() then needs complete. `gone` is recognised by its address, so it
    // must point into this same vector.
    ArcPlan(const std::vector<Sighting>& sightings, const Worth& worth, const Arc& arc, int hopsLeft,
            const Sighting* gone)
        : m_worth(worth), m_sightings(sightings), m_arc(arc), m_hopsLeft(hopsLeft) {
        trace();
        for (const Sighting& thing : sightings) {
            if (&thing != gone) consider(thing);
        }
        solve();
    }

    const Values& valuesAtStart() const { return m_frames.front().values; }

    int columnAfter(int column, int frames) const {
        // Replays the choices that solve() weighed, from the given column on. It stops before the
        // last frame because bestStep() looks one frame ahead, so a larger `frames` gives the
        // column at the arc's end.
        for (int frame = 0; frame < std::min(frames, lastFrame()); ++frame) {
            // The rest of the arc is only for a hero who misses this landing.
            if (frame < m_arc.unsteered && endsAt(frame, column)) break;
            column = bestStep(frame, column).column;
        }
        return column;
    }

private:
    /// A touch that ends the arc. Between `sure` and `possible` from its centre it may or may not happen.
    struct Ending {
        float centre;
        // Measured from the centre, so -1 means that the touch is sure nowhere.
        float sure;
        float possible;
        float doubt;  // the chance that it fails even where it is sure
        // What the future is worth for a hero who touches at each column, before the gains of that
        // frame.
        Values values;
    };
    struct Frame {
        float y = 0;
        float speed = 0;
        float scrolled = 0;
        int blown = 0;  // columns, on the way to the next frame
        Values gains{};
        Values values{};
        std::vector<Ending> endings;
    };
    struct Step {
        int column;
        float value;
    };

    int lastFrame() const { return static_cast<int>(m_frames.size()) - 1; }
    // Asks about the wider `possible` reach, so a landing that is merely likely counts too.
    bool endsAt(int frame, int column) const {
        return std::ranges::any_of(m_frames[frame].endings, [column](const Ending& ending) {
            return std::abs(xOf(column) - ending.centre) <= ending.possible;
        });
    }
    bool hasFallen() const { return m_frames.back().y < m_frames.back().scrolled; }

    void trace() {
        const float scrollLine = engine::windowSize().height / 2;
        // Rising without gravity has no end of its own; any other arc runs until the hero has
        // fallen or the frames run out.
        const int length = m_arc.gravity == 0 && m_arc.speed > 0 ? kFlightAhead : kLongestArc;
        float y = m_arc.y, speed = m_arc.speed, scrolled = m_arc.scrolled, drift = m_arc.drift, drifted = 0;
        m_frames.reserve(kLongestArc + 1);
        // Frame 0 is laid down in any case, so front() and back() are valid even if the hero
        // starts below the screen. The frame in which he has fallen is kept as the last one.
        for (int index = 0; index <= length && (index == 0 || !hasFallen()); ++index) {
            Frame& frame = m_frames.emplace_back();
            frame.y = y;
            frame.speed = speed;
            frame.scrolled = scrolled;
            if (index < m_arc.standing) continue;
            y += speed;
            speed += m_arc.gravity;
            // The screen follows once the hero is above its middle and never scrolls back, so what
            // he falls below is the highest bottom edge reached so far.
            scrolled = std::max(scrolled, y - scrollLine);
            drifted += drift;
            drift += m_arc.wind;
            // Only whole columns can be moved, and the remainder is carried on so that nothing is
            // lost. A steady drift of 4 pixels gives 0, 1, 0, 1, 0 columns: 20 pixels in five
            // frames.
            frame.blown = static_cast<int>(std::round(drifted / kSteeringSpeed));
            drifted -= static_cast<float>(frame.blown) * kSteeringSpeed;
        }
    }

    engine::Vec2 placeOf(const Sighting& thing, int frame) const {
        engine::Vec2 place = thing.centreAt(m_arc.start + frame);
        // Things fixed to the screen rise with it, so their height needs the scrolling of that
        // very frame.
        if (!thing.scrolls) place.y += m_frames[frame].scrolled;
        return place;
    }

    /// The space between the hero and the thing, upwards or downwards; below 0 they are level.
    float verticalGap(const Sighting& thing, int frame) const {
        const float above = placeOf(thing, frame).y - m_frames[frame].y;
        // For a thing 40 high whose centre is 100 above the hero, the gap is 100 - 25 - 20 = 55;
        // at 100 below it is 100 - 45 - 20 = 35.
        return std::max(above - kHead, -above - kFeet) - thing.size.height / 2;
    }

    void consider(const Sighting& thing) {
        const int t = thing.tag;
        if (isHarmful(t) && !m_arc.invincible) avoid(thing);
        // A stompable monster is both avoided and landed on: avoid() covers the rise and landOn()
        // the fall. The worth of a landing is added in valuesAfterLanding(), so it must not be
        // collected here as well.
        if (t == tag::kTrampoline || isStompable(t) || (tag::isPedal(t) && !tag::isBrokenLadder(t))) {
            landOn(thing);
        } else if (throwOf(t) > 0) {
            beThrownBy(thing);
        } else if (const float worth = m_worth(thing); worth != 0) {
            collect(thing, worth * (m_arc.start > 0 ? kLaterPickup : 1));
        }
    }

    void avoid(const Sighting& thing) {
        const float reach = thing.size.width / 2 + kHalfWidth;
        for (int index = 1; index <= lastFrame(); ++index) {
            Frame& frame = m_frames[index];
            // Once the hero surely falls, touching a stompable thing is a landing and no longer
            // harm. While he stands, the speed stored is that of the coming jump, so it says
            // nothing yet.
            if (isStompable(thing.tag) && frame.speed < kSurelyFalling && index > m_arc.standing) break;
            const float x = placeOf(thing, index).x;
            const float gap = verticalGap(thing, index);
            // An announced thing makes its lane costly at every height, but it cannot hit yet. The
            // penalties add up: a charging one that touches costs 25 + 60 + 500 = 585 a frame.
            if (thing.announced || isCharging(thing)) add(frame.gains, x, reach + kNearMargin, kUnderThreat);
            if (!thing.announced && gap < kNearMargin) {
                add(frame.gains, x, reach + kNearMargin, kNearMiss);
                if (gap < kHitMargin) add(frame.gains, x, reach + kHitMargin, kHit);
            }
        }
    }

    /// Counts once for each time that the hero passes its height.
    void collect(const Sighting& thing, float worth) {
        const bool loose = tag::isCoin(thing.tag) || tag::isPlaymate(thing.tag) || thing.tag == tag::kStar;
        const float reach = loose ? kPickupReach : thing.size.width / 2 + (worth < 0 ? kHalfWidth + kNearMargin : 0);
        // For loose things the height cancels out against verticalGap(): they count while their
        // centre is less than 75 above the hero or 95 below him. Others must overlap him by more
        // than 12 pixels.
        const float closeEnough = loose ? kPickupReach - kFeet - thing.size.height / 2 + kNearMargin : -kHitMargin;
        bool passing = false;
        for (int index = 1; index <= lastFrame(); ++index) {
            const bool level = verticalGap(thing, index) < closeEnough;
            // Something good counts on entering its height only, while something bad costs anew in
            // each frame and over a wider reach.
            if (level && (!passing || worth < 0)) add(m_frames[index].gains, thing.centre.x, reach, worth);
            passing = level;
        }
    }

    Values lastValues(float height) const {
        Values values;
        // Credits the hops that are not planned with a usual height, so that a throw or a
        // trampoline can be compared with a landing whose next hop is worked out in full.
        values.fill(height + static_cast<float>(m_hopsLeft) * kUsualHop);
        return values;
    }

    void beThrownBy(const Sighting& thing) {
        for (int index = 1; index <= lastFrame() && m_arc.gravity != 0; ++index) {
            // Asks for an overlap of at least 12 pixels, so a brush past the thing's edge is not
            // counted on.
            if (verticalGap(thing, index) > -kHitMargin) continue;
            const float reach = thing.size.width / 2;
            const Values values = lastValues(thing.centre.y + throwOf(thing.tag));
            m_frames[index].endings.push_back({thing.centre.x, reach, reach + kHalfWidth, 0, values});
        }
    }

    void landOn(const Sighting& thing) {
        const auto clearance = [&](int index) {
            return m_frames[index].y - kFeet - placeOf(thing, index).y - thing.size.height / 2;
        };
        for (int index = std::max(1, m_arc.standing + 1); index <= lastFrame(); ++index) {
            // A landing is the first frame in which the feet go from above the thing's top to
            // level with it or below. Rising through it from below does not count.
            if (clearance(index) > 0 || clearance(index - 1) <= 0) continue;
            const int when = m_arc.start + index;
            // Here the hero falls more slowly than about 3.3 pixels a frame, so he has barely
            // cleared the top and a small error in height would make him miss.
            const bool grazing =
                m_arc.gravity != 0 && m_frames[index].speed > 2 * kSurelyFalling && when > kBounceFrames;
            const float doubt = isStompable(thing.tag) && thing.velocity != engine::Vec2{} ? kDoubtOfMovingPrey : 0;
            const bool early = thing.isThereAt(std::max(0, when - kBlinkMargin));
            const bool late = thing.isThereAt(when + kBlinkMargin);
            // A thing that comes or goes within five frames of the landing gives no sure touch,
            // and one absent at both ends gives no landing at all.
            if (!early && !late) return;
            const float reach = thing.size.width / 2;
            m_frames[index].endings.push_back({placeOf(thing, index).x, early && late && !grazing ? reach + 4 : -1,
                                               reach + kHalfWidth + kHitMargin, doubt,
                                               valuesAfterLanding(thing, index)});
            return;
        }
    }

    Values valuesAfterLanding(const Sighting& thing, int index) const {
        const Frame& frame = m_frames[index];
        const bool sticky = thing.tag == tag::kLadderWeaken;
        Values values = lastValues(frame.y + (thing.tag == tag::kTrampoline ? 800.f : sticky ? -100.f : 0.f));
        if (m_hopsLeft > 0 && thing.tag != tag::kTrampoline) {
            // The next hop starts at the landing's height and scrolling. Its drift starts from 0,
            // and its first nine frames cannot be steered.
            const Arc next{.start = m_arc.start + index,
                           .standing = kBounceFrames,
                           .unsteered = kBounceFrames,
                           .y = frame.y,
                           .speed = sticky ? kStickySpeed : kJumpSpeed,
                           .gravity = kGravity,
                           .wind = m_arc.wind,
                           .scrolled = frame.scrolled};
            const Sighting* gone = isUsedUpByLanding(thing.tag) ? &thing : nullptr;
            values = ArcPlan(m_sightings, m_worth, next, m_hopsLeft - 1, gone).valuesAtStart();
        }
        const float worth = m_worth(thing) * (m_arc.start > 0 ? kLaterPickup : 1);
        const float x = placeOf(thing, index).x;
        for (int column = 0; column < kColumns; ++column) {
            // The middle half of the thing is free of cost. On one 80 wide, a landing 50 from the
            // centre is 30 too far out and costs 7.5.
            values[column] += worth + kOffCentre * std::max(0.f, std::abs(xOf(column) - x) - thing.size.width / 4);
        }
        return values;
    }

    Step bestStep(int index, int column) const {
        const Values& next = m_frames[index + 1].values;
        const int blown = column + m_frames[index].blown;
        const int straight = std::clamp(blown, 0, kColumns - 1);
        // Going straight is free and wins ties, so the hero does not jitter between columns of
        // equal value. Wind past the edge leaves him in the outermost column.
        Step best{straight, next[straight]};
        if (index < m_arc.unsteered) return best;
        // A step costs 0.1 at once and 0.6 at frame 50.
        const float cost = kPerStep + kPerLateStep * static_cast<float>(index);
        for (const int side : {blown - 1, blown + 1}) {
            if (side >= 0 && side < kColumns && next[side] + cost > best.value) best = {side, next[side] + cost};
        }
        return best;
    }

    void solve() {
        for (int index = lastFrame(); index >= 0; --index) {
            Frame& frame = m_frames[index];
            for (int column = 0; column < kColumns; ++column) {
                frame.values[column] = index < lastFrame() ? bestStep(index, column).value : valueAtEnd(column);
            }
            // Endings come before the gains, so harm and pickups in the frame of the touch count
            // whether or not the arc ends there.
            for (const Ending& ending : frame.endings) end(frame.values, ending);
            for (int column = 0; column < kColumns; ++column) frame.values[column] += frame.gains[column] + kPerFrame;
        }
    }

    /// With nothing in sight to land on, the middle of the screen is the best bet.
    float valueAtEnd(int column) const {
        const float offCentre = std::abs(static_cast<float>(column - kColumns / 2));
        // Each column away from column 28, at x = 320, costs half a pixel, too little to outweigh
        // any real landing.
        return (hasFallen() ? kFall : m_frames.back().y) - offCentre / 2;
    }

    static void end(Values& values, const Ending& ending) {
        const Span span = columnsWithin(ending.centre, ending.possible);
        for (int column = span.first; column <= span.last; ++column) {
            const float touching = ending.values[column];
            const float worse = std::min(touching, values[column]);
            const bool sure = std::abs(xOf(column) - ending.centre) <= ending.sure;
            // Missing is never counted as a gain, since the worse of both futures is mixed in. If
            // touching is worth 1000 and missing -5000, a sure touch gives 1000, a doubt of 0.2
            // gives -200 and the edge gives -4700.
            values[column] = std::lerp(touching, worse, sure ? ending.doubt : kDoubtAtEdge);
        }
    }

    const Worth& m_worth;
    const std::vector<Sighting>& m_sightings;
    const Arc m_arc;
    const int m_hopsLeft;
    std::vector<Frame> m_frames;
};

}  // namespace

float planRoute(const std::vector<Sighting>& sightings, const Worth& worth, const Arc& arc, float x, int frames) {
    // Rounds to the nearest column, so x = 236 becomes column 20 and is planned as 240. The result
    // lies on the same grid, between 40 and 600.
    const int column = std::clamp(static_cast<int>(std::round((x - kLeftmost) / kSteeringSpeed)), 0, kColumns - 1);
    return xOf(ArcPlan(sightings, worth, arc, kHopsAhead, nullptr).columnAfter(column, frames));
}

}  // namespace play
