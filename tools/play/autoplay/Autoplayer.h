#pragma once

#include <optional>

#include "tools/play/autoplay/HumanKeys.h"
#include "tools/play/autoplay/Lookout.h"
#include "tools/play/autoplay/RoutePlanner.h"

class BattleScene;

namespace play {

/// Plays a run as a good player would. It sees what is on the screen and acts only through the director's tilt and
/// touches: it starts the run, steers, presses the attack button, changes walls and swipes between the missile lanes.
/// It steers by the control that the player has chosen, and tilts no further than the arrow keys do.
///
///     Autoplayer player;
///     while (Autoplayer::canPlay()) { player.act(); director().step(); }
class Autoplayer {
public:
    enum class Skill {
        kExpert,
        /// Tilts through HumanKeys. The mouse, wall runs and missile rains are played as well as ever.
        kHuman,
    };

    explicit Autoplayer(Skill skill = Skill::kExpert);
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;
    ~Autoplayer();

    /// False outside a run, and while the run waits for an answer to a tutorial picture or to the offer of a revive.
    static bool canPlay();
    /// Call once before every step.
    void act();
    /// Levels the device and lifts the finger, as before touching anything else. Its end does so too.
    void letGo();

private:
    void steer(BattleScene& scene);
    void steerByTilt(BattleScene& scene);
    void steerByKeys(BattleScene& scene);
    void steerByFinger(BattleScene& scene);
    void liftFinger();
    bool isTiltAboutToBeRead(const BattleScene& scene);
    Arc currentArc(BattleScene& scene) const;
    void attack(const BattleScene& scene);
    void changeWalls(const BattleScene& scene);
    void dodgeMissiles(const BattleScene& scene);
    /// Does nothing while the last touch is too recent for a finger.
    void touch(engine::Vec2 from, engine::Vec2 to);
    void tap(engine::Vec2 place) { touch(place, place); }

    Lookout m_lookout;
    std::optional<HumanKeys> m_keys;
    /// Where the steering finger is down.
    std::optional<engine::Vec2> m_finger;
    int m_frame = 0;
    int m_nextTouchFrame = 0;
    int m_framesStanding = 0;
    int m_tiltReadFrame = 0;
    float m_lastTiltSpeed = 0;
    bool m_crossing = false;
};

}  // namespace play
