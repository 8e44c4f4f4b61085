#pragma once

#include "engine/ui/Widgets.h"
#include "model/Player.h"
#include "tests/support/GameTest.h"
#include "util/Function.h"
#include "view/home/common/MyUIHelper.h"

/// An empty scene with a button that covers it, so that a test can tell whether touches get through.
class CommonUiTest : public GameTest {
protected:
    /// Long enough for the wait layer to give up a request that has no answer: it waits ten seconds.
    static constexpr float kPastAGiveUp = 10.5f;

    CommonUiTest() {
        floor = scene().add(engine::Image::create("backdrop_dusk.png"));
        floor->setPosition(engine::windowSize().centre());
        floor->setOnTap([this] { ++m_floorTaps; });
    }

    /// The widget of that name when the player can see it, else null.
    template <typename T = engine::Widget>
    T* shown(std::string_view name) {
        auto* widget = dynamic_cast<T*>(scene().findByName(name));
        return widget && widget->isShown() ? widget : nullptr;
    }
    bool touchesGetThrough() {
        const int before = m_floorTaps;
        tap(engine::Vec2(600, 200));
        return m_floorTaps > before;
    }

    engine::Widget* floor;

private:
    int m_floorTaps = 0;
};
