// The level book's layout documents, and the set nodes built from them.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "model/Player.h"
#include "util/Function.h"
#include "util/GameSound.h"
#include "view/battle/BattleEffects.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/world/LevelBook.h"
#include "view/battle/world/ObjectTags.h"
#include "view/battle/world/SpineLadder.h"
#include "view/home/common/TextFloatLabelLayer.h"

using namespace engine;

namespace {

// Reads the layout documents into m_ladderSets and m_extraLayouts, and turns a named layout into a
// node that holds skeletons and tutorial labels. readLadderJson has to run before the two getters,
// which answer null for a name they do not find. For the ladder document, skeletonNameOf first
// fits a path to the current scenery or the player's playmate, and SpineLadder supplies the
// skeleton; getYhLadder uses its paths unchanged. In a ladder set, the path's prefix and the
// object's tag decide scale, depth and whether the object starts hidden or waiting.
constexpr int kLadderZ = 0;
constexpr int kPropZ = 1;
/// Of ladders, walls and monsters.
constexpr double kLadderScale = 0.8;
constexpr float kLabelFrameDrop = 30;

/// A ladder that every scenery draws in its own way. Some come in variants, named by a "__n" suffix.
struct SceneryLadder {
    const char* base;
    bool hasVariants;
};

/// The first that a path contains holds.
constexpr SceneryLadder kSceneryLadders[] = {
    {"LadderNormal_long", false},        {"LadderNormal_Medium_Friends", false}, {"LadderNormal_Medium", false},
    {"LadderNormal_short", false},       {"LadderBroken_Medium", true},          {"LadderMoveLandscape_Medium", true},
    {"LadderMovePortrait_Medium", true}, {"LadderOnce_Medium", false},           {"LadderOnce_short", false},
    {"LadderHide_Medium", true},         {"LadderRandomMove_Medium", true},      {"LadderWeaken_Medium", false},
};

bool isLabel(const std::string& path) {
    return path.starts_with("guid");
}

LevelBook::Placement readPlacement(const JsonView& entry) {
    LevelBook::Placement placement{.point = Vec2(entry["x"].asInt(), entry["y"].asInt()),
                                   .path = entry["path"].asText()};
    if (isLabel(placement.path)) {
        placement.label = Picture::file(placement.path + ".png");
        const size_t subject = std::string_view("guideLab_").size();
        // True only when "Ladd" follows directly after the first nine characters, as in
        // "guideLab_Ladd". Other labels keep an empty frame picture, and addLabel then places
        // none.
        const bool aboutALadder = placement.path.find("Ladd", subject) == subject;
        if (aboutALadder) placement.labelFrame = Picture::file("guideFrame.png");
    }
    return placement;
}

LevelBook::Layouts readLayouts(const JsonView& byName) {
    LevelBook::Layouts layouts;
    for (const auto& [name, entries] : byName.members()) {
        if (!entries.isArray()) continue;
        // Creates the entry before its objects are checked, so a set without a usable object still
        // yields an empty node and not null.
        auto& layout = layouts[name];
        for (const JsonView& entry : entries.elements()) {
            const bool complete = entry["x"].exists() && entry["y"].exists() && entry["path"].exists();
            // An entry that lacks a coordinate or its path is dropped, and the rest of the set
            // stays.
            if (complete) layout.push_back(readPlacement(entry));
        }
    }
    return layouts;
}

/// Shows `complaint` when the file holds no JSON object.
JsonDocument readDocument(const char* file, const char* complaint) {
    JsonDocument document = JsonConfigUtil::loadConfig(file);
    if (!document.root().exists()) TextFloatLabelLayer::getInstance()->show(complaint);
    return document;
}

void addLabel(Node* set, const LevelBook::Placement& placement) {
    // Raises the label by half its height: one 60 high at y 100 is placed at y 130.
    const Vec2 lift(0, placement.label.size().height / 2);
    effects::place(set, make<Sprite>(placement.label), placement.point + lift, kPropZ);
    if (placement.labelFrame) {
        effects::place(set, make<Sprite>(placement.labelFrame), placement.point - Vec2(0, kLabelFrameDrop), kLadderZ);
    }
}

/// A skeleton is drawn around its bottom-left corner. Once it is anchored at its middle, this offset brings that
/// corner back to `point`.
void addObject(Node* set, const RefPtr<SkeletonNode>& object, Vec2 point, double scale, int z) {
    const Size size = object->getContentSize();
    object->setScale(static_cast<float>(scale));
    // An object of 100 by 40 at (50, 200) with scale 0.8 is placed at (90, 216).
    effects::place(set, object, Vec2(point.x + scale * size.width * 0.5, point.y + scale * size.height * 0.5), z);
}

bool isCollectedByNearness(int objectTag) {
    return objectTag == tag::kStar || tag::isInCoinRange(objectTag) || tag::isPlaymate(objectTag);
}

RefPtr<SkeletonNode> objectNamed(const std::string& name) {
    auto object = SpineLadder::getInstance()->getData(name);
    // The missing name is reported and null returned; both callers then leave out this object and
    // build the rest.
    if (!object) reportMissing("ladder object", name);
    return object;
}

}  // namespace

