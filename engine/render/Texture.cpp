/*
 * Keeps pictures as encoded bytes and makes SDL textures from them on demand. Loading finds only
 * the size and density; handle() uploads when the texture's generation differs from the
 * renderer's. upload() then makes a render target, an empty surface or the unpacked picture. A new
 * renderer thus brings encoded pictures back by itself, but what update() or drawing put into a
 * texture is not kept and must be put there again.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr uint32_t kLargestSide = 8192;
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

struct Shape {
    int width = 0;
    int height = 0;
    float density = 1;
};

std::map<std::string, RefPtr<Texture>, std::less<>> g_cache;

// SDL reads the bytes in place, so they must last until the call returns. The 1 makes SDL_image
// close the reader; a failed decode gives a null surface.
Surface decodeSurface(std::string_view bytes) {
    return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface};
}

// The bytes 00 00 02 80 give 640.
uint32_t bigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(0, sizeof value)) value = value << 8 | byte;
    return value;
}

// Walks the chunks without unpacking the pixels; a file that was cut never reaches its end chunk.
std::optional<Shape> shapeOfPng(std::string_view bytes) {
    constexpr size_t kChunkFrame = 12;  // length, type and checksum
    // The literal's suffix keeps the zero that ends the keyword, so a longer key such as
    // "density2" does not match.
    constexpr auto kDensityKey = "density\0"sv;
    Shape shape;
    for (bytes.remove_prefix(kPngSignature.size()); bytes.size() >= kChunkFrame;) {
        const size_t length = bigEndian(bytes);
        // The loop's condition keeps the subtraction from going below zero, and a huge length
        // cannot wrap round as it could in a sum.
        if (length > bytes.size() - kChunkFrame) break;
        const std::string_view type = bytes.substr(4, 4);
        const std::string_view data = bytes.substr(8, length);
        // A side that is too large leaves the shape at 0 by 0, which the end chunk then refuses.
        if (type == "IHDR" && length >= 8 && bigEndian(data) <= kLargestSide &&
            bigEndian(data.substr(4)) <= kLargestSide) {
            shape.width = static_cast<int>(bigEndian(data));
            shape.height = static_cast<int>(bigEndian(data.substr(4)));
        } else if (type == "tEXt" && data.starts_with(kDensityKey)) {
            // The copy gives strtof the closing zero that chunk data lacks. Text that is no number
            // gives 0 and is refused at the end chunk.
            shape.density = std::strtof(std::string(data.substr(kDensityKey.size())).c_str(), nullptr);
        } else if (type == "IEND" && shape.width > 0 && shape.height > 0 && std::isnormal(shape.density) &&
                   shape.density > 0) {
            return shape;
        }
        bytes.remove_prefix(length + kChunkFrame);
    }
    return std::nullopt;
}

std::optional<Shape> shapeOf(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return shapeOfPng(bytes);
    const Surface surface = decodeSurface(bytes);
    // Other formats are unpacked just for their size and have a density of 1.
    return surface ? std::optional(Shape{surface->w, surface->h}) : std::nullopt;
}

}  // namespace

RefPtr<Texture> Texture::load(std::string_view file) {
    if (const auto found = g_cache.find(file); found != g_cache.end()) return found->second;
    auto bytes = Files::read(file);
    const auto shape = bytes ? shapeOf(*bytes) : std::nullopt;
    // A failure is not cached, so the next load reads the file again.
    if (!shape) {
        reportMissing("picture", file, bytes ? "it is damaged" : "");
        return nullptr;
    }
    const auto texture = make<Texture>(shape->width, shape->height, shape->density);
    texture->m_name = file;
    texture->m_encoded = std::move(*bytes);
    return g_cache[std::string(file)] = texture;
}

RefPtr<Texture> Texture::decode(std::string_view bytes) {
    const auto shape = shapeOf(bytes);
    // Unlike load(), this unpacks the pixels at once, so a PNG with sound chunks but broken pixel
    // data is refused here and not at the first draw.
    if (!shape || !decodeSurface(bytes)) return nullptr;
    const auto texture = make<Texture>(shape->width, shape->height, shape->density);
    texture->m_encoded = bytes;
    return texture;
}

RefPtr<Texture> Texture::blank(int width, int height) {
    return make<Texture>(width, height, 1.f);
}

RefPtr<Texture> Texture::target(int width, int height) {
    const RefPtr<Texture> texture = blank(width, height);
    texture->m_isTarget = true;
    return texture;
}

void Texture::purgeUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(g_cache, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void Texture::releasePixels() {
    for (const auto& [name, texture] : g_cache) texture->destroyHandle();
}

Texture::Texture(int width, int height, float density) : m_width(width), m_height(height), m_density(density) {}

Texture::~Texture() {
    destroyHandle();
}

void Texture::destroyHandle() {
    // SDL frees a renderer's textures along with it, so a handle from an earlier generation is
    // only dropped; destroying it would free it twice.
    if (m_handle && m_rendererGeneration == Renderer::generation()) SDL_DestroyTexture(m_handle);
    m_handle = nullptr;
    m_rendererGeneration = 0;
}

void Texture::update(int x, int y, int width, int height, const void* pixels, int pitch) {
    const SDL_Rect area{x, y, width, height};
    // The call to handle() creates the texture if need be; without one the pixels are dropped.
    if (handle()) SDL_UpdateTexture(m_handle, &area, pixels, pitch);
}

SDL_Texture* Texture::handle() {
    if (m_rendererGeneration != Renderer::generation()) upload();
    return m_handle;
}

void Texture::upload() {
    // Set before anything can fail, so a failed upload is reported once and not tried again at
    // each draw.
    m_rendererGeneration = Renderer::generation();
    m_handle = nullptr;
    if (!Renderer::current()) return;

    Surface pixels{nullptr, SDL_FreeSurface};
    if (m_isTarget) {
        m_handle = SDL_CreateTexture(Renderer::current()->backend(), kPixelFormat, SDL_TEXTUREACCESS_TARGET, m_width,
                                     m_height);
    } else if (m_encoded.empty()) {
        // Transparent white, so that filtering gives white glyphs no dark rim.
        pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, kPixelFormat));
        if (pixels) SDL_FillRect(pixels.get(), nullptr, 0x00FFFFFF);
    } else {
        pixels = decodeSurface(m_encoded);
    }
    if (pixels) m_handle = SDL_CreateTextureFromSurface(Renderer::current()->backend(), pixels.get());
    if (!m_handle) reportMissing("picture", m_name, SDL_GetError());
}

}  // namespace engine
