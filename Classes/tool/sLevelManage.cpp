/*
 * Splits a text into named blocks and lets a LevelManage read each body.
 */
#include "tool/sLevelManage.h"

bool sLevelManage::setBuffer(std::string_view bytes, bool clearFirst) {
    if (clearFirst) clear();
    return readBlocks(tool::untilZero(bytes), "[^", "^]", [](LevelManage& store, std::string_view body) {
        return store.setBuffer(body, true, BUFFERTYPE::kBracket);
    });
}
