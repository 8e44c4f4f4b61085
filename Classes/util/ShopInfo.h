/*
 * Reads an offer's cost type, cost and amount from a table keyed by category and then by number.
 */
#pragma once

#include "util/ConfigTable.h"

/// The offers of the shop, numbered from 1 in the categories "diamond", "gold" and "power".
class ShopInfo : public ConfigTable<ShopInfo> {
public:
    static constexpr const char* kFile = "SHOP_INFO.json";
    static constexpr int kOfferCount = 5;

    int getCostType(const std::string& category, int n) const { return offer(category, n)["costType"].asInt(); }
    int getCostNum(const std::string& category, int n) const { return offer(category, n)["costNum"].asInt(); }
    int getbuyNum(const std::string& category, int n) const { return offer(category, n)["buyNum"].asInt(); }

private:
    // Only the number is checked: ("gold", 5) reads root()["gold"][5], while 0 and 6 go to
    // refuseTableLookup().
    JsonView offer(const std::string& category, int n) const {
        return n >= 1 && n <= kOfferCount ? root()[category][n] : refuseTableLookup("[ERROR]: ShopInfo");
    }
};
