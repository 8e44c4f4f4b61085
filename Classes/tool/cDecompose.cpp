/*
 * Splits a text into numbered values: "a,,b" from 1 uses the numbers 1, 2 and 3, and a separator
 * at the end adds no piece.
 */
#include "tool/cDecompose.h"

#include "tool/Strings.h"

bool cDecompose::decomposeToLevel(std::string_view text, char separator, int first) {
    if (m_values) m_values->clear();
    for (int number = first; !text.empty(); ++number) {
        if (!insert(std::to_string(number), tool::jumpString(text, separator))) return false;
    }
    return true;
}
