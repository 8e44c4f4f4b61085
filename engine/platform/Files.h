#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds and reads resources, and knows the one folder that the game may write to. Main thread.
/// A relative name is tried under each search path (themselves relative to the root, or absolute), then in "res",
/// then in the root itself.
class Files {
public:
    /// The folder that holds "res". By default it is the one above the running program's.
    static void setRoot(const std::string& folder);
    static const std::string& root();
    static void setSearchPaths(std::vector<std::string> paths);
    /// A folder that is searched before all search paths, so that its files stand in for the baked ones.
    static void setOverlay(const std::string& folder);

    /// The full path, or empty when there is no such file.
    static std::string find(std::string_view name);
    static bool exists(std::string_view name) { return !find(name).empty(); }
    static std::optional<std::string> read(std::string_view name);

    /// Creates the folder; false when that fails or it cannot be written.
    static bool setWritableFolder(const std::string& folder);
    /// Ends in "/".
    static const std::string& writableFolder();
    /// Writes a temporary file and renames it, so that a kill or a full disk leaves the old content.
    static bool replace(const std::string& path, std::string_view bytes);
};

}  // namespace engine
