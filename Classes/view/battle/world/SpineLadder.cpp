/*
 * Holds one table of skeleton names with the size and object tag of each, and builds display nodes
 * from it. resetData walks the table and keeps the loaded skeleton data under the full name;
 * getDataCache then needs a name to be both in the table, for size and tag, and among the loaded
 * data. The coin effect and the friend figures are loaded too but stand outside the table, so
 * their nodes come out without a size or tag from here. Until resetData has run, the node makers
 * return null.
 */
#include "view/battle/world/SpineLadder.h"

#include <array>
#include <vector>

#include "util/Function.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/BattleIds.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

struct ObjectKind {
    Size size;
    int tag;
};

struct NamedKind {
    const char* name;
    ObjectKind kind;
};

/// Drawn once for each scenery. A name is `base`, the scenery's digit and, with several tags, `separator` and the
/// variant's number.
struct SceneryFamily {
    const char* base;
    Size size;
    std::vector<int> tags;
    // The springs set this to an empty string, so "PropTiltspring12" is scenery 1, variant 2.
    // Without the "__" that load cuts at, each spring variant has a pair of files of its own.
    const char* separator = "__";
};

constexpr Size kShort{50, 30};
constexpr Size kMedium{150, 30};
constexpr Size kLong{250, 30};
constexpr Size kCoin{45, 45};
constexpr Size kProp{50, 50};
constexpr Size kStone{120, 80};
constexpr Size kBoss{100, 165};
constexpr Size kLabel{109, 0};

using namespace tag;

// The position of a tag in its list is the variant's number in the name: "LadderBroken_Medium2__2"
// is scenery 2 with the second tag, kLadderBrokenMoving. Reordering a list therefore gives
// existing names other tags.
const SceneryFamily kSceneryFamilies[] = {
    {"LadderNormal_long", kLong, {kLadderLong}},
    {"LadderNormal_Medium", kMedium, {kLadderMedium}},
    {"LadderNormal_short", kShort, {kLadderShort}},
    {"LadderNormal_Medium_Friends", kMedium, {kLadderFriends}},
    {"LadderBroken_Medium", kMedium, {kLadderBroken, kLadderBrokenMoving}},
    {"LadderMoveLandscape_Medium",
     kMedium,
     {kLadderLeftSlow, kLadderRightSlow, kLadderLeftMedium, kLadderRightMedium, kLadderLeftFast, kLadderRightFast}},
    {"LadderMovePortrait_Medium",
     kMedium,
     {kLadderUpSlow, kLadderDownSlow, kLadderUpMedium, kLadderDownMedium, kLadderUpFast, kLadderDownFast}},
    {"LadderOnce_Medium", kMedium, {kLadderOnceMedium}},
    {"LadderOnce_short", kShort, {kLadderOnceShort}},
    {"LadderHide_Medium",
     kMedium,
     {kLadderHideOn1Off1, kLadderHideOn2Off1, kLadderHideOn3Off1, kLadderHideOn2Off2, kLadderHideOff2On2}},
    {"LadderRandomMove_Medium",
     kMedium,
     {kLadderRandomLeft, kLadderRandomRight, kLadderRandomSlow, kLadderRandomMedium, kLadderRandomFast,
      kLadderRandomAny}},
    {"LadderWeaken_Medium", kMedium, {kLadderWeaken}},
    {"PropTiltspring",
     {100, 100},
     {kSpringUp, kSpringLeftUp, kSpringRightUp, kSpringLeftDown, kSpringRightDown, kSpringExit},
     ""},
};

