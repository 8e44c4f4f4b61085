/*
 * Takes the purchase of an egg from the button to the big card. A tap checks bag and funds and
 * sends the request; a good reply applies the trade and starts the show. Light, glow and egg then
 * play together: the end of the egg's animation brings in the new figure and a touch mask, and the
 * end of the glow or a tap on the mask calls finishShow. m_newBuddy marks a show that still has to
 * end, and loadSpine must have made the skeletons before one starts. summonBuddy stands apart and
 * draws from the odds table on its own.
 */
#include "view/home/buddy/SummonBuddyLayer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "model/Player.h"
#include "model/PlayerEvents.h"
#include "network/Network.h"
#include "util/BuddyInfo.h"
#include "util/Function.h"
#include "util/GameSound.h"
#include "util/StringInfo.h"
#include "view/EffectNames.h"
#include "view/home/buddy/BigBuddyLayer.h"
#include "view/home/buddy/BuddyEvents.h"
#include "view/home/buddy/BuddyTrade.h"
#include "view/home/common/ItemDescriptionLayer.h"
#include "view/home/common/MyMaskLayer.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/ShareToIntenet.h"
#include "view/home/common/TextFloatLabelLayer.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/guide/GuideNodeLayer.h"

using namespace engine;

// Ties a summon kind to the widgets and the skeleton that stand for it on this screen.
struct SummonBuddyLayer::Offer {
    int kind;
    const char* button;
    const char* eggImage;
    const char* egg;
    /// Empty when the purchase is not reported.
    std::string analyticsName;
};

// Rows are matched by their kind, not by the digits in the names: kRankScore is 2 but uses
// summonegg3, and kDiamond is 3 but uses summonegg2.
const std::array<SummonBuddyLayer::Offer, SummonBuddyInfo::kSummonTypes> SummonBuddyLayer::kOffers{{
    {summon_kind::kGold, "m_goldSummonBtn", "m_summonImg1", "summonegg1", ""},
    {summon_kind::kRankScore, "m_scoreSummonBtn", "m_summonImg3", "summonegg3", ""},
    {summon_kind::kDiamond, "m_diamondSummonBtn", "m_summonImg2", "summonegg2", "SummonBuddy_Diamond"},
    {summon_kind::kGrandDiamond, "m_diamondSummonBtn2", "m_summonImg4", "summonegg4", ""},
}};

namespace {

/// Local z orders inside the show panel.
enum ShowZ { kEggZ = 1, kGlowZ = 2, kNewBuddyZ = 3, kLightZ = 4 };
// Counted on the running scene, where it lies just above the currency bar at 19 and the player
// card at 20, and below masks at 100.
constexpr int kShowPanelCopyZ = 21;
/// How long a touch ends the show early; the glow ends it at about that time.
constexpr float kNewBuddySeconds = 1.83f;

constexpr int kOddsScale = 10000;
constexpr int kStarterUntilGuideId = 9;
constexpr int kStarterId = 5110;
constexpr int kStarterLevel = 2;
constexpr int kFirstRankScoreSummonLevel = 3;

// Replaces the first "%s" in the text by the buddy's name. A text without the placeholder comes
// back unchanged.
std::string greetingFor(int id) {
    constexpr std::string_view kName = "%s";
    std::string text = StringInfo::getInstance()->getString("get_buddy");
    if (const size_t at = text.find(kName); at != std::string::npos) {
        text.replace(at, kName.size(), BuddyInfo::getInstance()->getName(id));
    }
    return text;
}

/// The first of the five steps whose threshold lies above a throw; 0 when none does.
int throwAgainst(const std::function<int(int)>& thresholdOf) {
    const int roll = Function::draw(kOddsScale);
    for (int step = 1; step <= buddy::kMaxLevel; ++step) {
        // The thresholds work as running totals: with 5000, 8000, 9500, 9900 and 10000, a roll of
        // 8200 passes the first two and gives step 3. They have to rise from step to step, or a
        // later step can never be reached.
        if (roll < thresholdOf(step)) return step;
    }
    return 0;
}

int failSummon(const char* reason) {
    log("[ERROR] : SummonBuddyLayer - summonBuddy - %s", reason);
    return 0;
}

}  // namespace

