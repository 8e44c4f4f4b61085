#include "view/home/entry/BuyItemLayerC.h"

#include "engine/core/Log.h"
#include "model/Player.h"
#include "tool/QelFormat.h"
#include "util/GameSound.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/entry/BattleSetup.h"
#include "view/home/entry/ItemShelf.h"
#include "view/home/entry/LevelEnterLayer.h"
#include "view/home/guide/GuideNodeLayer.h"

using namespace engine;

namespace {

constexpr int kFirstChapter = 1;
constexpr int kLastChapter = 4;

std::string buttonName(int chapter) {
    return QelFormat("m_startGameBtn%d", chapter);
}

}  // namespace

bool BuyItemLayerC::init(const FriendHelp& help) {
    if (!loadLayout("BuyItemLayerC.json")) return false;
    m_help = help;
    addChild(ItemShelf::create(layout()));
    MySpineHelper::addCentred(find("m_spine"), "StageSelectBG", "EffectWait", true);
    setShown("itemListBgImg", false);

    closeOnTap("m_backButtonBtn");
    for (int chapter = kFirstChapter; chapter <= kLastChapter; ++chapter) {
        onTap(
            buttonName(chapter), [this, chapter] { touchChapter(chapter); }, TapSound::kNone);
    }
    GuideNodeLayer::showAt({guide::kEndlessPickChapter}, find(buttonName(kFirstChapter)));
    return true;
}

void BuyItemLayerC::onEnter() {
    refershGameBtn();
    find<ScrollView>("m_gameSvp")->jumpToEnd();
}

void BuyItemLayerC::refershGameBtn() {
    const int reached = Player::getInstance()->getChapter();
    if (reached < kFirstChapter || reached > kLastChapter) return log("[ERROR] chapter is error");
    for (int chapter = kFirstChapter + 1; chapter <= reached; ++chapter) openChapter(chapter);
}

void BuyItemLayerC::openChapter(int chapter) {
    Button* button = find<Button>(buttonName(chapter));
    button->find("lockImg")->setVisible(false);
    MyButton::setClickedNormal(button);
    button->setColor(kWhite);
    setShown(QelFormat("m_gameInfoBgImg%d", chapter), true);
    setNumber(QelFormat("m_gameBeginScoreA%d", chapter), battlesetup::beginScore(chapter));
    setPicture(QelFormat("pathWireImg%d", chapter - 1), QelFormat("pathWire%d_2.png", chapter - 1));
}

void BuyItemLayerC::touchChapter(int chapter) {
    if (chapter == kFirstChapter) {
        GuideNodeLayer::advanceFrom({guide::kEndlessPickChapter});
    } else if (Player::getInstance()->getChapter() < chapter) {
        return MyUIHelper::winTipsByStringInfo(QelFormat("unlockTip_C%d", chapter));
    }
    startGame(chapter);
}

void BuyItemLayerC::startGame(int chapter) {
    GameSound::playEffectMusic(sound::kStartGame);
    open(LevelEnterLayer::create(LevelEnterLayer::CreateType::kChapter, chapter, m_help));
}

void BuyItemLayerC::setBattleData() {
    battle().setBattleLevel(1);
    battlesetup::forChapter(kFirstChapter, m_help.card);
    BattleControl::CardVar values = battle().getCardVar();
    values.erase(card::kGreen);
    battle().setCardVar(values);
}
