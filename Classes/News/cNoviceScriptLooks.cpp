// What a step of the script does to the host's panel and to the veil's hand.

#include "News/ErrorBox.h"
#include "News/PanelParts.h"
#include "News/StepKeys.h"
#include "News/cNoviceScript.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/Armature.h"
#include "tool/QelFormat.h"

using namespace engine;
using namespace step_key;

namespace {

/// In place of a picture's file: the layout's own picture stays.
constexpr std::string_view kKeepPicture = "NULL";

// The numbers are what a step stores under Type_n, so the order is fixed: -1 removes, 0 does
// nothing, 1 is a picture, 2 an armature and 3 a skeleton.
enum class ElementKind { kRemove = -1, kNone, kPicture, kArmature, kSkeleton };

/// The keys of one element of the hand.
struct ElementKeys {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // each key below is built from it. ElementKeys{2} gives "Type_2", "Path_2" and so on.
    int n;
    std::string type = QelFormat("Type_%d", n);
    std::string path = QelFormat("Path_%d", n);
    std::string tag = QelFormat("Tag_%d", n);
    std::string play = QelFormat("Play_%d", n);
    std::string x = QelFormat("x_%d", n);
    std::string y = QelFormat("y_%d", n);
    std::string offsetX = QelFormat("offx_%d", n);
    std::string offsetY = QelFormat("offy_%d", n);
    std::string scaleX = QelFormat("scalingX_%d", n);
    std::string scaleY = QelFormat("scalingY_%d", n);
};

// The node's present scale is the fallback, so a step that names no scale leaves the node as it
// is.
void applyScale(Node& node, const Levels& step, const std::string& xKey, const std::string& yKey) {
    const Vec2 scale = pairOr(step, xKey, yKey, {node.getScaleX(), node.getScaleY()});
    node.setScale(scale.x, scale.y);
}

/// `files` is "skeleton file,atlas file". Null when either cannot be read.
RefPtr<SkeletonNode> loadSkeleton(std::string_view files) {
    // Cuts the skeleton's name off the front, so from here on `files` is the atlas name alone. An
    // empty rest means that no atlas was given.
    const std::string skeletonFile = tool::jumpString(files, ',');
    if (files.empty()) return nullptr;
    const auto skeleton = Files::read(skeletonFile);
    const auto atlas = Files::read(files);
    auto data = skeleton && atlas ? SkeletonData::parse(skeletonFile, *skeleton, *atlas) : nullptr;
    return data ? SkeletonNode::create(std::move(data)) : nullptr;
}

}  // namespace

// Dresses the panel first, then walks the elements 1, 2, 3 and so on. A number without a step is
// no error and changes nothing, while a missing script gives false. Elements handled before a
// failure stay as they were set.
bool cNoviceScript::checkType() {
    if (!m_script) return false;
    const Levels* step = get(m_number);
    if (!step) return true;
    if (!InUIExc(*step)) return failWithErrorBox();

    for (int element = 1;; ++element) {
        const ElementKeys keys{element};
        // The first missing Type_n ends the walk, so elements must be numbered without gaps: with
        // Type_1 and Type_3 alone, the third is not reached.
        if (!isGiven(*step, keys.type)) return true;
        // Asked before the kind is looked at, so rows that remove something or do nothing need a
        // Path_n too.
        if (step->getStrValue(keys.path).empty()) return false;
        bool done = true;
        // The enum's underlying type is int, so the cast is defined for any number in the table;
        // one that matches no kind ends in the default branch.
        switch (static_cast<ElementKind>(step->getIntValue(keys.type))) {
            case ElementKind::kRemove: done = setTypeClear(element); break;
            case ElementKind::kNone: break;
            case ElementKind::kPicture: done = setImageType(*step, element); break;
            case ElementKind::kArmature: done = setAniType(*step, element); break;
            case ElementKind::kSkeleton: done = setSpineType(*step, element); break;
            default: return false;
        }
        if (!done) return failWithErrorBox();
    }
}

bool cNoviceScript::InUIExc(const Levels& step) {
    // A host without a layout has no panel to dress; the step's elements are still handled by
    // checkType().
    if (!m_layout) return true;
    const std::string window = step.getStrValue("WindowPath");
    // With an empty WindowPath this changes no picture but still demands that the panel has a
    // window, which arrangePicture() would not check, as it returns early on an empty path.
    if (window != kKeepPicture && !setUIImage(PanelPart::kWindow, window)) return failWithErrorBox();
    for (const PanelPart part : {PanelPart::kWindow, PanelPart::kCharacter, PanelPart::kText}) {
        if (!setTex(part, step)) return failWithErrorBox();
    }
    return true;
}

