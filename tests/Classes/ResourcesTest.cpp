/*
 * Loads the baked resources and checks what the game relies on: that pictures, sheets, particles,
 * layouts and skeletons load, that animations show something or end invisible, and that durations
 * and picture sizes fit the code that uses them. Some tests walk the resource folders and so pick
 * up new files by themselves, while others go through fixed tables of names. TearDown() closes
 * each test by requiring that no resource was reported missing, which also catches a gap that a
 * loader survived.
 */
#include <algorithm>
#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/scene/Particles.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Layout.h"
#include "model/GameEnums.h"
#include "tests/support/GameTest.h"
#include "util/BuddyInfo.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public GameTest {
protected:
    /// The baked files below a folder of "res" that have the extension.
    static std::vector<fs::path> baked(const std::string& folder, std::string_view extension) {
        // The extension includes its dot and must match exactly. Subfolders are searched as well,
        // and an empty folder name means all of "res".
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(Files::root()) / "res" / folder)) {
            if (entry.path().extension() == extension) files.push_back(entry.path());
        }
        // Without this check a wrong folder or extension would let the callers' loops run zero
        // times and pass.
        EXPECT_FALSE(files.empty()) << folder << extension;
        return files;
    }

    // Tells whether any slot hangs on a bone that is neither transparent nor squashed flat. The
    // determinant gives the area scale: 0.02 both ways makes 0.0004 and counts as seen, 0.005 both
    // ways makes 0.000025 and does not. The data must belong to the node's skeleton, since its
    // slots index the node's bones.
    static bool showsAnything(const SkeletonNode& node, const SkeletonData& data) {
        const auto& bones = node.pose();
        return std::ranges::any_of(data.slots, [&](const SkeletonData::Slot& slot) {
            const Affine& shape = bones[slot.bone].transform;
            return bones[slot.bone].alpha > 0.01f && std::abs(shape.a * shape.d - shape.b * shape.c) > 1e-4f;
        });
    }

    void TearDown() override { EXPECT_EQ(reportedMissing(), ""); }
};

TEST_F(ResourcesTest, EveryPictureSheetAndParticleSystemLoads) {
    for (const char* extension : {".png", ".jpg"}) {
        for (const fs::path& file : baked("", extension)) {
            // The seed of the local database only has a picture's name.
            if (file.filename() != "Prowall0.jpg") {
                EXPECT_TRUE(Texture::load(file.string())) << file;
            }
        }
    }
    for (const fs::path& file : baked("", ".plist")) {
        // Particle systems share the .plist extension with picture sheets, so the folder decides
        // how a file is loaded.
        if (file.parent_path().filename() != "particle") {
            EXPECT_TRUE(Picture::addSheet(file.filename().string())) << file;
            continue;
        }
        // Loading proves little for a particle system; it has to run in the scene until it has
        // emitted at least one particle.
        Particles* particles = scene().add(Particles::create(file.filename().string()));
        EXPECT_TRUE(stepUntil([&] { return particles->countParticles() > 0; })) << file;
    }
}

TEST_F(ResourcesTest, EveryLayoutLoads) {
    // Sheets come first, so that the frames a layout names are at hand when it loads.
    for (const fs::path& file : baked("", ".plist")) {
        if (file.parent_path().filename() != "particle") Picture::addSheet(file.filename().string());
    }
    for (const fs::path& file : baked("UI", ".json")) EXPECT_TRUE(Layout::load(file.string())) << file;
}

TEST_F(ResourcesTest, EveryAnimationOfEverySkeletonShowsSomething) {
    for (const fs::path& file : baked("artresource", ".atlas")) {
        const auto data = SkeletonData::load(file.stem().string());
        ASSERT_TRUE(data) << file;
        for (const SkeletonData::Animation& animation : data->animations) {
            SkeletonNode* node = scene().add(SkeletonNode::create(data));
            node->setAnimation(0, animation.name, true);
            // One pass of the animation is the time limit: it may start or end invisible, but has
            // to show something in between.
            EXPECT_TRUE(stepUntil([&] { return showsAnything(*node, *data); }, animation.duration))
                << data->name << ' ' << animation.name;
            // Taken out before the next animation starts, so that finished skeletons do not pile
            // up in the scene and slow every later step.
            node->removeFromParent();
        }
    }
}

