#pragma once

/// The tabs of the shop.
enum class BuyPal { kGold = 0, kDiamond = 1, kPower = 2 };

/// The custom event that the shop posts when it closes.
inline constexpr const char* kCloseShopEvent = "Event_CloseShopLayer";
