#pragma once

#include "view/home/common/ScreenLayer.h"

// STANDIN
class MailLayer : public ScreenLayer {
public:
    static engine::RefPtr<MailLayer> create() { return engine::make<MailLayer>(); }
};