TEST_F(ResourcesTest, EveryBuddyOfTheTableIsDrawn) {
    const BuddyInfo& table = *BuddyInfo::getInstance();
    int id = 5001;
    // The table gives no count, so the first id without a name ends the walk. Ids therefore have
    // to run on from 5001 without a gap, or the buddies after it go unchecked.
    for (; !table.getName(id).empty(); ++id) {
        const auto figure = SkeletonNode::create("Buddy_" + std::to_string(id));
        EXPECT_GT(figure->getDuration("Standby"), 0) << id;
        EXPECT_GT(figure->getDuration("EffectIn_S"), 0) << id;
        EXPECT_GT(Picture::file(table.getBgPath(id)).size().width, 0) << id;
    }
    // Fails if the table is empty, when the loop above would have checked nothing.
    EXPECT_GT(id, 5001);
}

TEST_F(ResourcesTest, EffectsThatNothingRemovesEndInvisible) {
    const std::pair<const char*, const char*> effects[] = {
        {"coineffect", "EffectIn"},
        {"monsterdead", "EffectIn"},
        {"Number_100", "EffectIn_5000"},
        {"warning", "EffectIn_U"},
        {"warning", "EffectIn_L"},
        {"warning", "EffectIn_R"},
        {"fog", "EffectIn"},
        {"skillcannon", "EffectIn"},
        {"skillcannon2", "EffectIn"},
        {"finfunnel", "EffectIn_Shoot"},
        {"scenechange", "EffectIn"},
        {"PropBlackhole1", "EffectIn"},
        {"LadderOnce_Medium1", "EffectIn"},
        {"LadderOnce_Medium2", "EffectIn"},
        {"LadderOnce_Medium3", "EffectIn"},
        {"LadderOnce_short1", "EffectIn"},
        {"LadderOnce_short2", "EffectIn"},
        {"LadderOnce_short3", "EffectIn"},
        {"LadderBroken_Medium1", "EffectIn"},
        {"LadderBroken_Medium2", "EffectIn"},
        {"LadderBroken_Medium3", "EffectIn"},
        // The summon show never hides its egg again.
        {"summonegg1", "EffectIn"},
        {"summonegg2", "EffectIn"},
        {"summonegg3", "EffectIn"},
        {"summonegg4", "EffectIn"},
    };
    for (const auto& [name, animation] : effects) {
        SkeletonNode* node = scene().add(SkeletonNode::playing(name, animation));
        // The extra 0.1 s carries the node past its last frame, whose pose is the one that would
        // stay on screen.
        wait(node->getDuration(animation) + 0.1f);
        EXPECT_FALSE(showsAnything(*node, *SkeletonData::load(name))) << name;
    }
}

TEST_F(ResourcesTest, AnimationsThatTheGameWaitsForLastAsLongAsItCanWait) {
    // Both bounds are inclusive. The skeleton name is an owned string because the climbers' names
    // are built in a loop and are gone by the time the spans are checked.
    struct Span {
        std::string skeleton;
        const char* animation;
        float shortest;
        float longest;
    };
    std::vector<Span> spans = {
        {"scenechange", "EffectIn", 0.1f, 3.5f},
        {"PropBlackhole1", "EffectIn", 0.1f, 3.5f},
        {"ItemLightBG", "EffectIn", 3.01f, 4},
        // The deer charges for 4 s; its attack must be over by then.
        {"Deer", "BossAttack1", 0.1f, 3.99f},
    };
    for (int number = 1; number <= role::kCount; ++number) {
        const std::string climber = "Character" + std::to_string(number);
        // The climber stands still for both at every bounce.
        spans.push_back({climber, "JumpLand", 0.04f, 0.1f});
        spans.push_back({climber, "JumpReady", 0.04f, 0.1f});
        spans.push_back({climber, "JumpDeath1", 0.4f, 0.6f});
        spans.push_back({climber, "JumpAgainSuspend", 0.2f, 0.4f});
    }
    // The Deer's BossAttack1 is already listed above with 0.1 to 3.99 s. Both spans apply, so it
    // really has to last between 0.5 and 3.99 s.
    for (const char* boss : {"Deer", "Mecha", "Fiend"}) {
        // A boss's next attack waits for the end of the last.
        for (const char* attack : {"BossAttack1", "BossAttack2", "BossAttack3"})
            spans.push_back({boss, attack, 0.5f, 5});
    }
    for (const auto& [skeleton, animation, shortest, longest] : spans) {
        const float seconds = SkeletonNode::create(skeleton)->getDuration(animation);
        EXPECT_GE(seconds, shortest) << skeleton << ' ' << animation;
        EXPECT_LE(seconds, longest) << skeleton << ' ' << animation;
    }
    // The summon show ends when the glow does, a while after the egg has opened.
    const float glow = SkeletonNode::create("eggeffect")->getDuration("EffectIn");
    // The glow must outlast each egg by 1.53 to 2.13 s, so changing the length of eggeffect
    // affects all four eggs at once.
    for (const char* egg : {"summonegg1", "summonegg2", "summonegg3", "summonegg4"}) {
        EXPECT_NEAR(glow - SkeletonNode::create(egg)->getDuration("EffectIn"), 1.83f, 0.3f) << egg;
    }
}

