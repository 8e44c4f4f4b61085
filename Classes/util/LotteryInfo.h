#pragma once

#include "model/GameEnums.h"
#include "util/ConfigTable.h"

/// The prices of the two lottery wheels, and their prizes: entries 1 to 12 and 101 to 112.
class LotteryInfo : public ConfigTable<LotteryInfo> {
public:
    static constexpr const char* kFile = "LOTTERY_INFO.json";
    static constexpr int kEntryCount = 12;
    static constexpr int kSecondWheelOffset = 100;

    int getGoldPay(PayType type) const { return price(type, "goldPay_one", "goldPay_five"); }
    int getDiamondPay(PayType type) const { return price(type, "diamondPay_one", "diamondPay_five"); }

    int getItemId(int n) const { return entry(n)["itemId"].asInt(); }
    std::string getItemName(int n) const { return entry(n)["name"].asText(); }
    std::string getItemDescription(int n) const { return entry(n)["description"].asText(); }

private:
    int price(PayType type, const char* one, const char* five) const {
        if (type != PayType::kOne && type != PayType::kFive) return 0;
        return root()[type == PayType::kOne ? one : five].asInt();
    }
    JsonView entry(int n) const {
        const int place = n > kSecondWheelOffset ? n - kSecondWheelOffset : n;
        return place >= 1 && place <= kEntryCount ? root()[n] : JsonView();
    }
};
