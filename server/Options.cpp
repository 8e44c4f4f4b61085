#include "server/Options.h"

#include <ctime>

namespace server {

std::filesystem::path defaultTablesFolder() {
    std::error_code ignored;  // An unknown program path gives a folder that the table reader then names as missing.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "res" / "config";
}

std::int64_t systemTime() {
    return std::time(nullptr);
}

std::chrono::milliseconds steadyTime() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace server
