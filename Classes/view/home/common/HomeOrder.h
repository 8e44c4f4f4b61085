#pragma once

/// Local z orders of what lies directly on the running scene.
namespace home_z {

constexpr int kCurrencyBar = 19;
constexpr int kPlayerCard = 20;
/// The result screens and the notice board, counted from the main menu.
constexpr int kAboveCurrencyBar = 21;
constexpr int kDialog = 99;
constexpr int kToast = 99;
constexpr int kMask = 100;
constexpr int kGuide = 200;

// The tutorial lifts its veil, its target and its skip button by global z; these two lie above them all.
constexpr float kToastGlobal = 400;
constexpr float kWaitGlobal = 401;

}  // namespace home_z
