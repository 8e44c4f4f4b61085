/*
 * Finds a battle item's counter through one table that pairs the item's id with its getter and
 * setter, so that reading and writing cannot disagree about which counter belongs to it. A further
 * item needs only a row there. An id without a row falls through both loops.
 */
#include "model/ItemIds.h"
#include "model/Player.h"

namespace {

struct ItemCounter {
    int item;
    int (Player::*get)() const;
    void (Player::*set)(int);
};

constexpr ItemCounter kItemCounters[] = {
    {item::kHeadStart, &Player::getItem2Num, &Player::setItem2Num},
    {item::kLastDash, &Player::getItem3Num, &Player::setItem3Num},
    {item::kShield, &Player::getItem4Num, &Player::setItem4Num},
    {item::kMegaStart, &Player::getItem5Num, &Player::setItem5Num},
    {item::kMegaDash, &Player::getItem6Num, &Player::setItem6Num},
};

}  // namespace

int Player::getItemNum(int item) const {
    for (const ItemCounter& counter : kItemCounters) {
        if (counter.item == item) return (this->*counter.get)();
    }
    return 0;
}

void Player::setItemNum(int item, int count) {
    for (const ItemCounter& counter : kItemCounters) {
        if (counter.item == item) (this->*counter.set)(count);
    }
}
