#pragma once

#include <map>

#include "tests/support/GameTest.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateMachineControlLayer.h"

/// A battle on the real scene, with real physics and skeletons, over a course that the test lays out.
///
/// Until a test says otherwise it is an endless run without a start sprint, by the first character with 100 HP under
/// finger control, for a player past the tutorial. The course is the set "floor", with one long ladder under the hero,
/// and then the set "empty" over and over. Tables are replaced with writeResource(); the two that the controller reads
/// at its first use need a newController() afterwards.
class BattleFixture : public GameTest {
protected:
    /// An entry of a ladder set: a skeleton's name, and where its root lies.
    struct Object {
        std::string path;
        int x;
        int y;
    };
    using Objects = std::vector<Object>;

    static constexpr int kFullHP = 100;
    static inline const Object kFloor{"LadderNormal_long", 320, 150};
    /// The first jump of a run is so high that kFloor scrolls away; on this ladder the hero can go on bouncing.
    static inline const Object kPerch{"LadderNormal_long", 320, 600};
    /// A tap here does not steer, and misses the card with a stage's goals.
    static constexpr engine::Vec2 kUpperHalf{320, 540};

    BattleFixture();
    /// Replaces the controller with a new one that is set up as described above.
    void newController();

    // The course; these come before the battle is opened.

    void setLadderSet(const std::string& name, Objects objects) { m_sets[name] = std::move(objects); }
    /// Puts an object into the set that is on screen at the start.
    void addToFloor(Object object) { m_sets["floor"].push_back(std::move(object)); }
    /// One list of the level book: "101" is the start, "102" the endless climb and "2001" stage 1.
    void setCodes(const std::string& key, std::string codes) { m_book[key] = std::move(codes); }
    /// Plays the game's own courses instead.
    void useShippedCourses() { m_shippedCourses = true; }
    /// Makes the run stage 1, with these members in its entry of "LEVEL_INFO.json".
    void setStage(const std::string& goals = R"("type": 1)");

    /// Enters a new battle scene, which waits for the first tap.
    void openBattle();
    /// Opens the battle and gives that tap.
    void startRun();

    BattleScene& battleScene() { return *BattleScene::running(); }
    Hero& hero() { return *battleScene().getHero(); }
    engine::PhysicsBody& heroBody() { return *hero().getHeroBody(); }
    /// The first object with that tag in the ladder sets, or null.
    engine::Node* findObject(int tag);

    /// Lets the hero fall from there, at that downward speed.
    void dropHero(engine::Vec2 from, float speed = 0);
    /// Keeps the hero hanging there until something changes its jump state.
    void parkHero(engine::Vec2 at = {320, 300});
    /// Steps until the jump machine is in that state.
    template <typename State>
    [[nodiscard]] bool reaches(float seconds = 10) {
        return stepUntil([] { return fsm::jump().isIn<State>(); }, seconds);
    }
    /// Whether a skeleton, an animation or a picture was asked for in vain.
    bool isArtMissing() const;
    /// From now until the scene ends, how often the event has been posted.
    const int& countEvents(const std::string& event);

private:
    void writeCourse();

    std::map<std::string, Objects> m_sets;
    std::map<std::string, std::string> m_book;
    std::map<std::string, int> m_eventCounts;
    bool m_shippedCourses = false;
};
