#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "view/home/common/NodeSingleton.h"

/// A plain text box with a close button that needs no layout file.
class MsgBox : public engine::Layer, public NodeSingleton<MsgBox> {
public:
    /// Does nothing while the box is shown or when no scene runs.
    void show(const std::string& text);
    void hide();
    bool isShow() const;
    void menuCloseCallback();
};
