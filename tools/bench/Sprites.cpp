// The engine's sprites against the same quads handed straight to SDL.

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tools/bench/Measures.h"
#include "tools/play/Failure.h"

namespace bench {

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr float kSide = 64;
constexpr int kFrames = 60;
constexpr float kDegreesPerFrame = 3;

class BareQuads {
public:
    BareQuads(const Picture& picture, const std::vector<Sprite*>& sprites) : m_texture(picture.texture) {
        const Size whole = m_texture->size();
        for (const Sprite* sprite : sprites) {
            const auto first = static_cast<int>(m_vertices.size());
            for (const int corner : {0, 1, 2, 2, 1, 3}) m_indices.push_back(first + corner);
            for (const Vec2& corner : kCorners) {
                const Vec2 source = picture.rect.origin() + picture.size().at(corner.x, corner.y);
                m_vertices.push_back({{}, {255, 255, 255, 255}, {source.x / whole.width, source.y / whole.height}});
            }
            m_centres.push_back({sprite->getPositionX(), windowSize().height - sprite->getPositionY()});
        }
    }

    void draw(SDL_Renderer* backend, float degrees) {
        auto vertex = m_vertices.begin();
        for (size_t i = 0; i < m_centres.size(); ++i) {
            const Affine place = Affine::of(m_centres[i], -degrees - static_cast<float>(i), {kSide, kSide});
            for (const Vec2& corner : kCorners) {
                const Vec2 point = place.apply(corner - anchor::kCentre);
                vertex++->position = {point.x, point.y};
            }
        }
        SDL_RenderClear(backend);
        SDL_RenderGeometry(backend, m_texture->handle(), m_vertices.data(), static_cast<int>(m_vertices.size()),
                           m_indices.data(), static_cast<int>(m_indices.size()));
    }

private:
    static constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

    RefPtr<Texture> m_texture;
    std::vector<Vec2> m_centres;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

std::vector<Sprite*> scatter(const Picture& picture) {
    std::vector<Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = runningScene()->add(make<Sprite>(picture));
        sprite->setContentSize({kSide, kSide});
        sprite->setPosition(
            windowSize().at(static_cast<float>(Random::fraction()), static_cast<float>(Random::fraction())));
        sprite->setRotation(static_cast<float>(i));
        sprite->run(act::forever(act::rotateBy(static_cast<float>(director().getFrameInterval()), kDegreesPerFrame)));
        sprites.push_back(sprite);
    }
    return sprites;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

Figures measureSprites() {
    Director own;
    std::string error;
    own.setWindow(Window::open({.offscreen = true}, error));
    if (!own.getWindow()) throw play::Failure(error);
    Window& window = *own.getWindow();
    own.replaceScene(Scene::create());
    Files::setSearchPaths({"res/UI"});
    Picture::addSheet("BattleUI.plist");
    const Picture picture = Picture::frame("Pause.png");
    if (!picture) throw play::Failure("the HUD's sheet is missing");
    BareQuads bare(picture, scatter(picture));

    // The two take turns, so that whatever else the machine does slows both alike.
    std::vector<double> withEngine, withoutEngine;
    for (int frame = 1; frame <= kFrames; ++frame) {
        withEngine.push_back(millisecondsOf([&] {
            own.step();
            own.draw();
            window.finishDrawing();
        }));
        withoutEngine.push_back(millisecondsOf([&] {
            bare.draw(window.renderer().backend(), kDegreesPerFrame * static_cast<float>(frame));
            window.finishDrawing();
        }));
    }
    return {{"sprites2000_ms", median(withEngine)},
            {"sprites2000_floor_ms", median(withoutEngine)},
            {"sprites2000_draw_calls", window.renderer().drawCalls()}};
}

}  // namespace bench
