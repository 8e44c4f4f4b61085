/*
 * Measures characters and draws them in white on shared texture pages, keeping each result by
 * character, size and outline. On a miss glyph() calls render(), which picks a face, rasterises
 * the character, trims it to its ink and has copyToPage() place it. The open faces are shared
 * state, so select() sets size and outline anew for each use. Advances live apart from the pages
 * and survive forgetGlyphs() and close().
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::array kFaceFiles{POMBLE_MAIN_FONT, POMBLE_FALLBACK_FONT};
constexpr int kMeasuringSize = 256;
constexpr int kPageSide = 1024;
constexpr int kGap = 2;
constexpr int kMostPages = 4;

/// The faces open on first need; the fallback is large and most players never need it.
class Faces {
public:
    /// The first face that has the character, set to that size; null when the fonts cannot be opened.
    TTF_Font* select(char32_t character, int size) {
        TTF_Font* face = get(0);
        if (face && !TTF_GlyphIsProvided32(face, character) && get(1)) face = get(1);
        if (face) {
            TTF_SetFontSize(face, size);
            // render() leaves its outline on the shared face, and measuring needs the plain shape.
            TTF_SetFontOutline(face, 0);
        }
        return face;
    }

    void close() {
        for (size_t i = 0; i < m_faces.size(); ++i) {
            if (m_faces[i]) TTF_CloseFont(m_faces[i]);
            if (m_tried[i]) TTF_Quit();
        }
        *this = {};
    }

private:
    TTF_Font* get(size_t index) {
        // Marked as tried before opening, so a face that fails is reported once and not opened
        // again until after close().
        if (std::exchange(m_tried[index], true)) return m_faces[index];
        TTF_Init();
        m_faces[index] = TTF_OpenFont(kFaceFiles[index], kMeasuringSize);
        if (m_faces[index]) {
            TTF_SetFontHinting(m_faces[index], TTF_HINTING_NONE);
        } else {
            reportMissing("font", kFaceFiles[index], TTF_GetError());
        }
        return m_faces[index];
    }

    std::array<TTF_Font*, kFaceFiles.size()> m_faces{};
    std::array<bool, kFaceFiles.size()> m_tried{};
};

/// Fills a page row by row.
struct Page {
    RefPtr<Texture> texture;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;

    bool makeRoom(int width, int height) {
        // At x = 1000 a glyph 30 wide would end at 1032 with its gap, past 1024, so a new row
        // starts below the tallest glyph of this one. A page without a texture has no room, which
        // is how the first one comes to be made.
        if (x + width + kGap > kPageSide) {
            x = kGap;
            y += std::exchange(rowHeight, 0) + kGap;
        }
        return texture && y + height + kGap <= kPageSide;
    }
};

struct Cache {
    std::unordered_map<uint64_t, Font::Glyph> glyphs;
    Page page;
    int pagesUsed = 0;
};

Faces g_faces;
Cache g_cache;
std::unordered_map<char32_t, float> g_advances;

const Uint32* rowOf(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
}

SDL_Rect inkOf(const SDL_Surface& surface) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            // Alpha is the top byte of SDL_ttf's blended pixels. A union with an empty rectangle
            // gives the other one, so the ink grows from nothing and stays empty for a space.
            if (rowOf(surface, y)[x] >> 24) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    return ink;
}

/// The picture includes one transparent pixel on each side, so that its edges are filtered smoothly.
Picture copyToPage(const SDL_Surface& surface, const SDL_Rect& ink) {
    Page& page = g_cache.page;
    if (!page.makeRoom(ink.w, ink.h)) {
        page = {Texture::blank(kPageSide, kPageSide)};
        ++g_cache.pagesUsed;
    }
    page.texture->update(page.x, page.y, ink.w, ink.h, rowOf(surface, ink.y) + ink.x, surface.pitch);
    // Ink 10 wide at x = 2 gives a picture from 1 to 13; the next ink starts at 14 and its picture
    // at 13, so neighbours share no pixel.
    Picture picture{page.texture, {page.x - 1.f, page.y - 1.f, ink.w + 2.f, ink.h + 2.f}};
    page.x += ink.w + kGap;
    page.rowHeight = std::max(page.rowHeight, ink.h);
    return picture;
}

Font::Glyph render(char32_t character, int pixelSize, int outline) {
    TTF_Font* face = g_faces.select(character, pixelSize);
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!face || TTF_GlyphMetrics32(face, character, &left, &right, &bottom, &top, nullptr) != 0) return {};
    TTF_SetFontOutline(face, outline);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255});
    if (!surface) return {};

    Font::Glyph glyph;
    const SDL_Rect ink = inkOf(*surface);
    // At most 1020 pixels fit between the gaps of a page. Blank or larger glyphs keep an empty
    // picture, which is cached too.
    if (ink.w > 0 && std::max(ink.w, ink.h) <= kPageSide - 2 * kGap) {
        glyph.picture = copyToPage(*surface, ink);
        // The plain glyph and its rim share their centre.
        glyph.area = Rect::around({(left + right) / 2.f, (bottom + top) / 2.f}, glyph.picture.size());
    }
    SDL_FreeSurface(surface);
    return glyph;
}

}  // namespace

float Font::advance(char32_t character) {
    const auto [entry, isNew] = g_advances.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_Font* face = g_faces.select(character, kMeasuringSize);
        if (face) TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // Measured large and divided, so 128 pixels become 0.5; without a face the stored advance
        // is 0.
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

const Font::Glyph& Font::glyph(char32_t character, int pixelSize, int outline) {
    // Size and outline must each lie in 0 to 65535, or different glyphs could share a key. 'A' at
    // size 32 with outline 2 gives 0x4100200002.
    const uint64_t key =
        uint64_t{character} << 32 | static_cast<uint64_t>(pixelSize) << 16 | static_cast<uint64_t>(outline);
    if (const auto found = g_cache.glyphs.find(key); found != g_cache.glyphs.end()) return found->second;
    // Pictures handed out earlier hold their page's texture, so they outlast the emptied cache.
    if (g_cache.pagesUsed > kMostPages) g_cache = {};
    return g_cache.glyphs[key] = render(character, pixelSize, outline);
}

void Font::forgetGlyphs() {
    g_cache = {};
}

void Font::close() {
    forgetGlyphs();
    g_faces.close();
}

}  // namespace engine
