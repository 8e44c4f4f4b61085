/*
 * Moves text through SDL's clipboard, copying what SDL hands out before freeing it and reading
 * null as empty.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>

namespace engine {

bool copyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string clipboardText() {
    char* held = SDL_GetClipboardText();
    std::string text = held ? held : "";
    SDL_free(held);
    return text;
}

}  // namespace engine
