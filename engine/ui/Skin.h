#pragma once

#include <string_view>

#include "engine/render/Renderer.h"

namespace engine {

/// How a picture fills an area of another size.
enum class PictureFit {
    kContain,  ///< keeps its shape and is wholly shown
    kCover,    ///< keeps its shape and fills the area; what is too much is cut from the top and both sides
    kStretch,
    kSlice,  ///< a nine-slice: the borders keep their size
    kCaps,   ///< scaled to the area's height, then stretched in its middle column only
};

/// The way in which a widget draws its pictures.
struct Skin {
    PictureFit fit = PictureFit::kContain;
    Insets borders;

    /// An empty name gives an empty picture and is not reported.
    static Picture load(std::string_view file) { return file.empty() ? Picture{} : Picture::file(file); }
    void draw(Renderer& renderer, const Picture& picture, const Rect& area, const DrawState& state) const;
};

}  // namespace engine
