#pragma once

#include "view/home/common/ScreenLayer.h"

/// Base of the two screens from which a race starts: the sign-up screen, and the win screen with its rematch. It takes
/// a match whose entry is settled from the search for an opponent to the battle scene.
class PvpMatchmakingLayer : public ScreenLayer {
public:
    /// Sets the battle controller up for a race: the player's role and buddies, no items and no friend's help.
    static void setBattleData();
    /// Takes the rival's numbers from a verdict and announces the win or the loss.
    static void EndAck(float height, float score, float meter, float win);

protected:
    /// Makes the hidden matching panel, as a child of `host`, and the hidden opponent-found screen.
    void initPal(engine::Node* host, int localZ);
    /// Shows the matching panel and asks for an opponent. The screen hears of one only from here until the search ends.
    void matching();
    /// Either button of the panel that says that the search has failed.
    virtual void onTouchEventMatchingFail();
    void onExit() override;

private:
    void endSearch();
    void onLinkLost();
    void matchingFail();
    void findPlayerAck(const std::string& name, int icon, int level);

    engine::RefPtr<engine::Widget> m_matchingPanel;
    engine::RefPtr<engine::Node> m_failPanel;
    engine::RefPtr<engine::Node> m_foundScreen;
};
