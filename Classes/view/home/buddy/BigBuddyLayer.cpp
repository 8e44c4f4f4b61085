/*
 * Shows one buddy on a large card that is built once and then refilled. Each way in records
 * m_buddyId and ends in show, which fills the card, picks its depth and makes it visible. The star
 * row and the equip button later read m_buddyId, so it has to match the buddy on view. hide undoes
 * what a single use switched on, and equip closes the card before it opens the picker for the
 * buddy's colour.
 */
#include "view/home/buddy/BigBuddyLayer.h"

#include <algorithm>
#include <map>

#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "model/Player.h"
#include "tool/QelFormat.h"
#include "util/BuddyInfo.h"
#include "view/home/buddy/BuddyChooseLayer.h"
#include "view/home/buddy/BuddySlots.h"
#include "view/home/guide/GuideNodeLayer.h"

using namespace engine;

namespace {

constexpr int kCardZ = 20;
// A picture's tag of 123 means buddy 12 at level 3. This holds while levels stay below 10.
constexpr int kLevelsInTag = 10;
constexpr Color kLockedTint{80, 80, 80};
/// From the window's bottom-right corner.
constexpr Vec2 kEquipButtonMargin{10, 1};

struct ColorLook {
    const char* nameBackground;
    const char* skillIcon;
};
const std::map<int, ColorLook> kColorLooks{
    {buddy::kRed, {"UI_bigBuddyNameBg_red.png", "UI_skillIcon_03.png"}},
    {buddy::kYellow, {"UI_bigBuddyNameBg_yellow.png", "UI_skillIcon_01.png"}},
    {buddy::kBlue, {"UI_bigBuddyNameBg_blue.png", "UI_skillIcon_02.png"}},
};

std::string normalStar(int star) {
    return QelFormat("m_starNImg%d", star);
}

std::string selectedStar(int star) {
    return QelFormat("m_starSImg%d", star);
}

}  // namespace

// The card starts hidden and attaches itself to the running scene. If no scene is running it still
// succeeds, but has no parent yet.
bool BigBuddyLayer::init() {
    if (!loadUI()) return false;
    setVisible(false);
    if (Scene* scene = runningScene()) scene->addChild(this, kCardZ);
    return true;
}

bool BigBuddyLayer::loadUI() {
    loadLayoutOrBlank("BigBuddyLayer.json");
    find("m_parentPal")->setOnTap([this] { hide(); });
    onTap("m_closeBtn", [this] { hide(); });
    for (int star = 1; star <= buddy::kMaxLevel; ++star) {
        find(normalStar(star))->setOnTap([this, star] { SelectStarImg(star); });
    }
    addEquipButton();
    return true;
}

void BigBuddyLayer::addEquipButton() {
    Widget* panel = find("m_parentPal");
    m_equipButton = panel->add(Button::create("common/UI_partnerControlBtn3.png"));
    m_equipButton->setName("equipBtn");
    if (MyUIHelper::isReductionVer()) {
        // Doubles both sides of the button. This comes before the caption is added, as the caption
        // is centred by the button's size.
        const Size natural = m_equipButton->getContentSize();
        m_equipButton->setSize({natural.width * 2, natural.height * 2});
    }
    // With the anchor at the bottom-right corner, the margins count from that corner of the
    // button: on a panel 600 wide it sits at x 590, y 1.
    m_equipButton->setAnchor({1, 0});
    m_equipButton->setPosition(panel->getContentSize().width - kEquipButtonMargin.x, kEquipButtonMargin.y);
    Image* caption = m_equipButton->add(Image::create("partnerUI/cut/buddy_equip_img.png"));
    caption->setPosition(m_equipButton->getContentSize().centre());
    m_equipButton->setVisible(false);
    onTap(m_equipButton, [this] { equip(); });
}

// The flag only ever switches the button on; hide switches it off again. A call with false relies
// on the card having been hidden since the last use with the button.
void BigBuddyLayer::showBigBuddy(int id, int level, bool withEquipButton) {
    if (withEquipButton) {
        m_equipButton->setVisible(true);
        GuideNodeLayer::showAt({guide::kEquipBuddy}, m_equipButton);
    }
    setShown("m_StarPal", false);
    m_buddyId = id;
    show(id, level);
    // The step moves on as soon as the hint for the close button is up, not when that button is
    // tapped, so the next card does not bring the hint again.
    if (GuideNodeLayer::isAt({guide::kStage1PickMode})) {
        GuideEvent();
        player().setGuidID(guide::kStage1PickStage);
    }
}

