#include "view/home/results/StageResultLayer.h"

#include "view/battle/control/BattleControl.h"
#include "view/home/entry/LevelModeLayer.h"

namespace {

/// Puts the map and its panel below the currency bar and the shop, which a result screen covers.
constexpr int kMapZOffset = -10;

}  // namespace

void StageResultLayer::onEnter() {
    initData();
    initLayer();
}

void StageResultLayer::initData() {
    m_stage = battle().getBattleLevel();
    gameResult();
}

void StageResultLayer::initLayer() {
    refreshWidget();
    refreshInfo();
    loadSpine();
}

void StageResultLayer::refreshWidget() {
    setNumber("m_levelNumLabA", m_stage);
}

void StageResultLayer::leaveForMap() {
    open(LevelModeLayer::create(), kMapZOffset);
    close();
}

void StageResultLayer::leaveForStage(int stageNumber) {
    open(LevelModeLayer::createEnterPal(stageNumber), kMapZOffset);
    close();
}
