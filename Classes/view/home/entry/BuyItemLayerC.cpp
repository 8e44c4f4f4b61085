/*
 * Builds the chapter screen and passes a tapped chapter, together with the friend's help from
 * init, to the pre-battle panel. The buttons are wired once in init, while each entry into the
 * scene opens the chapters reached by then. Opening a chapter only changes its looks; touchChapter
 * checks the progress itself.
 */
#include "view/home/entry/BuyItemLayerC.h"

#include "engine/core/Log.h"
#include "model/Player.h"
#include "tool/QelFormat.h"
#include "util/GameSound.h"
#include "view/EffectNames.h"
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

std::string buttonName(int chapter) {
    return QelFormat("m_startGameBtn%d", chapter);
}

}  // namespace

bool BuyItemLayerC::init(const FriendHelp& help) {
    if (!loadLayout("BuyItemLayerC.json")) return false;
    m_help = help;
    addChild(ItemShelf::create(layout()));
    MySpineHelper::addCentred(find("m_spine"), "StageSelectBG", effects::kWait, true);
    setShown("itemListBgImg", false);

    closeOnTap("m_backButtonBtn");
    for (int chapter = chapter::kFirst; chapter <= chapter::kLast; ++chapter) {
        onTap(buttonName(chapter), TapSound::kNone, [this, chapter] { touchChapter(chapter); });
    }
    GuideNodeLayer::showAt({guide::kEndlessPickChapter}, find(buttonName(chapter::kFirst)));
    return true;
}

void BuyItemLayerC::onEnter() {
    refershGameBtn();
    find<ScrollView>("m_gameSvp")->jumpToEnd();
}

void BuyItemLayerC::refershGameBtn() {
    const int reached = player().getChapter();
    if (reached < chapter::kFirst || reached > chapter::kLast) return log("[ERROR] chapter is error");
    // The first chapter needs no opening. A player who has reached 3 gets chapters 2 and 3 opened.
    for (int chapter = chapter::kFirst + 1; chapter <= reached; ++chapter) openChapter(chapter);
}

void BuyItemLayerC::openChapter(int chapter) {
    Button* button = find<Button>(buttonName(chapter));
    button->find("lockImg")->setVisible(false);
    MyButton::setClickedNormal(button);
    button->setColor(kWhite);
    setShown(QelFormat("m_gameInfoBgImg%d", chapter), true);
    setNumber(QelFormat("m_gameBeginScoreA%d", chapter), battlesetup::beginScore(chapter));
    // A piece of path carries the number of the chapter before it: opening chapter 3 changes
    // pathWireImg2.
    setPicture(QelFormat("pathWireImg%d", chapter - 1), QelFormat("pathWire%d_2.png", chapter - 1));
}

// The first chapter skips the progress check and moves the tutorial on; a locked one shows its own
// unlock tip and goes no further.
void BuyItemLayerC::touchChapter(int chapter) {
    if (chapter == chapter::kFirst) {
        GuideNodeLayer::advanceFrom({guide::kEndlessPickChapter});
    } else if (player().getChapter() < chapter) {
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
    // This spends the player's items like any other climb. The friend's values are then removed
    // from a copy of the map, which has to be written back; the green card's name and id stay set.
    battlesetup::forChapter(chapter::kFirst, m_help.card);
    BattleControl::CardVar values = battle().getCardVar();
    values.erase(card::kGreen);
    battle().setCardVar(values);
}