void BigBuddyLayer::GuideEvent() {
    GuideNodeLayer::show(find("m_closeBtn"), this);
}

void BigBuddyLayer::touchEventBuddyImg(Widget* picture) {
    setShown("m_StarPal", false);
    m_buddyId = picture->getTag() / kLevelsInTag;
    show(m_buddyId, picture->getTag() % kLevelsInTag);
}

// m_buddyId must be set before SelectStarImg, which reads the skill by it. An unowned buddy has
// level 0 but there is no star 0, so the first star is selected instead.
void BigBuddyLayer::touchEventBuddyImgForHandbook(Widget* picture) {
    const int level = picture->getTag() % kLevelsInTag;
    m_buddyId = picture->getTag() / kLevelsInTag;
    setShown("m_StarPal", true);
    setStarImg(level);
    SelectStarImg(std::max(level, 1));
    show(m_buddyId, level);
}

void BigBuddyLayer::show(int id, int level) {
    if (id > 0) fill(id, level);
    // The picker that the equip button opens lies above the card's own place.
    const RefPtr<Node> picker = m_picker.lock();
    // An open picker at depth 50 puts the card at 51. Once the picker is closed or gone, the card
    // returns to kCardZ; without that step it would keep the depth of its last use.
    setLocalZ(picker && picker->isOpen() ? picker->getLocalZ() + 1 : kCardZ);
    setVisible(true);
    find("m_buddyBgImg")->setMotion(Motion::kPop);
}

void BigBuddyLayer::fill(int id, int level) {
    const BuddyInfo& info = *BuddyInfo::getInstance();
    setText("buddyNameLab", info.getName(id));
    MyUIHelper::setLevelStar(id, level, find<LoadingBar>("buddyStarPgb"));
    setText("buddySkillLab", info.getSkillName(id, level));

    Widget* picture = find("buddyImg");
    // The card is reused, so the last buddy's skeleton has to go before the new one is added.
    picture->removeAllChildren();
    MyUIHelper::addBuddySpine(picture, id, 1)->setColor(level < 1 ? kLockedTint : kWhite);
    setShown("m_fiveStarBgImg", level == buddy::kMaxLevel);

    // A colour without an entry leaves both pictures as they were.
    if (const auto look = kColorLooks.find(info.getColor(id)); look != kColorLooks.end()) {
        setPicture("buddyNameBgImg", look->second.nameBackground);
        setPicture("m_skillImg", look->second.skillIcon);
    }
}

void BigBuddyLayer::hide() {
    m_equipButton->setVisible(false);
    setVisible(false);
    // A hint inside the card would otherwise be back at the next look.
    const GuideNodeLayer* hint = GuideNodeLayer::current();
    // There is one current hint for all screens, so one that belongs to another parent must be
    // left alone.
    if (hint && hint->getParent() == this) GuideNodeLayer::dismiss();
}

// Sets both pictures of each star, since selecting swaps between them later. With 3 unlocked,
// stars 1 to 3 are lit and the rest locked.
void BigBuddyLayer::setStarImg(int unlocked) {
    for (int star = 1; star <= buddy::kMaxLevel; ++star) {
        const bool lit = star <= unlocked;
        setPicture(normalStar(star), lit ? "partnerUI/cut/starUnlockN.png" : "partnerUI/cut/starLockN.png");
        setPicture(selectedStar(star), lit ? "partnerUI/cut/starUnlockS.png" : "partnerUI/cut/starLockS.png");
    }
}

// Hides the old star before showing the new one, so that tapping the selected star again leaves it
// visible. The pointer is null until the first selection.
void BigBuddyLayer::SelectStarImg(int star) {
    if (m_selectedStar) m_selectedStar->setVisible(false);
    m_selectedStar = find(selectedStar(star));
    m_selectedStar->setVisible(true);
    setText("buddySkillLab", BuddyInfo::getInstance()->getSkillName(m_buddyId, star));
}

void BigBuddyLayer::equip() {
    hide();
    GuideNodeLayer::advance(guide::kEquipBuddy, guide::kChooseBuddy);
    const int color = BuddyInfo::getInstance()->getColor(m_buddyId);
    // A colour without a slot ends here, with the card already hidden and the guide step already
    // advanced.
    if (!buddy_slot::exists(color)) return;
    const RefPtr<BuddyChooseLayer> picker = BuddyChooseLayer::create(buddy_slot::candidates(color), color);
    // Held weakly: the card needs the picker just for its depth in show and must not keep a closed
    // one alive.
    m_picker = picker.get();
    open(picker);
}
