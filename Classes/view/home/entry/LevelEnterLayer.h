#pragma once

#include "view/home/common/ScreenLayer.h"
#include "view/home/entry/FriendHelp.h"

class AckInfo;
class AttributeBlock;

/// The panel before a run. It shows a stage's goals, or the items for the endless climb, above the attribute upgrades.
/// Its enter button asks the server to start the run, hands the run's data over and opens the battle.
class LevelEnterLayer : public ScreenLayer {
public:
    enum class CreateType { kStage = 0, kChapter = 1 };

    /// `number` is the stage or the chapter.
    static engine::RefPtr<LevelEnterLayer> create(CreateType type, int number, const FriendHelp& help = {}) {
        return engine::make<LevelEnterLayer>(type, number, help);
    }
    bool init(CreateType type, int number, const FriendHelp& help);

    void startGame();

protected:
    void onEnter() override;

private:
    bool isStage() const { return m_type == CreateType::kStage; }
    void initWidget();
    void onGameStartAck(const AckInfo& ack);
    void setBattleData();

    void setGuide();
    void guideThroughUpgrades();
    void passGuideStep();

    CreateType m_type = CreateType::kStage;
    int m_battleVar = 0;  ///< The stage or the chapter.
    FriendHelp m_help;
    AttributeBlock* m_attributes = nullptr;
};
