#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// Thrown while a layout is read; it never leaves Layout::load.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A property of a widget, with its variables filled in.
struct LayoutValue {
    using List = std::vector<LayoutValue>;
    std::variant<std::monostate, bool, double, std::string, List> data;

    template <typename T>
    const T* as() const {
        return std::get_if<T>(&data);
    }
    /// A text as it is, a number without needless decimals, and "" for anything else.
    std::string text() const;
};

/// One widget of a layout after styles, variables and repetitions have been worked out.
struct WidgetSpec {
    std::string kind;
    std::map<std::string, LayoutValue, std::less<>> properties;
    /// The style sheet that a property comes from, for those that do not come from the layout's own file.
    std::map<std::string, std::string, std::less<>> sheetOf;
    /// Which of its repetitions this is, from 0, and how many there are.
    int index = 0;
    int count = 1;
    std::vector<WidgetSpec> children;
};

/// Gives the text of a file, or nothing when there is none.
using LayoutFileReader = std::function<std::optional<std::string>(const std::string& file)>;

/// The style sheet that every layout may draw on.
inline constexpr char kSharedStyles[] = "UiStyles.json";

/// Reads a layout file (docs/formats.md) with the style sheets it uses. Throws LayoutError.
WidgetSpec readLayoutSource(const std::string& file, const LayoutFileReader& read);

}  // namespace engine
