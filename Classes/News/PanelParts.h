#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The parts of a scripted panel's layout, found from its root by their tags. Each is null when the layout lacks it.
namespace panel {

engine::Image* window(const engine::Node* root);
engine::Image* character(const engine::Node* root);
engine::Text* textArea(const engine::Node* root);
/// The mark that invites a press for the next message.
engine::Node* hint(const engine::Node* root);
engine::Widget* touchArea(const engine::Node* root);

}  // namespace panel
