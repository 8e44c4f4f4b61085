#pragma once

#include <string>

#include "view/home/common/NodeSingleton.h"
#include "view/home/common/ScreenLayer.h"
#include "view/home/common/UIHandler.h"

enum class TipBtnType { kOk = 0, kOkAndCancel = 1 };

/// The confirmation dialog of the home screens: a text with OK, or with OK and Cancel. It attaches itself to the scene
/// that runs when it is first used and is hidden between uses.
class TipLayer : public ScreenLayer, public NodeSingleton<TipLayer> {
public:
    bool init();

    /// OK only.
    void show(const std::string& text);
    /// OK and Cancel; either closure may be empty.
    void show(const std::string& text, UIHandler::Closure onOk, UIHandler::Closure onCancel = nullptr);
    void selectBtnType(TipBtnType type);

private:
    void attach();
    void present(const std::string& text, UIHandler::Closure onOk, UIHandler::Closure onCancel);
    void answer(engine::RefPtr<MsgBoxUIHandler> handler);

    engine::Widget* m_okButton = nullptr;
    float m_okButtonX = 0;
    engine::RefPtr<MsgBoxUIHandler> m_okHandler;
    engine::RefPtr<MsgBoxUIHandler> m_cancelHandler;
};
