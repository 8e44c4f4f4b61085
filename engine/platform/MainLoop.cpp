/*
 * Drives the game from SDL: each round handles the waiting events, measures the time since the
 * last round, and either runs a frame or naps when the director is not animating. A frame asks the
 * pacer how many fixed steps are due, runs them and draws once. Input goes to the director, and
 * minimising and restoring go to the application.
 */
#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include <chrono>

#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/KeyTilt.h"
#include "engine/platform/StepPacer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

constexpr Uint32 kBackgroundNapMs = 50;

class MainLoop {
public:
    // The director must already have its window, which is dereferenced here.
    explicit MainLoop(Application& application) : m_application(application), m_window(*director().getWindow()) {}

    void run(const std::function<void()>& afterFrame) {
        auto last = std::chrono::steady_clock::now();
        while (!m_closed) {
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            const auto now = std::chrono::steady_clock::now();
            // The clock is also advanced during naps, so the first frame after a return covers
            // about one nap of 50 ms, not the whole absence.
            const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
            if (director().getAnimating()) {
                runFrame(elapsed.count());
                if (afterFrame) afterFrame();
            } else {
                SDL_Delay(kBackgroundNapMs);
            }
        }
    }

private:
    void runFrame(double elapsed) {
        const int steps = m_pacer.stepsFor(elapsed, director().getFrameInterval());
        // No step is due yet, so there is nothing new to draw; the short wait keeps the loop from
        // spinning.
        if (steps == 0) return SDL_Delay(1);
        for (int i = 0; i < steps; ++i) {
            // Easing per step, not per drawing, ties the tilt to game time. A held key reaches the
            // full 0.25 in seven steps, and letting go takes three back to zero.
            tiltByKeys();
            director().step();
        }
        director().draw();
        m_window.present();
    }

    static void tiltByKeys() {
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        const int right = keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D];
        const int left = keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A];
        // Opposite keys cancel out, and while a text field has the focus A and D are for typing.
        const int key = director().getTextFocus() ? 0 : right - left;
        director().setTilt({easeTilt(director().getTilt().x, key), 0});
    }

    Vec2 toView(int x, int y) const { return m_window.toView({x, y}, windowSize()); }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: m_closed = true; break;
            case SDL_WINDOWEVENT: handleWindow(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
            case SDL_MOUSEMOTION: director().touchMoved(toView(event.motion.x, event.motion.y)); break;
            case SDL_TEXTINPUT: director().typeText(event.text.text); break;
            case SDL_KEYDOWN: handleKey(event.key.keysym); break;
            default: break;
        }
    }

    void handleButton(const SDL_MouseButtonEvent& button) {
        if (button.button != SDL_BUTTON_LEFT) return;
        const Vec2 location = toView(button.x, button.y);
        // A release counts wherever it lands, so a drag that leaves the window still ends its
        // touch; a press must be inside.
        if (button.state == SDL_RELEASED) return director().touchEnded(location);
        if (Rect::of(windowSize()).contains(location)) director().touchBegan(location);
    }

    static void handleKey(const SDL_Keysym& key) {
        switch (key.sym) {
            case SDLK_BACKSPACE: return director().pressEditKey(EditKey::kBackspace);
            case SDLK_TAB: return director().pressEditKey(EditKey::kTab);
            case SDLK_RETURN:
            case SDLK_KP_ENTER: return director().pressEditKey(EditKey::kEnter);
            // Plain letters arrive as SDL_TEXTINPUT, so V without Ctrl must do nothing here or it
            // would count twice.
            case SDLK_v:
                if (key.mod & KMOD_CTRL) director().typeText(clipboardText());
                return;
            default: return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        const bool minimised = event.event == SDL_WINDOWEVENT_MINIMIZED;
        const bool back = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
        // The flag pairs the two calls: repeated events of one kind reach the application once. A
        // maximised window counts as back too, since it may return that way.
        if (minimised && !m_inBackground) {
            m_inBackground = true;
            director().cancelTouch();
            m_application.enterBackground();
        } else if (back && m_inBackground) {
            m_inBackground = false;
            m_application.enterForeground();
        }
    }

    Application& m_application;
    Window& m_window;
    StepPacer m_pacer;
    bool m_closed = false;
    bool m_inBackground = false;
};

}  // namespace

void runMainLoop(Application& application, const std::function<void()>& afterFrame) {
    MainLoop(application).run(afterFrame);
}

}  // namespace engine
