/*
 * Shows a message as a card drawn in the game's own window and blocks in its own event loop until
 * the player dismisses it. Other events are swallowed meanwhile, and window events cause a redraw.
 */
#include "engine/platform/MessageBox.h"

#include <SDL.h>

#include "engine/platform/Window.h"
#include "engine/render/Text.h"

namespace engine {

namespace {

constexpr Size kView{640, 960};
constexpr Rect kCard{30, 240, 580, 480};
constexpr Rect kTextArea{60, 340, 520, 350};
constexpr Rect kHintArea{60, 260, 520, 50};
constexpr float kTextSize = 30;
constexpr float kHintSize = 24;
constexpr Color kInk = Color::rgb(0x2e2350);
constexpr Color kPaper = Color::rgb(0xfff3dc);

void write(Renderer& renderer, const std::string& text, float size, Rect area) {
    TextBlock block;
    block.fit(text, size, {area.width, area.height});
    // With an area from 340 to 690 and a block 100 high, the height becomes 225, so the text runs
    // from 565 down to 465, centred on 515.
    area.height = (area.height + block.size().height) / 2;  // It hangs from the top, and should stand in the middle.
    block.draw(renderer, area, {.color = kInk}, {});
}

void draw(Window& window, const std::string& text) {
    Renderer& renderer = window.renderer();
    window.beginFrame(kView);
    renderer.fill(Rect::of(kView), {.color = kInk});
    renderer.fill(kCard, {.color = kPaper});
    write(renderer, text, kTextSize, kTextArea);
    write(renderer, "Click to go on", kHintSize, kHintArea);
    renderer.endFrame();
    window.present();
}

bool dismisses(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_QUIT;
    const SDL_Keycode key = event.key.keysym.sym;
    // Ignoring repeats keeps a key that was already held from dismissing the message at once.
    return !event.key.repeat && (key == SDLK_RETURN || key == SDLK_SPACE || key == SDLK_ESCAPE);
}

}  // namespace

void showMessageInWindow(Window& window, const std::string& text) {
    // Zeroed so that the check for SDL_QUIT below has a defined type even if the first wait fails.
    SDL_Event event{};
    draw(window, text);
    while (SDL_WaitEvent(&event) && !dismisses(event)) {
        if (event.type == SDL_WINDOWEVENT) draw(window, text);
    }
    // Closing the window is meant for the whole game.
    if (event.type == SDL_QUIT) SDL_PushEvent(&event);
}

}  // namespace engine
