#pragma once

#include <string>

#include "engine/core/Property.h"
#include "tool/Singleton.h"
#include "util/SharingKit.h"

/// The one place where the game talks to the sharing kit and to the host's analytics. It is destroyed at the end of
/// every scene, so the account is reported at most once a scene.
class ShareToIntenet : public Singleton<ShareToIntenet> {
public:
    /// Opens the share menu with the game's invitation.
    void showShareBox();

    void setAccount(const std::string& accountId);
    void setAccountName(const std::string& name);
    void setAccountType(int type);
    void setLevel(int level);
    /// An item was bought with game currency. Like onUse, reported only when online.
    void onPurchase(const std::string& itemName, int count, double price);
    void onUse(const std::string& itemName, int count);

    static void shareResultHandler(SharingKit::State state, SharingKit::Platform platform,
                                   const SharingKit::Dictionary& info, const std::string& error);
    static void authResultHandler(SharingKit::State state, SharingKit::Platform platform, const std::string& error);
    static void getUserResultHandler(SharingKit::State state, SharingKit::Platform platform,
                                     const SharingKit::UserInfo& user, const std::string& error);

    /// Screens show their share button only while this is on.
    PROPERTY(bool, ShareSwitch, true);

private:
    bool m_accountReported = false;
};
