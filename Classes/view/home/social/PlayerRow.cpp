/*
 * Draws the place in a player's row, connects heads to the player card and looks entries up by
 * user name. Medals are added beside the order label under fixed names, so a row can be given a
 * new place as often as the list shifts.
 */
#include "view/home/social/PlayerRow.h"

#include <algorithm>

#include "view/home/social/PersonalInfoLayer.h"

using namespace engine;

namespace player_row {

namespace {

constexpr const char* kOrderLabel = "listOrderLabA";
constexpr const char* kMedal = "medal";
constexpr const char* kMedalFigure = "medalFigure";
constexpr int kMedalPlaces = 3;
constexpr float kMedalScale = 0.3f;
constexpr Vec2 kFigureOffset{25, -15};

Image* addPicture(Node* parent, const char* name, const std::string& file, Vec2 position, int z) {
    Image* picture = parent->add(Image::create(file), z);
    picture->setName(name);
    picture->setPosition(position);
    return picture;
}

}  // namespace

void showNumber(Widget* row, int place) {
    row->find<TextWidget>(kOrderLabel)->setNumber(place);
}

void showPlace(Widget* row, int place) {
    showNumber(row, place);
    Widget* label = row->find(kOrderLabel);
    Node* parent = label->getParent();
    if (!parent) return;
    // A row that moves from place 3 to 2 would otherwise carry both medals.
    parent->removeChildByName(kMedal);
    parent->removeChildByName(kMedalFigure);
    // Place 3 hides the label and gets UI_rank3.png with UI_rank3_num.png on top; place 4 shows
    // the label and needs no picture.
    label->setVisible(place > kMedalPlaces);
    if (place > kMedalPlaces) return;

    const std::string stem = "UI_rank" + std::to_string(place);
    addPicture(parent, kMedal, stem + ".png", label->getPosition(), 0)->setScale(kMedalScale);
    addPicture(parent, kMedalFigure, stem + "_num.png", label->getPosition() + kFigureOffset, 1);
}

void openCardOnTap(Widget* head, const std::string& userName, Card card) {
    head->setOnTap([userName, card] {
        PersonalInfoLayer* layer = PersonalInfoLayer::getInstance();
        // Without a card to open, the tap does nothing.
        if (!layer) return;
        card == Card::kFriend ? layer->onTouchEventFriendHeadImg(userName) : layer->onToucnEventHeadImg(userName);
    });
}

FriendListItem* find(const ItemList<FriendListItem>& list, const std::string& userName) {
    const auto entry = std::ranges::find_if(list, [&](const auto& item) { return item->userName == userName; });
    return entry == list.end() ? nullptr : entry->get();
}

bool erase(ItemList<FriendListItem>& list, const std::string& userName) {
    const FriendListItem* entry = find(list, userName);
    // Compares by identity, so another entry with the same user name stays. A null result from
    // find matches no entry.
    return std::erase_if(list, [entry](const auto& item) { return item.get() == entry; }) > 0;
}

}  // namespace player_row
