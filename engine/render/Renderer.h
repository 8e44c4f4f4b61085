#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Picture.h"

struct SDL_Renderer;

namespace engine {

enum class Blend {
    kNormal,
    kAdd,
    kErase,  ///< clears what lies below, as far as the picture is opaque
};

/// Where and in which tint something is drawn.
struct DrawState {
    Affine transform;  ///< local to window coordinates
    Color color;       ///< multiplies the picture; its alpha is the opacity
    Blend blend = Blend::kNormal;

    DrawState tinted(Color tint) const { return {transform, color * tint, blend}; }
};

/// Collects quads and hands them to the graphics library in as few calls as their textures and blending allow.
/// Quads that lie wholly outside the view are dropped.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* backend);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The one that textures are uploaded to, or null when there is no window.
    static Renderer* current();
    /// Changes whenever a renderer comes or goes; the textures of an earlier one are void.
    static unsigned generation();

    /// Stretches the picture over `area`, in local coordinates. A negative width or height mirrors it.
    void drawPicture(const Picture& picture, const Rect& area, const DrawState& state);
    /// Like drawPicture, but the borders keep their size; they shrink only when the area is too small for them.
    void drawSliced(const Picture& picture, const Insets& borders, const Rect& area, const DrawState& state);
    void fill(const Rect& area, const DrawState& state);

    /// `view` is the size in design pixels, `viewport` its place in the output's pixels, y from the top.
    void beginFrame(Size view, const Rect& viewport);
    /// In window coordinates.
    void setClip(const std::optional<Rect>& clip);
    void endFrame();
    /// Clears a Texture::target() to `background` and sends what `paint` draws there, in the texture's own
    /// coordinates. The frame then goes on as it was.
    void drawInto(Texture& target, Color background, const std::function<void()>& paint);

    /// Whether anything drawn inside that rectangle of the window could be seen.
    bool isInView(const Rect& area) const { return area.intersects(m_clip.value_or(m_view)); }
    /// Output pixels for each design pixel.
    float pixelScale() const { return m_toOutput.a; }
    /// Of the last frame.
    int drawCalls() const { return m_drawCalls; }
    SDL_Renderer* backend() const { return m_backend; }

private:
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 uv;
    };

    void addQuad(Texture* texture, const Rect& source, const Rect& area, const DrawState& state);
    void aimAt(Size view, const Rect& viewport, const std::optional<Rect>& clip);
    void clear(Color color);
    void applyClip();
    void flush();

    SDL_Renderer* m_backend;
    Rect m_view;
    Rect m_viewport;
    Affine m_toOutput;
    std::optional<Rect> m_clip;
    RefPtr<Texture> m_texture;
    Blend m_blend = Blend::kNormal;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawCalls = 0;
};

}  // namespace engine
