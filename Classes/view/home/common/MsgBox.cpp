/*
 * Builds a text box in code on a single reused node. show() rebuilds the content and attaches the
 * node to the running scene, and the close button leads through menuCloseCallback to hide(), which
 * detaches it.
 */
#include "view/home/common/MsgBox.h"

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "view/home/common/HomeOrder.h"
#include "view/home/common/MyMaskLayer.h"

using namespace engine;

namespace {

constexpr Color kOrange = Color::rgb(0xff7f00);
constexpr int kVeilOpacity = 50;
constexpr float kFontSize = 32;
constexpr float kTextMargin = 40;
constexpr Size kBoxSize{100, 100};
constexpr int kMenuZ = 2;

}  // namespace

// Having a parent is the whole shown state, so there is no flag to keep in step.
bool MsgBox::isShow() const {
    return getParent() != nullptr;
}

void MsgBox::show(const std::string& text) {
    Scene* scene = runningScene();
    if (!scene || isShow()) return;
    // The label, mask and menu of the previous show are still attached and would pile up.
    removeAllChildren();
    scene->addChild(this, home_z::kDialog);
    setContentSize(kBoxSize);
    addChild(makeTouchMask(kVeilOpacity, kOrange));

    Label* label = add(Label::create(text, {.size = kFontSize, .outlineWidth = 3}));
    // Leaves 40 on either side: a window 800 wide gives a text width of 720.
    label->setBox({windowSize().width - 2 * kTextMargin, 0});
    label->setPosition(windowSize().centre());

    const RefPtr<MenuItem> closeItem = MenuItem::create(
        Sprite::create("CloseNormal.png"), Sprite::create("CloseSelected.png"), [this] { menuCloseCallback(); });
    closeItem->setPosition(kBoxSize.centre());
    add(Menu::create({closeItem}), kMenuZ)->setPosition(0, 0);
}

void MsgBox::hide() {
    removeFromParent();
}

void MsgBox::menuCloseCallback() {
    hide();
}
