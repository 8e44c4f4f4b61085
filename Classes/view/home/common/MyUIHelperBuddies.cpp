// The part of MyUIHelper that deals with buddies, icons and particles.

#include <algorithm>
#include <map>

#include "engine/scene/Particles.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Widgets.h"
#include "model/ItemIds.h"
#include "model/Player.h"
#include "tool/QelFormat.h"
#include "util/BuddyInfo.h"
#include "view/home/buddy/BigBuddyLayer.h"
#include "view/home/common/HeadPictures.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"

using namespace engine;

namespace {

/// Orders buddies, and is the tag of a card's picture.
int buddyKey(int id, int level) {
    // Buddy 5008 at level 3 gives 50083. The id decides before the level only while levels stay
    // within 0 to 9, since level 10 would give the same key as level 0 of the next id.
    return id * 10 + level;
}

// The first buddy with the mark wins. The pointer is borrowed from the player's list, so it should
// be used at once and not kept across changes to that list.
const BuddyListItem* buddyByMark(int mark) {
    for (const auto& owned : player().getBuddyList()) {
        if (owned->mark == mark) return owned;
    }
    return nullptr;
}

// Walks an ascending list backwards, so the chosen buddies come out in descending order with no
// second sort. The input must already be sorted.
MyUIHelper::Buddies highestFirst(const MyUIHelper::Buddies& sorted, int color) {
    MyUIHelper::Buddies chosen;
    std::copy_if(sorted.rbegin(), sorted.rend(), std::back_inserter(chosen),
                 [color](const auto& owned) { return BuddyInfo::getInstance()->getColor(owned->buddyid) == color; });
    return chosen;
}

}  // namespace

int MyUIHelper::getBuddyIdByMark(int mark) {
    const BuddyListItem* owned = buddyByMark(mark);
    return owned ? owned->buddyid : 0;
}

int MyUIHelper::getBuddyLevelByMark(int mark) {
    const BuddyListItem* owned = buddyByMark(mark);
    return owned ? owned->level : 0;
}

void MyUIHelper::buddySortingHtoL(Buddies& buddies) {
    // A stable sort keeps buddies of equal id and level in their existing order, so sorting again
    // doesn't shuffle duplicates.
    std::stable_sort(buddies.begin(), buddies.end(), [](const auto& a, const auto& b) {
        return buddyKey(a->buddyid, a->level) < buddyKey(b->buddyid, b->level);
    });
}

void MyUIHelper::collatingBuddyList() {
    Player& player = *Player::getInstance();
    // This must come first, because highestFirst relies on the order. The colour lists are
    // separate copies of the references: a buddy added to or removed from the main list shows up
    // in them only after another call.
    buddySortingHtoL(player.getBuddyList());
    player.getRedBuddyList() = highestFirst(player.getBuddyList(), buddy::kRed);
    player.getYellowBuddyList() = highestFirst(player.getBuddyList(), buddy::kYellow);
    player.getBlueBuddyList() = highestFirst(player.getBuddyList(), buddy::kBlue);
}

int MyUIHelper::getDifBuddyCount(const Buddies& sorted) {
    int count = 1;
    for (size_t i = 1; i < sorted.size(); ++i) {
        // Only neighbours are compared, which is why the list must be sorted. The pairs 5001/1,
        // 5001/1, 5001/2 count as 2, while equal pairs that stand apart would be counted again.
        if (sorted[i]->buddyid != sorted[i - 1]->buddyid || sorted[i]->level != sorted[i - 1]->level) ++count;
    }
    return count;
}

void MyUIHelper::setLevelStar(int, int stars, LoadingBar* bar) {
    // Lit stars fill the bar from one end, so it is shifted by half a star for each unlit one. For
    // a bar 200 wide at scale 1 with five stars, half a star is 20: three stars fill 60 percent,
    // and a shift of 40 brings the middle of the lit part to the parent's middle.
    const float halfStar = bar->getContentSize().width * bar->getScale() / (2 * buddy::kMaxLevel);
    bar->setPercent(stars * 100.f / buddy::kMaxLevel);
    if (const Node* parent = bar->getParent()) {
        bar->setPositionX(parent->getContentSize().width / 2 + halfStar * (buddy::kMaxLevel - stars));
    }
    bar->setVisible(true);
}

