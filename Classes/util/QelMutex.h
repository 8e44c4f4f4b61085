#pragma once

#include <mutex>

/// The game's lock. The thread that holds it may take it again; hold it through std::scoped_lock.
using QelMutex = std::recursive_mutex;
