/*
 * Collects quads that share a texture and a blend mode and draws them with one
 * SDL_RenderGeometry() call. The drawing methods end in addQuad(), which adds four corners to the
 * batch, and flush() sends it. A batch belongs to the texture, blend, clip and target it was
 * collected under, so addQuad(), setClip() and drawInto() flush before they change one of these.
 * aimAt() sets view, viewport, projection and clip together. endFrame() must close a frame, or its
 * last quads stay waiting.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

constexpr Color kLetterBoxColor = Color::rgb(0x1c1533);
// Corners come as top left, top right, bottom left, bottom right, and the two triangles share the
// diagonal from 1 to 2. addQuad() must add them in this order.
constexpr std::array kQuadIndices{0, 1, 2, 2, 1, 3};
constexpr int kQuadCorners = 4;

Renderer* g_current = nullptr;
unsigned g_generation = 0;

SDL_BlendMode toBlendMode(Blend blend) {
    switch (blend) {
        case Blend::kNormal: return SDL_BLENDMODE_BLEND;
        case Blend::kAdd: return SDL_BLENDMODE_ADD;
        case Blend::kErase:
            // Nothing of the source is added: colour and alpha below are multiplied by 1 - source
            // alpha, so half opacity leaves half.
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    return SDL_BLENDMODE_BLEND;
}

/// The four edges that cut `length` into two borders and a middle.
std::array<float, 4> cuts(float start, float length, float first, float last, float shrink) {
    // A mirrored area has a negative length and shrink: start 100, length -90 and borders of 20
    // give 100, 80, 30, 10.
    return {start, start + first * shrink, start + length - last * shrink, start + length};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* backend) : m_backend(backend) {
    g_current = this;
    ++g_generation;
}

Renderer::~Renderer() {
    g_current = nullptr;
    ++g_generation;
}

Renderer* Renderer::current() {
    return g_current;
}

unsigned Renderer::generation() {
    return g_generation;
}

void Renderer::drawPicture(const Picture& picture, const Rect& area, const DrawState& state) {
    if (picture) addQuad(picture.texture, picture.rect, area, state);
}

void Renderer::drawSliced(const Picture& picture, const Insets& borders, const Rect& area, const DrawState& state) {
    // A zero side without borders would make the shrink below 0 / 0. An area 60 wide with borders
    // of 40 and 40 gets 0.75, which turns each into 30.
    if (!picture || area.width == 0 || area.height == 0) return;
    // Both axes shrink alike, so that round corners stay round.
    const float shrink = std::min({1.f, std::abs(area.width) / (borders.left + borders.right),
                                   std::abs(area.height) / (borders.top + borders.bottom)});
    const Rect& source = picture.rect;
    const auto sourceX = cuts(source.x, source.width, borders.left, borders.right, 1);
    const auto sourceY = cuts(source.y, source.height, borders.top, borders.bottom, 1);
    const auto areaX = cuts(area.x, area.width, borders.left, borders.right, std::copysign(shrink, area.width));
    // The area's y counts up and the source's down, so bottom and top change places here, and row
    // 0 of the source goes to the strip between areaY[2] and areaY[3].
    const auto areaY = cuts(area.y, area.height, borders.bottom, borders.top, std::copysign(shrink, area.height));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect from{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                            sourceY[row + 1] - sourceY[row]};
            const Rect to{areaX[column], areaY[2 - row], areaX[column + 1] - areaX[column],
                          areaY[3 - row] - areaY[2 - row]};
            addQuad(picture.texture, from, to, state);
        }
    }
}

void Renderer::fill(const Rect& area, const DrawState& state) {
    addQuad(nullptr, {}, area, state);
}

void Renderer::addQuad(Texture* texture, const Rect& source, const Rect& area, const DrawState& state) {
    if (state.color.a == 0 || area.width == 0 || area.height == 0) return;
    if (!isInView(state.transform.apply(area))) return;
    if (texture != m_texture || state.blend != m_blend) {
        flush();
        m_texture = texture;
        m_blend = state.blend;
    }

    const Affine place = m_toOutput * state.transform;
    const Size whole = texture ? texture->size() : Size{1, 1};
    const Vec2 first{source.x / whole.width, source.y / whole.height};
    const Vec2 last{source.right() / whole.width, source.top() / whole.height};
    m_vertices.push_back({place.apply(Vec2{area.x, area.top()}), state.color, first});
    m_vertices.push_back({place.apply(Vec2{area.right(), area.top()}), state.color, {last.x, first.y}});
    m_vertices.push_back({place.apply(Vec2{area.x, area.y}), state.color, {first.x, last.y}});
    m_vertices.push_back({place.apply(Vec2{area.right(), area.y}), state.color, last});
}

void Renderer::beginFrame(Size view, const Rect& viewport) {
    m_drawCalls = 0;
    clear(kLetterBoxColor);
    aimAt(view, viewport, std::nullopt);
}

void Renderer::drawInto(Texture& target, Color background, const std::function<void()>& paint) {
    // Waiting quads belong to the outer target, so they go out before the switch. Calls can nest,
    // since target, view, viewport and clip are kept here and put back. If the target cannot be
    // set, paint is not called.
    flush();
    SDL_Texture* const outerTarget = SDL_GetRenderTarget(m_backend);
    if (!target.handle() || SDL_SetRenderTarget(m_backend, target.handle()) != 0) return;
    const auto [view, viewport, clip] = std::tuple(m_view, m_viewport, m_clip);

    clear(background);
    aimAt(target.size(), Rect::of(target.pixelSize()), std::nullopt);
    paint();
    flush();

    SDL_SetRenderTarget(m_backend, outerTarget);
    aimAt(view.size(), viewport, clip);
}

void Renderer::aimAt(Size view, const Rect& viewport, const std::optional<Rect>& clip) {
    m_view = Rect::of(view);
    m_viewport = viewport;
    // Turns y around: a 640 by 960 view in a viewport of 720 by 1080 at (600, 0) has the scale
    // 1.125, which takes (0, 0) to (600, 1080) and (0, 960) to (600, 0).
    m_toOutput = {viewport.width / view.width, 0, 0, -viewport.height / view.height, viewport.x, viewport.top()};
    m_clip = clip;
    applyClip();
}

void Renderer::clear(Color color) {
    // Leaves clipping off, so aimAt() has to follow.
    SDL_RenderSetClipRect(m_backend, nullptr);
    SDL_SetRenderDrawColor(m_backend, color.r, color.g, color.b, color.a);
    SDL_RenderClear(m_backend);
}

void Renderer::setClip(const std::optional<Rect>& clip) {
    if (clip == m_clip) return;
    flush();
    m_clip = clip;
    applyClip();
}

void Renderer::applyClip() {
    // Even without a clip the viewport bounds what is drawn, which keeps it off the bars.
    const Rect area = m_clip ? m_toOutput.apply(*m_clip).overlap(m_viewport) : m_viewport;
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // An empty rectangle would turn clipping off.
    const SDL_Rect pixels{whole(area.x), whole(area.y), std::max(1, whole(area.width)),
                          std::max(1, whole(area.height))};
    SDL_RenderSetClipRect(m_backend, &pixels);
}

void Renderer::endFrame() {
    flush();
    // Otherwise the last texture would be kept alive until a later batch replaces it.
    m_texture.reset();
}

void Renderer::flush() {
    if (m_vertices.empty()) return;
    const size_t indexCount = m_vertices.size() / kQuadCorners * kQuadIndices.size();
    // The index list only grows, since its pattern is the same for each batch: the second quad
    // gets 4, 5, 6, 6, 5, 7. A batch of three quads uses the first 18.
    while (m_indices.size() < indexCount) {
        const auto firstCorner = static_cast<int>(m_indices.size() / kQuadIndices.size() * kQuadCorners);
        for (const int corner : kQuadIndices) m_indices.push_back(firstCorner + corner);
    }

    SDL_Texture* handle = m_texture ? m_texture->handle() : nullptr;
    // A texture without a handle drops its batch, while a null texture means a plain fill.
    if (handle || !m_texture) {
        if (handle) {
            SDL_SetTextureBlendMode(handle, toBlendMode(m_blend));
        } else {
            SDL_SetRenderDrawBlendMode(m_backend, toBlendMode(m_blend));
        }
        for (Vertex& vertex : m_vertices) {
            // SDL refuses a whole batch for one coordinate that rounding has pushed past the edge.
            vertex.uv = {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)};
        }
        // The cast below also needs the fields in SDL_Vertex's order: position, colour, texture
        // coordinates.
        static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
        SDL_RenderGeometry(m_backend, handle, reinterpret_cast<const SDL_Vertex*>(m_vertices.data()),
                           static_cast<int>(m_vertices.size()), m_indices.data(), static_cast<int>(indexCount));
        ++m_drawCalls;
    }
    m_vertices.clear();
}

}  // namespace engine
