/*
 * Checks how game calls reach the host through HostBridge, and what they return when no host
 * answers. DesktopServices supplies the answers while it lives; without it, or when a signature
 * differs, the call is logged as not found and a fallback value comes back. Calls that have fixed
 * answers must leave the log and the message boxes empty.
 */
#include "engine/platform/Desktop.h"
#include "host/DesktopServices.h"
#include "tests/support/EngineTest.h"
#include "util/HostBridge.h"
#include "util/PlatformUtil.h"
#include "util/VexelToAndroidAPI.h"

using testing::HasSubstr;

namespace {

class HostServices : public EngineTest {
protected:
    // The callback writes to a local variable by reference, so it has to run before
    // showShareMenu() returns; if it has not run by then, the result is empty.
    static std::optional<SharingKit::State> share() {
        std::optional<SharingKit::State> result;
        SharingKit::current().showShareMenu({}, {{"title", "Jump!"}, {"url", "http://example.org"}},
                                            [&](SharingKit::State state, auto&&...) { result = state; });
        return result;
    }
};

TEST_F(HostServices, TheDesktopAnswersUntilItIsGone) {
    draw();
    {
        // The block limits the life of the desktop services: the same network and share calls
        // succeed inside it and fail after its closing brace.
        const DesktopServices desktop;
        EXPECT_EQ(PlatformUtil::checkNetwork(), PlatformUtil::kOnline);
        VexelToAndroidAPI::onPurchase("shield", 2, 1.5);
        EXPECT_THAT(logged(), HasSubstr("onPurchaseTD shield 2 1.5"));
        EXPECT_EQ(share(), SharingKit::State::kSuccess);
        EXPECT_EQ(engine::clipboardText(), "Jump!\nhttp://example.org");
    }
    EXPECT_EQ(PlatformUtil::checkNetwork(), 0);
    EXPECT_THAT(logged(), HasSubstr("Function Not Found!"));
    EXPECT_EQ(share(), SharingKit::State::kFailure);
}

TEST_F(HostServices, AMethodWithAnotherSignatureIsNotCalled) {
    HostBridge::MethodId other = host_method::kSetLevel;
    // The name stays that of setLevel and only the signature changes, to one that takes a double,
    // so a match by name alone would wrongly find this method.
    other.signature = "(D)V";
    HostBridge::registerMethod(other, [](const HostBridge::Arguments&) { return 0; });
    VexelToAndroidAPI::setLevel(3);
    EXPECT_THAT(logged(), HasSubstr("setLevel Not Found!"));
    // The registration belongs to the bridge and not to this test's locals, so it is removed by
    // hand.
    HostBridge::clear();
}

TEST_F(HostServices, WhatTheHostLacksHasFixedAnswers) {
    PlatformUtil::GC_init();
    PlatformUtil::IOS_alterString("unseen");
    EXPECT_TRUE(PlatformUtil::GC_isOK());
    EXPECT_EQ(PlatformUtil::GC_getPlayerId() + PlatformUtil::GC_getDisplayName() + PlatformUtil::getGuestID(),
              "debug11111 debug222221111");
    PlatformUtil::LBS_start();
    VexelToAndroidAPI::startLBS();
    EXPECT_EQ(PlatformUtil::LBS_getLatitude() + PlatformUtil::LBS_getLongitude(), 240);
    EXPECT_EQ(VexelToAndroidAPI::getLBSLatitudeFromAndroidAPI() + VexelToAndroidAPI::getLBSLongitudeFromAndroidAPI(),
              2);
    VexelToAndroidAPI::stopLBS();
    PlatformUtil::LBS_stop();
    EXPECT_EQ(logged() + messageBoxes(), "");
}

}  // namespace
