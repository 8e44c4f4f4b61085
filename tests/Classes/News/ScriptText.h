#pragma once

#include <string>
#include <vector>

#include "tool/Strings.h"

/// A line script with the sections `prefix`1, `prefix`2..., each given as "key=value key=value".
inline std::string scriptText(const std::string& prefix, const std::vector<std::string>& sections) {
    std::string text;
    for (size_t i = 0; i < sections.size(); ++i) {
        text += "[" + prefix + std::to_string(i + 1) + "]\r\n";
        for (const std::string& entry : tool::split(sections[i], " ")) text += entry + ";\r\n";
        text += "[end]\r\n";
    }
    return text + "[OVER]";
}