// Names used as they stand, with no scenery digit added. Several may share a tag, as the four
// lasers and the two black holes do, so a tag does not lead back to one name. The five thorn balls
// differ in tag but share one pair of files, since load cuts their names at "__".
constexpr NamedKind kSingleKinds[] = {
    {"PropSilver", {kCoin, kSilver}},
    {"PropGold", {kCoin, kGold}},
    {"PropGem", {kProp, kGem}},
    {"PropStar", {kProp, kStar}},
    {"PropSoulstone_Red", {kStone, kStoneRed}},
    {"PropSoulstone_Yellow", {kStone, kStoneYellow}},
    {"PropSoulstone_Blue", {kStone, kStoneBlue}},
    {"PropSoulstone_Green", {kStone, kStoneGreen}},
    {"PropTrampoline", {{60, 10}, kTrampoline}},
    {"PropMagnet", {kProp, kMagnet}},
    {"PropShield", {kProp, kShield}},
    {"PropMedicine", {kStone, kMedicine}},
    {"PropMedicine2", {kCoin, kMedicineSmall}},
    {"PropReverse", {kProp, kReverse}},
    {"PropBlackhole1", {{200, 200}, kBlackHole}},
    {"PropBlackhole2", {{200, 200}, kBlackHole}},
    {"PropThornball__1", {kProp, kThornBall}},
    {"PropThornball__2", {kProp, kThornBallUp}},
    {"PropThornball__3", {kProp, kThornBallDown}},
    {"PropThornball__4", {kProp, kThornBallLeft}},
    {"PropThornball__5", {kProp, kThornBallRight}},
    {"MonsterLaser1", {{250, 40}, kLaser}},
    {"MonsterLaser2", {{150, 40}, kLaser}},
    {"MonsterLaser3", {{40, 230}, kLaser}},
    {"MonsterLaser4", {{40, 130}, kLaser}},
    {"LadderWall_Medium2", {{150, 40}, kWallFlatMedium}},
    {"LadderWall_long2", {{250, 40}, kWallFlatLong}},
    {"LadderWall_Medium1", {{120, 130}, kWallUprightMedium}},
    {"LadderWall_long1", {{120, 230}, kWallUprightLong}},
    {"MonsterPiranhaSmall", {{68, 56}, kPiranhaSmall}},
    {"MonsterPiranhaNormal", {{80, 70}, kPiranhaNormal}},
    {"MonsterPiranhaBig", {{94, 106}, kPiranhaBig}},
    {"MonsterSeasnakeSmall", {{74, 72}, kSeaSnakeSmall}},
    {"MonsterSeasnakeNormal", {{92, 96}, kSeaSnakeNormal}},
    {"MonsterSeasnakeBig", {{112, 130}, kSeaSnakeBig}},
    {"MonsterFlyingSmall", {{60, 46}, kFlyerSmall}},
    {"MonsterFlyingNormal", {{80, 62}, kFlyerNormal}},
    {"MonsterFlyingBig", {{96, 90}, kFlyerBig}},
    {"MonsterBonusSmall", {{68, 56}, kBonusMonsterSmall}},
    {"MonsterBonusNormal", {{80, 70}, kBonusMonsterNormal}},
    {"MonsterBonusBig", {{112, 130}, kBonusMonsterBig}},
    {"Deer", {kBoss, kBossDeer}},
    {"Mecha", {kBoss, kBossMecha}},
    {"Fiend", {kBoss, kBossFiend}},
};

// These carry kNone, so getSpineTag answers the same for a label as for an unknown name.
// getDataCache does tell them apart: it returns null for the unknown one.
constexpr const char* kTutorialLabels[] = {
    "guideLab_LadderBroken", "guideLab_LadderOnce", "guideLab_Weaken",   "guideLab_LadderRandom", "guideLab_hide",
    "guideLab_monster",      "guideLab_thorn",      "guideLab_magnet",   "guideLab_reverse",      "guideLab_rewardStar",
    "guideLab_shield",       "guideLab_Laser",      "guideLab_Medicine",
};

// Kept out of the catalogue, so getData does not find them; getFriendFigure makes them directly.
// resetData has to load them by this list for the same reason.
constexpr std::array kFriendFigures{"Character1", "Character2", "Character3"};
constexpr float kFriendFigureScale = 1.1f;

using Catalogue = std::unordered_map<std::string, ObjectKind>;

// Adds one entry for each pairing of scenery and tag. A family with one tag gets no variant
// suffix: "LadderNormal_long" gives "LadderNormal_long1" for the first scenery, while
// "LadderWeaken_Medium" with a second tag would turn into "LadderWeaken_Medium1__1" and
// "LadderWeaken_Medium1__2".
void addFamily(Catalogue& kinds, const SceneryFamily& family) {
    for (int scenery = 1; scenery <= kSceneryCount; ++scenery) {
        for (size_t variant = 0; variant < family.tags.size(); ++variant) {
            std::string name = family.base + std::to_string(scenery);
            if (family.tags.size() > 1) name += family.separator + std::to_string(variant + 1);
            kinds[name] = {family.size, family.tags[variant]};
        }
    }
}

