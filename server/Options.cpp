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

}  // namespace server
