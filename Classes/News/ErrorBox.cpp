#include "News/ErrorBox.h"

#include <filesystem>

#include "tool/QelFormat.h"
#include "tool/Tool.h"

bool failWithErrorBox(std::source_location place) {
    const std::string file = std::filesystem::path(place.file_name()).filename();
    tool::Anerror("format", QelFormat("LINE = %d: FILE = %s", static_cast<int>(place.line()), file.c_str()));
    return false;
}