bool SummonBuddyLayer::loadUI() {
    if (!loadLayout("SummonBuddyLayer.json")) return false;
    onTap("m_backButtonBtn", TapSound::kClose, [this] { leave(); });
    find("integralIconImg")->setOnTap([this] { showItemInfo(ItemDescriptionLayer::kRankScoreEntry); });
    for (const Offer& offer : kOffers) {
        Widget* button = find(offer.button);
        button->find<TextWidget>("amount")->setNumber(SummonBuddyInfo::getInstance()->getSummonCostNum(offer.kind));
        // The reference to the offer stays valid for as long as the button does, because kOffers
        // is static.
        onTap(button, [this, &offer] { onTouchEventSummonBtn(offer); });
    }
    MyButton::setClickedDisabled(find<Button>("m_diamondSummonBtn2"));

    m_showPanel = find("m_spine");
    m_showPanelCopy = m_showPanel->clone();
    m_showPanelCopy->setPosition(windowSize().centre());
    // The copy hangs on the scene and not on this layer, so closing the layer does not take it
    // along; leave() has to remove it.
    if (Scene* scene = runningScene()) scene->addChild(m_showPanelCopy, kShowPanelCopyZ);

    MyUIHelper::loadBuddyBgParticle(find("layerBgImg"));
    setGuide();
    listen(buddy_event::kGuideBuddyEquipped, [this] { setGuide(); });
    return true;
}

void SummonBuddyLayer::onEnter() {
    loadSpine();
    refreshRankScoreship();
}

void SummonBuddyLayer::loadSpine() {
    m_showPanel->setVisible(false);
    for (const Offer& offer : kOffers) {
        setEggWaitSpine(find(offer.eggImage), offer.egg);
        m_eggs[offer.kind] = addToShow(offer.egg, kEggZ);
    }
    m_glow = addToShow("eggeffect", kGlowZ);
    m_light = addToShow("egglight", kLightZ);
    // The light needs nothing from the summon, so its listener is set once here. Those of the glow
    // and the egg carry an id and a level and are set in showSpine.
    m_light->setEndListener([this](int) { m_light->setVisible(false); });
}

void SummonBuddyLayer::setEggWaitSpine(Widget* image, const std::string& name) {
    MySpineHelper::addCentred(image, name, effects::kWait, true);
}

SkeletonNode* SummonBuddyLayer::addToShow(const std::string& name, int localZ) {
    SkeletonNode* skeleton = MySpineHelper::addAtRest(m_showPanel, name, localZ);
    skeleton->setVisible(false);
    return skeleton;
}

void SummonBuddyLayer::refreshRankScoreship() {
    setNumber("m_integralNumLabA", player().getRankScore());
}

void SummonBuddyLayer::setGuide() {
    GuideNodeLayer::showAt({guide::kSummonBuddy}, find("m_goldSummonBtn"));
    GuideNodeLayer::showAt({guide::kLeaveSummon}, find("m_backButtonBtn"));
}

void SummonBuddyLayer::showItemInfo(int entry) {
    ItemDescriptionLayer::show(entry);
}

void SummonBuddyLayer::leave() {
    if (m_summonCount > 0) Events::post(buddy_event::kNewBuddySign);
    if (GuideNodeLayer::advance(guide::kLeaveSummon, guide::kLeaveBuddies)) Events::post(player_event::kGuide);
    m_showPanelCopy->removeFromParent();
    close();
}

void SummonBuddyLayer::onTouchEventSummonBtn(const Offer& offer) {
    if (offer.kind == summon_kind::kGold) GuideNodeLayer::advance(guide::kSummonBuddy, guide::kEquipBuddy);
    Player& player = *Player::getInstance();
    // A full bag ends the tap before any sound or request: with 50 buddies and a bag of 50 the
    // notice appears.
    if (std::ssize(player.getBuddyList()) >= player.getBag()) return MyUIHelper::TextTipsByStringInfo("bag_topful");

    GameSound::playEffectMusic(sound::kSummonBuddy);
    const SummonBuddyInfo& prices = *SummonBuddyInfo::getInstance();
    const int cost = prices.getSummonCostNum(offer.kind);
    if (!player.assetIsAfford(prices.getSummonCostType(offer.kind), cost)) return;

    // Only this part touches the layer, so only it is wrapped by whileOpen. The trade and the
    // purchase report in the reply do not use the layer.
    const auto hatch = whileOpen([this, &offer] { onExtractionCardAck(offer); });
    Network::getInstance()->do_ExtractionCard_Req(offer.kind, [&offer, cost, hatch](const AckInfo& ack) {
        if (!ack.succeeded()) return logRefusal("ExtractionCard", ack);
        applyBuddyTrade({});
        hatch();
        if (!offer.analyticsName.empty()) ShareToIntenet::getInstance()->onPurchase(offer.analyticsName, 1, cost);
    });
}

