/*
 * Loads the table through the base class and, when it exists, logs entries 1 and 2.
 */
#include "util/VIPBook.h"

#include "engine/core/Log.h"

void VIPBook::init() {
    ConfigTable::init();
    if (!root().exists()) return;
    engine::log("1:%s", root()[1].asText().c_str());
    engine::log("2:%s", root()[2].asText().c_str());
}