void MyUIHelper::seekBuddyHeadImgById(int id, int level, Image* head, HeadType) {
    LoadingBar* stars = head->find<LoadingBar>("buddyStarPgb");
    // An id below 1 stands for an empty slot: only the stars are hidden, and the tag and picture
    // stay as they were.
    if (id < 1) return stars->setVisible(false);
    head->setTag(id);
    head->setPicture(buddyHeadPicture(id));
    setLevelStar(id, level, stars);
}

void MyUIHelper::seekBuddyImgById(int id, int level, Widget* card, bool openBigCard, bool showSkill) {
    auto* name = card->find<TextWidget>("buddyNameLab");
    auto* stars = card->find<LoadingBar>("buddyStarPgb");
    auto* skill = card->find<TextWidget>("buddySkillLab");
    Widget* figure = card->find("buddyImg");
    name->setVisible(id >= 1);
    figure->setVisible(id >= 1);
    // An empty slot ends here, with name, figure, stars and skill all hidden.
    if (id < 1) {
        stars->setVisible(false);
        skill->setVisible(false);
        return;
    }

    name->setText(BuddyInfo::getInstance()->getName(id));
    setLevelStar(id, level, stars);
    // Without `showSkill`, neither the text nor the visibility of the skill label is touched.
    if (showSkill) {
        skill->setText(BuddyInfo::getInstance()->getSkillName(id, level));
        skill->setVisible(true);
    }
    // A card can be filled more than once, and without this the new skeleton would be added on top
    // of the last one.
    figure->removeAllChildren();
    addBuddySpine(figure, id, 1);
    // The tap handler captures nothing and passes on only the tapped widget, so the id and level
    // travel in its tag.
    figure->setTag(buddyKey(id, level));
    if (openBigCard) figure->setOnTap([](Widget* tapped) { BigBuddyLayer::getInstance()->touchEventBuddyImg(tapped); });
}

SkeletonNode* MyUIHelper::addBuddySpine(Node* image, int id, int localZ, bool) {
    SkeletonNode* figure = MySpineHelper::addCentred(image, QelFormat("Buddy_%d", id), "Standby", true);
    // addCentred takes no z order, so it is set once the skeleton is in place.
    figure->setLocalZ(localZ);
    return figure;
}

std::string MyUIHelper::getImagePathById(int type) {
    static const std::map<int, std::string> kIcons{{item::kHeadStart, "prop_startSprint1Icon.png"},
                                                   {item::kLastDash, "prop_deadSprint1Icon.png"},
                                                   {item::kShield, "prop_shieldIcon.png"},
                                                   {item::kMegaStart, "prop_startSprint2Icon.png"},
                                                   {item::kMegaDash, "prop_deadSprint2Icon.png"},
                                                   {asset::kPower, "prop_lottery_02.png"},
                                                   {asset::kCoin, "bigGold.png"},
                                                   {asset::kDiamond, "bigDiamond.png"},
                                                   {asset::kFriendship, "prop_lottery_03.png"},
                                                   {asset::kRankScore, "prop_lottery_01.png"}};
    // Buddy ids are tested before the table, so an id in their range never reaches it. A type that
    // is in neither gets the fallback picture instead of an empty path.
    if (buddy::isId(type)) return buddyHeadPicture(type);
    const auto icon = kIcons.find(type);
    return icon == kIcons.end() ? "UI_frame_tip.png" : icon->second;
}

void MyUIHelper::loadParticle(Node* node, const std::string& plist, int localZ, Vec2 position) {
    const RefPtr<Particles> particles = Particles::create(plist);
    // The marker value is compared as an ordinary position, so a particle can't be placed at
    // exactly that point.
    particles->setPosition(position == kNodeCentre ? node->getContentSize().centre() : position);
    node->addChild(particles, localZ);
}

void MyUIHelper::loadBuddyBgParticle(Node* node) {
    for (const char* plist : {"UIBG_1.plist", "UIBG_2.plist", "UIBG_3.plist"}) loadParticle(node, plist, 0);
}
