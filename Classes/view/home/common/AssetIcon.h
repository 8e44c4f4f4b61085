#pragma once

#include <string>

#include "model/GameEnums.h"

/// The small icon that stands beside an amount of the asset; empty for a type that is no asset.
inline std::string assetIcon(int assetType) {
    switch (assetType) {
        case asset::kPower: return "timeIcon.png";
        case asset::kCoin: return "UI_main_gold.png";
        case asset::kDiamond: return "UI_main_diamond.png";
        case asset::kRankScore: return "UI_integralIcon.png";
        default: return "";
    }
}

inline bool hasAssetIcon(int type) {
    return !assetIcon(type).empty();
}
