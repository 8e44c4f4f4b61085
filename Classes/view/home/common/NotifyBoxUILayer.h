#pragma once

#include <span>
#include <string>

#include "engine/core/Property.h"
#include "view/home/common/NodeSingleton.h"
#include "view/home/common/ScreenLayer.h"
#include "view/home/common/UIHandler.h"

/// A notice box with eight prepared panels, numbered 1 to 8, each with its texts and a No and a Yes button. A button
/// only runs its closure: the box stays until stop().
class NotifyBoxUILayer : public ScreenLayer, public NodeSingleton<NotifyBoxUILayer> {
public:
    void show(int type, const std::string& text1, const std::string& text2, UIHandler::Closure onAccept,
              UIHandler::Closure onCancel);
    /// For panels 6 to 8. The texts fill the panel's slots in order.
    void showFourString(int type, const std::string& text1, const std::string& text2, const std::string& text3,
                        const std::string& text4, UIHandler::Closure onAccept, UIHandler::Closure onCancel);
    void stop();

    void setNotifyBoxType(int type);
    /// For panels 1 to 5.
    void setNotifyBoxText(const std::string& text1, const std::string& text2);
    void setAcceptNotifyBoxUIHandler(UIHandler::Closure onAccept);
    void setCancelNotifyBoxUIHandler(UIHandler::Closure onCancel);
    void callAcceptNotifyBoxUIHandler();
    void callCancelNotifyBoxUIHandler();

    PROPERTY(int, NotifyBoxID);

private:
    bool loadPanels();
    void fillTexts(std::span<const std::string> texts);
    void present(UIHandler::Closure onAccept, UIHandler::Closure onCancel);

    engine::RefPtr<NotifyBoxUIHandler> m_acceptHandler;
    engine::RefPtr<NotifyBoxUIHandler> m_cancelHandler;
};
