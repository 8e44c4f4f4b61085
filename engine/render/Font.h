#pragma once

#include "engine/render/Picture.h"

namespace engine {

/// The game's typeface and the pages of glyphs drawn from it so far.
class Font {
public:
    /// A drawn glyph; `area` is in pixels from the pen's place on the baseline, y up.
    struct Glyph {
        Picture picture;
        Rect area;
    };

    /// As a share of the font size.
    static float advance(char32_t character);
    /// With an outline above 0 it is only the rim, which lies under the plain glyph. Valid until the next call.
    static const Glyph& glyph(char32_t character, int pixelSize, int outline);
    /// Starts over with empty pages, so that what is drawn next lies on few of them.
    static void forgetGlyphs();
    static void close();
};

}  // namespace engine
