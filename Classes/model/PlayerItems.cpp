#include "model/Player.h"

namespace {

struct ItemCounter {
    int item;
    int (Player::*get)() const;
    void (Player::*set)(int);
};

constexpr ItemCounter kItemCounters[] = {
    {2, &Player::getItem2Num, &Player::setItem2Num}, {3, &Player::getItem3Num, &Player::setItem3Num},
    {4, &Player::getItem4Num, &Player::setItem4Num}, {5, &Player::getItem5Num, &Player::setItem5Num},
    {6, &Player::getItem6Num, &Player::setItem6Num},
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
