#pragma once

#include <string>

/// Services that differ by platform. Only the network check does real work here; the rest give fixed answers.
class PlatformUtil {
public:
    static constexpr int kOnline = 1;

    static int checkNetwork();

    static void GC_init() {}
    static bool GC_isOK() { return true; }
    static std::string GC_getPlayerId() { return "debug11111"; }
    static std::string GC_getDisplayName() { return " "; }
    static std::string getGuestID() { return "debug222221111"; }

    static void LBS_start() {}
    static void LBS_stop() {}
    static double LBS_getLatitude() { return 120.0; }
    static double LBS_getLongitude() { return 120.0; }

    static void IOS_alterString(const std::string& /*text*/) {}
};
