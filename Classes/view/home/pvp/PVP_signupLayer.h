#pragma once

#include <optional>

#include "view/home/common/MyMaskLayer.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/pvp/PvpMatchmakingLayer.h"

class AckInfo;

/// Where a race begins. The player picks the currency of the entry fee; the screen opens the PvP link, pays the fee to
/// the game server, reports the payment over the link and then looks for an opponent.
class PVP_signupLayer : public PvpMatchmakingLayer {
public:
    static engine::RefPtr<PVP_signupLayer> create() { return engine::make<PVP_signupLayer>(); }
    bool init();

    static std::string getRandomNickname() { return MyUIHelper::getRandomNickname(); }

private:
    void onEnter() override;
    void initData();
    void initEventListenr();
    void goBack();

    void startPvp(int payType);
    void startPvpAck();
    void payFee();
    void onFeeReply(const AckInfo& ack);
    void paySucceseAck(int confirmed);
    void onLinkLostEarly();
    /// Ends the match before the search; `lacking` names the currency that the player is short of.
    void giveUp(std::optional<ConsumeType> lacking = {});
    void hideMaskLayer(std::optional<ConsumeType> lacking = {});

    engine::WeakPtr<MyMaskLayer> m_mask;
    bool m_starting = false;  ///< the fee is being paid
    int m_payType = 0;
    int m_payConfirmed = 0;
};
