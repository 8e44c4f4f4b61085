#pragma once

#include <algorithm>

#include "engine/skeleton/SkeletonNode.h"
#include "tests/Classes/view/battle/BattleFixture.h"
#include "view/battle/HeroNtf.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/ObjectTags.h"

/// A battle with what tests of the ladder world and the bosses need besides.
class WorldFixture : public BattleFixture {
protected:
    /// Out of everything's way.
    static constexpr engine::Vec2 kAside{35, 60};

    LadderLayer& ladders() { return *battleScene().getLadderLayer(); }

    /// Starts a climb among these objects, with the hero hanging still.
    void climbAmong(const Objects& objects, engine::Vec2 heroAt = kAside) {
        setLadderSet("floor", objects);
        startRun();
        parkHero(heroAt);
    }

    /// Keeps the hero hanging there as if on its way up, when it neither lands nor stomps.
    void holdRising(engine::Vec2 at) {
        parkHero(at);
        fsm::jump().changeState<JumpUpState>();
        heroBody().setGravityEnabled(false);
        heroBody().setVelocity({0, 1});
    }

    void scroll(float distance) { BattleScene::notify({.type = HeroNtf::kWorld, .scroll = distance}); }
    /// Scrolls just far enough for the next set to be fetched.
    void nextSet() { scroll(ladders().getLadderSet2()->getPositionY() + 6); }

    /// Every node below `root` that has the tag.
    static std::vector<engine::Node*> allTagged(engine::Node* root, int nodeTag) {
        std::vector<engine::Node*> found;
        for (engine::Node* child : root->getChildren()) {
            if (child->getTag() == nodeTag) found.push_back(child);
            std::ranges::copy(allTagged(child, nodeTag), std::back_inserter(found));
        }
        return found;
    }

    static bool hasLiveBody(const engine::Node* node) {
        const engine::PhysicsBody* body = engine::PhysicsBody::of(node);
        return body && body->isEnabled();
    }

    static void equipRed(int id, float damage) {
        battle().setRedCardID(id);
        battle().setCardVar({{card::kRed, {{card::kDamage, damage}}}});
    }
};
