#pragma once

#include <string>

#include "engine/scene/Layer.h"

/// A plain text box with a close button that needs no layout file.
class MsgBox : public engine::Layer {
public:
    static MsgBox* getInstance();
    static void destroyInstance();

    /// Does nothing while the box is shown or when no scene runs.
    void show(const std::string& text);
    void hide();
    bool isShow() const;
    void menuCloseCallback();
};
