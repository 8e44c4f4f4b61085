/*
 * Keeps the home tutorial as one constant table and answers lookups in it. A row ties one or more
 * guide ids to the layout they show and, where progress is stored, to a checkpoint with its stored
 * id. `find` walks the rows from the top and hands out pointers into the table, so ids that share
 * a row get the same pointer. One more row stands outside the table and is returned only for a
 * certain pair of current and previous id.
 */
#include "view/home/guide/GuideSteps.h"

#include <algorithm>

#include "model/GuideIds.h"

using namespace guide;
using enum GuideStep::Checkpoint;

namespace {

// These layouts have names because several rows use them. The rows cannot be merged, as they
// differ in their checkpoint or stored id, and a row has just one of each.
constexpr const char* kContinue = "G_guide_Level_Failed_Return_Layer.json";
constexpr const char* kGoBack = "G_guide_Role_Return_Layer.json";
constexpr const char* kCloseTask = "G_guide_Close_Task_Layer.json";
constexpr const char* kFight = "G_guide_Fight_Layer.json";
constexpr const char* kSixthStage = "G_guide_Level_6_Layer.json";

// A row that ends after its layout gets `kNone` and a stored id of 0. `kResume` rows leave the id
// at 0 too, since the step itself is what gets stored. For example, kStage1Continue moves both
// sides on to kStage2Start, while kLeaveRoles stores kTask1Open on the server alone. Keep an id in
// one row only: a second row with it would not be found.
const std::vector<GuideStep> kSteps = {
    {{kWelcome}, "G_guide_Main_Tip_Layer.json"},

    // The way into a run, and out of it
    {{kStage1Start}, "G_guide_New_Start_Layer.json"},
    {{kStage2Start, kStage3Start, kStage4Start, kStage5Start, kStage6Start, kEndlessStart, kEndlessPickHelper},
     "G_guide_Start_Layer.json"},
    {{kStage1PickMode, kStage2PickMode, kStage3PickMode, kStage4PickMode, kStage5PickMode, kStage6PickMode},
     "G_guide_Pick_Level_Layer.json"},
    {{kStage1PickStage}, "G_guide_Level_1_Layer.json"},
    {{kStage2PickStage}, "G_guide_Level_2_Layer.json"},
    {{kStage3PickStage}, "G_guide_Level_3_Layer.json"},
    {{kStage4PickStage}, "G_guide_Level_4_Layer.json"},
    {{kStage5PickStage}, "G_guide_Level_5_Layer.json"},
    {{kStage6PickStage}, kSixthStage},
    {{kStage6Unlock}, "G_guide_Level_Unlock_6_Layer.json"},
    {{kStage6PickUnlocked}, kSixthStage, kResume},
    {{kStage1Fight, kStage2Fight, kStage4Fight, kStage5Fight, kStage6Fight, kEndlessFight}, kFight},
    {{kStage3Fight}, kFight, kResume},
    {{kStage1Stars, kStage2Stars, kStage3Stars, kStage4Stars, kStage5Stars, kModeUnlockedTip, kThreeStarPicture},
     "G_guide_Star_Price_Layer.json"},
    {{kStage1Continue}, kContinue, kAdvancing, kStage2Start},
    {{kStage2Continue}, kContinue, kAdvancing, kStage3Start},
    {{kStage3Continue}, kContinue, kAdvancing, kOpenRoles},
    {{kStage4Continue}, kContinue, kAdvancing, kTask2Open},
    {{kStage5Continue}, kContinue, kAdvancing, kTask3Open},
    {{kStage6Continue}, kContinue, kLookAhead, kEndlessStart},

    // Upgrades
    {{kPickHp}, "G_guide_Pick_HP_Layer.json"},
    {{kUpgradeHp1, kUpgradeHp2}, "G_guide_HP_LevelUp_Layer.json"},
    {{kOpenRoles}, "G_guide_Role_Choose_Layer.json"},
    {{kPickRole}, "G_guide_Pick_Role_1_Layer.json"},
    {{kUpgradeRole1, kUpgradeRole2, kUpgradeRole3, kUpgradeRole4}, "G_guide_Role_Level_Up_Detail_Layer.json"},
    {{kLeaveRoles}, kGoBack, kLookAhead, kTask1Open},

    // Tasks
    {{kTask1Open, kTask2Open, kTask3Open}, "G_guide_Task_Layer.json"},
    {{kTask1Claim, kTask2Claim, kTask3Claim}, "G_guide_Get_Task_Layer.json"},
    {{kTask1Close}, kCloseTask, kLookAhead, kStage4Start},
    {{kTask2Close}, kCloseTask, kLookAhead, kOpenBuddies},
    {{kTask3Close}, kCloseTask, kLookAhead, kStage6Start},

    // The first buddy
    {{kOpenBuddies}, "G_guide_Pick_Buddy_Yellow_Layer.json"},
    {{kGetBuddy}, "G_guide_Get_Buddy_Layer.json"},
    {{kSummonBuddy}, "G_guide_Buy_Buddy_1_Layer.json"},
    {{kEquipBuddy}, "G_guide_Equip_Buddy_Layer.json", kResume},
    {{kChooseBuddy}, "G_guide_Buddy_Choose_Layer.json"},
    {{kLeaveSummon}, kGoBack, kLookAhead, kStage5Start},
    {{kLeaveBuddies}, kGoBack},

    // The endless climb
    {{kEndlessPickMode}, "G_guide_Pick_Endless_Layer.json"},
    {{kEndlessPickChapter}, "G_guide_Stage_Noraml_Layer.json"},
    {{kAddFriend}, "G_guide_Add_Friend_Layer.json"},
    {{kEndlessContinue}, kContinue, kAdvancing, kLastStepShown},
};

/// Stands in for the way to the summon when the player comes back with the first buddy already paid for.
const GuideStep kBuddyAlreadySummoned = {{kGetBuddy}, "G_guide_change_pet_layer.json"};

}  // namespace

const std::vector<GuideStep>& GuideStep::all() {
    return kSteps;
}

// The previous id matters for one pair only. That test has to come first, because the table has
// its own row for kGetBuddy, which the search would return instead.
const GuideStep* GuideStep::find(int guideId, int oldGuideId) {
    if (guideId == kGetBuddy && oldGuideId == kEquipBuddy) return &kBuddyAlreadySummoned;
    for (const GuideStep& step : kSteps) {
        // A membership test: kUpgradeHp2 is the second id of its row, so the count is 1 and that
        // row is the answer.
        if (std::ranges::count(step.ids, guideId) > 0) return &step;
    }
    return nullptr;
}
