/*
 * Checks the scenery behind a battle by the positions of the background layer's children, picked
 * out by their depth. The tests scroll the layer or switch the mode, then compare which planes are
 * visible and where. For the walls of the shaft, whose rows are nested one level deeper, the
 * unbroken height is measured instead.
 */
#include "view/battle/world/BgLayer.h"

#include "tests/Classes/view/battle/world/WorldFixture.h"
#include "view/battle/control/BattleEvents.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BgLayerTest : public WorldFixture {
protected:
    // The values are the local z orders of the layer's children. The enum is unscoped so that they
    // compare directly with getLocalZ().
    enum Depth { kStill = 1, kPre = 2, kMid = 3, kBottom = 4, kWalls = 7 };

    /// The y of everything visible at that depth.
    std::vector<float> shownAt(Depth depth) {
        // Heights keep the order of the children and are not sorted, so a screen that has wrapped
        // to the top still comes first in the list.
        std::vector<float> heights;
        for (const Node* child : battleScene().getBgLayer()->getChildren()) {
            if (child->getLocalZ() == depth && child->isVisible()) heights.push_back(child->getPositionY());
        }
        return heights;
    }

    /// How far up the walls run unbroken from the window's bottom edge.
    float wallsReach() {
        std::vector<std::pair<float, float>> rows;
        for (const Node* stretch : battleScene().getBgLayer()->getChildren()) {
            if (stretch->getLocalZ() != kWalls || !stretch->isVisible()) continue;
            for (const Node* row : stretch->getChildren()) {
                rows.emplace_back(row->getWorldPosition().y, row->getContentSize().height);
            }
        }
        std::ranges::sort(rows);
        float reach = 0;
        for (const auto& [bottom, height] : rows) {
            // The rows are sorted by their lower edge, so the first one starting above the reach
            // marks a gap that no later row can close. Rows from 0 to 600 and from 610 upwards
            // give 600.
            if (bottom <= reach) reach = std::max(reach, bottom + height);
        }
        return reach;
    }

    void changeMode(int mode) {
        // Sets only the mode and announces new scenery, without the other effects of a real change
        // of mode.
        battle().setGameMod(mode);
        BattleScene::notify({.type = HeroNtf::kScenery});
    }
};

TEST_F(BgLayerTest, PlanesScrollAtTheirOwnSpeedsAndWrap) {
    openBattle();
    scroll(100);
    battleScene().getBgLayer()->scrollDown(500);  // moves only the spare screens, of which there are none
    EXPECT_THAT(shownAt(kPre), ElementsAre(-50, 910, 1870, 2830));
    EXPECT_THAT(shownAt(kMid), ElementsAre(400, 1360, 2320, 3280));
    EXPECT_THAT(shownAt(kBottom), ElementsAre(-80));
    scroll(1900);
    // The near plane moves at half speed: 1900 takes the first screen from -50 to -1000, and four
    // screens of 960 lift it by 3840 to 2840.
    EXPECT_THAT(shownAt(kPre), ElementsAre(2840, -40, 920, 1880));
    EXPECT_THAT(shownAt(kBottom), IsEmpty());
}

TEST_F(BgLayerTest, OnlyAStageKeepsItsGroundThroughAnEarlySwitch) {
    openBattle();
    Events::post(battleevent::kBgRefresh);
    // In an endless run the early switch takes the ground away at once, while a stage below still
    // has it at 0.
    EXPECT_THAT(shownAt(kBottom), IsEmpty());

    setStage();
    setCodes("2001", "Q3-floor-empty");
    openBattle();
    EXPECT_EQ(battleScene().getBgLayer()->getBgSolidName(), "Scene3_BG.jpg");
    EXPECT_THAT(shownAt(kBottom), ElementsAre(0));
}

TEST_F(BgLayerTest, ModesBringTheirSceneryAndTakeItAway) {
    openBattle();
    changeMode(gamemode::kReward);
    EXPECT_EQ(battleScene().getBgLayer()->getBgSolidName(), "SceneBonus_BG.jpg");
    EXPECT_EQ(shownAt(kStill).size(), 2u) << "the bonus picture, and the scenery's own in front of it";

    changeMode(gamemode::kWall);
    scroll(10);
    EXPECT_THAT(shownAt(kWalls), ElementsAre(-10, 1196));
    // The scenery number changes while the walls are up, and leaving the mode must still remove
    // the walls that were put there before.
    battle().setSceneBgMode(2);
    changeMode(gamemode::kClimb);
    EXPECT_THAT(shownAt(kWalls), IsEmpty());
}

TEST_F(BgLayerTest, TheShaftsWallsScrollWithoutAGap) {
    for (const int scenery : {1, 2, 3}) {
        openBattle();
        // The scenery is chosen before the mode changes, because the walls are put up at that
        // moment.
        battle().setSceneBgMode(scenery);
        changeMode(gamemode::kWall);
        // Each frame is checked, since a gap at the wrap may be visible for only a few of them.
        for (int frame = 0; frame < 1000; ++frame) {
            battleScene().getBgLayer()->scrollDownWallLayer(static_cast<float>(battle().getNinjaSpeed()));
            ASSERT_GE(wallsReach(), windowSize().height) << "scenery " << scenery << ", frame " << frame;
        }
        shot("walls-" + std::to_string(scenery));
    }
}

}  // namespace
