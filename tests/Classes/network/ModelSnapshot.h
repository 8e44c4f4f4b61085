#pragma once

#include <map>
#include <string>

/// Values of the player model and the battle controller as text, by property name. A list reads "(a,b)(c,d)": its
/// records with their fields in order.
using Snapshot = std::map<std::string, std::string>;

/// The time that a snapshot shows as "NOW".
inline constexpr int kSnapshotTime = 1'700'000'000;

/// Reads "Coin=1; Diamond=2".
Snapshot snapshot(const std::string& text);

/// Gives everything that a reply can write a stale value: 777, "stale", false, or a list of one blank record.
void makeModelStale();

/// What no longer has its stale value.
Snapshot modelChanges();
