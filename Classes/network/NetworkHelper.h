#pragma once

struct LotteryListItem;

/// Applies what replies grant to the player model.
class NetworkHelper {
public:
    /// Adds a reward row's battle items or its buddy card. An asset row changes nothing: its reply carries the totals.
    static void addLottyItem(const LotteryListItem* row);
};
