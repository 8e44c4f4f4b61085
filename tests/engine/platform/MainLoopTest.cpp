/*
 * Tests what the main loop makes of SDL events, together with the key-driven tilt, the visible
 * size under two fit modes and the message drawn in the game's own window. The fixture is itself
 * the application handed to the loop and writes down each move to the background or back. Events
 * are queued beforehand, and the loop then works through them in order.
 */
#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include "engine/platform/Application.h"
#include "engine/platform/KeyTilt.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Window.h"
#include "engine/ui/TextField.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class MainLoopTest : public EngineTest, public Application {
protected:
    MainLoopTest() { draw(); }

    bool launch() override { return true; }
    void enterBackground() override { heard += "away "; }
    void enterForeground() override { heard += "back "; }

    static SDL_Event windowEvent(SDL_WindowEventID id) {
        return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
    }

    /// Runs the loop on these events and then closes the window.
    void feed(std::vector<SDL_Event> events) {
        // The quit has to come last: it ends the loop, which would otherwise go on waiting for
        // events.
        events.push_back({.type = SDL_QUIT});
        SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
        runMainLoop(*this);
    }

    std::string heard;
};

TEST(KeyTiltTest, AHeldKeyLeansInOverSeveralStepsToAQuarterGAndLettingGoComesBack) {
    float tilt = 0;
    std::vector<float> leaning;
    // Each step feeds the previous tilt back in, so the list shows the whole approach. The third
    // value is still short of the full tilt, and by the last it is reached.
    for (int step = 0; step < 20; ++step) leaning.push_back(tilt = easeTilt(tilt, 1));
    EXPECT_GT(leaning[0], 0);
    EXPECT_LT(leaning[2], kFullKeyTilt);
    EXPECT_TRUE(std::ranges::is_sorted(leaning));
    EXPECT_FLOAT_EQ(leaning.back(), 0.25f);
    for (int step = 0; step < 20; ++step) tilt = easeTilt(tilt, -1);
    EXPECT_FLOAT_EQ(tilt, -0.25f);
    for (int step = 0; step < 5; ++step) tilt = easeTilt(tilt, 0);
    // The tilt has to land exactly on zero rather than only come near it, or a released key would
    // leave a slight lean.
    EXPECT_EQ(tilt, 0);
}

TEST_F(MainLoopTest, AFixedWidthOnATallWindowShowsMoreThan960) {
    std::string error;
    director().setWindow(Window::open({.size = Size{640, 1136}, .offscreen = true}, error));
    ASSERT_TRUE(director().getWindow()) << error;
    // The window is as wide as the design, so nothing is scaled and the full 1136 stays visible.
    // Showing all keeps to the design's 960.
    director().setDesignSize({640, 960}, Fit::kFixedWidth);
    EXPECT_EQ(windowSize(), (Size{640, 1136}));
    director().setDesignSize({640, 960}, Fit::kShowAll);
    EXPECT_EQ(windowSize(), (Size{640, 960}));
}

TEST_F(MainLoopTest, MinimisingIsGoingToTheBackgroundAndLosingFocusIsNot) {
    // A restore counts only after a minimise, so the one after maximising is ignored, and the
    // repeated minimise is not reported twice.
    feed({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MAXIMIZED),
          windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(heard, "away back ");
}

TEST_F(MainLoopTest, TheMouseIsTheFingerAndKeysEditTheFocusedField) {
    TextField* field = scene().add(make<TextField>());
    field->setSize({200, 60});
    field->setPosition(320, 900);
    // SDL counts y from the top and the scene from the bottom: 60 down in a window 960 high is
    // 900, the field's centre. The click gives it the focus that the text and the backspace need.
    feed({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 320, .y = 60}},
          {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = 320, .y = 60}},
          {.text = {SDL_TEXTINPUT, 0, 0, "Pipp"}},
          {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}}});
    EXPECT_EQ(field->getText(), "Pip");
}

// Where the system cannot show a message box, the game's own window shows the message.
TEST_F(MainLoopTest, AMessageInTheWindowWaitsForAKeyThatDismissesItAndPassesAQuitOn) {
    Window& window = *director().getWindow();
    const auto key = [](SDL_Keycode sym, Uint8 repeat = 0) {
        return SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = sym}}};
    };
    // A letter does not dismiss the message, nor does a Return that is only repeating because it
    // was already held down. The space does, and the key after it must stay in the queue.
    SDL_Event events[] = {key(SDLK_x), key(SDLK_RETURN, 1), windowEvent(SDL_WINDOWEVENT_EXPOSED), key(SDLK_SPACE),
                          key(SDLK_y)};
    SDL_PeepEvents(events, 5, SDL_ADDEVENT, 0, 0);
    showMessageInWindow(window, "The data folder cannot be written.");
    SDL_Event left{};
    ASSERT_EQ(SDL_PeepEvents(&left, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1);
    EXPECT_EQ(left.key.keysym.sym, SDLK_y) << "the space dismissed it";
    EXPECT_EQ(window.readPixel(10, 480), Color::rgb(0x2e2350));
    EXPECT_EQ(window.readPixel(40, 480), Color::rgb(0xfff3dc));

    SDL_Event quit{.type = SDL_QUIT};
    SDL_PeepEvents(&quit, 1, SDL_ADDEVENT, 0, 0);
    showMessageInWindow(window, "Closing");
    // The quit ends the message but has to be back in the queue, so that the main loop sees it
    // too.
    ASSERT_EQ(SDL_PeepEvents(&left, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1);
    EXPECT_EQ(left.type, SDL_QUIT);
}

}  // namespace
