#pragma once

#include "view/home/common/ScreenLayer.h"

/// Base of the full-window screens that follow an endless climb. Each has a sparkling backdrop, a continue button and
/// a share button.
class EndlessScreen : public ScreenLayer {
protected:
    bool loadScreen(const std::string& file, std::string_view backdrop);
    void hideShareButtonIfOff();
    /// Puts a skeleton on "m_spine", which plays `opening` once and then loops `rest`.
    void celebrate(const char* skeleton, const std::string& opening, const std::string& rest);

    /// What the continue button does before the screen closes.
    virtual void onContinue() {}
};
