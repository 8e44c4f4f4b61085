#pragma once

#include "view/home/common/ScreenLayer.h"

/// A calendar of the week's login gifts, seven days and the weekend: those taken are ticked and today's stands out.
/// It grants nothing, and no menu opens it.
class LoginGiftLayer : public ScreenLayer {
public:
    static engine::RefPtr<LoginGiftLayer> create() { return engine::make<LoginGiftLayer>(); }
    bool init();

protected:
    void onEnter() override;

private:
    engine::Image* giftOf(int day) const;
    void markToday(int day);
};
