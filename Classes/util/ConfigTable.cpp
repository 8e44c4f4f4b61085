/*
 * Logs the refusal and returns an empty view that callers can go on indexing.
 */
#include "util/ConfigTable.h"

#include "engine/core/Log.h"

JsonView refuseTableLookup(const char* error) {
    engine::log("%s", error);
    return {};
}
