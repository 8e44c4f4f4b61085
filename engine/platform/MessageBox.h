#pragma once

#include <string>

namespace engine {

class Window;

/// Fills the window with a message and waits for a click or for Enter, Space or Escape. It is for desktops that have
/// no message box of their own, and needs no file of the game's.
void showMessageInWindow(Window& window, const std::string& text);

}  // namespace engine