// Built at the first call and kept until the program ends, so the references and iterators that
// callers take stay valid. Entries are assigned by name: if two sources gave the same name, the
// later one would win without notice.
const Catalogue& catalogue() {
    static const Catalogue all = [] {
        Catalogue kinds;
        for (const SceneryFamily& family : kSceneryFamilies) addFamily(kinds, family);
        for (const auto& [name, kind] : kSingleKinds) kinds[name] = kind;
        for (const char* name : kTutorialLabels) kinds[name] = {kLabel, kNone};
        // Runs from "PropPlaymates1" to "PropPlaymates30". They share kPlaymate, so the tag from
        // this table does not say which of them a node shows.
        for (int level = 1; level <= SpineLadder::kPlaymateCount; ++level) {
            kinds["PropPlaymates" + std::to_string(level)] = {kCoin, kPlaymate};
        }
        return kinds;
    }();
    return all;
}

}  // namespace

// Empties the cache first, so a second call does not keep skeletons whose files have gone since.
// The coin effect and the friend figures need their own calls, as the catalogue does not list
// them.
void SpineLadder::resetData() {
    m_skeletons.clear();
    load(kCoinEffect);
    for (const auto& [name, kind] : catalogue()) load(name);
    for (const char* name : kFriendFigures) load(name);
}

// The files are found by the part before "__", but the data is stored under the full name, because
// makeNode looks up the full name. "PropThornball__3" reads "PropThornball.atlas" and
// "PropThornball.json"; a name without "__" is used whole.
void SpineLadder::load(const std::string& name) {
    // The variants of a name share one pair of files.
    const std::string base = name.substr(0, name.find("__"));
    // Half a pair is damage, which the loading reports.
    if (!Function::isFileExist(base + ".atlas") && !Function::isFileExist(base + ".json")) return;
    // A failed load stores nothing, so makeNode can take a found entry as usable.
    if (auto data = SkeletonData::load(base)) m_skeletons[name] = std::move(data);
}

// Sets neither size nor tag; that is left to getDataCache.
RefPtr<SkeletonNode> SpineLadder::makeNode(const std::string& name, float scale) const {
    const auto skeleton = m_skeletons.find(name);
    return skeleton == m_skeletons.end() ? nullptr : SkeletonNode::create(skeleton->second, scale);
}

// The table is asked first, so a skeleton that is loaded but not listed, such as the coin effect,
// gives null here.
RefPtr<SkeletonNode> SpineLadder::getDataCache(const std::string& name) const {
    const auto kind = catalogue().find(name);
    auto node = kind == catalogue().end() ? nullptr : makeNode(name);
    if (!node) return nullptr;
    node->setContentSize(kind->second.size);
    node->setTag(kind->second.tag);
    return node;
}

// The coin effect has to go round getDataCache, which would reject it. The last argument of
// setAnimation is the loop flag: idle animations repeat, the coin effect runs once.
RefPtr<SkeletonNode> SpineLadder::getData(const std::string& name) const {
    const bool isCoinEffect = name == kCoinEffect;
    auto node = isCoinEffect ? makeNode(name) : getDataCache(name);
    if (node) node->setAnimation(0, isCoinEffect ? effects::kIn : effects::kWait, !isCoinEffect);
    return node;
}

// The drawn number is used as an index without a check, so it has to lie from 0 to 2 for the three
// figures. The result is null if the drawn figure was not loaded, even when the others were.
RefPtr<SkeletonNode> SpineLadder::getFriendFigure() const {
    auto figure = makeNode(kFriendFigures[Function::draw(kFriendFigures.size())], kFriendFigureScale);
    if (figure) figure->setAnimation(0, "JumpStatic", true);
    return figure;
}

// Reads the table alone, so it answers even for a name whose skeleton has not been loaded.
int SpineLadder::getSpineTag(const std::string& name) const {
    const auto kind = catalogue().find(name);
    return kind == catalogue().end() ? kNone : kind->second.tag;
}
