#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    /// Without a size the window is the largest 2:3 one that suits the display.
    std::optional<Size> size;
    /// Draws without a display.
    bool offscreen = false;
};

/// The one window and its renderer. The view that it is given to show is scaled to fit and centred.
class Window {
public:
    /// Null when there is no display or nothing to draw with; `error` then says why.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In the display's units, which the pointer also uses.
    Size size() const;
    /// From a pointer position to design pixels.
    Vec2 toView(Vec2 pointer, Size view) const;
    void setIcon(const std::string& file);
    void setTextInput(bool on);

    Renderer& renderer() { return *m_renderer; }
    void beginFrame(Size view);
    void present();
    /// Returns when the graphics driver has drawn all that it was given.
    void finishDrawing();
    /// Writes what has been drawn since beginFrame() as a PNG.
    bool saveShot(const std::string& path);
    /// One pixel of what has been drawn, counted from the top-left corner.
    Color readPixel(int x, int y);

private:
    Window(SDL_Window* window, SDL_Renderer* backend);
    Size outputSize() const;

    SDL_Window* m_window;
    std::unique_ptr<Renderer> m_renderer;
};

}  // namespace engine
