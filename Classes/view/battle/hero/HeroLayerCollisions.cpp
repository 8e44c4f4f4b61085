// What touching something, falling out of the screen and meeting a wall block mean for the hero itself.

#include <algorithm>

#include "model/BattleData.h"
#include "util/GameSound.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/hero/Hero.h"
#include "view/battle/hero/HeroLayer.h"
#include "view/battle/states/JumpStates.h"
#include "view/battle/states/StateMachineControlLayer.h"
#include "view/battle/world/LadderLayer.h"
#include "view/battle/world/ObjectTags.h"

using namespace engine;

namespace {

constexpr int kMedicineHP = 25;
constexpr int kSmallMedicineHP = 2;
/// After a fall the hero must be this high again before the next one counts.
constexpr float kFallRearmY = 50;

/// The wall blocks' sizes, by tag from tag::kWallFlatMedium on.
constexpr Size kWallSizes[] = {{150, 40}, {250, 40}, {120, 150}, {120, 250}};
/// The scores of the monsters with the tags from tag::kMonsterFirst on.
constexpr int kMonsterScores[] = {120, 85, 45, 65, 85, 100, 75};

constexpr int kShieldMessageTag = 2016;
constexpr int kReverseMessageTag = 2017;
constexpr int kPropMessageFrames = 5;

void heal(int points) {
    battle().setHeroHP(std::min(battle().getHeroHP() + points, battle().getHeroSettingHP()));
}

}  // namespace

void HeroLayer::handleCollide(Node*, int tag) {
    BattleControl& control = battle();
    switch (tag) {
        case tag::kBossDeer:
        case tag::kProjectile: control.beAtteck(tag); break;
        case tag::kMedicineSmall: heal(kSmallMedicineHP); break;
        case tag::kMedicine:
            heal(kMedicineHP);
            control.setHpCount(control.getHpCount() + 1);
            control.nextHP();
            break;
        case tag::kMagnet:
            // The start sprint has a magnet of its own, which ends with it.
            if (fsm::jump().isIn<JumpFlyPropState>()) break;
            control.setPropMagnet(true);
            control.setPropMagnetTime(toFrames(control.getPropMagnetSettingTime()));
            break;
        case tag::kShield:
            if (control.getPropSuperShield()) break;
            control.setPropShield(true);
            control.setPropShieldTime(toFrames(control.getPropShieldSettingTime()));
            break;
        case tag::kReverse:
            if (control.getIsFlying()) break;
            control.setPropDirectReverse(true);
            control.setPropReDirectTime(toFrames(control.getPropReDirectSettingTime()));
            GameSound::playEffectMusic(sound::kDirectR);
            break;
        case tag::kCardForbid:
            control.setPropCardForbid(true);
            control.setPropForbidTime(toFrames(control.getPropForbidSettingTime()));
            break;
        default: break;
    }
}

void HeroLayer::checkGameOver() {
    if (m_HeroPos.y < 0 && !m_fallen) {
        battle().beAtteck(attacker::kFall);
        m_fallen = true;
    }
    if (m_HeroPos.y > kFallRearmY) m_fallen = false;

    BattleControl::NodeList& walls = battle().getWallNodes();
    // A dropped set may linger with its walls in it, so having a parent is not enough.
    std::erase_if(walls, [](const RefPtr<Node>& wall) { return !wall->getScene(); });
    for (const RefPtr<Node>& wall : walls) {
        if (tag::isWall(wall->getTag())) bumpIntoWall(*wall);
    }
}

void HeroLayer::bumpIntoWall(const Node& wall) {
    // The guess of getLadderPoint() would bring a wall that is off screen onto it, a set's height away.
    const Vec2 top = toLocal(wall.getWorldPosition());
    const Size size = kWallSizes[wall.getTag() - tag::kWallFlatMedium];
    const Rect block{top.x - size.width / 2, top.y - size.height, size.width, size.height};
    Hero* hero = getCurrHeroHelper();
    const Rect body = Rect::around(hero->getPosition(), Hero::kBodySize);
    if (!body.intersects(block)) return;

    const auto straddles = [&body](float y) { return body.y < y && y < body.top(); };
    if (straddles(block.y)) {
        const bool isDead = fsm::jump().isIn<JumpDeath1State, JumpDeath2State, JumpFlyDeathState>();
        if (!isDead) fsm::jump().changeState<JumpDownState>();
    } else if (!straddles(block.top())) {
        hero->setPositionX(m_stepStart.x);
    }
}

void HeroLayer::addMonsterScore(int monsterTag) {
    const int index = monsterTag - tag::kMonsterFirst;
    if (index >= 0 && index < std::ssize(kMonsterScores))
        BattleData::getInstance()->addMonsterScore(kMonsterScores[index]);
}

void HeroLayer::sendPropMessage(int tag, bool) {
    BattleScene::notify({.type = HeroNtf::kWorld,
                         .reverseTime = tag == kReverseMessageTag ? kPropMessageFrames : 0,
                         .shieldTime = tag == kShieldMessageTag ? kPropMessageFrames : 0});
}