bool cNoviceScript::setTex(PanelPart part, const Levels& step) {
    switch (part) {
        case PanelPart::kWindow:
            // No show key is named for the window, so a step cannot hide it this way; only the
            // character has one.
            return arrangePicture(part, step, {"WindowPath", "WindowX", "WindowY", "WindowSX", "WindowSY"});
        case PanelPart::kCharacter:
            return arrangePicture(part, step, {"NpcPath", "NpcX", "NpcY", "NpcSX", "NpcSY", "NpcShow"});
        case PanelPart::kText: return arrangeTextArea(step);
    }
    return true;
}

bool cNoviceScript::arrangePicture(PanelPart part, const Levels& step, const PictureKeys& keys) {
    const std::string file = step.getStrValue(keys.path);
    // An empty path leaves the part wholly alone, position and scale included. To move a part but
    // keep its picture, a step gives the keep mark instead.
    if (file.empty()) return true;
    if (file != kKeepPicture && !setUIImage(part, file)) return failWithErrorBox();
    Image* picture = pictureOf(part);
    if (!picture) return false;
    if (keys.show) picture->setVisible(isOn(step, keys.show));
    picture->setPosition(pairOr(step, keys.x, keys.y, picture->getPosition()));
    applyScale(*picture, step, keys.scaleX, keys.scaleY);
    return true;
}

bool cNoviceScript::arrangeTextArea(const Levels& step) {
    // TexShow is both the switch and the sign that the step concerns the text at all: when it is
    // empty, position and size are ignored as well.
    if (step.getStrValue("TexShow").empty()) return true;
    Text* area = panel::textArea(m_layout);
    if (!area) return false;
    area->setVisible(isOn(step, "TexShow"));
    area->setPosition(pairOr(step, "TexX", "TexY", area->getPosition()));
    // The corner at (1, 1) is the full width and height, so the present size is the fallback.
    const Vec2 size = pairOr(step, "TSizeX", "TSizeY", area->getContentSize().at(1, 1));
    area->setSize({size.x, size.y});
    return true;
}

Image* cNoviceScript::pictureOf(PanelPart part) const {
    // Whatever is not the window counts as the character, so kText must not be passed; setTex()
    // sends it to arrangeTextArea().
    return part == PanelPart::kWindow ? panel::window(m_layout) : panel::character(m_layout);
}

bool cNoviceScript::setUIImage(PanelPart part, const std::string& file) {
    Image* picture = pictureOf(part);
    if (!picture) return failWithErrorBox();
    if (!file.empty()) picture->setPicture(file);
    return true;
}

bool cNoviceScript::setImageType(const Levels& step, int element) {
    const RefPtr<Sprite> sprite = Sprite::create(step.getStrValue(ElementKeys{element}.path));
    // A file that cannot be loaded shows as a sprite without a picture, hence the test on the
    // picture.
    if (!sprite->getPicture()) return failWithErrorBox();
    return hangOnHand(*sprite, step, element);
}

bool cNoviceScript::setAniType(const Levels& step, int element) {
    const ElementKeys keys{element};
    const RefPtr<Armature> armature = Armature::create(step.getStrValue(keys.path), step.getStrValue(keys.tag));
    if (!armature) return failWithErrorBox();
    armature->play(step.getStrValue(keys.play));
    return hangOnHand(*armature, step, element);
}

bool cNoviceScript::setSpineType(const Levels& step, int element) {
    const ElementKeys keys{element};
    const RefPtr<SkeletonNode> skeleton = loadSkeleton(step.getStrValue(keys.path));
    if (!skeleton) return failWithErrorBox();
    // Tag_n is an on/off value here, whereas setAniType() reads it as a name.
    skeleton->setAnimation(0, step.getStrValue(keys.play), isOn(step, keys.tag));
    return hangOnHand(*skeleton, step, element);
}

// Serves both the removing kind and hangOnHand(), which frees the number before reusing it. It
// succeeds whether or not a child had that tag.
bool cNoviceScript::setTypeClear(int element) {
    if (!getHand()) return failWithErrorBox();
    getHand()->removeChildByTag(element);
    return true;
}

bool cNoviceScript::hangOnHand(Node& node, const Levels& step, int element) {
    if (!setTypeClear(element)) return false;
    const ElementKeys keys{element};
    // The value of "x_n" or "y_n" does not matter: naming it counts the offset from the hand's edge.
    const Vec2 base =
        getHand()->getContentSize().at(isGiven(step, keys.x) ? 0 : 0.5f, isGiven(step, keys.y) ? 0 : 0.5f);
    // With a hand of 100 by 60, x_1 given, y_1 not, and offsets 10 and 5, the base is (0, 30) and
    // the node lands at (10, 35).
    node.setPosition(base + pairOr(step, keys.offsetX, keys.offsetY, {0, 0}));
    applyScale(node, step, keys.scaleX, keys.scaleY);
    // The element number is both the drawing order, so higher numbers lie in front, and the tag by
    // which setTypeClear() finds the node in a later step.
    getHand()->addChild(&node, element, element);
    return true;
}
