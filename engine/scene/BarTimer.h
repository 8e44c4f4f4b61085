#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a percentage of its picture, growing from one edge. It is anchored at its centre and starts at 0.
class BarTimer : public Node {
public:
    enum class Growth { kRightward, kUpward };

    static RefPtr<BarTimer> create(Picture picture, Growth growth) {
        return make<BarTimer>(std::move(picture), growth);
    }
    BarTimer(Picture picture, Growth growth);

    float getPercent() const { return m_percent; }
    /// Kept within 0 to 100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Picture m_picture;
    Growth m_growth;
    float m_percent = 0;
};

}  // namespace engine
