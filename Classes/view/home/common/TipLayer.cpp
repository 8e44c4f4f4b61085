/*
 * Runs one reusable dialog. init() builds it hidden; each show() picks the buttons, stores the two
 * handlers and makes it visible, and a tap ends in answer(), which hides it and runs the handler
 * of that button.
 */
#include "view/home/common/TipLayer.h"

#include "engine/scene/Director.h"
#include "model/GuideIds.h"
#include "model/PlayerEvents.h"
#include "view/home/common/HomeOrder.h"
#include "view/home/guide/GuideNodeLayer.h"

using namespace engine;

bool TipLayer::init() {
    loadLayoutOrBlank("TipLayer.json");
    m_okButton = find("m_ensureBtn");
    // Read before selectBtnType() can move the button. OK alone stands in the middle of its row,
    // at 200 in a row 400 wide, and returns to this place when Cancel is shown.
    m_okButtonX = m_okButton->getPositionX();
    onTap(m_okButton, [this] {
        // The guide moves on before the dialog is answered, and the event is posted only if that
        // step was really taken.
        if (GuideNodeLayer::advance(guide::kModeUnlockedTip, guide::kStage6Continue))
            Events::post(player_event::kGuide);
        answer(m_okHandler);
    });
    onTap("m_cancelBtn", [this] { answer(m_cancelHandler); });
    setVisible(false);
    attach();
    return true;
}

void TipLayer::attach() {
    Scene* scene = runningScene();
    // Does nothing if the dialog is already in the running scene. If no scene runs yet, present()
    // tries again.
    if (scene && getParent() != scene) scene->addChild(this, home_z::kDialog);
}

void TipLayer::selectBtnType(TipBtnType type) {
    if (type != TipBtnType::kOk && type != TipBtnType::kOkAndCancel) return;
    const bool okOnly = type == TipBtnType::kOk;
    if (const Node* row = m_okButton->getParent())
        m_okButton->setPositionX(okOnly ? row->getContentSize().width / 2 : m_okButtonX);
    setShown("m_cancelBtn", !okOnly);
}

void TipLayer::show(const std::string& text) {
    selectBtnType(TipBtnType::kOk);
    present(text, nullptr, nullptr);
    GuideNodeLayer::showAt({guide::kModeUnlockedTip}, m_okButton);
}

void TipLayer::show(const std::string& text, UIHandler::Closure onOk, UIHandler::Closure onCancel) {
    selectBtnType(TipBtnType::kOkAndCancel);
    present(text, std::move(onOk), std::move(onCancel));
}

void TipLayer::present(const std::string& text, UIHandler::Closure onOk, UIHandler::Closure onCancel) {
    setText("m_tipLab", text);
    m_okHandler = MsgBoxUIHandler::create(std::move(onOk));
    m_cancelHandler = MsgBoxUIHandler::create(std::move(onCancel));
    attach();
    setVisible(true);
    find("frame")->setMotion(Motion::kPop);
}

// The handler is taken by value: this reference keeps the closure alive when the members are reset
// below.
void TipLayer::answer(RefPtr<MsgBoxUIHandler> handler) {
    // The dialog is done with before the handler runs, which may show it again.
    m_okHandler.reset();
    m_cancelHandler.reset();
    setVisible(false);
    if (handler) handler->run();
}
