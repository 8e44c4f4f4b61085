/*
 * Settles the revive offer by whichever comes first, a tap or the end of the clock. Entering the
 * layer copies the number of revives already bought from the battle control, fills the labels from
 * it and starts the countdown. The price, the number left and the balance check all derive from
 * that copy, so initData has to run before initLayer. From then on buyRevive raises the count and
 * asks for the revival, or countDown closes the layer and ends the game.
 */
#include "view/battle/hud/Revive2Layer.h"

#include "engine/scene/Director.h"
#include "model/Player.h"
#include "tool/QelFormat.h"
#include "util/Function.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/ShareToIntenet.h"

using namespace engine;

namespace {

constexpr float kOfferSeconds = 5;
constexpr std::array<int, Revive2Layer::kRevivesPerRun> kCosts{20, 40, 80};
constexpr int kCheerPictures = 6;

}  // namespace

int Revive2Layer::costAfter(int revivesBought) {
    // Counts of 0, 1 and 2 give 20, 40 and 80. A negative count, or 3 and above, gives 0, so the
    // index stays inside the array.
    return revivesBought >= 0 && revivesBought < kRevivesPerRun ? kCosts[revivesBought] : 0;
}

bool Revive2Layer::init(int scoreGap) {
    if (!loadLayout("Revive2Layer.json")) return false;
    m_scoreGap = scoreGap;
    onTap("m_reviveBtn", TapSound::kNone, [this] { buyRevive(); });
    return true;
}

void Revive2Layer::onEnter() {
    initData();
    initLayer();
    schedule("countDown", 0, [this](float dt) { countDown(dt); });
}

void Revive2Layer::initData() {
    m_secondsLeft = kOfferSeconds;
    m_revivesBought = battle().getResourrectionBuy();
}

void Revive2Layer::initLayer() {
    setNumber("m_costNumLabA", costAfter(m_revivesBought));
    setNumber("m_reviveTimeLab", kRevivesPerRun - m_revivesBought);
    setPicture("m_wordImg", QelFormat("revive2UI/cut/%d.png", Function::draw(kCheerPictures) + 1));
    // With nobody left to pass there is no gap to show, whatever number the layer was created
    // with.
    setNumber("m_scoreNumLab", battle().getFriendPassList().empty() ? 0 : m_scoreGap);
}

void Revive2Layer::countDown(float dt) {
    m_secondsLeft -= dt;
    // The bar shows the share of time left: 2.5 seconds give 2.5 * 100 / 5 = 50. Only a value
    // below zero gets past this return and ends the run.
    if (m_secondsLeft >= 0) return find<LoadingBar>("m_timePgb")->setPercent(m_secondsLeft * 100 / kOfferSeconds);
    close();
    battle().gameOver();
}

void Revive2Layer::buyRevive() {
    // The balance still holds what this run's earlier revives will cost.
    int owed = 0;
    // The sum includes the revive now on offer, hence the <=. With one already bought, 20 + 40 =
    // 60 diamonds must be there although this revive costs 40.
    for (int bought = 0; bought <= m_revivesBought; ++bought) owed += costAfter(bought);
    if (!player().assetIsAfford(asset::kDiamond, owed, GuideType::kToastOnly)) {
        return MyUIHelper::TextTipsByStringInfo("diamond_notEnough");
    }

    battle().setResourrectionBuy(m_revivesBought + 1);
    battle().setResourrectionTimes(1);
    battle().resourrection();
    close();
    runningScene()->resume();
    const int cost = costAfter(m_revivesBought);
    ShareToIntenet::getInstance()->onPurchase(QelFormat("revive%d", cost), 1, cost);
}
