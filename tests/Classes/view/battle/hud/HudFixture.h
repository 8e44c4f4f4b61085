/*
 * Adds HUD access to the battle fixture, looking parts up by name in the running scene.
 */
#pragma once

#include "engine/scene/BarTimer.h"
#include "model/Player.h"
#include "tests/Classes/view/battle/BattleFixture.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hud/BattleUILayer.h"

/// A battle whose HUD is read and pressed by the names that scenarios use.
class HudFixture : public BattleFixture {
protected:
    BattleUILayer& hud() { return *battleScene().getUILayer(); }

    engine::Node& part(std::string_view name) { return *scene().findByName(name); }
    // The cast is to a reference, so a part that is no bar throws instead of reading as 0.
    float percentOf(std::string_view bar) { return dynamic_cast<engine::BarTimer&>(part(bar)).getPercent(); }

    // Rows are only appended; a test needing an empty list clears it itself.
    static void addFriendToPass(const std::string& nickname, int score) {
        const auto row = FriendListItem::create();
        row->nickname = nickname;
        row->weekScore = score;
        battle().getFriendPassList().push_back(row);
    }
};
