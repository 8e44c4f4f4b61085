#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

/// Builds widgets from layout files, whose format is in docs/formats.md.
class Layout {
public:
    /// The root widget, placed against the window. Null when the file is missing or damaged, which is reported with
    /// the file's name and the reason.
    static RefPtr<Widget> load(const std::string& file);
};

}  // namespace engine
