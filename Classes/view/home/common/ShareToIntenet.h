#pragma once

#include "engine/core/Property.h"

/// The one place where the game talks to the sharing kit and to the host's analytics. It is destroyed at the end of
/// every scene, so the account is reported at most once a scene.
class ShareToIntenet {
public:
    static ShareToIntenet* getInstance();
    static void destroyInstance();

    /// Opens the share menu with the game's invitation.
    void showShareBox();

    void setAccount(const char* accountId);
    void setAccountName(const char* name);
    void setAccountType(int type);
    void setLevel(int level);
    /// An item was bought with game currency. Like onUse, reported only when online.
    void onPurchase(const char* itemName, int count, double price);
    void onUse(const char* itemName, int count);

    /// Screens show their share button only while this is on.
    PROPERTY(bool, ShareSwitch, true);

private:
    bool m_accountReported = false;
};