TEST_F(ResourcesTest, SceneryPicturesHaveTheSizesThatTheBackdropLaysOut) {
    for (const std::string scenery : {"Scene1", "Scene2", "Scene3", "SceneBonus"}) {
        ASSERT_TRUE(Picture::addSheet(scenery + ".plist")) << scenery;
        // Drawn at twice their size, the tiles of a plane stack into a column as wide as the window.
        for (const char* tile : {"_Layer1_1", "_Layer1_2", "_Layer1_3", "_Layer3_1", "_Layer3_2"}) {
            EXPECT_EQ(Picture::frame(scenery + tile + ".png").size(), Size(320, 480)) << scenery << tile;
        }
        // The fourth tile is half as high as the others: three of 480 and one of 240 make 1680, or
        // 3360 when drawn double. The bonus scene is not held to having one.
        if (scenery != "SceneBonus") {
            EXPECT_EQ(Picture::frame(scenery + "_Layer1_4.png").size(), Size(320, 240)) << scenery;
        }
        const Size still = Picture::file(scenery + "_BG.jpg").size();
        EXPECT_EQ(still.width, 320) << scenery;
        EXPECT_GE(still.height, 480) << scenery;
    }
    for (const char* wall : {"PropWall_1.png", "PropWall_2.png", "PropWall_3.png"}) {
        // Rows of wall lie 134 apart, and each overlaps the next a little to hide the seam.
        const Size size = Picture::file(wall).size();
        // With rows 134 apart, these bounds allow an overlap of 0 to 16; a lower picture would
        // leave a gap between the rows.
        EXPECT_GE(size.height, 134) << wall;
        EXPECT_LE(size.height, 150) << wall;
    }
}

TEST_F(ResourcesTest, AHidingLadderIsSeenExactlyWhileItBears) {
    const struct {
        const char* animation;
        // One flag for each second of the animation, so the number of flags is also its expected
        // duration.
        std::vector<bool> bearsInSecond;
    } cases[] = {
        {"EffectWait_11", {true, false}},
        {"EffectWait_21", {true, true, false}},
        {"EffectWait_31", {true, true, true, false}},
        {"EffectWait_22", {true, true, false, false}},
        {"EffectWait_022", {false, false, true, true}},
    };
    const auto data = SkeletonData::load("LadderHide_Medium1");
    // The last slot's bone stands for the whole ladder, so the order of slots in the skeleton
    // matters here.
    const size_t sheet = data->slots.back().bone;
    for (const auto& [animation, bearsInSecond] : cases) {
        SkeletonNode* node = scene().add(SkeletonNode::looping(data->name, animation));
        EXPECT_EQ(node->getDuration(animation), static_cast<float>(bearsInSecond.size()));
        for (const bool bears : bearsInSecond) {
            // The samples fall 0.1 s and 0.8 s into each second, and the final 0.2 s completes it.
            // This keeps them clear of the whole seconds, where the ladder appears or vanishes.
            for (const float seconds : {0.1f, 0.7f}) {
                wait(seconds);
                EXPECT_EQ(node->pose()[sheet].alpha > 0.3f, bears) << animation;
            }
            wait(0.2f);
        }
    }
}

}  // namespace
