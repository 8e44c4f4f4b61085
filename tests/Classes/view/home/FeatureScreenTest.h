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

    /// These two take a path as scenarios do, and find only what is shown.
    void touch(const std::string& path) {
        engine::Node* node = play::findShown(path);
        ASSERT_TRUE(node) << path;
        tap(node);
    }
    static std::string read(const std::string& path) {
        const engine::Node* node = play::findShown(path);
        return node ? play::textOf(*node) : "(not shown)";
    }

    /// Has the peer answer the key with a reply given in text form.
    void answer(const std::string& key, const std::string& reply) {
        peer.answer(key, {.body = encode(key + "_Ack", reply)});
    }
    /// Presses the button and lets the wait layer give up. The reply comes with deliverLateReply().
    void pressAndWaitInVain(const std::string& button, const std::string& key, const std::string& reply) {
        peer.answer(key, {.body = encode(key + "_Ack", reply), .held = true});
        touch(button);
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
