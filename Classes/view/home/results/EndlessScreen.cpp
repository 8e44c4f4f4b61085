/*
 * Wires up what the endless result screens share: layout, backdrop particles, the two buttons and
 * an animation in two parts.
 */
#include "view/home/results/EndlessScreen.h"

#include "engine/skeleton/SkeletonNode.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/ShareToIntenet.h"

using namespace engine;

bool EndlessScreen::loadScreen(const std::string& file, std::string_view backdrop) {
    if (!loadLayout(file)) return false;
    MyUIHelper::loadBuddyBgParticle(find(backdrop));
    onTap("m_continueBtn", TapSound::kClose, [this] {
        // Runs before close, so a subclass can open the next screen while this one is still there.
        onContinue();
        close();
    });
    onTap("m_shareBtn", [] { ShareToIntenet::getInstance()->showShareBox(); });
    return true;
}

void EndlessScreen::hideShareButtonIfOff() {
    setShown("m_shareBtn", ShareToIntenet::getInstance()->getShareSwitch());
}

void EndlessScreen::celebrate(const char* skeleton, const std::string& opening, const std::string& rest) {
    Widget* holder = find("m_spine");
    SkeletonNode* figure = holder->add(SkeletonNode::playing(skeleton, opening));
    figure->setName(skeleton);
    figure->setPosition(holder->getContentSize().centre());
    // Only the end of track 0 starts the loop. The loop runs on track 1, so its own ends do not
    // start it again.
    figure->setEndListener([figure, rest](int track) {
        if (track == 0) figure->setAnimation(1, rest, true);
    });
}
