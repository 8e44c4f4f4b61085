/*
 * Opens the SDL window with an accelerated renderer, fits a view into it and reads drawn pixels
 * back. Opening starts video, then makes the window, then the backend, and undoes the earlier
 * steps when a later one fails. A frame runs from beginFrame() through drawing on renderer() and
 * its endFrame() to present(); before endFrame() the last quads may not have reached SDL. Drawing
 * and pointer conversion share letterBox(), one in output pixels, the other in window units.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/MessageBox.h"

namespace engine {

namespace {

constexpr Size kUsualSize{640, 960};
constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestWidth = 240;
constexpr int kSmallestHeight = 360;

// Counts in units of half the width and a third of the height to keep 2:3. A usable area of 1920
// by 1056 gives min(960, 352) * 0.9 = 316.8, floored to 316, hence a window of 632 by 948.
Size sizeForDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kUsualSize;
    const float unit = std::floor(std::min(usable.w / 2.f, usable.h / 3.f) * kShareOfDisplay);
    return {2 * unit, 3 * unit};
}

// The smaller ratio wins, so the whole view fits and bars fill the other axis. A 640 by 960 view
// in 1920 by 1080 has the ratios 3 and 1.125; it is shown at 720 by 1080, with 600 to its left.
Rect letterBox(Size view, Size frame) {
    const float scale = std::min(frame.width / view.width, frame.height / view.height);
    const Size shown{std::round(view.width * scale), std::round(view.height * scale)};
    return {std::floor((frame.width - shown.width) / 2), std::floor((frame.height - shown.height) / 2), shown.width,
            shown.height};
}

bool showsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

// Without a display SDL falls back to a driver that shows nothing; that only counts when it was asked for.
bool fellBackToNoDisplay() {
    return showsNothing() && !SDL_getenv("SDL_VIDEODRIVER");
}

// Left alone, the allocator learns to keep blocks as large as the largest freed one, and unpacked pictures would stay
// in the process long after their scene.
void returnLargeBlocksAtOnce() {
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

bool startVideo(bool offscreen, std::string& error) {
    if (offscreen) {
        // Override priority beats an SDL_VIDEODRIVER from the environment, which would win over a
        // plain SDL_SetHint().
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be there, and looking for it would print a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    // SDL reads this when a texture is created, so it is set before there can be one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("there is no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    if (offscreen || !fellBackToNoDisplay()) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "there is no display to open a window on";
    return false;
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    returnLargeBlocksAtOnce();
    if (!startVideo(options.offscreen, error)) return nullptr;
    const Size size = options.size.value_or(options.offscreen ? kUsualSize : sizeForDisplay());
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // SDL's own software renderer crashes on large turned pictures. Without a graphics card, Mesa's OpenGL serves.
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    SDL_Renderer* backend = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
    if (!backend) {
        error = std::string("no OpenGL window can be opened (") + SDL_GetError() + ")";
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    // SDL turns text input on by itself when video starts on a desktop; here it stays off until
    // setTextInput(true).
    SDL_StopTextInput();
    std::unique_ptr<Window> opened(new Window(window, backend));
    // The presenter holds bare pointers to this window, so the destructor takes it out before
    // anything else. Drivers that show nothing get none, as a box could not be seen there.
    if (!showsNothing()) {
        Log::setMessageBoxPresenter(
            [window, own = opened.get(), fallback = options.title](const std::string& text, const std::string& title) {
                // The system's box needs a helper program that many desktops lack.
                const char* heading = (title.empty() ? fallback : title).c_str();
                if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, heading, text.c_str(), window) != 0)
                    showMessageInWindow(*own, text);
            });
    }
    return opened;
}

Window::Window(SDL_Window* window, SDL_Renderer* backend)
    : m_window(window), m_renderer(std::make_unique<Renderer>(backend)) {}

Window::~Window() {
    Log::setMessageBoxPresenter(nullptr);
    // The backend outlives its wrapper: the Renderer may still hold a texture, which is let go
    // while the backend exists. The pointer is fetched first because reset() takes away the way to
    // it.
    SDL_Renderer* backend = m_renderer->backend();
    m_renderer.reset();
    SDL_DestroyRenderer(backend);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Size Window::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer->backend(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::toView(Vec2 pointer, Size view) const {
    // The pointer's y counts down and the view's up, hence the 1 minus. With a 640 by 960 view in
    // a 1920 by 1080 window, (960, 270) becomes the shares 0.5 and 0.75. Over the bars a share
    // falls outside 0 to 1.
    const Rect shown = letterBox(view, size());
    return view.at((pointer.x - shown.x) / shown.width, 1 - (pointer.y - shown.y) / shown.height);
}

void Window::setIcon(const std::string& file) {
    SDL_Surface* icon = IMG_Load(Files::find(file).c_str());
    if (!icon) return reportMissing("picture", file);
    SDL_SetWindowIcon(m_window, icon);
    SDL_FreeSurface(icon);
}

void Window::setTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::beginFrame(Size view) {
    m_renderer->beginFrame(view, letterBox(view, outputSize()));
}

// SDL leaves the back buffer undefined after this, so saveShot() and readPixel() must come before.
void Window::present() {
    SDL_RenderPresent(m_renderer->backend());
}

// A pixel can be read only once the commands before it have been carried out, so the call waits;
// the colour itself is not used.
void Window::finishDrawing() {
    readPixel(0, 0);
}

Color Window::readPixel(int x, int y) {
    Color color;
    const SDL_Rect pixel{x, y, 1, 1};
    SDL_RenderReadPixels(m_renderer->backend(), &pixel, SDL_PIXELFORMAT_RGBA32, &color, sizeof color);
    return color.withAlpha(255);
}

bool Window::saveShot(const std::string& path) {
    const Size size = outputSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height),
                                                       24, SDL_PIXELFORMAT_RGB24);
    const bool saved =
        shot &&
        SDL_RenderReadPixels(m_renderer->backend(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return saved;
}

}  // namespace engine
