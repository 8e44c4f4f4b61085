#pragma once

/// The custom events of a PvP match. None carries data: what a reply said is in the battle controller.
namespace pvpevent {

// From the link and the referee's replies.
inline constexpr char kLinkLost[] = "EVENT_PVP_CONNECT_FAIL";
inline constexpr char kAccountAccepted[] = "EVENT_PVP_1101";
inline constexpr char kPaymentConfirmed[] = "EVENT_PVP_1201";
inline constexpr char kOpponentFound[] = "EVENT_PVP_1301";
inline constexpr char kGo[] = "EVENT_PVP_GO";            ///< the HUD starts its countdown
inline constexpr char kPackage[] = "EVENT_PVP_PACKAGE";  ///< news of the rival or of the time
inline constexpr char kVerdict[] = "EVENT_PVP_1701";

// Between the screens.
inline constexpr char kLoadingStarted[] = "EVENT_PVP_PGB_START";
inline constexpr char kLoadingEnded[] = "EVENT_PVP_PGB_END";
inline constexpr char kGoEnd[] = "EVENT_PVP_GO_END";  ///< the countdown is over
inline constexpr char kWon[] = "EVENT_PVP_RESULT_WIN";
inline constexpr char kLost[] = "EVENT_PVP_RESULT_LOSS";

}  // namespace pvpevent
