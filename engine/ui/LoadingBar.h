#pragma once

#include "engine/ui/Image.h"

namespace engine {

/// Shows a percentage of its picture from the left. A picture with caps or slices is drawn shorter, any other is cut.
class LoadingBar : public Image {
public:
    float getPercent() const { return m_percent; }
    /// Kept within 0 to 100.
    void setPercent(float percent);

protected:
    RefPtr<Widget> copyKind() const override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float m_percent = 0;
};

}  // namespace engine
