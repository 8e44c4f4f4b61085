/*
 * Turns resource names into paths and reads them, and replaces files in a way that survives
 * interruption. The folders live in one shared Places object, made on first use, which the setters
 * change and find() consults; read() goes through find(), so both see the same file.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Places {
    std::string root;
    std::string overlay;
    std::string writable;
    std::vector<std::string> searchPaths;
};

Places& places() {
    static Places instance = [] {
        std::error_code ignored;
        // Two steps up from the program: /games/jump/bin/jump gives /games/jump. If the link
        // cannot be read the root is empty, and names are then relative to the working directory.
        return Places{.root = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path()};
    }();
    return instance;
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// One write may take only part: if 4 of 10 bytes go out, the loop carries on with the other 6. A
// signal only causes another try, while a result of zero counts as failure and so cannot loop for
// ever.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

void Files::setRoot(const std::string& folder) {
    places().root = folder;
}

const std::string& Files::root() {
    return places().root;
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    places().searchPaths = std::move(paths);
}

void Files::setOverlay(const std::string& folder) {
    places().overlay = folder;
}

std::string Files::find(std::string_view name) {
    // Appending an absolute name to a folder gives that name, so it needs no case of its own.
    const fs::path root = places().root;
    // An empty overlay must be skipped, or the name would be tried in the working directory.
    if (!places().overlay.empty() && isFile(fs::path(places().overlay) / name))
        return fs::path(places().overlay) / name;
    for (const std::string& folder : places().searchPaths) {
        if (const fs::path path = root / folder / name; isFile(path)) return path;
    }
    for (const fs::path& path : {root / "res" / name, root / name}) {
        if (isFile(path)) return path;
    }
    return {};
}

std::optional<std::string> Files::read(std::string_view name) {
    // A name that is not found gives an empty path, which fails to open. An empty file still
    // yields an empty string, not nullopt.
    std::ifstream file(find(name), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool Files::setWritableFolder(const std::string& folder) {
    std::error_code error;
    // Joining an empty name adds the closing slash, so callers can simply append a file name.
    places().writable = fs::absolute(fs::path(folder) / "", error);
    fs::create_directories(folder, error);
    return !error && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

const std::string& Files::writableFolder() {
    return places().writable;
}

bool Files::replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".new";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;
    // The bytes must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (::close(descriptor) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace engine
