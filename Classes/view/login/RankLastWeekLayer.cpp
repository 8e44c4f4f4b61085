#include "view/login/RankLastWeekLayer.h"

#include "model/Player.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/shell/HomeScene.h"

using namespace engine;

namespace {

constexpr int kMedalPlaces = 3;
constexpr float kMedalScale = 0.3f;
constexpr Vec2 kFigureOffset{25, -15};

void showPlace(TextWidget* label, int place) {
    if (place > kMedalPlaces) return label->setNumber(place);
    label->setVisible(false);
    const std::string name = "UI_rank" + std::to_string(place);
    Image* medal = label->getParent()->add(Image::create(name + ".png"), 0);
    medal->setPosition(label->getPosition());
    medal->setScale(kMedalScale);
    label->getParent()->add(Image::create(name + "_num.png"), 1)->setPosition(label->getPosition() + kFigureOffset);
}

}  // namespace

bool RankLastWeekLayer::loadUI() {
    if (!loadLayout("RankLastWeekLayer.json")) return false;
    onTap("m_continueBtn", [] { HomeScene::enter(); });
    MyUIHelper::loadBuddyBgParticle(find("rankBgImg"));
    return true;
}

void RankLastWeekLayer::refreshRankList() {
    Player& player = *Player::getInstance();
    auto* list = find<ListView>("m_lastWeekRankListLvp");
    list->removeAllItems();
    // Looked up while the list is empty: its rows carry the same name.
    const Widget* rowTemplate = find("m_rankListFrameImg");
    for (const auto& entry : player.getLastRankList()) {
        Widget* row = list->addCloneOf(rowTemplate);
        showPlace(row->find<TextWidget>("listOrderLabA"), list->countItems());
        row->find<TextWidget>("rankListNameLab")->setText(entry->nickname);
        row->find<TextWidget>("rankListScoreLabA")->setNumber(entry->weekScore);
        if (entry->userName == player.getUserName()) {
            row->find<Image>("rankListFrameBgImg")->setPicture("UI_listFrame_02.png");
        }
    }
}
