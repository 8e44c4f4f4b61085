#pragma once

#include "tests/Classes/view/home/shell/ShellTest.h"
#include "tools/play/SceneQuery.h"
#include "view/home/common/AssetsLayer.h"

/// The screens that the main menu leads to, against a scripted server, for a player past the tutorial.
class FeatureScreenTest : public ShellTest {
protected:
    FeatureScreenTest() { player().setGuidID(guide::kFinished); }

    template <typename Screen, typename... Arguments>
    engine::RefPtr<Screen> open(Arguments... arguments) {
        const engine::RefPtr<Screen> screen = Screen::create(arguments...);
        scene().addChild(screen, 1);
        settle();
        wait(0.5f);
        return screen;
    }

    /// Presses the button and lets the wait layer give up. The reply comes with deliverLateReply().
    void pressAndWaitInVain(const std::string& button, const std::string& key, const std::string& reply) {
        peer.holdReply(key, reply);
        press(button);
        ASSERT_TRUE(stepUntil([] { return !NetworkConnectLayer::getInstance()->isMask(); }, 15));
    }
    void deliverLateReply() {
        peer.release();
        settle();
    }

    /// Notes every posting of these events in `posted`.
    void watch(std::initializer_list<const char*> events) {
        for (const char* event : events) scene().listen(event, [this, event] { posted.push_back(event); });
    }

    static std::string coinsOnBar() {
        return AssetsLayer::getInstance()->find<engine::TextWidget>("m_goldNumLabA")->getText();
    }

    std::vector<std::string> posted;
};
