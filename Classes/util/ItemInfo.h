#pragma once

#include "util/ConfigTable.h"

/// The battle items, numbered from 1, and the names of what the random item may turn out to be.
class ItemInfo : public ConfigTable<ItemInfo> {
public:
    static constexpr const char* kFile = "ITEM_INFO.json";
    static constexpr int kLastItem = 6;
    static constexpr int kFirstRandomItem = 7;
    static constexpr int kLastRandomItem = 21;

    std::string getName(int n) const { return entry(n, 1, kLastItem)["itemName"].asText(); }
    std::string getImgPath(int n) const { return entry(n, 1, kLastItem)["imgPath"].asText(); }
    std::string getIntroduce(int n) const { return entry(n, 1, kLastItem)["introduce"].asText(); }
    int getBuyType(int n) const { return entry(n, 1, kLastItem)["buyType"].asInt(); }
    int getBuyCost(int n) const { return entry(n, 1, kLastItem)["buyCost"].asInt(); }
    std::string getRandomName(int n) const { return entry(n, kFirstRandomItem, kLastRandomItem).asText(); }

private:
    JsonView entry(int n, int first, int last) const {
        return n >= first && n <= last ? root()[n] : refuseTableLookup("[ERROR] item id is error");
    }
};
