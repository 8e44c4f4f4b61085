/*
 * Shows one of eight notice panels from a single layout, with its texts and a closure for each
 * button. Both show functions choose the panel first, because fillTexts looks up the stored type,
 * and then fill it, set the handlers and put the box on the running scene. The buttons are bound
 * once, when the layout loads, and find the current handlers at the moment of the tap.
 */
#include "view/home/common/NotifyBoxUILayer.h"

#include <array>

#include "engine/scene/Director.h"
#include "view/home/common/HomeOrder.h"

namespace {

/// A panel's widgets are named after it: "...Text1", "...NoBtn", "...YesBtn".
struct NoticePanel {
    std::string_view name;
    // How many text widgets the panel has; fillTexts goes no further, whatever it is given.
    size_t textSlots;
};

// The position is the type: type 1 is the first entry and type 8 the last. Moving an entry changes
// which notice every caller gets.
constexpr std::array<NoticePanel, 8> kPanels{{{"m_enableStage", 2},
                                              {"m_gameContinue", 2},
                                              {"m_callFriend", 2},
                                              {"m_accept", 2},
                                              {"m_going", 2},
                                              {"m_openLimit", 2},
                                              {"m_limitStage", 4},
                                              {"m_resourrection", 4}}};
// Types below this take their texts through setNotifyBoxText, the others through showFourString.
// Type 6 itself has two slots, so only the first two of the four texts appear there.
constexpr int kFirstFourStringType = 6;

const NoticePanel* panelOf(int type) {
    // Types count from 1, so 0 and 9 both give null, which callers take as no panel.
    return type >= 1 && type <= static_cast<int>(kPanels.size()) ? &kPanels[type - 1] : nullptr;
}

}  // namespace

bool NotifyBoxUILayer::loadPanels() {
    // A layout that is present has its buttons bound already, so loading and binding happen once.
    if (layout()) return true;
    if (!loadLayout("NotifyBoxUILayer/NotifyBoxUILayer.json")) return false;
    for (const NoticePanel& panel : kPanels) {
        onTap(std::string(panel.name) + "NoBtn", [this] { callCancelNotifyBoxUIHandler(); });
        onTap(std::string(panel.name) + "YesBtn", [this] { callAcceptNotifyBoxUIHandler(); });
    }
    return true;
}

void NotifyBoxUILayer::setNotifyBoxType(int type) {
    setNotifyBoxID(type);
    if (!loadPanels()) return;
    // Comparing addresses shows at most one panel and hides the one from the last use. An unknown
    // type matches none, so all are hidden.
    for (const NoticePanel& panel : kPanels) setShown(panel.name, &panel == panelOf(type));
}

void NotifyBoxUILayer::fillTexts(std::span<const std::string> texts) {
    const NoticePanel* panel = panelOf(getNotifyBoxID());
    if (!panel || !layout()) return;
    // The loop stops at the shorter of the panel's slots and the given texts. Widget names count
    // from 1, so slot 0 of type 7 fills "m_limitStageText1".
    for (size_t slot = 0; slot < panel->textSlots && slot < texts.size(); ++slot) {
        setText(std::string(panel->name) + "Text" + std::to_string(slot + 1), texts[slot]);
    }
}

void NotifyBoxUILayer::setNotifyBoxText(const std::string& text1, const std::string& text2) {
    if (getNotifyBoxID() < kFirstFourStringType) fillTexts(std::array{text1, text2});
}

void NotifyBoxUILayer::show(int type, const std::string& text1, const std::string& text2, UIHandler::Closure onAccept,
                            UIHandler::Closure onCancel) {
    setNotifyBoxType(type);
    setNotifyBoxText(text1, text2);
    present(std::move(onAccept), std::move(onCancel));
}

void NotifyBoxUILayer::showFourString(int type, const std::string& text1, const std::string& text2,
                                      const std::string& text3, const std::string& text4, UIHandler::Closure onAccept,
                                      UIHandler::Closure onCancel) {
    setNotifyBoxType(type);
    if (type >= kFirstFourStringType) fillTexts(std::array{text1, text2, text3, text4});
    present(std::move(onAccept), std::move(onCancel));
}

void NotifyBoxUILayer::present(UIHandler::Closure onAccept, UIHandler::Closure onCancel) {
    setAcceptNotifyBoxUIHandler(std::move(onAccept));
    setCancelNotifyBoxUIHandler(std::move(onCancel));
    engine::Scene* scene = engine::runningScene();
    // If the box is already on the running scene it stays there, and only its panel, texts and
    // handlers change.
    if (scene && getParent() != scene) scene->addChild(this, home_z::kDialog);
}

void NotifyBoxUILayer::stop() {
    // With both handlers gone, a further tap on either button finds null and does nothing until
    // the box is shown again.
    m_acceptHandler.reset();
    m_cancelHandler.reset();
    close();
}

void NotifyBoxUILayer::setAcceptNotifyBoxUIHandler(UIHandler::Closure onAccept) {
    m_acceptHandler = NotifyBoxUIHandler::create(std::move(onAccept));
}

void NotifyBoxUILayer::setCancelNotifyBoxUIHandler(UIHandler::Closure onCancel) {
    m_cancelHandler = NotifyBoxUIHandler::create(std::move(onCancel));
}

// These hold the handler while it runs, since it usually calls stop().

void NotifyBoxUILayer::callAcceptNotifyBoxUIHandler() {
    if (const engine::RefPtr<NotifyBoxUIHandler> handler = m_acceptHandler) handler->run();
}

void NotifyBoxUILayer::callCancelNotifyBoxUIHandler() {
    if (const engine::RefPtr<NotifyBoxUIHandler> handler = m_cancelHandler) handler->run();
}
