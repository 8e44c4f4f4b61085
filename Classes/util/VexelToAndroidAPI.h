#pragma once

#include <string>

/// The game's calls into its host: the network check and the analytics events. A method that the host lacks is logged
/// and skipped.
class VexelToAndroidAPI {
public:
    /// 1 when the network is up; 0 also when the host cannot tell.
    static int checkNetwork();

    static void setAccount(const std::string& account);
    static void setAccountName(const std::string& name);
    static void setAccountType(int type);
    static void setLevel(int level);
    /// `price` is in game currency.
    static void onPurchase(const std::string& item, int count, double price);
    static void onUse(const std::string& item, int count);

    // The host offers no location service.
    static void startLBS() {}
    static void stopLBS() {}
    static double getLBSLatitudeFromAndroidAPI() { return 1.0; }
    static double getLBSLongitudeFromAndroidAPI() { return 1.0; }
};
