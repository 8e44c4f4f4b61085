#pragma once

#include <functional>

namespace engine {

class Application;

/// Steps and draws the director's scene in its window until the window is closed. The mouse is the finger, the arrow
/// keys and A/D tilt the device, and minimising sends the application to the background.
void runMainLoop(Application& application, const std::function<void()>& afterFrame = {});

}  // namespace engine
