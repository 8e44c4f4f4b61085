/*
 * Fits a picture into an area by one of five rules. Skin::draw turns away empty pictures and
 * areas, then picks the rule; the helpers that keep the picture's shape derive one scale from both
 * sizes, and so rely on that check. Widgets share this code for their own pictures and for parts
 * of them.
 */
#include "engine/ui/Skin.h"

#include <algorithm>

namespace engine {
namespace {

// Width of the middle column, in the picture's own pixels, that drawCapped lets stretch.
constexpr float kStretchedColumn = 4;

void drawContained(Renderer& renderer, const Picture& picture, const Rect& area, const DrawState& state) {
    const Size size = picture.size();
    const float scale = std::min(area.width / size.width, area.height / size.height);
    renderer.drawPicture(picture, Rect::around(area.centre(), {size.width * scale, size.height * scale}), state);
}

void drawCovering(Renderer& renderer, const Picture& picture, const Rect& area, const DrawState& state) {
    const Size size = picture.size();
    const float scale = std::max(area.width / size.width, area.height / size.height);
    const Size shown{area.width / scale, area.height / scale};
    // A 100 by 100 picture in a 200 by 100 area has scale 2 and shows 100 by 50, taken from y 50.
    const Rect part{(size.width - shown.width) / 2, size.height - shown.height, shown.width, shown.height};
    renderer.drawPicture(picture.part(part), area, state);
}

void drawCapped(Renderer& renderer, const Picture& picture, const Rect& area, DrawState state) {
    const Size size = picture.size();
    const float scale = area.height / size.height;
    const float cap = (size.width - kStretchedColumn) / 2;
    // The scale goes into the transform, so the slices are laid out in picture pixels. A 44 by 40
    // picture in a 300 by 20 area is sliced at 600 by 40 with caps of 20, which appear 10 wide.
    state.transform = state.transform * Affine::of(area.origin(), 0, {scale, scale});
    renderer.drawSliced(picture, {cap, 0, cap, 0}, {0, 0, area.width / scale, size.height}, state);
}

}  // namespace

void Skin::draw(Renderer& renderer, const Picture& picture, const Rect& area, const DrawState& state) const {
    // Callers may pass a width of 0 or less, as a bar at 0 percent does, and get nothing drawn.
    if (!picture || area.width <= 0 || area.height <= 0) return;
    switch (fit) {
        case PictureFit::kContain: return drawContained(renderer, picture, area, state);
        case PictureFit::kCover: return drawCovering(renderer, picture, area, state);
        case PictureFit::kStretch: return renderer.drawPicture(picture, area, state);
        case PictureFit::kSlice: return renderer.drawSliced(picture, borders, area, state);
        case PictureFit::kCaps: return drawCapped(renderer, picture, area, state);
    }
}

}  // namespace engine
