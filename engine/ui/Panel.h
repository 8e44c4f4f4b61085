#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A rectangle that holds other widgets, filled with one colour or not at all.
class Panel : public Widget {
public:
    static RefPtr<Panel> create() { return make<Panel>(); }

    PROPERTY(Color, Fill, kBlack.withAlpha(0));

protected:
    RefPtr<Widget> copyKind() const override;
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
