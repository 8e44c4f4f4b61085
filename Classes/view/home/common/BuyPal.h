#pragma once

/// The tabs of the shop.
enum class BuyPal { kGold = 0, kDiamond = 1, kPower = 2 };
