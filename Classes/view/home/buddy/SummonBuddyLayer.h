#pragma once

#include <array>
#include <map>

#include "util/SummonBuddyInfo.h"
#include "view/home/common/ScreenLayer.h"

class MyMaskLayer;
namespace engine {
class SkeletonNode;
}

/// The ways to pay for a summon, as the summon table and the server number them.
namespace summon_kind {
inline constexpr int kGold = 1;
inline constexpr int kRankScore = 2;
inline constexpr int kDiamond = 3;
inline constexpr int kGrandDiamond = 4;  ///< Its button is disabled.
}  // namespace summon_kind

/// Sells eggs of four kinds. The server draws the buddy; the screen hatches it, then hands over to the big card.
class SummonBuddyLayer : public ScreenLayer {
public:
    static engine::RefPtr<SummonBuddyLayer> create() { return engine::make<SummonBuddyLayer>(); }
    bool init() { return loadUI(); }

    /// Draws a buddy by the table's odds without asking the server. Gives what Player::addBuddy does, or 0 when nothing
    /// is drawn. No button leads here.
    int summonBuddy(int kind);

protected:
    void onEnter() override;

private:
    struct Offer;
    static const std::array<Offer, SummonBuddyInfo::kSummonTypes> kOffers;

    bool loadUI();
    void loadSpine();
    void setEggWaitSpine(engine::Widget* image, const std::string& name);
    engine::SkeletonNode* addToShow(const std::string& name, int localZ);
    void refreshRankScoreship();
    void setGuide();
    void showItemInfo(int entry);
    void leave();

    void onTouchEventSummonBtn(const Offer& offer);
    void onExtractionCardAck(const Offer& offer);
    void showSpine(engine::SkeletonNode* egg, int mark);
    void onEggOpened(int id, int level);
    void finishShow(int id, int level);
    void removeNewBuddy();
    void removeMask();

    int m_summonCount = 0;
    engine::Widget* m_showPanel = nullptr;
    /// Keeps touches off the currency bar during a show.
    engine::RefPtr<engine::Widget> m_showPanelCopy;
    /// By summon kind.
    std::map<int, engine::SkeletonNode*> m_eggs;
    engine::SkeletonNode* m_glow = nullptr;
    engine::SkeletonNode* m_light = nullptr;
    /// Set from the hatching to the end of the show.
    engine::RefPtr<engine::Node> m_newBuddy;
    engine::WeakPtr<MyMaskLayer> m_mask;
};