void SummonBuddyLayer::onExtractionCardAck(const Offer& offer) {
    ++m_summonCount;
    if (offer.kind == summon_kind::kRankScore) refreshRankScoreship();
    if (GuideNodeLayer::isAt({guide::kStage1PickMode})) listen(buddy_event::kGuideSummoned, [this] { setGuide(); });
    // at() throws for an unknown kind; loadSpine has stored an egg for each row of kOffers.
    showSpine(m_eggs.at(offer.kind), player().getSummonBuddyMark());
}

// Starts the three animations together. The mark holds both the id and the level of the buddy, and
// the two listeners carry them on to the later steps.
void SummonBuddyLayer::showSpine(SkeletonNode* egg, int mark) {
    const int id = MyUIHelper::getBuddyIdByMark(mark);
    const int level = MyUIHelper::getBuddyLevelByMark(mark);
    m_showPanel->setVisible(true);
    m_showPanelCopy->setVisible(true);
    for (SkeletonNode* skeleton : {m_light, m_glow, egg}) {
        skeleton->setVisible(true);
        skeleton->setAnimation(0, effects::kIn, false);
    }
    m_glow->setEndListener([this, id, level](int) { finishShow(id, level); });
    egg->setEndListener([this, id, level](int) { onEggOpened(id, level); });
}

void SummonBuddyLayer::onEggOpened(int id, int level) {
    TextFloatLabelLayer::getInstance()->show(greetingFor(id), TextPos::kLowerThird);
    // An earlier show may not have ended yet.
    removeNewBuddy();
    removeMask();
    m_newBuddy = MyUIHelper::addBuddySpine(m_showPanel, id, kNewBuddyZ);
    // Removing the mask takes down the panel that was given this callback, so that comes last,
    // after the captured values have been used.
    const auto skipToEnd = whileOpen([this, id, level] {
        finishShow(id, level);
        removeMask();
    });
    // The scene keeps the mask alive, while m_mask only watches it. Once the mask has gone by
    // itself, lock() gives null and removeMask does nothing.
    m_mask = MyMaskLayer::create(kNewBuddySeconds, MaskLayerType::kInvisible, skipToEnd).get();
}

void SummonBuddyLayer::finishShow(int id, int level) {
    // The end of the glow and a tap on the mask can both arrive here. The first clears m_newBuddy
    // and the second stops at this test, so the big card opens once for each show.
    if (!m_newBuddy) return;
    m_glow->setVisible(false);
    m_showPanel->setVisible(false);
    m_showPanelCopy->setVisible(false);
    BigBuddyLayer::getInstance()->showBigBuddy(id, level, true);
    removeNewBuddy();
}

void SummonBuddyLayer::removeNewBuddy() {
    // The member is cleared before the figure is detached, and the local reference keeps the
    // figure alive during the call. With no figure this does nothing.
    if (const RefPtr<Node> figure = std::exchange(m_newBuddy, nullptr)) figure->removeFromParent();
}

void SummonBuddyLayer::removeMask() {
    if (const RefPtr<MyMaskLayer> mask = m_mask.lock()) mask->destroyMaskLayer();
}

int SummonBuddyLayer::summonBuddy(int kind) {
    // Accepts kinds 1 to 3; kGrandDiamond, which is 4, is refused.
    if (kind < summon_kind::kGold || kind > summon_kind::kDiamond) return failSummon("summonType");
    Player& player = *Player::getInstance();
    // Up to and including guide id 9, a gold summon skips the odds and gives the fixed starter.
    if (kind == summon_kind::kGold && player.getGuidID() <= kStarterUntilGuideId) {
        ++m_summonCount;
        return player.addBuddy(kStarterId, kStarterLevel);
    }

    const SummonBuddyInfo& odds = *SummonBuddyInfo::getInstance();
    // Two separate throws follow: this one picks the group that the buddy comes from, the later
    // one picks its level.
    const int group = throwAgainst([&](int step) { return odds.getSummonOdds(kind, step); });
    if (group == 0) return failSummon("summonOdds");
    const std::vector<int> ids = odds.getBuddyCache(group);
    // An empty group gives id 0, which ends the draw further down without adding a buddy or
    // raising the count.
    const int id = ids.empty() ? 0 : ids[Function::draw(static_cast<int>(ids.size()))];

    int level = throwAgainst([&](int step) { return odds.getSummonLevelOdds(kind, step); });
    if (level == 0) return failSummon("summonLevelOdds");
    // Despite the flag's name, it is the rank score kind that is tested here. While the flag is
    // unset, the drawn level is replaced by 3, and setting it makes that happen once.
    if (kind == summon_kind::kRankScore && !player.getFirstDiamondSummon()) {
        player.setFirstDiamondSummon(1);
        level = kFirstRankScoreSummonLevel;
    }
    if (id == 0) return 0;
    ++m_summonCount;
    return player.addBuddy(id, level);
}
