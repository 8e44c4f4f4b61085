#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

struct SDL_Texture;

namespace engine {

/// The pixels of one picture file. A PNG's text chunk "density" says how many pixels make one design pixel.
/// The file is unpacked when the texture is first drawn, so what is loaded but never seen costs little.
class Texture : public Ref {
public:
    /// Cached by name. Null, and reported, when the file is missing or damaged.
    static RefPtr<Texture> load(std::string_view file);
    /// From the bytes of a picture file; null when they are none.
    static RefPtr<Texture> decode(std::string_view bytes);
    /// A transparent texture to be filled by update().
    static RefPtr<Texture> blank(int width, int height);
    /// A texture to be filled by Renderer::drawInto().
    static RefPtr<Texture> target(int width, int height);
    /// Forgets the cached textures that nothing else holds.
    static void purgeUnused();
    /// Frees the unpacked pixels of the cached textures; each is unpacked again when it is next drawn.
    static void releasePixels();

    Texture(int width, int height, float density);
    ~Texture() override;

    /// In design pixels.
    Size size() const { return {m_width / m_density, m_height / m_density}; }
    Size pixelSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    float density() const { return m_density; }

    /// Fills a rectangle of a blank texture with 32-bit ARGB pixels.
    void update(int x, int y, int width, int height, const void* pixels, int pitch);
    /// Null when there is nothing to draw with.
    SDL_Texture* handle();

private:
    void upload();
    void destroyHandle();

    int m_width;
    int m_height;
    float m_density;
    std::string m_name;
    std::string m_encoded;
    SDL_Texture* m_handle = nullptr;
    unsigned m_rendererGeneration = 0;
    bool m_isTarget = false;
};

}  // namespace engine
