#pragma once

#include "model/GuideIds.h"
#include "tests/Classes/network/HubTest.h"
#include "tests/Classes/network/ScriptedGameServer.h"
#include "tests/Classes/view/home/common/CommonUiTest.h"
#include "util/HostBridge.h"

/// The screens of the shell against a scripted server, which by default accepts every request with an empty reply.
class ShellTest : public CommonUiTest {
protected:
    ShellTest() {
        HostBridge::registerMethod(host_method::kCheckNetwork, [](const auto&) { return 1; });
    }
    ~ShellTest() override { HostBridge::clear(); }

    /// Lets the replies under way arrive, and what they open enter.
    void settle() {
        finishExchanges();
        step();
    }

    /// The bodies of the requests of that key so far.
    std::vector<std::string> requests(const std::string& key) {
        finishExchanges();
        std::vector<std::string> bodies;
        for (const auto& asked : peer.asked()) {
            if (asked.path == "/" + key) bodies.push_back(asked.body);
        }
        return bodies;
    }

    /// How many screens of that class lie on the scene.
    template <typename Screen>
    int count() {
        const auto isOne = [](const auto& child) { return dynamic_cast<Screen*>(child.get()) != nullptr; };
        return static_cast<int>(std::ranges::count_if(scene().getChildren(), isOne));
    }

    ScriptedGameServer peer;
};
