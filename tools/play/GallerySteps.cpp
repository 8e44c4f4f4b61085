// The steps that show parts of the game by themselves, to be looked at.

#include <filesystem>

#include "engine/scene/BarTimer.h"
#include "engine/scene/DigitLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Layout.h"
#include "tools/play/Steps.h"

namespace play {

namespace {

using namespace engine;

constexpr Color kBackdrop = Color::rgb(0x7d6cf0);
constexpr Color kInk = Color::rgb(0x2e2350);

// Replaces whatever scene is running, then lets one second of game time pass, so that the new
// scene is in place and particles and skeletons have begun to move before the next step of the
// scenario.
void showAlone(Playground& game, const std::vector<RefPtr<Node>>& nodes) {
    const RefPtr<Scene> scene = Scene::create();
    scene->addChild(ColorLayer::create(kBackdrop));
    for (const RefPtr<Node>& node : nodes) scene->addChild(node);
    director().replaceScene(scene);
    game.wait(1);
}

/// A file that lies beside the scenario, or else a resource.
std::string locate(const Line& line, const std::string& file) {
    // An absolute file replaces the folder in this join, so it is taken as it stands. When nothing
    // lies at that path, the name goes back unchanged, for the loader to look up as a resource.
    const std::filesystem::path beside = std::filesystem::absolute(line.folder / file);
    return std::filesystem::exists(beside) ? beside.string() : file;
}

void showLayouts(Playground& game, const Line& line) {
    std::vector<RefPtr<Node>> layouts;
    for (const std::string& file : line.arguments) {
        // A layout that comes back null is left out, so showAlone() adds real nodes only.
        if (const RefPtr<Widget> layout = Layout::load(locate(line, file))) layouts.emplace_back(layout);
    }
    showAlone(game, layouts);
}

RefPtr<Node> turnedSprite() {
    const RefPtr<Sprite> sprite = Sprite::create("icon_rocket.png");
    sprite->setRotation(-40);
    sprite->setScale(1.5f);
    return sprite;
}

RefPtr<Node> nineSlice() {
    const RefPtr<Sprite> sprite = Sprite::create("box.png");
    // The borders take 34 from each side, so at 180 by 120 a middle of 112 by 52 is left to
    // stretch.
    sprite->setBorders(Insets{34, 34, 34, 34});
    sprite->setContentSize({180, 120});
    return sprite;
}

RefPtr<Node> wrappedLabel() {
    const RefPtr<Label> label = Label::create("Outline, shadow, wrapping 和汉字", 28);
    label->setOutline(kInk, 3);
    label->setShadow(kInk, {0, -4});
    label->setBox({190, 0});
    return label;
}

RefPtr<Node> digitLabel() {
    const RefPtr<DigitLabel> label = DigitLabel::create("56789", "digits_amber.png", {30, 44});
    // showNodes() places a node by its anchor, so the centre anchor puts the digits in the middle
    // of their cell.
    label->setAnchor(anchor::kCentre);
    return label;
}

RefPtr<Node> barTimer() {
    const RefPtr<BarTimer> bar = BarTimer::create(Picture::file("stars.png"), BarTimer::Growth::kRightward);
    // A part-filled bar shows where the picture is cut; at 0 or 100 there would be no cut to see.
    bar->setPercent(70);
    return bar;
}

// The sprite sits in the middle of a 120 by 70 window, and what reaches beyond those edges is cut
// off.
RefPtr<Node> clippedSprite() {
    RefPtr<Node> window = Node::create();
    window->setContentSize({120, 70});
    window->setAnchor(anchor::kCentre);
    window->setClipsChildren(true);
    window->add(Sprite::create("icon.png"))->setPosition(window->getContentSize().centre());
    return window;
}

void showNodes(Playground& game, const Line&) {
    constexpr size_t kColumns = 3;
    const std::vector<RefPtr<Node>> nodes{
        turnedSprite(),
        nineSlice(),
        wrappedLabel(),
        digitLabel(),
        barTimer(),
        Menu::create({MenuItem::create(Sprite::create("CloseNormal.png"), nullptr, [] {})}),
        clippedSprite(),
        Particles::create("GetEnergy2.plist"),
        SkeletonNode::looping("Character1", "JumpStatic")};
    for (size_t i = 0; i < nodes.size(); ++i) {
        const size_t row = i / kColumns;
        // Each node goes to the middle of its cell, with the first row on top. For i = 5 the
        // column is 2 and the row 1, which gives 2.5 / 3 = 0.83 of the width and 1 - 1.5 / 3 = 0.5
        // of the height. Rows are divided by kColumns too, which fits nine nodes in three rows; a
        // tenth would land at 1 - 3.5 / 3, below the window.
        nodes[i]->setPosition(windowSize().at((i % kColumns + 0.5f) / kColumns, 1 - (row + 0.5f) / kColumns));
    }
    showAlone(game, nodes);
}

constexpr Step kSteps[] = {
    {"layout", "FILE...", "shows those layouts (resources, or files beside the scenario) alone", showLayouts},
    {"nodes", "", "shows one node of every kind that is no widget", showNodes},
};

}  // namespace

std::span<const Step> gallerySteps() {
    return kSteps;
}

}  // namespace play
