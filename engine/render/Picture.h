#pragma once

#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture, in design pixels with y counted from the top. It keeps its texture alive.
/// Files and sheet frames are separate name spaces; a missing one gives an empty picture and is reported.
struct Picture {
    RefPtr<Texture> texture;
    Rect rect;

    static Picture of(RefPtr<Texture> texture);
    static Picture file(std::string_view name);
    static Picture frame(std::string_view name);

    /// Makes the frames of a ".plist" sheet known. Loading a sheet again does nothing.
    static bool addSheet(std::string_view plist);
    static void forgetSheets();

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return rect.size(); }
    /// A part of this picture; `area` counts from its top-left corner.
    Picture part(const Rect& area) const {
        return {texture, {rect.x + area.x, rect.y + area.y, area.width, area.height}};
    }
};

}  // namespace engine
