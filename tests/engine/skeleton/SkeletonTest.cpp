/*
 * Checks skeleton playback: tracks, queues, listeners, drawing and damaged files. The fixture
 * parses a tiny skeleton of two bones from strings, and its listeners record what they hear
 * together with the animation then current on that track. Tests advance time by steps and compare
 * either this record or the hand's x, which shows which animation sets the pose. Start, complete
 * and end come in that order, but an animation that is replaced reports no end. Skeletons built
 * from damaged text must be refused and the right file named.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// One white pixel, drawn 40 px wide on the hand.
constexpr const char* kPage = "P6 1 1 255\n\xff\xff\xff";
constexpr const char* kAtlas = R"({"regions": {"dot": {"page": "white.pnm", "rect": [0, 0, 1, 1]}}})";
// Key times are shares of the duration, and x values add to the bone's own x. "reach" therefore
// takes the hand from 100 to 160 in half a second, while "tuck" has a single key and holds it at
// 10 throughout.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"bone": "hand", "region": "dot", "rect": [-20, -20, 40, 40]}],
  "animations": {
    "reach": {"duration": 0.5, "events": [{"name": "grab", "time": 0.2}], "timelines": [
      {"bone": "hand", "channel": "x", "keys": [[0, 0, "linear"], [1, 60, "linear"]]}]},
    "tuck": {"duration": 0.1, "events": [], "timelines": [
      {"bone": "hand", "channel": "x", "keys": [[0, -90, "linear"]]}]},
    "swing": {"duration": 0.1, "events": [], "timelines": [
      {"bone": "arm", "channel": "rotation", "keys": [[0, 0, "linear"], [1, 90, "back"]]}]},
    "vanish": {"duration": 0.1, "events": [], "timelines": [
      {"bone": "arm", "channel": "alpha", "keys": [[0, 1, "linear"], [1, 0, "linear"]]}]}}})";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        writeResource("white.pnm", kPage);
        m_node = SkeletonNode::create(SkeletonData::parse("arm", kSkeleton, kAtlas));
        // The listeners are in place before a test sets an animation, so its start is recorded as
        // well.
        m_node->setStartListener(recorder("start"));
        m_node->setCompleteListener(recorder("complete"));
        m_node->setEndListener(recorder("end"));
        scene().addChild(m_node);
    }

    SkeletonNode::TrackListener recorder(std::string what) {
        return [this, what](int track) {
            // Asks for the name at the moment of the call: an animation is still the current one
            // while its end is reported, and the track is empty only afterwards.
            m_heard.push_back(what + ' ' + std::string(m_node->getCurrentAnimation(track)));
        };
    }
    // Index 1 is the hand, the second bone in the data.
    float handX() const { return m_node->pose()[1].transform.tx; }

    RefPtr<SkeletonNode> m_node;
    std::vector<std::string> m_heard;
};

TEST_F(SkeletonTest, AOneShotReportsOnceAtItsLastStepEvenWhileHiddenAndKeepsItsPose) {
    m_node->setVisible(false);
    m_node->setAnimation(0, "reach", false);
    // Half a second is 30 steps, so 29 must not complete it. Being hidden doesn't stop the clock.
    step(29);
    EXPECT_THAT(m_heard, ElementsAre("start reach"));
    step();
    EXPECT_THAT(m_heard, ElementsAre("start reach", "complete reach", "end reach"));
    wait(1);
    EXPECT_EQ(m_heard.size(), 3u);
    EXPECT_EQ(m_node->getCurrentAnimation(), "");
    // The track is empty now, but the pose stays at the last key, 100 + 60.
    EXPECT_FLOAT_EQ(handX(), 160);
}

TEST_F(SkeletonTest, FollowsTheTimeScaleAndHasNoSizeOfItsOwn) {
    EXPECT_EQ(m_node->getContentSize(), Size{});
    director().setTimeScale(0.5f);
    m_node->setAnimation(0, "reach", false);
    // At half speed the 30 steps become 60.
    step(59);
    EXPECT_THAT(m_heard, ElementsAre("start reach"));
    step();
    EXPECT_THAT(m_heard, ElementsAre("start reach", "complete reach", "end reach"));
}

TEST_F(SkeletonTest, ALoopCompletesAndFiresItsEventsEveryRoundUntilItsSuccessorStarts) {
    m_node->setEventListener([this](int, const std::string& event) { m_heard.push_back(event); });
    m_node->setAnimation(0, "reach", true);
    wait(0.6f);
    // The successor waits for the round in progress. "reach" completes at 0.5 and 1.0 seconds and
    // then ends, and at 1.05 "tuck" has started but not finished its first round.
    m_node->addAnimation(0, "tuck", true);
    wait(0.45f);
    EXPECT_THAT(m_heard, ElementsAre("start reach", "grab", "complete reach", "grab", "complete reach", "end reach",
                                     "start tuck"));
}

TEST_F(SkeletonTest, AReplacedAnimationNeverEndsAndTakesItsQueueAlong) {
    m_node->setAnimation(0, "reach", false);
    m_node->addAnimation(0, "swing", true);
    step(5);
    // Setting an animation, unlike adding one, drops both the current one and the queued "swing":
    // neither an end of "reach" nor a start of "swing" is heard.
    m_node->setAnimation(0, "tuck", false);
    wait(1);
    EXPECT_THAT(m_heard, ElementsAre("start reach", "start tuck", "complete tuck", "end tuck"));
}

TEST_F(SkeletonTest, ListenersMaySetAnimationsAndDropTheNode) {
    m_node->setCompleteListener([this](int) {
        // Starts the next animation from within the report of the last one. That replaces "tuck",
        // so its end is never heard. The listener then replaces itself while it is still running.
        m_node->setAnimation(0, "reach", false);
        m_node->setCompleteListener([this](int) { m_node->removeFromParent(); });
    });
    m_node->setAnimation(0, "tuck", false);
    wait(0.3f);
    EXPECT_THAT(m_heard, ElementsAre("start tuck", "start reach"));

    // When "reach" finishes, the complete listener takes the node out of the scene and this one
    // drops the test's reference. The node must survive its own callbacks and be gone afterwards.
    m_node->setEndListener([this](int) { m_node = nullptr; });
    const WeakPtr<SkeletonNode> watched = m_node;
    wait(0.5f);
    EXPECT_FALSE(watched);
}

TEST_F(SkeletonTest, AHigherTrackCoversALowerOneOnlyWhileItPlaysOrNothingElseDoes) {
    m_node->setAnimation(0, "reach", true);
    m_node->setAnimation(1, "tuck", false);
    step(3);
    EXPECT_FLOAT_EQ(handX(), 10);
    // "tuck" lasts 6 steps and then uncovers the lower track, which went on meanwhile: 15 steps
    // are half of "reach", so x is 100 + 30.
    step(12);
    EXPECT_NEAR(handX(), 130, 0.01);

    // With nothing on the lower track, the finished "tuck" keeps its pose.
    m_node->clearTrack(0);
    m_node->setAnimation(1, "tuck", false);
    wait(1);
    EXPECT_FLOAT_EQ(handX(), 10);
    m_node->setAnimation(0, "reach", false);
    // A new animation below takes the pose back at once, without a step, at its first key.
    EXPECT_FLOAT_EQ(handX(), 100);
}

TEST_F(SkeletonTest, DrawsRoundItsOriginWithClockwiseTurnsAndInheritedAlpha) {
    m_node->setPosition(320, 480);
    m_node->setAnimation(0, "swing", false);
    wait(0.2f);
    const Color background = pixelAt({10, 10});
    // The hand would be here without the turn. A quarter turn clockwise takes it from the right of
    // the origin to 100 below it, where its white square is found.
    EXPECT_EQ(pixelAt({420, 480}), background);
    EXPECT_GT(pixelAt({320, 380}).r, 240);

    // Only the arm fades, yet the picture on the hand goes with it, because alpha passes from
    // parent to child.
    m_node->setAnimation(1, "vanish", false);
    wait(0.2f);
    EXPECT_EQ(pixelAt({320, 380}), background);
}

TEST(TimelineTest, RepeatsAndShiftsItsKeys) {
    using enum Timeline::Curve;
    // A key's curve shapes the way towards that key, not away from it. With two cycles, progress
    // 0.2 is 0.4 in the cycle, halfway to the second key, and the square of a half gives 10 + 10 *
    // 0.25 = 12.5.
    Timeline timeline{.cycles = 2, .keys = {{0.2f, 10, kLinear}, {0.6f, 20, kIn}, {0.9f, 50, kStep}}};
    // 0.4 falls at 0.8 in the cycle, where the step still holds 20. 0.48 is past the last key. 0.7
    // is in the second cycle at 0.4 again, and 1 gives the end of the cycle, not its start.
    const std::pair<float, float> cases[] = {{0, 10}, {0.2f, 12.5f}, {0.4f, 20}, {0.48f, 50}, {0.7f, 12.5f}, {1, 50}};
    for (const auto& [progress, value] : cases) EXPECT_NEAR(timeline.valueAt(progress), value, 1e-3) << progress;
    // The phase shifts the place in the cycle, so progress 0 now reads what 0.2 read before.
    timeline.phase = 0.4f;
    EXPECT_NEAR(timeline.valueAt(0), 12.5f, 1e-3);
}

TEST_F(SkeletonTest, MissingThingsAreReportedAndHarmless) {
    m_node->setAnimation(0, "reach", true);
    // An unknown name leaves the running animation alone. The track count itself is one past the
    // last valid track and is refused in the same way.
    m_node->setAnimation(0, "wave", false);
    m_node->setAnimation(SkeletonNode::kTrackCount, "tuck", false);
    EXPECT_EQ(m_node->getCurrentAnimation(), "reach");
    EXPECT_THAT(reportedMissing(), testing::AllOf(HasSubstr("arm/wave"), HasSubstr("arm/tuck")));

    SkeletonNode* absent = scene().add(SkeletonNode::looping("nobody", "reach"));
    step();
    EXPECT_FALSE(absent->isLoaded());
    EXPECT_THAT(absent->pose(), IsEmpty());
    EXPECT_THAT(reportedMissing(), HasSubstr("nobody.json"));
}

TEST_F(SkeletonTest, ADamagedFileIsNamed) {
    // Each case replaces the first occurrence of a sound piece of text and names the file that
    // must be blamed, the skeleton's or the atlas's.
    const struct {
        const char* file;
        const char* sound;
        const char* damaged;
    } cases[] = {
        {".json", R"("bones")", "bones"},
        {".json", R"("parent": "arm")", R"("parent": "hand")"},
        {".json", R"("region": "dot")", R"("region": "dash")"},
        {".json", R"("duration": 0.5)", R"("duration": 0)"},
        {".json", R"("channel": "x")", R"("channel": 7)"},
        {".json", R"([[0, -90, "linear"]])", "[]"},
        {".json", R"([1, 60, "linear"])", R"([-1, 60, "linear"])"},
        {".atlas", "[0, 0, 1, 1]", "[0, 0]"},
        {".atlas", "white", "no_page"},
    };
    int number = 0;
    for (const auto& [file, sound, damaged] : cases) {
        std::string json = kSkeleton, atlas = kAtlas;
        std::string& text = file == std::string_view(".json") ? json : atlas;
        text.replace(text.find(sound), std::string_view(sound).size(), damaged);
        // Reports add up over the cases, so each case gets a name of its own that no earlier
        // report can contain.
        const std::string name = "case" + std::to_string(++number);
        EXPECT_FALSE(SkeletonData::parse(name, json, atlas)) << damaged;
        EXPECT_THAT(reportedMissing(), HasSubstr(name + file));
    }
}

TEST_F(SkeletonTest, FilesAreReadOnce) {
    writeResource("cached.json", kSkeleton);
    writeResource("cached.atlas", kAtlas);
    const auto first = SkeletonData::load("cached");
    ASSERT_TRUE(first);
    // The file has changed on disk, so getting the same object again shows that the second load
    // didn't read it.
    writeResource("cached.json", "");
    EXPECT_EQ(SkeletonData::load("cached"), first);
}

}  // namespace
