/*
 * Takes the player from choosing a currency to the search for an opponent, one reply at a time. A
 * tap puts up a mask and opens the link; once the account is accepted the fee is paid to the game
 * server, then reported over the link, and the confirmation starts the search. A refused fee or a
 * lost link ends in `giveUp`, which stops the match and takes the mask away. `m_starting`,
 * `m_payType` and `m_payConfirmed` carry the state between these steps.
 */
#include "view/home/pvp/PVP_signupLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "model/Player.h"
#include "network/Network.h"
#include "util/PVPInfo.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/PvpEvents.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/HeadPictures.h"
#include "view/home/common/TextFloatLabelLayer.h"
#include "view/home/pvp/PvpScreenParts.h"

using namespace engine;

namespace {

constexpr int kMatchingPanelZ = 21;
constexpr int kRuleFontSize = 30;
constexpr float kMaskSeconds = 10;
constexpr float kHideMaskDelay = 0.5f;

/// What the referee is told of a payment, whatever it was; it learns the fee from the game server.
constexpr int kReportedPayType = 2;
constexpr int kReportedPayCount = 0;

void showRules() {
    TextFloatLabelLayer::getInstance()->showFrame(PVPInfo::getInstance()->getString("string_rule"),
                                                  TextShowType::kUntilTouched, TextAlign::kLeft, kRuleFontSize);
}

}  // namespace

bool PVP_signupLayer::init() {
    if (!loadLayout("PVP_signupLayer.json")) return false;
    pvpscreen::addSparkles(find("m_rankBgImg"));
    onTap("m_backButtonBtn", TapSound::kClose, [this] { goBack(); });
    onTap("m_ruleBtn", showRules);
    onTap("m_goldSignupBtn", [this] { startPvp(asset::kCoin); });
    onTap("m_diamondSignupBtn", [this] { startPvp(asset::kDiamond); });
    return true;
}

void PVP_signupLayer::onEnter() {
    initData();
    // The matching panel hangs on the running scene here, not on this screen, so it is the base
    // class's `onExit` that removes it.
    initPal(runningScene(), kMatchingPanelZ);
    initEventListenr();
}

void PVP_signupLayer::initData() {
    m_starting = false;
    const PVPInfo& table = *PVPInfo::getInstance();
    setNumber("m_costGoldLab", table.getValue("value_goldFee"));
    setNumber("m_costDiamondLab", table.getValue("value_diamondFee"));
    setNumber("goldPrizeLab", table.getValue("value_goldReward"));
    setNumber("diamondPrizeLab", table.getValue("value_diamondReward"));
    setPicture("ownHeadImg", roleHeadPicture(player().getRoleId()));
}

void PVP_signupLayer::initEventListenr() {
    const auto accepted = [this] { startPvpAck(); };
    // The closure reads `m_payConfirmed` when the event comes, not now, so it sees the value that
    // the payment report has stored by then.
    const auto confirmed = [this] { paySucceseAck(m_payConfirmed); };
    listen(pvpevent::kAccountAccepted, accepted, Hearing::kAlways);
    listen(pvpevent::kPaymentConfirmed, confirmed, Hearing::kAlways);
}

void PVP_signupLayer::goBack() {
    if (battle().getIsPvpRunning()) battle().stopPvp();
    close();
}

void PVP_signupLayer::startPvp(int payType) {
    // The flag is up from the acceptance of the account until the fee's reply or the loss of the
    // link; a tap in that time must not start a second attempt.
    if (m_starting) return;
    m_payType = payType;
    m_mask = MyMaskLayer::create(kMaskSeconds, MaskLayerType::kDim);
    setBattleData();
    const auto lost = [this] { onLinkLostEarly(); };
    listen(pvpevent::kLinkLost, lost, Hearing::kAlways);
    battle().startPvpConnect([] { return true; });
}

void PVP_signupLayer::startPvpAck() {
    m_starting = true;
    after(battle().getSocketDelay(), [this] { payFee(); });
}

void PVP_signupLayer::payFee() {
    // The match may have been stopped during the delay, and no fee may be asked for a race that is
    // off.
    if (!battle().getIsPvpRunning()) return;
    Network::getInstance()->do_PvpPaid_Req(m_payType, 0, whileOpen([this](const AckInfo& ack) { onFeeReply(ack); }));
}

void PVP_signupLayer::onFeeReply(const AckInfo& ack) {
    const int type = ack.getMessageType();
    engine::log("do_PvpPard_Req : %d", type);
    m_starting = false;
    // A fee that was already paid counts like a fresh one and goes on below. A shortage names its
    // currency for the message; other replies end the attempt without one.
    switch (type) {
        case Network::kFeePaid: engine::log("Pvp Pay Succese !"); break;
        case Network::kFeeAlreadyPaid: engine::log("Pvp Already Pay !"); break;
        case Network::kFeeCoinShort: return giveUp(ConsumeType::kCoin);
        case Network::kFeeDiamondShort: return giveUp(ConsumeType::kDiamond);
        default: return giveUp();
    }

    // Asks the player's data rather than `m_payType`, because a fee paid earlier may have been in
    // the other currency than the one just tapped.
    const int paidIn = player().getPvpPayType();
    if (paidIn != asset::kCoin && paidIn != asset::kDiamond) return giveUp();
    AssetsLayer::getInstance()->refreshAssets();
    // If the link went meanwhile, the fee stays with the account for the next attempt.
    if (!battle().getIsPvpRunning()) return;
    const auto remember = whileOpen([this](int confirmed) { m_payConfirmed = confirmed; });
    // The reply only stores the confirmation. The search waits for kPaymentConfirmed, whose
    // handler passes the stored value to `paySucceseAck`.
    battle().sendPaySucesse(kReportedPayType, kReportedPayCount, [remember](int confirmed) {
        remember(confirmed);
        return true;
    });
}

void PVP_signupLayer::paySucceseAck(int confirmed) {
    // Zero does not count as a confirmation, so the search does not start on it.
    if (confirmed == 0) return;
    hideMaskLayer();
    matching();
}

void PVP_signupLayer::onLinkLostEarly() {
    // Once the match has been stopped, the end of its link is no failure to report.
    if (!battle().getIsPvpRunning()) return;
    m_starting = false;
    giveUp();
    MyUIHelper::TextTipsByStringInfo("network_connetFail");
}

void PVP_signupLayer::giveUp(std::optional<ConsumeType> lacking) {
    battle().stopPvp();
    hideMaskLayer(lacking);
}

void PVP_signupLayer::hideMaskLayer(std::optional<ConsumeType> lacking) {
    // The timer belongs to the scene and captures no `this`, so it does not depend on this screen
    // staying open. The mask is held weakly and may be gone by then, hence the test. Being short
    // of coins gives the "gold_notEnough" tip after half a second; with `lacking` empty only the
    // mask goes.
    runningScene()->after(kHideMaskDelay, [mask = m_mask, lacking] {
        if (mask) mask->hideLayer();
        if (!lacking) return;
        MyUIHelper::TextTipsByStringInfo(*lacking == ConsumeType::kCoin ? "gold_notEnough" : "diamond_notEnough");
    });
}
