#pragma once

#include "model/GuideIds.h"
#include "tests/Classes/network/HubTest.h"
#include "tests/Classes/network/ScriptedGameServer.h"
#include "tests/Classes/view/home/common/CommonUiTest.h"
#include "tool/QelFormat.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/guide/GuideNodeLayer.h"

/// A player past the tutorial with the shipped tables, and a scripted peer as the game server.
class EntryScreenTest : public CommonUiTest {
protected:
    EntryScreenTest() {
        player().setGuidID(guide::kFinished);
        player().setRoleId(role::kFirst);
        player().setLevel(1);
        player().setAttributeHP(1);
        player().setAttributeAttack(1);
        player().setAttributeScore(1);
        player().setChapter(1);
        player().setCoin(1000);
        player().setPower(asset::kFullPower);
    }

    /// Shows the screen and lets its dialog pop in.
    template <typename Screen>
    Screen* show(const engine::RefPtr<Screen>& screen, int z = 1) {
        scene().add(screen, z);
        wait(0.5f);
        return screen;
    }

    static void setStages(const std::vector<int>& values) {
        player().getStageList().clear();
        player().setStageStarNum(0);
        for (const int value : values) {
            player().getStageList().push_back(StageListItem::create());
            player().getStageList().back()->value = value;
            player().setStageStarNum(player().getStageStarNum() + std::max(value, 0));
        }
    }
    static std::vector<int> stages() {
        std::vector<int> values;
        for (const auto& row : player().getStageList()) values.push_back(row->value);
        return values;
    }

    /// The name of the widget that the tutorial points at; empty when it shows nothing.
    static std::string guideTarget() {
        const GuideNodeLayer* overlay = GuideNodeLayer::current();
        return overlay && overlay->getTarget() ? overlay->getTarget()->getName() : "";
    }

    ScriptedGameServer peer;
};