void LevelBook::readLadderJson() {
    SpineLadder::getInstance()->resetData();
    // Cleared first, so that no layouts of an earlier reading remain when the second document is
    // not read.
    m_extraLayouts.clear();
    const JsonDocument sets = readDocument("ladder.json", "LADDERYJSON ERROR");
    m_ladderSets = readLayouts(sets.root()["ladder"]);
    // Read only after the ladder document has loaded, so a failure there shows one toast, not two.
    // The temporary document lives until the end of the statement, which keeps the view valid
    // while readLayouts copies from it.
    if (sets.root().exists()) m_extraLayouts = readLayouts(readDocument("yh.json", "YHJSON ERROR").root());
}

RefPtr<Node> LevelBook::getCCBILadder(const std::string& name) const {
    engine::log("getCCBILadder[%s]", name.c_str());
    const long started = Function::getTimeSec();
    const auto layout = m_ladderSets.find(name);
    if (layout == m_ladderSets.end()) return nullptr;

    auto set = Node::create();
    // The deer's sets keep their thorn balls hidden until its skill reveals them.
    const bool hidesThorns = name.starts_with("SS");
    bool monsterAppears = false;
    for (const Placement& placement : layout->second) {
        if (isLabel(placement.path)) {
            addLabel(set, placement);
            continue;
        }
        const auto object = objectNamed(skeletonNameOf(placement.path));
        if (!object) continue;
        const int objectTag = object->getTag();
        const bool isMonster = placement.path.starts_with("Mons");
        if (isMonster || placement.path.starts_with("Ladd")) {
            // Collected over the whole set, so the sound plays once however many monsters it
            // holds. Hazards and bonus monsters do not trigger it.
            monsterAppears |= isMonster && !tag::isHazard(objectTag) && !tag::isBonusMonster(objectTag);
            addObject(set, object, placement.point, kLadderScale, kLadderZ);
        } else {
            if (objectTag == tag::kThornBall && hidesThorns) object->setVisible(false);
            // From here on the node carries the waiting tag, while objectTag still holds the plain
            // one.
            if (isCollectedByNearness(objectTag)) object->setTag(tag::waiting(objectTag));
            addObject(set, object, placement.point, 1, kPropZ);
        }
    }
    if (monsterAppears) GameSound::playEffectMusic(sound::kMonsterAppear);
    engine::log("getCCBILadder[%s][%ld]end...", name.c_str(), Function::getTimeSec() - started);
    return set;
}

RefPtr<Node> LevelBook::getYhLadder(const std::string& name) const {
    const auto layout = m_extraLayouts.find(name);
    if (layout == m_extraLayouts.end()) return nullptr;
    auto pattern = Node::create();
    for (const Placement& placement : layout->second) {
        // Objects keep their full size here and their own tags, and labels get no special
        // treatment.
        if (const auto object = objectNamed(placement.path)) addObject(pattern, object, placement.point, 1, kPropZ);
    }
    return pattern;
}

std::string LevelBook::skeletonNameOf(const std::string& path) const {
    if (path != "PropPlaymates1") return refreshPathName(path);
    // The clamp keeps the number within the existing playmates: a score of 0 still gives
    // "PropPlaymates1".
    const int level = std::clamp(player().getAttributeScore(), 1, SpineLadder::kPlaymateCount);
    return "PropPlaymates" + std::to_string(level);
}

std::string LevelBook::refreshPathName(const std::string& path) const {
    for (const auto& [base, hasVariants] : kSceneryLadders) {
        // The table's order matters: "LadderNormal_Medium_Friends" contains "LadderNormal_Medium",
        // so the longer name has to be tried first.
        if (path.find(base) == std::string::npos) continue;
        const size_t suffix = hasVariants ? path.find("__") : std::string::npos;
        // The scenery number goes between base and variant: in scenery 2, "LadderBroken_Medium__3"
        // becomes "LadderBroken_Medium2__3". Other text around the base is dropped.
        return getPathNameBySceneTag(0, base) + (suffix == std::string::npos ? "" : path.substr(suffix));
    }
    return path;
}

std::string LevelBook::getPathNameBySceneTag(int flag, const std::string& base) const {
    return flag == 0 ? base + std::to_string(battle().getSceneBgMode()) : std::string();
}
